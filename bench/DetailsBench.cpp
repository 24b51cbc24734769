#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "GuiRoot.h"
#include "combat/cBuff.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "items/trade/cWindow_Shop.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/RichText.h"
#include "platform/Time.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_InvSlot.h"

namespace {

// A GUI root on a 1280 x 720 screen with a seat's window set, its detail panels and an inventory
// of items with unique buffs, with the real font for text measuring.
struct DetailWorld {
    std::unique_ptr<cPlayer> seat = std::make_unique<cPlayer>(0);
    std::vector<std::unique_ptr<cItemData>> rows;
    cEntity hero;
    std::unique_ptr<cInventory> bag;
    cPlayerWindowCollection* set = nullptr;
    cSmartBoxContainer* panels = nullptr;
    cWindow_Inventory_Player* inv = nullptr;

    DetailWorld() {
        pf::App::initHeadlessForTest();
        pf::Object::destroyAllNow();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        cPlayerWindowCollection::staticContainer_Reset();
        cLanguage::init();
        pf::RichText::setFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
        benchsupport::guiRoot1280(true);
        cPlayer::mMainPlayer = seat.get();
        seat->mIsActive_ = true;
        cPlayerWindowCollection::buildSet(cGUITemplates::windowParent(), false);
        panels = cSmartBoxContainer::createInScene(false);
        set = cPlayerWindowCollection::staticContainer_GetForPlayer(seat.get());
        seat->mPlayerWindow = set;
        bag = std::make_unique<cInventory>(&hero, false, 40);
        hero.mInventory = bag.get();
        hero.mIsActive = true;
        for (int i = 0; i < 4; i++) {
            rows.push_back(std::make_unique<cItemData>());
            rows.back()->mItemName = "Ring of the " + std::to_string(i) + "th dawn";
            rows.back()->mBaseType = cItemData::BASETYPE_CONSUMABLE;
            cItem* it = hero.mInventory->addItem(rows.back().get(), 1, true, false);
            it->mUnique_Buffs_MaxSlots = 3;
            it->uniqueBuff_Set(std::make_unique<std::vector<cBuff>>(2, cBuff::crHPMult(0.1f)));
        }
        seat->mCurrentlyControllingEntity = &hero;
        inv = set->mWindow_Inventory_Player;
        inv->syncToInventory(hero.mInventory, true, "Inventory", nullptr);
        panels->mWindow_SBMain->mLinkedPlayer = seat.get();
    }
    ~DetailWorld() {
        pf::Object::destroyAllNow();
        cPlayerWindowCollection::staticContainer_Reset();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        pf::RichText::reset();
        cPlayer::mMainPlayer = nullptr;
        hero.mInventory = nullptr;
    }
};

} // namespace

// An item panel built from scratch each time (the force flag), every text laid out and measured with
// a warm glyph cache. Aim: under 150 us.
static void BM_ItemPanelRebuild(benchmark::State& state) {
    DetailWorld w;
    cWindow_SmartBoxModular_Main* panel = w.panels->mWindow_SBMain;
    cItem* item = w.inv->getInvButtonFromXY(0, 0)->mLinkedItem;
    panel->setFromItem(w.inv, item, nullptr, true, false, false, false, nullptr, false, false, -1);
    for (auto _ : state) {
        panel->setSomethingChanged_ForceSyncSmartBoxes_();
        panel->setFromItem(w.inv, item, nullptr, true, false, false, false, nullptr, false, false, -1);
    }
}
BENCHMARK(BM_ItemPanelRebuild);

// The per-frame hover step while the pointer rests on the same slot: the dispatch and the unchanged
// test, no rebuild. Aim: under 2 us per panel.
static void BM_HoverStepUnchangedSubject(benchmark::State& state) {
    DetailWorld w;
    cWindow_SmartBoxModular_Main* panel = w.panels->mWindow_SBMain;
    panel->mCurrentHoverOnWindow = w.inv;
    panel->mCurrentHoverOnButton = w.inv->getInvButtonFromXY(1, 0);
    panel->updateHovering_();
    for (auto _ : state) {
        panel->updateHovering_();
        benchmark::DoNotOptimize(panel->mTargetPosition);
    }
}
BENCHMARK(BM_HoverStepUnchangedSubject);

// One step of a mouse drag from the inventory held over a slot: the picture follows and the
// lingering test finds the button. Aim: under 10 us.
static void BM_DragStep(benchmark::State& state) {
    DetailWorld w;
    cGUIButton_InvSlot* from = w.inv->getInvButtonFromXY(0, 0);
    cClickInfo click(w.seat.get());
    click.setAsMouse_LeftClick(from->screenPosition());
    cDragAndDropManager* drag = w.seat->mDragAndDropManager;
    drag->setDrag_FromInventory(&click, w.hero.mInventory, from->mLinkedItem, from);
    cInputManager* in = w.seat->mInputManager_Mem.get();
    in->mButton_MouseButtonLeft.mIsHeldDown = true;
    in->mMousePos_OrmetScreenPixels = w.inv->getInvButtonFromXY(3, 2)->screenPosition();
    for (auto _ : state) {
        drag->updateWithDelta(0.001f);
        benchmark::DoNotOptimize(drag->mHovering_TimeHoveringOverCurrent);
    }
    state.counters["still_dragging"] = drag->mIsActive ? 1 : 0;
}
BENCHMARK(BM_DragStep);

// One frame with the pointer resting on a carried item while the shop is open: the dispatch, the sell price
// and the unchanged test; the price line is built once, not every frame. Aim: under 50 us, no allocation.
static void BM_HoverCarriedItemWithShopOpen(benchmark::State& state) {
    DetailWorld w;
    cWindow_SmartBoxModular_Main* panel = w.panels->mWindow_SBMain;
    if (w.set->mWindow_Shop) w.set->mWindow_Shop->mIsActive = true;
    panel->mCurrentHoverOnWindow = w.inv;
    panel->mCurrentHoverOnButton = w.inv->getInvButtonFromXY(1, 0);
    panel->updateHovering_();
    const AllocCounter allocs;
    for (auto _ : state) {
        panel->updateHovering_();
        benchmark::DoNotOptimize(panel->mTargetPosition);
    }
    allocs.report(state);
    if (w.set->mWindow_Shop) w.set->mWindow_Shop->mIsActive = false;
}
BENCHMARK(BM_HoverCarriedItemWithShopOpen);

// A drag from the inventory carried across 30 slots, one slot a frame, with the detail panel's hover step
// each frame. Aim: under 50 us a frame, no allocation.
static void BM_DragAcrossThirtySlots(benchmark::State& state) {
    DetailWorld w;
    cGUIButton_InvSlot* from = w.inv->getInvButtonFromXY(0, 0);
    cClickInfo click(w.seat.get());
    click.setAsMouse_LeftClick(from->screenPosition());
    cDragAndDropManager* drag = w.seat->mDragAndDropManager;
    drag->setDrag_FromInventory(&click, w.hero.mInventory, from->mLinkedItem, from);
    cInputManager* in = w.seat->mInputManager_Mem.get();
    in->mButton_MouseButtonLeft.mIsHeldDown = true;
    std::vector<pf::Vec2> path;
    for (cGUIButton_InvSlot* b : w.inv->mButton_InventorySlot)
        if (path.size() < 30) path.push_back(b->screenPosition());
    cWindow_SmartBoxModular_Main* panel = w.panels->mWindow_SBMain;
    panel->mCurrentHoverOnWindow = w.inv;
    const auto frame = [&](size_t i) {
        in->mMousePos_OrmetScreenPixels = path[i % path.size()];
        drag->updateWithDelta(0.001f);
        panel->mCurrentHoverOnButton = w.inv->mButton_InventorySlot[i % path.size()];
        panel->updateHovering_();
    };
    // One pass over the path first: the panel's pools and caches grow to what the 30 slots need once.
    for (size_t i = 0; i < path.size(); ++i)
        frame(i);
    size_t i = 0;
    const AllocCounter allocs;
    for (auto _ : state) {
        in->mMousePos_OrmetScreenPixels = path[i % path.size()];
        drag->updateWithDelta(0.001f);
        panel->mCurrentHoverOnButton = w.inv->mButton_InventorySlot[i % path.size()];
        panel->updateHovering_();
        benchmark::DoNotOptimize(drag->mHovering_TimeHoveringOverCurrent);
        ++i;
    }
    allocs.report(state);
    state.counters["still_dragging"] = drag->mIsActive ? 1 : 0;
}
BENCHMARK(BM_DragAcrossThirtySlots);
