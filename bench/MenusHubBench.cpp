// The menu hub and the journals: a hub page rebuilt from the seat's state (the journals page walks every journal
// list for its completion texts), and a journal of 200 entries redrawn, its title walking the whole list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "GuiRoot.h"
#include "combat/DBAbility.h"
#include "combat/cAbilityCategory.h"
#include "combat/cAbilityData.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "menus/cWindow_Ability.h"
#include "menus/cWindow_Journal.h"
#include "menus/cWindow_PlayerMenu.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cGUIPageSystem.h"
#include "ui/messages/cWindow_Message.h"

namespace {

// One seat's window set on a 1280 x 720 screen, its hero a player, 200 creature kinds and 200 collectable items.
struct HubWorld {
    std::unique_ptr<cPlayer> seat = std::make_unique<cPlayer>(0);
    cEntity hero;
    std::vector<std::unique_ptr<cEntityData>> bodies;
    std::vector<std::unique_ptr<cItemData>> items;
    cPlayerWindowCollection* set = nullptr;

    HubWorld() {
        pf::setLogToStderr(false);
        pf::App::initHeadlessForTest();
        pf::Object::destroyAllNow();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        cPlayerWindowCollection::staticContainer_Reset();
        benchsupport::guiRoot1280(true);
        hero.setAsPlayer();
        hero.mIsActive = true;
        hero.mPlayerData->mLevel = 30;
        cPlayer::mMainPlayer = seat.get();
        seat->mIsActive_ = true;
        seat->mCurrentlyControllingEntity = &hero;
        cPlayerWindowCollection::buildSet(cGUITemplates::windowParent(), false);
        set = cPlayerWindowCollection::staticContainer_GetForPlayer(seat.get());
        for (int i = 0; i < 200; i++) {
            bodies.push_back(std::make_unique<cEntityData>());
            bodies.back()->mName = "Kind " + std::to_string(i);
            bodies.back()->mLevel = i % 60;
            bodies.back()->mHuntingJournal_NumberKilled = i % 120;
            DBEntity::mHuntingJournal_OrderedEntityData.push_back(bodies.back().get());
            items.push_back(std::make_unique<cItemData>());
            items.back()->mItemName = "Item " + std::to_string(i);
            items.back()->mCurrentGame_HasFoundOne = i % 3 == 0;
            DBItem::mItemArray_ItemCollecting_Journal.push_back(items.back().get());
        }
        DBEntity::mHuntingJournal_OrderedEntityData_Total = 200;
        DBItem::mItemArray_ItemCollecting_Journal_TotalCount = 200;
    }
    ~HubWorld() {
        DBEntity::mHuntingJournal_OrderedEntityData.clear();
        DBEntity::mHuntingJournal_OrderedEntityData_Total = 0;
        DBItem::mItemArray_ItemCollecting_Journal.clear();
        DBItem::mItemArray_ItemCollecting_Journal_TotalCount = 0;
        cWindow_Message::resetAll();
        pf::Object::destroyAllNow();
        cPlayerWindowCollection::staticContainer_Reset();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        cPlayer::mMainPlayer = nullptr;
    }
};

} // namespace

// One hub page rebuilt; the argument is the page (2, the journals, walks every list).
static void BM_HubSync(benchmark::State& state) {
    HubWorld w;
    cWindow_PlayerMenu* hub = w.set->mWindow_PlayerMenu;
    w.set->requestWindow_PlayerMenu();
    hub->mPageSystem->setCurrentPage(static_cast<int>(state.range(0)), false);
    for (auto _ : state)
        hub->sync();
}
BENCHMARK(BM_HubSync)->Arg(cWindow_PlayerMenu::PAGE_PLAYER)->Arg(cWindow_PlayerMenu::PAGE_JOURNALS);

// A journal of 200 entries redrawn on a middle page; the argument is the list (1 hunting, 4 items).
static void BM_JournalSync_200Entries(benchmark::State& state) {
    HubWorld w;
    w.set->requestJournal(static_cast<int>(state.range(0)));
    auto* journal = dynamic_cast<cWindow_Journal*>(w.set->mWindow_Journal);
    journal->mPageSystem->setCurrentPage(7, false);
    for (auto _ : state)
        journal->sync(false);
}
BENCHMARK(BM_JournalSync_200Entries)
    ->Arg(cWindow_Journal::CONTEXT_ENTITY_HUNTING)
    ->Arg(cWindow_Journal::CONTEXT_ITEMCOLLECTING);

// A full ability page redrawn: five chains of four tiers, every cell shown, half of them locked with a coin to
// spend, so each locked cell asks whether it could open.
static void BM_AbilityWindowSync_FullPage(benchmark::State& state) {
    HubWorld w;
    DBAbility::resetAllForTest();
    DBAbility::setArraySize(32, 2);
    std::vector<std::unique_ptr<cAbilityData>> rows;
    std::vector<cAbilityData*> roots;
    for (int chain = 0; chain < cWindow_Ability::LAYOUT_ROWS; chain++) {
        cAbilityData* parent = nullptr;
        for (int tier = 0; tier < cWindow_Ability::LAYOUT_CELLS; tier++) {
            rows.push_back(std::make_unique<cAbilityData>());
            cAbilityData* a = rows.back().get();
            DBAbility::cr(a, 1, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, {}, nullptr, 1, 1, 0, 0, nullptr, nullptr,
                          "", false, true, nullptr);
            a->mCooldown_DelayMS = 1000;
            if (parent) {
                parent->mChildAbility = a;
                a->mParentAbility = parent;
            } else {
                roots.push_back(a);
            }
            parent = a;
        }
    }
    auto category = std::make_unique<cAbilityCategory>();
    category->mName = "Combat";
    category->addPage(roots);
    DBAbility::mCategoryData.push_back(std::move(category));
    DBAbility::mTotal_CategoryData = 1;
    cPlayerData* p = w.hero.mPlayerData;
    p->mAbilityCoins_ = 1;
    p->mAbilityLocked.assign(rows.size(), false);
    for (size_t i = 0; i < rows.size(); i += 2)
        p->mAbilityLocked[i] = true;
    p->mAbilityCooldown_TimeLeft.assign(rows.size(), 0.0f);
    w.set->requestWindow_Abilities();
    cWindow_Ability* window = w.set->mWindow_Ability;
    for (auto _ : state)
        window->sync();
    DBAbility::resetAllForTest();
}
BENCHMARK(BM_AbilityWindowSync_FullPage);
