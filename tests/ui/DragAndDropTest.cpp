/*
 * Drives the drag-and-drop manager of one seat through whole drags: a start from an inventory,
 * equipment, enchanting slot or slider, a position, then the drop and its effect on items, windows
 * and the ground. The fixture builds the GUI and global game state anew for each case and takes
 * them down again. Most cases write the drag position and call processDrop themselves; the joypad,
 * knob and touch cases feed input state and let updateWithDelta move the drag. A drop is resolved
 * by screen position, so the target window must be open and synced before its slot position is
 * read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/cAbilityData.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "input/cInputManager.h"
#include "input/cInputManagerButton.h"
#include "input/cJoypadDevice.h"
#include "input/cTouch.h"
#include "items/ItemsFixture.h"
#include "items/trade/cWindow_Enchanting.h"
#include "menus/cWindow_Equipment.h"
#include "menus/cWindow_Inventory_Other.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/App.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "story/cDialogueManager.h"
#include "support/LogCapture.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "ui/input/cJoypadWrapper.h"
#include "world/cFadeManager.h"
#include "world/cMapManager.h"

namespace {
using itemsfixture::ItemWorld;
using DnD = cDragAndDropManager;

// Index of the map the hero stands on, and so of the ground inventory that items let go outside
// the windows land in. It must stay below the 102 inventories SetUp creates.
constexpr int MAP = 3;

// A seat with its carried inventory, a chest, and the windows a drop can land on, in a GUI root on
// a 1280 x 720 screen. Only the windows a case opens take part.
class DragAndDrop : public ::testing::Test {
protected:
    // Members are initialised in declaration order and destroyed in reverse, so the world exists
    // before the item kinds and the chest, and outlives them and the click.
    ItemWorld world;
    cItemData* arrows = ItemWorld::kind(cItemData::BASETYPE_AMMO, "Arrow");
    cItemData* berry = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Berry");
    cItemData* letter = ItemWorld::kind(cItemData::BASETYPE_QUEST, "Letter");
    cItemData* ring = ItemWorld::equipment("Ring", DBEquipSlotBH::ID_RING_0);
    cItemData* gem = ItemWorld::kind(cItemData::BASETYPE_POWERGEM, "Gem");
    // Held by value, so its address stays the same for the whole case while the chest window is
    // synced to it.
    cInventory chest{nullptr, false, 20};
    // The windows are made in SetUp under the GUI's window parent. These are plain pointers that
    // delete nothing; the objects go with destroyAllNow in TearDown.
    cWindow_Inventory_Player* own = nullptr;
    cWindow_Inventory_Other* other = nullptr;
    cWindow_Equipment* equipment = nullptr;
    cWindow_Enchanting* enchanting = nullptr;
    // Shared by the cases, which point it at a new place before they start a drag. It needs the
    // seat, so SetUp creates it.
    std::unique_ptr<cClickInfo> click;

    // The order matters: the screen size and scale settings are in place before the GUI root is
    // built, the scale is recalculated on that root, and the windows come last because they need a
    // parent in it.
    void SetUp() override {
        pf::App::initHeadlessForTest();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        // Fixing the size makes positions repeatable: the point 5, 5 lies outside the windows the
        // cases open there, and the height of 720 is the factor in the expected picture offsets.
        cUtil::mScreenRect = cRect(0, 0, 1280, 720);
        cUtil::mScreenRect_SafeArea = {0, 0, 1280, 720};
        cGameSettings::GUI_SUBSCALE_ORIGINAL = 1.0f;
        cGUITemplates::createGUIRoot();
        cGUIManager::recalcGUIScale();
        cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
        pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1);
        // The list is static, so it is emptied first. The loop then gives indices 0 to 101 an
        // inventory of their own.
        cMapManager::mMapInventory.clear();
        for (int i = 0; i < 102; i++)
            cMapManager::mMapInventory.push_back(std::make_unique<cInventory>(nullptr, false, 10));
        cMapManager::mCurrentMapIndex = MAP;
        // The hero's own map and the current map are the same, so a dropped item can be looked up
        // under MAP.
        world.hero.mMapPosition->set(cMapPosition(10.5f, 20.5f, MAP));
        // The static save table now points into this fixture. TearDown must clear it before the
        // world member is destroyed, or the entry would dangle.
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = &world.hero;
        // Arrows both stack and have an equipment slot, which lets a worn stack be merged into a
        // carried one.
        arrows->mDoesStack = true;
        arrows->mEquipmentSlot = DBEquipSlotBH::ID_AMMO_ARROW;
        berry->mDoesStack = true;
        cWindow_Message::createInScene();
        // A seat out of play is refused an item drag, so without this line the inventory drags
        // would not start.
        world.seat->mIsActive_ = true;
        pf::Object* parent = cGUITemplates::windowParent();
        own = cWindow_Inventory_Player::createInScene(false, parent);
        other = cWindow_Inventory_Other::createInScene(false, parent);
        equipment = cWindow_Equipment::createInScene(false, parent);
        enchanting = cWindow_Enchanting::createInScene(false, parent);
        for (cWindow* w : std::vector<cWindow*>{own, other, equipment, enchanting})
            w->mLinkedPlayer = world.seat;
        click = std::make_unique<cClickInfo>(world.seat);
    }
    // Runs before the fixture's members are destroyed, so the static tables drop their pointers
    // while the hero still exists. The scene objects go before the GUI manager is reset and the
    // app is shut down.
    void TearDown() override {
        cWindow_Message::resetAll();
        cGameSaveManager::mPlayerEntitiesInGameSave.fill(nullptr);
        cMapManager::mMapInventory.clear();
        pf::Object::destroyAllNow();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        pf::App::shutdownForTest();
    }

    // Looks the manager up through the seat on each call. A case that swaps in a manager of its
    // own therefore gets that one here and in the drag helpers.
    DnD& drag() { return *world.seat->mDragAndDropManager; }
    // Call it after world.give: the sync links items to slot buttons, and slotOf can find a new
    // item only once that has happened.
    void openOwn() { own->syncToInventory(world.hero.mInventory, true, "Inventory", nullptr); }
    void openChest() { other->syncToInventory(&chest, true, "Chest", nullptr); }
    // The index is not checked. On the first page it equals the slot position an item takes when
    // dropped there, which the cases rely on when they compare it with mInventory_SlotPosition.
    static cGUIButton_InvSlot* slot(cWindow_Inventory* w, int i) { return w->mButton_InventorySlot[size_t(i)]; }
    // Compares item addresses, so two stacks of the same kind are told apart. The result is null
    // when no button is linked to the item, for example before the window was synced.
    static cGUIButton_InvSlot* slotOf(cWindow_Inventory* w, const cItem* item) {
        for (cGUIButton_InvSlot* b : w->mButton_InventorySlot)
            if (b->mLinkedItem == item) return b;
        return nullptr;
    }
    // Picks the item up from its slot in w and lets go at the given screen point.
    void dragTo(cWindow_Inventory* w, cItem* item, pf::Vec2 at) {
        cGUIButton_InvSlot* from = slotOf(w, item);
        // An ASSERT inside a helper leaves only the helper. The case itself runs on, and its later
        // expectations fail as well.
        ASSERT_NE(from, nullptr);
        click->setAsMouse_LeftClick(from->screenPosition());
        drag().setDrag_FromInventory(click.get(), w->mCurrentSyncedInventory, item, from);
        ASSERT_TRUE(drag().mIsActive);
        ASSERT_EQ(drag().mCurrentState, DnD::STATE_DRAGGINGFROM_INVENTORY);
        // Written directly, with no updateWithDelta in between, so the drop is tested apart from
        // pointer input.
        drag().mCurrentDragPosition = at;
        drag().processDrop();
        // The drag is over after the drop whether or not the target accepted the item, so cases
        // check the item itself for the outcome.
        EXPECT_FALSE(drag().mIsActive);
    }
    // Syncs the target window first so its buttons show the present contents after earlier drops.
    // The source window is synced here only if it is the same one; otherwise the caller must have
    // opened it after the item was added.
    void dragToSlot(cWindow_Inventory* w, cItem* item, cWindow_Inventory* to, int slotIndex) {
        to->syncToInventory();
        dragTo(w, item, slot(to, slotIndex)->screenPosition());
    }
    // Counts entries, not quantities. Freed entries stay in the array with mPooled_IsActive off,
    // so both the flag and the kind are tested: one stack of 5 gives 1, two stacks of 3 and 2 give
    // 2.
    int active(const cInventory& inv, const cItemData* kind) const {
        int n = 0;
        for (int i = 0; i < inv.mTotalInArray; i++) {
            const cItem* it = inv.mItem[size_t(i)].get();
            n += it->mPooled_IsActive && it->mItemData == kind;
        }
        return n;
    }
};

// The steps build on each other: a goes to slot 20, then trades places with c, and b is finally
// dropped on the slot a took over from c. The two berry stacks must start as separate entries, or
// there would be nothing to merge.
TEST_F(DragAndDrop, MovesInsideTheOwnInventoryToAnEmptySlotMergesAndSwaps) {
    cItem* a = world.give(berry, 3);
    cItem* b = world.give(berry, 2);
    cItem* c = world.give(arrows, 5);
    openOwn();
    // Kept for comparison after the drop. Below, subtracting the container index of slot 0's
    // button turns a button's index among the window's buttons into a slot index.
    const int aSlot = a->mInventory_SlotPosition;
    // Its own slot: nothing.
    dragToSlot(own, a, own, slotOf(own, a)->mIndexInContainer - slot(own, 0)->mIndexInContainer);
    EXPECT_EQ(a->mInventory_SlotPosition, aSlot);
    // An empty slot: it moves there.
    dragToSlot(own, a, own, 20);
    EXPECT_EQ(a->mInventory_SlotPosition, 20);
    // A different item: the two change places.
    const int cSlot = c->mInventory_SlotPosition;
    dragToSlot(own, a, own, cSlot);
    EXPECT_EQ(a->mInventory_SlotPosition, cSlot);
    EXPECT_EQ(c->mInventory_SlotPosition, 20);
    // A stack of its kind: merged, and the dragged entry is freed through the remove path.
    dragToSlot(own, b, own, cSlot);
    // The 2 dragged berries join the 3 in the slot, and the entry lying there is the one that
    // survives. The total checked below shows that none were lost or doubled.
    EXPECT_EQ(a->mQuantity, 5);
    EXPECT_FALSE(b->mPooled_IsActive);
    EXPECT_EQ(world.hero.mInventory->getQuantity(berry), 5);
}

TEST_F(DragAndDrop, AWornStackMergedAwayIsTakenOffFirst) {
    cItem* worn = world.give(arrows, 4);
    cItem* spare = world.give(arrows, 6);
    ASSERT_TRUE(cGameChanger::equip_RequestEquipItem(worn, &world.hero, -1, false, false, true, true));
    // Read before the merge, while the stack is still worn, because the freed entry can no longer
    // be asked where it was.
    const int slotId = worn->mEquippedToSlot;
    ASSERT_GE(slotId, 0);
    openOwn();
    dragToSlot(own, worn, own, spare->mInventory_SlotPosition);
    // The 4 worn arrows are added to the 6 spare ones, and the worn entry is the one freed.
    EXPECT_EQ(spare->mQuantity, 10);
    EXPECT_FALSE(worn->mPooled_IsActive);
    // No slot points at the freed entry.
    EXPECT_NE(world.worn(slotId), worn);
}

TEST_F(DragAndDrop, TransfersToAChestLandAtTheSlotAndMarkTheChestModified) {
    struct Case {
        const char* name;
        bool chestHasStack;
        bool chestHasOther;
        int64_t wantChestBerries;
    };
    // Three berries are dragged each time. With 2 already in the slot the chest ends with 5; over
    // an empty slot or a letter it holds just the 3.
    const Case cases[] = {
        {"empty slot", false, false, 3},
        {"stack of its kind", true, false, 5},
        {"another item", false, true, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The chest is shared by the rounds, so what the last one left in it must go first.
        chest.resetToEmpty_ForLoading();
        chest.mHasBeenModified_TreasureOnly = false;
        cItem* there = nullptr;
        if (k.chestHasStack) there = chest.addItem_AtSpecificSlot(berry, 2, 4, false);
        if (k.chestHasOther) there = chest.addItem_AtSpecificSlot(letter, 1, 4, false);
        cItem* item = world.give(berry, 3);
        openOwn();
        openChest();
        // Cleared again after the chest was filled and its window opened, so the flag found set
        // below can only come from the drop.
        chest.mHasBeenModified_TreasureOnly = false;
        dragToSlot(own, item, other, 4);
        EXPECT_EQ(chest.getQuantity(berry), k.wantChestBerries);
        EXPECT_EQ(world.hero.mInventory->getQuantity(berry), 0);
        EXPECT_FALSE(item->mPooled_IsActive);
        EXPECT_TRUE(chest.mHasBeenModified_TreasureOnly);
        // A single active entry shows that the berries joined the stack already there and did not
        // land beside it.
        EXPECT_EQ(active(chest, berry), 1);
        cItem* landed = chest.findFirstItemWithItemData(berry);
        ASSERT_NE(landed, nullptr);
        EXPECT_EQ(landed->mInventory_SlotPosition, 4);
        // The item it displaced stays in the chest, out of the slot (the redraw gives it a free one).
        if (k.chestHasOther) {
            EXPECT_TRUE(there->mPooled_IsActive);
            EXPECT_NE(there->mInventory_SlotPosition, 4);
        }
        // Both windows are closed so that the next round opens and syncs them afresh.
        own->setActive(false, true);
        other->setActive(false, true);
    }
}

// Taking from a chest reports the item that arrives in the pack; a merge onto a carried stack adds
// no item and reports nothing.
TEST_F(DragAndDrop, ItemsTakenFromAChestAreReportedOnlyWhenTheyArriveAsAnItem) {
    struct Case {
        const char* name;
        bool packHasStack;
        int wantLines;
    };
    // Both rounds move 3 berries out of the chest; they differ in whether a new entry appears in
    // the pack, and that decides between one log line and none.
    const Case cases[] = {{"onto an empty slot", false, 1}, {"onto a stack of its kind", true, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        chest.resetToEmpty_ForLoading();
        cItem* item = chest.addItem_AtSpecificSlot(berry, 3, 0, false);
        if (k.packHasStack) world.give(berry, 2);
        openOwn();
        openChest();
        // The pack is not emptied between rounds. The second starts with the 3 berries taken
        // before plus 2 more, so it goes from 5 to 8, which is why the check is relative.
        const int64_t before = world.hero.mInventory->getQuantity(berry);
        // Emptied just before the drag, so lines written while the round was set up are not
        // counted.
        cVisualLogManager::resetToEmpty_ForNewGame();
        cGUIButton_InvSlot* to =
            k.packHasStack ? slotOf(own, world.hero.mInventory->findFirstItemWithItemData(berry)) : slot(own, 5);
        ASSERT_NE(to, nullptr);
        dragTo(other, item, to->screenPosition());
        EXPECT_EQ(world.hero.mInventory->getQuantity(berry), before + 3);
        int lines = 0;
        // Only active lines count, since the list may also hold entries that are not in use.
        for (const auto& line : cVisualLogManager::mData)
            lines += line.mIsActive ? 1 : 0;
        EXPECT_EQ(lines, k.wantLines);
        own->setActive(false, true);
        other->setActive(false, true);
    }
    // The log is static and would carry its lines into later cases.
    cVisualLogManager::resetToEmpty_ForNewGame();
}

TEST_F(DragAndDrop, AQuestItemLeavesTheOwnWindowOnlyForTheGround) {
    cItem* l = world.give(letter);
    openOwn();
    openChest();
    // Slot 0 of the chest is free, so the refusal comes from the kind of item and not from a lack
    // of room. The letter stays active, and a message window gives the reason.
    dragToSlot(own, l, other, 0);
    EXPECT_TRUE(l->mPooled_IsActive);
    EXPECT_EQ(chest.getQuantity(letter), 0);
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, cLanguage::GUI_CANNOTTRANSFERQUESTITEMS);
}

TEST_F(DragAndDrop, OutsideEveryWindowTheItemGoesToTheGround) {
    cItem* b = world.give(berry, 2);
    openOwn();
    dragTo(own, b, {5, 5});
    EXPECT_FALSE(b->mPooled_IsActive);
    // The pack's entry is freed and the full quantity of 2 turns up in the inventory of the hero's
    // map.
    EXPECT_EQ(cMapManager::mMapInventory[MAP]->getQuantity(berry), 2);
}

TEST_F(DragAndDrop, OwnItemDropsActOnlyOnTheCarriedInventory) {
    // From the own inventory onto the equipment window: worn. From a chest: nothing.
    cItem* mine = world.give(ring);
    cItem* theirs = chest.addItem(ring, 1, true, false);
    cItem* gemInChest = chest.addItem(gem, 1, true, false);
    equipment->setActive(true, true);
    // Read while the window is open. The point is kept and used for both drags, so the two results
    // differ by where the ring came from and not by where it was dropped.
    const pf::Vec2 onEquipment = equipment->getWorldPosition();
    openChest();
    dragTo(other, theirs, onEquipment);
    EXPECT_FALSE(theirs->isEquipped());
    EXPECT_TRUE(theirs->mPooled_IsActive);
    // The chest window is closed before the own one opens, so the next drag has only the carried
    // inventory as its source.
    other->setActive(false, true);
    openOwn();
    dragTo(own, mine, onEquipment);
    EXPECT_TRUE(mine->isEquipped());
    own->setActive(false, true);
    equipment->setActive(false, true);
    // The enchanting window takes a gem the player carries, not one lying in a chest.
    enchanting->setActive(true, true);
    const pf::Vec2 onEnchanting = enchanting->mGemSlots[0].mButtonInvSlot->screenPosition();
    openChest();
    dragTo(other, gemInChest, onEnchanting);
    EXPECT_EQ(enchanting->getTotalPowerGems(), 0);
    other->setActive(false, true);
    // Given only now, so the count of zero above concerns the chest's gem alone.
    cItem* myGem = world.give(gem);
    openOwn();
    dragTo(own, myGem, onEnchanting);
    EXPECT_EQ(enchanting->mGemSlots[0].mLinkedItem, myGem);
}

TEST_F(DragAndDrop, APressOnAWornItemInTheEquipmentWindowPicksItUpAndOffEveryWindowItComesOff) {
    cItem* mine = world.give(ring);
    ASSERT_TRUE(cGameChanger::equip_RequestEquipItem(mine, &world.hero, -1, false, false, false, false));
    equipment->setActive(true, true);
    equipment->syncToPlayer();
    auto* from = dynamic_cast<cGUIButton_InvSlot*>(equipment->getSlotButton(mine->mEquippedToSlot));
    ASSERT_NE(from, nullptr);
    ASSERT_EQ(from->mLinkedItem, mine);
    click->setAsMouse_LeftClick(from->screenPosition());
    // Goes through the window's own click handler instead of calling setDrag_FromEquipment, so the
    // path from press to drag is covered too.
    ASSERT_TRUE(equipment->button_HandleClick(from, click.get()));
    ASSERT_TRUE(drag().mIsActive);
    EXPECT_EQ(drag().mCurrentState, DnD::STATE_DRAGGINGFROM_EQUIPMENT);
    EXPECT_TRUE(mine->isEquipped()) << "picking it up takes nothing off yet";
    // The same point sends an item dragged from the inventory to the ground. From the equipment
    // window it only takes the item off.
    drag().mCurrentDragPosition = {5, 5};
    drag().processDrop();
    EXPECT_FALSE(mine->isEquipped());
    EXPECT_TRUE(mine->mPooled_IsActive) << "taken off, still carried";
}

// A joypad drag's picture rides with the cursor as it is drawn, trailing the button it is going to, and lands on
// that button once Square is let go.
TEST_F(DragAndDrop, AJoypadDragFollowsTheDrawnCursorAndDropsOnItsButton) {
    // The seat was made before this case's GUI root, and its drag picture went with the objects before it.
    auto fresh = std::make_unique<DnD>(world.seat);
    // Declared after the fresh manager and so destroyed before it: the seat gets its old manager
    // back while the new one still exists, even when an ASSERT leaves the case early.
    struct Restore {
        cPlayer* seat;
        DnD* kept;
        ~Restore() { seat->mDragAndDropManager = kept; }
    } restore{world.seat, world.seat->mDragAndDropManager};
    world.seat->mDragAndDropManager = fresh.get();
    ASSERT_NE(drag().mGUIImageDragging, nullptr);
    cItem* a = world.give(berry, 3);
    openOwn();
    cJoypadDevice device(0);
    cJoypadWrapper* pad = world.seat->mInputManager_Mem->mJoypadWrapper.get();
    pad->mJoypadDevice = &device;
    pad->mIsUsingJoypad = true;
    cGUIButton_InvSlot* from = slotOf(own, a);
    ASSERT_NE(from, nullptr);
    pad->guiNav_SetCurrentButton(from);
    ASSERT_NE(pad->mGUINav_GameObject, nullptr);
    // Starts the drag at the joypad cursor's position, so the seat's wrapper, not the mouse, is
    // what steers it from here on.
    click->setAsJoypad__(pad, pad->mGUINav_CurrentPosition, false, true, false, false, false, false);
    drag().setDrag_FromInventory(click.get(), world.hero.mInventory, a, from);
    ASSERT_TRUE(drag().mIsActive);

    // Square must read as held before the update below, because an update that finds it released
    // drops the item.
    device.mButton_Square->update_AsAlreadyCalculated(true);
    cGUIButton_InvSlot* to = slot(own, 20);
    pad->guiNav_SetCurrentButton(to);
    pad->guiNav_Update();
    const pf::Vec2 drawn = pad->guiNav_GetDrawnPosition();
    // The drawn cursor must lag behind its target by more than a pixel in x and y together. If the
    // two coincided, the checks below could not tell which one the drag follows.
    ASSERT_GT(std::abs(drawn.x - pad->mGUINav_CurrentPosition.x) + std::abs(drawn.y - pad->mGUINav_CurrentPosition.y),
              1.0f)
        << "the drawn cursor is still on its way";
    drag().updateWithDelta(1.0f / 60.0f);
    EXPECT_TRUE(drag().mIsActive);
    EXPECT_EQ(drag().mCurrentDragPosition, drawn);
    const pf::Vec2 image = drag().mGUIImageDragging->object()->getComponent<pf::RectTransform>()->worldPosition();
    EXPECT_FLOAT_EQ(image.x, drawn.x);
    // The picture is shifted by a share of the screen height of 720, while the drag position
    // itself is not, so the shift has no part in where the item lands.
    EXPECT_FLOAT_EQ(image.y, drawn.y + 720.0f * cGameSettings::INPUT_JOYPAD_DRAGANDDROP_GRAPHICOFFSET_PERCENTH_Y);

    // On release the drop uses the position of the chosen button and not the drawn cursor, which
    // may still be between two slots.
    device.mButton_Square->update_AsAlreadyCalculated(false);
    drag().updateWithDelta(1.0f / 60.0f);
    EXPECT_FALSE(drag().mIsActive);
    EXPECT_EQ(drag().mCurrentDragPosition, pad->mGUINav_CurrentPosition);
    // The buttons keep their old links until a sync, so without it slotOf would not find the item
    // in its new place.
    own->syncToInventory();
    EXPECT_EQ(slotOf(own, a), to);
    // The device is a local of this case while the wrapper belongs to the seat, so the pointer has
    // to go before the device does.
    pad->mJoypadDevice = nullptr;
}

// Forty letters need more slots than one page shows, so there is a next page to turn to.
TEST_F(DragAndDrop, LingeringOverThePageButtonTurnsAPageEveryFourTenths) {
    for (int i = 0; i < 40; i++)
        world.give(letter);
    openOwn();
    cItem* first = slot(own, 0)->mLinkedItem;
    click->setAsMouse_LeftClick(slot(own, 0)->screenPosition());
    drag().setDrag_FromInventory(click.get(), world.hero.mInventory, first, slot(own, 0));
    drag().mCurrentDragPosition = own->mPageSystem.mButton_PageNext->screenPosition();
    const int page = own->mPageSystem.getCurrentPage();
    // The first step only finds the button; the time then runs.
    drag().hover_Update(0.1f);
    drag().hover_Update(0.25f);
    EXPECT_EQ(own->mPageSystem.getCurrentPage(), page);
    // The first 0.1 is not counted, so the clock stood at 0.25 and now reaches 0.41, past the 0.4
    // needed. Turning the page sets it back to zero, so staying on the button has to wait the full
    // time again.
    drag().hover_Update(0.16f);
    EXPECT_NE(own->mPageSystem.getCurrentPage(), page);
    EXPECT_FLOAT_EQ(drag().mHovering_TimeHoveringOverCurrent, 0.0f);
    // Off every window the time restarts.
    drag().mCurrentDragPosition = {5, 5};
    drag().hover_Update(0.3f);
    EXPECT_FLOAT_EQ(drag().mHovering_TimeHoveringOverCurrent, 0.0f);
}

TEST_F(DragAndDrop, AResetDuringADragLeavesADragWhoseDropDoesNothing) {
    cItem* b = world.give(berry, 2);
    openOwn();
    cGUIButton_InvSlot* from = slotOf(own, b);
    click->setAsMouse_LeftClick(from->screenPosition());
    drag().setDrag_FromInventory(click.get(), world.hero.mInventory, b, from);
    // The state and the active flag are separate: reset clears the state and leaves the flag on.
    // The drop then finds no source to act for, so it just ends the drag and the berries stay in
    // the pack.
    drag().reset();
    EXPECT_TRUE(drag().mIsActive);
    EXPECT_EQ(drag().mCurrentState, DnD::STATE_INACTIVE);
    drag().mCurrentDragPosition = {5, 5};
    drag().processDrop();
    EXPECT_FALSE(drag().mIsActive);
    EXPECT_TRUE(b->mPooled_IsActive);
}

TEST_F(DragAndDrop, StartsAreRefusedWithoutAnItemOrAnAbleSeat) {
    cItem* b = world.give(berry, 2);
    openOwn();
    cGUIButton_InvSlot* from = slotOf(own, b);
    click->setAsMouse_LeftClick(from->screenPosition());
    drag().setDrag_FromInventory(click.get(), world.hero.mInventory, nullptr, from);
    EXPECT_FALSE(drag().mIsActive);
    // The berries and the button are valid here, so the refusal comes from the hero being dead. He
    // is revived below so that this cannot also explain the ability's refusal.
    world.hero.mIsDead = true;
    drag().setDrag_FromInventory(click.get(), world.hero.mInventory, b, from);
    EXPECT_FALSE(drag().mIsActive);
    world.hero.mIsDead = false;
    // An ability as it is default-constructed is not one that can be dragged.
    cAbilityData passive;
    drag().setDrag_FromAbility(click.get(), &passive);
    EXPECT_FALSE(drag().mIsActive);
}

// A seat that is out of play, has nobody to control, is in a dialogue or is fading to black picks nothing up; a
// slider's knob is the one thing it may still drag, and that drag shows no picture.
TEST_F(DragAndDrop, ASeatThatCannotActPicksUpNothingButASliderKnob) {
    cItem* b = world.give(berry, 2);
    openOwn();
    cGUIButton_InvSlot* from = slotOf(own, b);
    pf::Object* track = pf::Object::create("slider", own->object());
    // The track is 200 wide and the knob starts 100 left of its middle, which is the track's left
    // end.
    track->addComponent<pf::RectTransform>()->setSizeDelta({200, 40});
    pf::Object* knob = pf::Object::create("switch", track);
    knob->addComponent<pf::RectTransform>()->setAnchoredPosition({-100, 0});
    knob->addComponent<pf::Image>();
    cGUIButton_Slider* slider = own->button_CreateFromUIImageTransform_AsSlider(track, 0, nullptr, nullptr, 1);
    ASSERT_NE(slider, nullptr);
    // Each round calls set, tries both kinds of drag and calls undo. The dialogue and fade states
    // are static, so a missing undo would block later rounds and other cases. The loop uses EXPECT
    // and not ASSERT, so undo is reached after a failed check too.
    struct Case {
        const char* what;
        std::function<void()> set, undo;
    };
    cEntity* hero = &world.hero;
    const std::vector<Case> cases = {
        {"out of play", [&] { world.seat->mIsActive_ = false; }, [&] { world.seat->mIsActive_ = true; }},
        {"nobody to control", [&] { world.seat->mCurrentlyControllingEntity = nullptr; },
         [&] { world.seat->mCurrentlyControllingEntity = hero; }},
        {"a dialogue runs", [] { cDialogueManager::mCurrentState = cDialogueManager::STATE_PROCESSING_CURRENT; },
         [] { cDialogueManager::mCurrentState = cDialogueManager::STATE_NULL; }},
        {"fading to black", [] { cFadeManager::mCurrentState = cFadeManager::STATE_FADE_TOBLACK; },
         [] { cFadeManager::mCurrentState = cFadeManager::STATE_NOTFADING_BUTPOTENTIALLYACTIVEFORGUI; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        click->setAsMouse_LeftClick(from->screenPosition());
        drag().setDrag_FromInventory(click.get(), world.hero.mInventory, b, from);
        EXPECT_FALSE(drag().mIsActive);
        drag().setDrag_FromSlider(click.get(), slider);
        EXPECT_TRUE(drag().mIsActive);
        EXPECT_EQ(drag().mCurrentState, DnD::STATE_DRAGGINGFROM_SLIDER);
        // The seat's manager was made before this case's GUI root, so its picture may be missing.
        if (drag().mGUIImageDragging) {
            EXPECT_FALSE(drag().mGUIImageDragging->enabled()) << "a knob has no picture";
        }
        // Ends the knob's drag, so the next round starts with none running and its refused item
        // drag is seen as inactive.
        drag().setActive(false);
        c.undo();
    }
    // The same start as in the loop now succeeds, which shows that the refusals came from the
    // states set there and not from the click or the item.
    click->setAsMouse_LeftClick(from->screenPosition());
    drag().setDrag_FromInventory(click.get(), world.hero.mInventory, b, from);
    EXPECT_TRUE(drag().mIsActive) << "able again";
    drag().setActive(false);
}

// A knob dragged with the mouse follows the pointer while the button is held; letting go ends the drag and
// changes nothing more. A touch drag ends only on its own finger's release.
TEST_F(DragAndDrop, AKnobFollowsThePointerUntilLetGoAndATouchDropWaitsForItsFinger) {
    // A manager of this case's GUI root, so its picture can be looked at.
    auto fresh = std::make_unique<DnD>(world.seat);
    // Hands the seat its own manager back before the fresh one is destroyed, since locals go in
    // reverse order.
    struct Restore {
        cPlayer* seat;
        DnD* kept;
        ~Restore() { seat->mDragAndDropManager = kept; }
    } restore{world.seat, world.seat->mDragAndDropManager};
    world.seat->mDragAndDropManager = fresh.get();
    // The slider writes to this static setting, so the old value is kept and put back once the
    // knob part is done.
    const float sfxBefore = cGameSettings::AUDIO_VOLUMEMULT_SFX;
    pf::Object* track = pf::Object::create("slider", own->object());
    track->addComponent<pf::RectTransform>()->setSizeDelta({200, 40});
    pf::Object* knob = pf::Object::create("switch", track);
    knob->addComponent<pf::RectTransform>()->setAnchoredPosition({-100, 0});
    knob->addComponent<pf::Image>();
    own->setActive(true, true);
    cGUIButton_Slider* slider = own->button_CreateFromUIImageTransform_AsSlider(
        track, cGUIButton_Slider::LINKEDVALUETPYE_SFXVOL, nullptr, nullptr, 1);
    // Brings the pixel size up to date before the half width is read for the positions below.
    slider->recalcPixelSize();
    cInputManager* in = world.seat->mInputManager_Mem.get();
    const pf::Vec2 centre = slider->screenPosition();
    const float half = slider->mPixelSizeHalf.x;
    click->setAsMouse_LeftClick(centre);
    drag().setDrag_FromSlider(click.get(), slider);
    ASSERT_TRUE(drag().mIsActive);
    in->mButton_MouseButtonLeft.update_AsAlreadyCalculated(true);
    // Halfway between the middle and the right end. With a half width of 100 that is 150 along a
    // track of 200, so the volume becomes 0.75.
    in->mMousePos_OrmetScreenPixels = {centre.x + half / 2, centre.y};
    drag().updateWithDelta(1.0f / 60.0f);
    EXPECT_NEAR(cGameSettings::AUDIO_VOLUMEMULT_SFX, 0.75f, 1e-3f);
    in->mButton_MouseButtonLeft.update_AsAlreadyCalculated(false);
    // The pointer is at the left end on the very update that sees the release. Had the knob
    // followed it once more, the volume would be near 0 instead of 0.75.
    in->mMousePos_OrmetScreenPixels = {centre.x - half, centre.y};
    drag().updateWithDelta(1.0f / 60.0f);
    EXPECT_FALSE(drag().mIsActive);
    EXPECT_NEAR(cGameSettings::AUDIO_VOLUMEMULT_SFX, 0.75f, 1e-3f) << "the release moves the knob no more";
    cGameSettings::AUDIO_VOLUMEMULT_SFX = sfxBefore;

    cItem* b = world.give(berry, 2);
    openOwn();
    // Two touches of the same input manager. The drag is tied to the one its click was made from,
    // and the drop compares against it.
    cTouch finger(in), other(in);
    finger.mIsActive = true;
    finger.mPosition_OrmetScreenPixels = slotOf(own, b)->screenPosition();
    cClickInfo touchClick(world.seat);
    touchClick.setAsTouch(&finger);
    drag().setDrag_FromInventory(&touchClick, world.hero.mInventory, b, slotOf(own, b));
    ASSERT_TRUE(drag().mIsActive);
    // The picture rides a little above the finger while it moves.
    finger.mPosition_OrmetScreenPixels = {400, 300};
    drag().updateWithDelta(1.0f / 60.0f);
    EXPECT_EQ(drag().mCurrentDragPosition, (pf::Vec2{400, 300}));
    ASSERT_NE(drag().mGUIImageDragging, nullptr);
    const pf::Vec2 image = drag().mGUIImageDragging->object()->getComponent<pf::RectTransform>()->worldPosition();
    EXPECT_FLOAT_EQ(image.y, 300 + 720.0f * cGameSettings::INPUT_TOUCH_DRAGANDDROP_GRAPHICOFFSET_PERCENTH_Y);
    // Same point as the accepted release below, so only the finger differs between the two calls.
    drag().processDrop(&other, {5, 5});
    EXPECT_TRUE(drag().mIsActive) << "another finger's release is not this drag's";
    EXPECT_TRUE(b->mPooled_IsActive);
    drag().processDrop(&finger, {5, 5});
    EXPECT_FALSE(drag().mIsActive);
    EXPECT_FALSE(b->mPooled_IsActive) << "let go outside every window: on the ground";
}

// A worn ring dragged onto the other ring slot moves there; onto a slot it cannot fill nothing happens; onto the
// inventory it comes off.
TEST_F(DragAndDrop, AWornRingMovesBetweenSlotsAndComesOffOverTheInventory) {
    cItem* mine = world.give(ring);
    // The slot is named outright, so the ring starts in the first of its two slots and the move to
    // the next one is a real change.
    ASSERT_TRUE(
        cGameChanger::equip_RequestEquipItem(mine, &world.hero, DBEquipSlotBH::ID_RING_0, false, false, false, false));
    equipment->setActive(true, true);
    equipment->syncToPlayer();
    // Looks for the ring in the slot it is worn in now, so the rounds can follow each other
    // without putting it back.
    const auto pickUp = [&] {
        auto* from = dynamic_cast<cGUIButton_InvSlot*>(equipment->getSlotButton(mine->mEquippedToSlot));
        ASSERT_NE(from, nullptr);
        click->setAsMouse_LeftClick(from->screenPosition());
        drag().setDrag_FromEquipment(click.get(), mine, from);
        ASSERT_TRUE(drag().mIsActive);
    };
    struct Case {
        const char* what;
        int ontoSlot; // -1: the inventory window
        int wantSlot; // -1: taken off
    };
    // The rounds chain: the ring moves one slot on, stays there when the hand slot refuses it, and
    // comes off over the inventory. The last round has to stay last, as pickUp needs a worn ring.
    for (const Case& c : {Case{"the next ring slot", DBEquipSlotBH::ID_RING_0 + 1, DBEquipSlotBH::ID_RING_0 + 1},
                          Case{"the hand slot", DBEquipSlotBH::ID_HAND_F, DBEquipSlotBH::ID_RING_0 + 1},
                          Case{"the inventory", -1, -1}}) {
        SCOPED_TRACE(c.what);
        pickUp();
        if (c.ontoSlot >= 0) {
            drag().mCurrentDragPosition = equipment->getSlotButton(c.ontoSlot)->screenPosition();
        } else {
            // Opened only for this round, so the inventory window is not yet open while the first
            // two aim at equipment slots.
            openOwn();
            drag().mCurrentDragPosition = slot(own, 0)->screenPosition();
        }
        drag().processDrop();
        EXPECT_EQ(mine->mEquippedToSlot, c.wantSlot);
        EXPECT_TRUE(mine->mPooled_IsActive);
        // The equipment buttons must be linked to the ring's new slot before the next pickUp
        // presses one.
        equipment->syncToPlayer();
    }
}

// A gem picked up from its enchanting slot goes out of the window when let go outside it or over the inventory,
// and trades places with the gem of another slot it is let go on. An empty slot picks up nothing, neither as an
// enchanting nor as a crafting source.
TEST_F(DragAndDrop, AGemPickedFromItsEnchantingSlotLeavesOrMovesWhereItIsLetGo) {
    cItem* myGem = world.give(gem);
    cItem* otherGem = world.give(gem);
    enchanting->setActive(true, true);
    cGUIButton_InvSlot* first = enchanting->mGemSlots[0].mButtonInvSlot;
    cGUIButton_InvSlot* second = enchanting->mGemSlots[1].mButtonInvSlot;
    // Done before the gems are put in, while the slot is still empty.
    drag().setDrag_FromEnchanting(click.get(), second);
    EXPECT_FALSE(drag().mIsActive) << "an empty slot";
    drag().setDrag_FromCrafting(click.get(), second);
    EXPECT_FALSE(drag().mIsActive) << "no item type";
    struct Case {
        const char* what;
        // A function and not a fixed point, because it is called after the gem has been picked up:
        // the last round opens the inventory at that moment, in the middle of the drag.
        std::function<pf::Vec2()> at;
        int wantSlot; // -1: out of the window
    };
    const std::vector<Case> cases = {
        {"outside every window",
         [] {
             return pf::Vec2{5, 5};
         },
         -1},
        {"onto the next gem slot", [&] { return second->screenPosition(); }, 1},
        {"over the inventory",
         [&] {
             openOwn();
             return slot(own, 0)->screenPosition();
         },
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both slots are filled at the start of each round, so the result does not depend on where
        // the last one left the gems.
        enchanting->addGeneralItemToWindow(myGem, first, true);
        enchanting->addGeneralItemToWindow(otherGem, second, true);
        ASSERT_EQ(enchanting->mGemSlots[0].mLinkedItem, myGem);
        ASSERT_EQ(enchanting->mGemSlots[1].mLinkedItem, otherGem);
        click->setAsMouse_LeftClick(first->screenPosition());
        enchanting->button_HandleClick(first, click.get());
        ASSERT_TRUE(drag().mIsActive);
        EXPECT_EQ(drag().mCurrentState, DnD::STATE_DRAGGINGFROM_ENCHANTING);
        drag().mCurrentDragPosition = c.at();
        drag().processDrop();
        EXPECT_FALSE(drag().mIsActive);
        EXPECT_EQ(enchanting->isItemBeingUsedInAnySlot(myGem), c.wantSlot >= 0);
        if (c.wantSlot >= 0) {
            EXPECT_EQ(enchanting->mGemSlots[size_t(c.wantSlot)].mLinkedItem, myGem);
        }
        // The other gem stays in the window in all three rounds. When the first is let go on its
        // slot it gives way but is not thrown out.
        EXPECT_TRUE(enchanting->isItemBeingUsedInAnySlot(otherGem));
        // Takes both gems out of the window, wherever they ended up, so the next round can place
        // them again.
        enchanting->notifyAboutToBeRemoved(myGem, true);
        enchanting->notifyAboutToBeRemoved(otherGem, true);
        own->setActive(false, true);
    }
    EXPECT_TRUE(myGem->mPooled_IsActive) << "the gem stays carried throughout";
}

// An item used up or gone while it was being dragged drops nowhere: not on the ground, not on another slot.
TEST_F(DragAndDrop, AnItemGoneWhileDraggedIsDroppedNowhere) {
    // The two ways an item can go are tried on different kinds, so the ground count of one round
    // is not touched by the other.
    for (bool usedUp : {true, false}) {
        SCOPED_TRACE(usedUp ? "quantity 0" : "no longer active");
        cItem* b = world.give(usedUp ? berry : arrows, 2);
        openOwn();
        cGUIButton_InvSlot* from = slotOf(own, b);
        const int at = b->mInventory_SlotPosition;
        // One target would put the item on the ground and the other, an empty slot, would move it;
        // neither may happen.
        for (pf::Vec2 to : {pf::Vec2{5, 5}, slot(own, 20)->screenPosition()}) {
            click->setAsMouse_LeftClick(from->screenPosition());
            // The last pass spoiled the item, so quantity and flag are set back before a new drag
            // is started on it.
            b->mQuantity = 2;
            b->mPooled_IsActive = true;
            drag().setDrag_FromInventory(click.get(), world.hero.mInventory, b, from);
            ASSERT_TRUE(drag().mIsActive);
            // Spoiled after the drag has begun, so it is the drop that has to notice, not the
            // start.
            if (usedUp)
                b->mQuantity = 0;
            else
                b->mPooled_IsActive = false;
            drag().mCurrentDragPosition = to;
            drag().processDrop();
            EXPECT_FALSE(drag().mIsActive);
            EXPECT_EQ(b->mInventory_SlotPosition, at) << "it keeps its slot";
            EXPECT_EQ(cMapManager::mMapInventory[MAP]->getQuantity(usedUp ? berry : arrows), 0)
                << "nothing on the ground";
        }
        // Leaves an ordinary stack in the pack for the next round's sync and for the teardown.
        b->mQuantity = 2;
        b->mPooled_IsActive = true;
    }
}

// The drag picture sits, unscaled, in the GUI's drag container without keeping the scene's GUI alive; before a
// scene change it leaves it, kept, and afterwards joins the new one.
TEST_F(DragAndDrop, ThePictureLivesInTheDragContainerAndFollowsItAcrossAScene) {
    pf::Object* container = cGUIManager::mInstance ? cGUIManager::mInstance->mGameObjectContainer_DragAndDrop : nullptr;
    ASSERT_NE(container, nullptr);
    // A scale other than 1 makes the check below tell something: keeping the picture's size on
    // screen while changing its parent would give it a local scale of 0.5, where 1 is wanted.
    container->setLocalScale({2, 2});
    // Started before the manager is made, so messages logged by its constructor are caught.
    testsupport::LogCapture log;
    DnD fresh(world.seat);
    ASSERT_NE(fresh.mGUIImageDragging, nullptr);
    pf::Object* picture = fresh.mGUIImageDragging->object();
    EXPECT_EQ(picture->parent(), container);
    EXPECT_FLOAT_EQ(picture->localScale().x, 1.0f);
    EXPECT_FALSE(container->root()->keepAcrossScenes()) << "the scene's GUI goes with its scene";
    EXPECT_FALSE(log.contains("is not a root object"));
    EXPECT_FALSE(fresh.mIsActive);
    EXPECT_FALSE(fresh.mGUIImageDragging->enabled());
    // Being kept applies to root objects, so the picture leaves its container first. The sync
    // afterwards puts it back under the container, again with a local scale of 1.
    fresh.sceneChange_PrepareForSceneChange();
    EXPECT_EQ(picture->parent(), nullptr);
    EXPECT_TRUE(picture->keepAcrossScenes());
    fresh.sceneChange_ResyncFromSceneChange();
    EXPECT_EQ(picture->parent(), container);
    EXPECT_FLOAT_EQ(picture->localScale().x, 1.0f);
    container->setLocalScale({1, 1});
}

// A detail panel lying over the target is looked through by an item's drop, which lands in the chest below it;
// any other window on top takes the drop and does nothing with it. The panel spans the chest's slide-in.
TEST_F(DragAndDrop, AnItemsDropLooksThroughADetailPanelButNotThroughOtherWindows) {
    // A bare window with nothing but a backdrop. The guard lets the setup run once, however often
    // it is asked for.
    struct Panel : public cWindow {
        void fullyInit() override {
            if (mHasFullyInit) return;
            mHasFullyInit = true;
            backdrop_Create(object()->findChild(cGUITemplates::CHILD_BACKDROP), nullptr);
            buttons_RecalcAllPixelSizes();
        }
    };
    pf::Object* o = cGUITemplates::buildWindowFrame(cGUITemplates::windowParent(), "panel", {5000, 1200});
    // At 5000 by 1200 it covers the whole 1280 by 720 screen, and the chest's slots with it
    // wherever they are while sliding in.
    Panel* panel = o->addComponent<Panel>();
    panel->mLinkedPlayer = world.seat;
    o->setActive(false);
    for (bool isDetailPanel : {true, false}) {
        SCOPED_TRACE(isDetailPanel ? "a detail panel" : "another window");
        // Being in this list is the one difference between the rounds and is what makes the panel
        // count as a detail panel.
        if (isDetailPanel) cGUIManager::mSmartBox_Windows.push_back(panel);
        cItem* b = world.give(berry, 2);
        openOwn();
        openChest();
        const pf::Vec2 onChest = slot(other, 3)->screenPosition();
        // Shown after the two inventories, so it lies on top of them at the drop point.
        panel->setActive(true, false);
        dragTo(own, b, onChest);
        // Under the detail panel both berries reach the chest and the pack's entry is freed. Under
        // the other window the chest stays empty and the entry stays active.
        EXPECT_EQ(chest.getQuantity(berry), isDetailPanel ? 2 : 0);
        EXPECT_EQ(b->mPooled_IsActive, !isDetailPanel);
        panel->setActive(false, false);
        // The list is static and must not keep a pointer to a panel that goes with the scene. In
        // the second round the panel is not in it and nothing is erased.
        std::erase(cGUIManager::mSmartBox_Windows, panel);
        // Empties the chest, so the zero expected in the second round is not spoiled by the first
        // round's 2 berries.
        chest.removeQuantity(berry, chest.getQuantity(berry), false, false);
    }
}

} // namespace
