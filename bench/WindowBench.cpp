#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GuiRoot.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "menus/cWindow_Inventory_Other.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"

namespace {

// A GUI root on a 1280 x 720 screen with the message box and both seats' window sets.
struct WindowWorld {
    std::unique_ptr<cPlayer> seat1 = std::make_unique<cPlayer>(0);
    std::unique_ptr<cPlayer> seat2 = std::make_unique<cPlayer>(1);
    cWindow_Message* box = nullptr;
    cPlayerWindowCollection* set1 = nullptr;
    cPlayerWindowCollection* set2 = nullptr;
    std::vector<std::unique_ptr<cItemData>> rows;
    cEntity hero;
    std::unique_ptr<cInventory> bag;

    WindowWorld() {
        pf::App::initHeadlessForTest();
        pf::Object::destroyAllNow();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        cPlayerWindowCollection::staticContainer_Reset();
        cWindow_Message_Entry::resetAllForTest();
        benchsupport::guiRoot1280(true);
        cPlayer::mMainPlayer = seat1.get();
        seat1->mIsActive_ = seat2->mIsActive_ = true;
        cPlayerWindowCollection::buildSet(cGUITemplates::windowParent(), false);
        set1 = cPlayerWindowCollection::staticContainer_GetForPlayer(seat1.get());
        set2 = cPlayerWindowCollection::staticContainer_GetForPlayer(seat2.get());
        box = cWindow_Message::createInScene();
        bag = std::make_unique<cInventory>(&hero, false, 40);
        hero.mInventory = bag.get();
        for (int i = 0; i < 30; i++) {
            rows.push_back(std::make_unique<cItemData>());
            rows.back()->mItemName = "Row " + std::to_string(i);
            hero.mInventory->addItem(rows.back().get(), i + 1, true, false);
        }
        seat1->mCurrentlyControllingEntity = &hero;
    }
    ~WindowWorld() {
        cWindow_Message::resetAll();
        pf::Object::destroyAllNow();
        cPlayerWindowCollection::staticContainer_Reset();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        cPlayer::mMainPlayer = nullptr;
        hero.mInventory = nullptr;
    }
};

} // namespace

// A yes or no question asked and answered, its action running after the box closes.
static void BM_MessageRequestAndAnswer(benchmark::State& state) {
    WindowWorld w;
    auto yes = std::make_shared<cAction>(0, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
    for (auto _ : state) {
        cWindow_Message::reqNew_YES_NO(w.seat1.get(), "Sell it?", yes, nullptr, "", nullptr);
        cWindow_Message::button_NoClicked();
    }
}
BENCHMARK(BM_MessageRequestAndAnswer);

// One page of 30 slots redrawn from a full container.
static void BM_InventoryPageSync(benchmark::State& state) {
    WindowWorld w;
    cWindow_Inventory_Player* inv = w.set1->mWindow_Inventory_Player;
    inv->syncToInventory(w.hero.mInventory, true, "Inventory", nullptr);
    for (auto _ : state)
        inv->syncToInventory();
}
BENCHMARK(BM_InventoryPageSync);

// The same redraw of a chest beside it: 30 slots, the take-all button and its arrow.
static void BM_InventoryRedraw_ChestOf30(benchmark::State& state) {
    WindowWorld w;
    cInventory chest(nullptr, false, 40);
    for (int i = 0; i < 30; i++)
        chest.addItem(w.rows[size_t(i)].get(), i + 1, true, false);
    cWindow_Inventory_Other* other = w.set1->mWindow_Inventory_Other;
    other->syncToInventory(&chest, true, "Chest", nullptr);
    for (auto _ : state)
        other->syncToInventory();
}
BENCHMARK(BM_InventoryRedraw_ChestOf30);

// Both seats' sets open with the message box showing: the sets' per-frame step (scaling while the
// value moves, the recount) and the box's own step.
static void BM_TwoSetsAndBoxFrameStep(benchmark::State& state) {
    WindowWorld w;
    cPlayer::m2PlayerModeActive = true;
    w.set1->requestWindow_PlayerMenu();
    w.set2->requestWindow_PlayerMenu();
    cWindow_Message::reqNew_OK(w.seat1.get(), "Saved.", nullptr);
    int i = 0;
    for (auto _ : state) {
        // Alternate the target so the scaling step does its full work every frame.
        if (++i % 12 == 0) {
            w.set1->mSplitScreenScaling_ScalePercChanger.setTarget(i % 24 ? 0.0f : 1.0f);
            w.set2->mSplitScreenScaling_ScalePercChanger.setTarget(i % 24 ? 0.0f : 1.0f);
        }
        w.set1->updateManual(1.0f / 60.0f);
        w.set2->updateManual(1.0f / 60.0f);
        w.box->updateManual2();
    }
    cPlayer::m2PlayerModeActive = false;
}
BENCHMARK(BM_TwoSetsAndBoxFrameStep);
