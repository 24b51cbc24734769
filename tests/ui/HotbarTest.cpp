/*
 * Drives a player's hotbar through its window and checks the result in three places: the slot
 * data, the slot buttons and the item stacks. The fixture joins an item world's seat, that seat's
 * main hotbar and one hotbar window, so slot i and button i describe the same place. Tests mostly
 * bind, swap, clear and use slots through cGameChanger, handing it a window and a button, then
 * read the slot or button back. The record tests leave the window out and pass bytes directly to a
 * cHotbar. The joypad and drag tests set input state by hand and call the handlers themselves, so
 * no real device or game loop is needed.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "platform/Sprite.h"
#include "ui/input/cGUIButton_Widgets.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "GUIFixture.h"
#include "app/api/cAppStatus.h"
#include "combat/DBAbility.h"
#include "combat/cAbilityData.h"
#include "core/cGameTimer.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "input/cTouch.h"
#include "items/ItemsFixture.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/RectTransform.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/hud/cHotbar.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"

namespace {
using itemsfixture::ItemWorld;
using A = itemsfixture::RecordingActionManager;

// Shared set-up for the hotbar tests. The window shows the world's own hotbar and not a copy, so a
// change made through slot(i) appears on button(i) at the next sync.
class Hotbar : public GUIFixture {
protected:
    // Declared before the world, so it is constructed first and destroyed after it. Its mSeen list
    // tells the drag and joypad tests whether a slot was really used.
    A actions;
    ItemWorld world;
    // A plain pointer that the fixture never deletes. It is set in SetUp, so it is null until
    // then.
    cWindow_Hotbar* window = nullptr;

    void SetUp() override {
        // The base step resets the GUI manager and builds the GUI root. It has to run before the
        // window is created, because a later reset would drop state that the window relies on.
        GUIFixture::SetUp();
        window = cWindow_Hotbar::createInScene(false);
        window->mLinkedPlayer = world.seat;
        // The seat and the hotbar are both assigned before fullyInit, so the window already knows
        // its owner and its slots when it builds itself.
        window->setHotbar(hotbar());
        window->fullyInit();
        // The seat's window set names this window, so a removal redraws it.
        world.seat->mPlayerWindow = cPlayerWindowCollection::staticContainer_GetForPlayer(world.seat);
        world.seat->mPlayerWindow->mWindow_Hotbar = window;
    }
    // Looked up anew on each call and still owned by the player's data; callers must not keep it
    // beyond the world or delete it.
    cHotbar* hotbar() { return world.data()->mHotbarMain.get(); }
    cHotbarSlot* slot(int i) { return hotbar()->getHotbarSlot(i); }
    // The index is not range checked, so callers must stay within the window's 26 buttons, 0 to
    // 25.
    cGUIButton_InvSlot* button(int i) { return window->mButton_Slot[static_cast<size_t>(i)]; }
    // A button without a quantity label gives the same empty string as a label with no text, so a
    // check against "" accepts both.
    std::string shownQuantity(int i) { return button(i)->mText_Quantity ? button(i)->mText_Quantity->text() : ""; }

    // A consumable that loses one from its stack per use. The zero cooldown lets a test use it
    // several times in a row without advancing time, and its action is what appears in mSeen.
    static cItemData* potion() {
        cItemData* d = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Potion");
        d->mOnUseAction = A::act(A::ACT_YES);
        d->mDepleteOnUse = true;
        d->mCooldown_DelayMS = 0.0f;
        return d;
    }
    // The table registers rows its owner keeps; these live as long as the test.
    std::vector<std::unique_ptr<cAbilityData>> abilityRows;
    // The first call in a test resets and sizes the ability table; later calls only add a row, so
    // abilities made earlier in the same test stay registered.
    cAbilityData* ability(int baseTypeIn) {
        if (abilityRows.empty()) {
            DBAbility::resetAllForTest();
            DBAbility::setArraySize(8, 1);
        }
        // Rows are held through unique_ptr so that their addresses stay the same when the vector
        // grows; the table and the tests keep raw pointers to them.
        abilityRows.push_back(std::make_unique<cAbilityData>());
        cAbilityData* a = abilityRows.back().get();
        DBAbility::cr(a, baseTypeIn, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, {}, nullptr, 1, 1, 0, 0, nullptr,
                      nullptr, "", false, true, nullptr);
        return a;
    }
    // Clears the lock flag of one ability. The list may be shorter than the table, so it is first
    // grown with true, which keeps the skipped abilities locked: with one entry and index 3 it
    // grows to four, entries 1 and 2 stay locked and entry 3 becomes false.
    void unlock(cAbilityData* a) {
        auto& locks = world.data()->mAbilityLocked;
        if (locks.size() <= static_cast<size_t>(a->mIndexInDatabase))
            locks.resize(static_cast<size_t>(a->mIndexInDatabase) + 1, true);
        locks[static_cast<size_t>(a->mIndexInDatabase)] = false;
    }

    // Returns the bytes that saveToString writes. Despite that name the record is binary, and
    // parseFromString_ reads it back.
    std::vector<uint8_t> record(const cHotbar& h) {
        pf::BinaryWriter w;
        h.saveToString(w);
        return w.bytes();
    }
};

// Pins the slot layout that other tests count on: 0 to 9 are the normal bar, 10 to 17 the L1 bank
// and 18 to 25 the R1 bank, which makes 10 + 8 + 8 = 26.
TEST_F(Hotbar, TheBarHasTheNormalBarAndTwoBanksInSlotOrder) {
    ASSERT_EQ(hotbar()->getTotalSlots(), 26);
    ASSERT_EQ(window->mButton_Slot.size(), 26u);
    for (int i = 0; i < 26; i++) {
        ASSERT_NE(button(i), nullptr) << i;
        EXPECT_EQ(window->getSlotIndex(button(i)), i);
    }
    EXPECT_EQ(window->mHotbarContainer_L1->mButtonSlotStartIndex, 10);
    EXPECT_EQ(window->mHotbarContainer_R1->mButtonSlotStartIndex, 18);
    // 26 is the first index past the end and -1 the first before the start; the safe lookup
    // answers null for both.
    EXPECT_EQ(hotbar()->getHotbarSlotSafe(26), nullptr);
    EXPECT_EQ(hotbar()->getHotbarSlotSafe(-1), nullptr);
}

// The same request call stores two kinds of link. Equipment keeps the item instance and leaves the
// kind empty, while a potion keeps the kind and leaves the instance empty, although an instance
// was passed in both times.
TEST_F(Hotbar, EquipmentBindsAsTheInstanceAndEverythingElseAsItsKind) {
    cItemData* sword = ItemWorld::equipment("Sword", 0);
    cItemData* drink = potion();
    cItem* swordItem = world.give(sword);
    cItem* first = world.give(drink, 2);
    world.give(drink, 5);
    cGameChanger::hotbar_RequestSet(window, button(0), swordItem, nullptr, true);
    cGameChanger::hotbar_RequestSet(window, button(1), first, nullptr, true);
    EXPECT_EQ(slot(0)->mLinkedItem, swordItem);
    EXPECT_EQ(slot(0)->mLinkedItemData, nullptr);
    EXPECT_EQ(slot(1)->mLinkedItem, nullptr);
    EXPECT_EQ(slot(1)->mLinkedItemData, drink);
    // The kind shows what all its stacks hold; the sword shows no quantity.
    EXPECT_EQ(shownQuantity(1), "7");
    EXPECT_EQ(shownQuantity(0), "");
    // The instance button stands for the sword; a kind's button for no instance.
    EXPECT_EQ(button(0)->mLinkedItem, swordItem);
    // The sword's slot has no kind link, yet its button names the kind as well as the instance.
    // Code that reads the button must not take a set mLinkedItemData to mean that the slot is
    // bound by kind.
    EXPECT_EQ(button(0)->mLinkedItemData, sword);
    EXPECT_EQ(button(1)->mLinkedItem, nullptr);
    EXPECT_EQ(button(1)->mLinkedItemData, drink);
}

TEST_F(Hotbar, OnlyItemsOfTheOwnersCarriedInventoryAreBound) {
    cItemData* drink = potion();
    // The chest has no owner. Its potion is of a bindable kind, so the refusal can only come from
    // where the item lies.
    cInventory chest(nullptr, false, 4);
    cItem* foreign = chest.addItem(drink, 3, true, false);
    cGameChanger::hotbar_RequestSet(window, button(2), foreign, nullptr, true);
    EXPECT_FALSE(slot(2)->hasValidLinkedData());
    // A bank entry is no carried item either.
    cItem* banked = world.data()->mInventoryBank->addItem(drink, 1, true, false);
    cGameChanger::hotbar_RequestSet(window, button(2), banked, nullptr, true);
    EXPECT_FALSE(slot(2)->hasValidLinkedData());
}

TEST_F(Hotbar, LockedAndPassiveAbilitiesAreRefusedWithTheReason) {
    // Left locked on purpose, while the passive ability below is unlocked. That way each refusal
    // has a single possible cause.
    cAbilityData* spell = ability(1);
    cAbilityData* passive = ability(DBAbility::BASETYPE_PASSIVE);
    unlock(passive);
    cGameChanger::hotbar_RequestSet(window, button(3), nullptr, spell, true);
    EXPECT_FALSE(slot(3)->hasValidLinkedData());
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_NE(cWindow_Message::getCurrent()->mDescription.find("未解锁"), std::string::npos);
    // Removes the first message, so that the next getCurrent can only return the one raised for
    // the passive ability.
    cWindow_Message::resetAll();
    cGameChanger::hotbar_RequestSet(window, button(3), nullptr, passive, true);
    EXPECT_FALSE(slot(3)->hasValidLinkedData());
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_NE(cWindow_Message::getCurrent()->mDescription.find("被动"), std::string::npos);
    // The very same spell binds once it is unlocked, which shows that the lock alone had blocked
    // it.
    unlock(spell);
    cGameChanger::hotbar_RequestSet(window, button(3), nullptr, spell, true);
    EXPECT_EQ(slot(3)->mAbilityData, spell);
}

// The slot's picture takes the picture's own size, whatever the slot's box: the art is made for the slot.
TEST_F(Hotbar, ASlotShowsItsPictureAtThePicturesOwnSize) {
    // Two different sizes, one of them not square, so that a fixed icon size or a picture forced
    // into a square would fail the check.
    pf::Sprite small, wide;
    small.w = small.h = 16;
    wide.w = 40;
    wide.h = 20;
    cItemData* drink = potion();
    drink->mSprite = &small;
    cAbilityData* spell = ability(1);
    unlock(spell);
    spell->mSprite = &wide;
    cGameChanger::hotbar_RequestSet(window, button(0), world.give(drink, 2), nullptr, true);
    cGameChanger::hotbar_RequestSet(window, button(1), nullptr, spell, true);
    // The sprites' sizes are read from the buttons after this explicit sync, so both pictures are
    // up to date whatever the requests redrew.
    window->sync();
    for (auto [i, want] : {std::pair{0, pf::Vec2{16, 16}}, std::pair{1, pf::Vec2{40, 20}}}) {
        ASSERT_TRUE(button(i)->mImage_Item->object()->activeSelf()) << i;
        const pf::Vec2 size = button(i)->mImage_Item->rectTransform()->size();
        EXPECT_FLOAT_EQ(size.x, want.x) << i;
        EXPECT_FLOAT_EQ(size.y, want.y) << i;
    }
}

TEST_F(Hotbar, AnAbilitySlotShowsItsIconAndTheCooldownLeft) {
    cAbilityData* spell = ability(1);
    unlock(spell);
    pf::Sprite icon;
    spell->mSprite = &icon;
    spell->mCooldown_DelayMS = 4.0f;
    auto& left = world.data()->mAbilityCooldown_TimeLeft;
    // Cooldowns are indexed by the ability's database index, so the list must reach that index
    // before the entry is written. Here 1 second of a 4 second delay is left.
    left.assign(static_cast<size_t>(spell->mIndexInDatabase) + 1, 0.0f);
    left[static_cast<size_t>(spell->mIndexInDatabase)] = 1.0f;
    cGameChanger::hotbar_RequestSet(window, button(2), nullptr, spell, true);
    ASSERT_EQ(slot(2)->mAbilityData, spell);
    EXPECT_EQ(slot(2)->resolveSprite(), &icon);
    window->sync();
    EXPECT_EQ(button(2)->mImage_Item->sprite(), &icon);
    ASSERT_NE(button(2)->mCooldown, nullptr);
    EXPECT_TRUE(button(2)->mCooldown->object()->activeSelf());
    EXPECT_FLOAT_EQ(button(2)->mCooldown->mCurrentCooldown, 1.0f);
    EXPECT_FLOAT_EQ(button(2)->mCooldown->mCurrentCooldownDelay, 4.0f);
    EXPECT_EQ(shownQuantity(2), "") << "an ability shows no quantity";
    // Without the player's cooldown entry the overlay shows none.
    left.clear();
    // The list is now too short to hold the spell's index. The sync has to treat that as no
    // cooldown and must not read past the end.
    window->sync();
    EXPECT_FALSE(button(2)->mCooldown->object()->activeSelf());
}

TEST_F(Hotbar, SwappingCrossesTwoWindowsAndEmptyingClearsOneSlot) {
    cItemData* drink = potion();
    cItem* p = world.give(drink, 1);
    cGameChanger::hotbar_RequestSet(window, button(0), p, nullptr, false);
    // This bar belongs to no player data; only the second window refers to it. It shows that a
    // swap works on the hotbars of the windows it is given.
    cHotbar other(26);
    cWindow_Hotbar* second = cWindow_Hotbar::createInScene(true);
    second->mLinkedPlayer = world.seat;
    second->setHotbar(&other);
    second->fullyInit();
    // Slot 12 of the other bar is empty, so the swap amounts to a move: the potion goes there and
    // slot 0 receives the emptiness.
    cGameChanger::hotbar_SwapSlots(window, button(0), second, second->mButton_Slot[12], true);
    EXPECT_FALSE(slot(0)->hasValidLinkedData());
    EXPECT_EQ(other.getHotbarSlot(12)->mLinkedItemData, drink);
    // A window without a hotbar or a button of no slot changes nothing.
    second->setHotbar(nullptr);
    // The second window has no hotbar at this point, so the call must leave without touching
    // either side; slot 12 would lose its potion if the swap were half done.
    cGameChanger::hotbar_SwapSlots(window, button(0), second, second->mButton_Slot[12], true);
    EXPECT_EQ(other.getHotbarSlot(12)->mLinkedItemData, drink);
    second->setHotbar(&other);
    cGameChanger::hotbar_ResetSlot(second, second->mButton_Slot[12], true);
    EXPECT_FALSE(other.getHotbarSlot(12)->hasValidLinkedData());
}

TEST_F(Hotbar, AnInstanceSlotEmptiesWhenItsItemGoesAndAKindSlotStays) {
    cItemData* sword = ItemWorld::equipment("Sword", 0);
    cItemData* drink = potion();
    cItem* swordItem = world.give(sword);
    cItem* drinks = world.give(drink, 1);
    cGameChanger::hotbar_RequestSet(window, button(0), swordItem, nullptr, true);
    cGameChanger::hotbar_RequestSet(window, button(1), drinks, nullptr, true);
    // Takes away the only sword. The slot held that instance, so it has to let go of it, and its
    // button must drop both of its links.
    world.hero.mInventory->removeQuantity(swordItem, 1, false, false);
    EXPECT_FALSE(slot(0)->hasValidLinkedData());
    EXPECT_EQ(button(0)->mLinkedItemData, nullptr);
    EXPECT_EQ(button(0)->mLinkedItem, nullptr) << "the emptied slot's button no longer stands for the sword";
    // Using the last potion from the hotbar leaves the kind bound at 0; it works again once carried.
    cGameChanger::hotbar_RequestProcess(&world.hero, 1);
    // The used-up stack is marked inactive and its object can still be read, which is why this
    // check through the old pointer works.
    EXPECT_FALSE(drinks->mPooled_IsActive);
    EXPECT_EQ(slot(1)->mLinkedItemData, drink);
    window->sync();
    EXPECT_EQ(shownQuantity(1), "0");
    // A use at quantity 0 must do nothing and keep the binding. The next use then takes one of the
    // two new potions, leaving 1.
    cGameChanger::hotbar_RequestProcess(&world.hero, 1);
    cItem* again = world.give(drink, 2);
    cGameChanger::hotbar_RequestProcess(&world.hero, 1);
    EXPECT_EQ(again->mQuantity, 1);
}

TEST_F(Hotbar, NothingIsUsedWhilePausedOrFromAnEmptyOrMissingSlot) {
    cItemData* drink = potion();
    cItem* drinks = world.give(drink, 3);
    cGameChanger::hotbar_RequestSet(window, button(4), drinks, nullptr, false);
    cGameTimer::mIsPausedOverall = true;
    cGameChanger::hotbar_RequestProcess(&world.hero, 4);
    // The pause flag is static, so it has to be cleared here for the uses below to count and for
    // later tests to start unpaused.
    cGameTimer::mIsPausedOverall = false;
    EXPECT_EQ(drinks->mQuantity, 3);
    // Slot 5 exists but is empty, 26 is just past the last slot, and -1 and 1000 lie far outside;
    // none of them may use anything or crash.
    for (int i : {5, 26, -1, 1000})
        cGameChanger::hotbar_RequestProcess(&world.hero, i);
    cGameChanger::hotbar_RequestProcess(nullptr, 4);
    EXPECT_EQ(drinks->mQuantity, 3);
    // The same slot works once nothing stands in the way, so the unchanged 3 above came from the
    // guards and not from a bad binding.
    cGameChanger::hotbar_RequestProcess(&world.hero, 4);
    EXPECT_EQ(drinks->mQuantity, 2);
}

TEST_F(Hotbar, HoldingABankKeyGrowsThatBankAndFadesTheOther) {
    window->setActive(true, false);
    window->joypad_NotifyHasStartedUsing(true);
    EXPECT_FALSE(window->mHotbarContainer_Normal->object()->activeSelf());
    EXPECT_TRUE(window->mTransform_Joypad_Overall->activeSelf());
    cGUIModule_HotbarSubContainer* L = window->mHotbarContainer_L1;
    cGUIModule_HotbarSubContainer* R = window->mHotbarContainer_R1;
    // One row per combination of held keys, with the scale and opacity expected for each bank. A
    // resting bank is at 0.62, a held one at 1, and the bank not held fades to 0 only while the
    // other is in use.
    struct Case {
        bool l;
        bool r;
        float scaleL;
        float scaleR;
        float fadeL;
        float fadeR;
    };
    // Holding both behaves as L alone.
    for (Case c : {Case{false, false, 0.62f, 0.62f, 1, 1}, Case{true, false, 1, 0.62f, 1, 0},
                   Case{true, true, 1, 0.62f, 1, 0}, Case{false, true, 0.62f, 1, 0, 1}}) {
        window->joypad_SetVisible(c.l, c.r);
        // Reads the targets and not the current values, so the check needs no frames to pass. How
        // fast a bank gets there is tested separately.
        EXPECT_FLOAT_EQ(L->mPercChanger_Scale.mTarget, c.scaleL) << c.l << c.r;
        EXPECT_FLOAT_EQ(R->mPercChanger_Scale.mTarget, c.scaleR) << c.l << c.r;
        EXPECT_FLOAT_EQ(L->mCanvasFader->mPercChanger_PageOpacity.mTarget, c.fadeL) << c.l << c.r;
        EXPECT_FLOAT_EQ(R->mCanvasFader->mPercChanger_PageOpacity.mTarget, c.fadeR) << c.l << c.r;
        // The held bank shows which key uses each slot.
        EXPECT_EQ(button(10)->mImage_ConsoleIcon->enabled(), c.l) << c.l << c.r;
    }
    window->joypad_NotifyHasStartedUsing(false);
    EXPECT_TRUE(window->mHotbarContainer_Normal->object()->activeSelf());
    EXPECT_FALSE(window->mTransform_Joypad_Overall->activeSelf());
}

// Picking up the joypad mid-game shows the bar's joypad banks; going back to the keyboard and mouse or
// to touch shows the plain bar again.
TEST_F(Hotbar, TheBarFollowsTheInputMethodTheSeatLastUsed) {
    window->setActive(true, false);
    // Static state that the input method change depends on here; it is put back to false at the
    // end so that later tests do not start in game.
    cAppStatus::mAppState_QuickBool_IsInGame = true;
    cInputManager* in = world.seat->mInputManager_Mem.get();
    ASSERT_NE(in, nullptr);
    // The joypad is taken up again between the other two methods, so both mouse with keyboard and
    // touch are tested as a change away from the joypad bar.
    const struct {
        int method;
        bool joypadBar;
    } steps[] = {{cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD, true},
                 {cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB, false},
                 {cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD, true},
                 {cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH, false}};
    for (const auto& step : steps) {
        in->setMostRecentlyUsedInputMethod(step.method, true);
        EXPECT_EQ(window->mTransform_Joypad_Overall->activeSelf(), step.joypadBar) << step.method;
        EXPECT_EQ(window->mHotbarContainer_Normal->object()->activeSelf(), !step.joypadBar) << step.method;
    }
    cAppStatus::mAppState_QuickBool_IsInGame = false;
}

TEST_F(Hotbar, ABankSettlesWithinAFewFramesOfItsKeyBeingPressedOrLetGo) {
    window->setActive(true, false);
    window->joypad_NotifyHasStartedUsing(true);
    // The test writes the held flag on this wrapper directly, so the window's update sees a held
    // key without any device attached.
    cJoypadWrapper* pad = world.seat->mInputManager_Mem->mJoypadWrapper.get();
    ASSERT_NE(pad, nullptr);
    pf::Object* slotsL = window->mHotbarContainer_L1->mTransform_SlotContainer;
    // A third of a second of frames, through the window's own per-frame step.
    const auto play = [&](bool holdL) {
        pad->mHotbar_IsHoldingBindButton_L2 = holdL;
        // The base fixture fixes the frame time at 1/60 second, so 20 calls cover about 0.33
        // seconds regardless of how fast the test runs.
        for (int i = 0; i < 20; i++)
            window->updateManual2();
    };
    struct Case {
        bool holdL;
        float scale;
    };
    // The final case lets the key go after the bank has grown, so shrinking back is checked from
    // full size and not only from rest.
    for (Case c : {Case{false, 0.62f}, Case{true, 1.0f}, Case{false, 0.62f}}) {
        play(c.holdL);
        EXPECT_NEAR(slotsL->localScale().x, c.scale, 0.01f) << c.holdL;
    }
    pad->mHotbar_IsHoldingBindButton_L2 = false;
}

TEST_F(Hotbar, ARightClickUsesTheSlotAndALeftClickDoesNot) {
    cItemData* drink = potion();
    cItem* drinks = world.give(drink, 3);
    cGameChanger::hotbar_RequestSet(window, button(2), drinks, nullptr, false);
    cClickInfo info(world.seat);
    info.setAsMouse_LeftClick({0, 0});
    // The left click is claimed, so the handler returns true, but the stack stays at 3. Claiming a
    // click and using the slot are separate results.
    EXPECT_TRUE(window->button_HandleClick(button(2), &info));
    EXPECT_EQ(drinks->mQuantity, 3);
    info.setAsMouse_RightClick({0, 0});
    EXPECT_TRUE(window->button_HandleClick(button(2), &info));
    EXPECT_EQ(drinks->mQuantity, 2);
    // The record is still a right click, now with L1 set. The handler must decline it by returning
    // false.
    info.mJoypad_L1 = true;
    EXPECT_FALSE(window->button_HandleClick(button(2), &info));
}

// Saves one slot of each link type, with the first and last slots among them, and loads the bytes
// into a fresh bar. The instance link must lead back to the same item object, which is why the
// hero's inventory is passed to the parser.
TEST_F(Hotbar, TheRecordRoundTripsEveryLinkKind) {
    cItemData* sword = ItemWorld::equipment("Sword", 0);
    cItemData* drink = potion();
    world.give(drink, 2);
    cItem* swordItem = world.give(sword);
    cAbilityData* spell = ability(1);
    slot(0)->set(swordItem, nullptr);
    slot(1)->set(drink);
    slot(25)->set(nullptr, spell);
    const std::vector<uint8_t> bytes = record(*hotbar());
    cHotbar back(26);
    pf::BinaryReader r(bytes);
    back.parseFromString_(r, world.hero.mInventory);
    // Nothing may be left over: a slot that read too few bytes would shift the slots after it or
    // leave a remainder here.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back.getHotbarSlot(0)->mLinkedItem, swordItem);
    EXPECT_EQ(back.getHotbarSlot(1)->mLinkedItemData, drink);
    EXPECT_EQ(back.getHotbarSlot(25)->mAbilityData, spell);
    for (int i = 2; i < 25; i++)
        EXPECT_FALSE(back.getHotbarSlot(i)->hasValidLinkedData()) << i;
}

// A record of n slots: slot k holds the kind of row k's tag, everything else as given.
std::vector<uint8_t> handRecord(int n, const std::vector<std::vector<uint8_t>>& slots) {
    pf::BinaryWriter w;
    // The count is written as given and not taken from the list, so a record can promise more
    // slots than it carries. A count of 5 with a single slot makes a record that ends early.
    w.writeInt32(n);
    for (const auto& s : slots)
        for (uint8_t b : s)
            w.writeUInt8(b);
    return w.bytes();
}
// A slot linked by kind takes five bytes: the tag and a 32-bit row. The row is not checked, so a
// test can also write one that does not exist.
std::vector<uint8_t> kindSlot(int32_t row) {
    pf::BinaryWriter w;
    w.writeUInt8('d');
    w.writeInt32(row);
    return w.bytes();
}

TEST_F(Hotbar, RecordsOfOtherLengthsAndOddSlotsLoadWhatTheyCan) {
    cItemData* drink = potion();
    struct Case {
        const char* name;
        int n;
        int lastKindSlot;
    };
    // The bar has 26 slots. With 30 in the record, slot 29 must be read and dropped; with 20, the
    // record ends at slot 19 and leaves 20 to 25 alone.
    for (Case c : {Case{"thirty", 30, 29}, Case{"twenty", 20, 19}}) {
        std::vector<std::vector<uint8_t>> slots(static_cast<size_t>(c.n), std::vector<uint8_t>{'n'});
        slots[static_cast<size_t>(c.lastKindSlot)] = kindSlot(drink->mIndexInDatabase);
        slots[0] = kindSlot(drink->mIndexInDatabase);
        const auto bytes = handRecord(c.n, slots);
        cHotbar h(26);
        // Set before the load so that the 20-slot case can show whether a slot beyond the record
        // is touched. The emptiness loop below skips 22 for this reason.
        h.getHotbarSlot(22)->set(drink);
        pf::BinaryReader r(bytes);
        h.parseFromString_(r, world.hero.mInventory);
        EXPECT_TRUE(r.atEnd()) << c.name;
        EXPECT_EQ(h.getHotbarSlot(0)->mLinkedItemData, drink) << c.name;
        if (c.lastKindSlot < 26) {
            EXPECT_EQ(h.getHotbarSlot(c.lastKindSlot)->mLinkedItemData, drink) << c.name;
        }
        // Slots the record does not reach are left as the load's reset made them.
        if (c.n == 20) {
            // The record covers slots 0 to 19 only, so the link placed in slot 22 before the load
            // is still there.
            EXPECT_EQ(h.getHotbarSlot(22)->mLinkedItemData, drink);
        }
        for (int i = 1; i < 26; i++)
            if (i != c.lastKindSlot && i != 22) {
                EXPECT_FALSE(h.getHotbarSlot(i)->hasValidLinkedData()) << c.name << i;
            }
    }
    // An unknown tag and a row past its table read as empty slots.
    pf::BinaryWriter a;
    a.writeUInt8('a');
    a.writeInt32(4000);
    // The record is 4 + 1 + 5 + 5 = 15 bytes. Reaching its end shows that the unknown tag uses up
    // one byte and that a bad row still uses up its four, so the slots after them stay aligned.
    const auto bytes = handRecord(3, {{'z'}, a.bytes(), kindSlot(-5)});
    cHotbar h(26);
    pf::BinaryReader r(bytes);
    h.parseFromString_(r, world.hero.mInventory);
    EXPECT_TRUE(r.atEnd());
    for (int i = 0; i < 3; i++)
        EXPECT_FALSE(h.getHotbarSlot(i)->hasValidLinkedData()) << i;
}

TEST_F(Hotbar, ACutRecordFailsWithItsFixedMessage) {
    struct Case {
        int n;
        std::vector<std::vector<uint8_t>> slots;
        const char* message;
    };
    // A kind tag followed by two of the four bytes its row needs.
    const std::vector<uint8_t> cutKind = {'d', 1, 0};
    std::vector<std::vector<uint8_t>> full(26, std::vector<uint8_t>{'n'});
    std::vector<std::vector<uint8_t>> fullThenCut = full;
    fullThenCut.push_back(cutKind);
    // The first three records run out within the bar's own slots. The last one fills all 26 and
    // breaks off in the next, which the bar would have dropped anyway, so it must report the other
    // message.
    for (const Case& c :
         {Case{3, {{'n'}, cutKind}, cHotbar::PARSE_ERROR_SLOT}, Case{5, {{'n'}}, cHotbar::PARSE_ERROR_SLOT},
          Case{2, {{'i', 'y', 1}}, cHotbar::PARSE_ERROR_SLOT},
          Case{28, fullThenCut, cHotbar::PARSE_ERROR_SLOT_DISCARDED}}) {
        const auto bytes = handRecord(c.n, c.slots);
        cHotbar h(26);
        pf::BinaryReader r(bytes);
        try {
            h.parseFromString_(r, world.hero.mInventory);
            // Reached only if the parser accepts the cut record. Without this line such a case
            // would pass unnoticed.
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace

namespace {

// A drag from the hotbar let go somewhere: the slot is used, cleared, swapped or left alone.
TEST_F(Hotbar, ADraggedSlotIsUsedByATapClearedOffTheBarAndSwappedOnIt) {
    window->setActive(true, false);
    world.seat->mIsActive_ = true;
    // Lives outside the loop because the click record and the drag are given its address and must
    // find it valid until the drop.
    cTouch finger(nullptr);
    finger.mIsActive = false;
    struct Case {
        const char* what;
        bool touch;
        float heldSeconds;
        int dropOnSlot; // -1: outside every window
        bool wantUsed, wantCleared, wantSwapped;
    };
    // Only a touch can count as a tap: 0.2 seconds uses the slot even off the bar, 1.0 second does
    // not. The mouse case is held for just 0.05 seconds and still clears, so a short time alone is
    // not enough.
    const std::vector<Case> cases = {
        {"a quick tap off the bar uses it", true, 0.2f, -1, true, false, false},
        {"a quick tap on its own slot uses it", true, 0.2f, 0, true, false, false},
        {"a long touch off the bar clears it", true, 1.0f, -1, false, true, false},
        {"a mouse drag off the bar clears it at once", false, 0.05f, -1, false, true, false},
        {"onto another slot of the bar the two swap", false, 0.5f, 2, false, false, true},
        {"back onto its own slot nothing happens", false, 0.5f, 0, false, false, false},
    };
    for (const Case& c : cases) {
        // New kinds are made in every round, so comparing pointers tells exactly which potion
        // ended up in which slot.
        cItemData* first = potion();
        cItemData* third = potion();
        cGameChanger::hotbar_RequestSet(window, button(0), world.give(first, 3), nullptr, false);
        cGameChanger::hotbar_RequestSet(window, button(2), world.give(third, 3), nullptr, true);
        actions.mSeen.clear();
        cClickInfo from(world.seat);
        if (c.touch) {
            finger.mPosition_OrmetScreenPixels = button(0)->screenPosition();
            from.setAsTouch(&finger);
        } else {
            from.setAsMouse_LeftClick(button(0)->screenPosition());
        }
        cDragAndDropManager& drag = *world.seat->mDragAndDropManager;
        drag.setDrag_FromHotbar(&from, window, button(0));
        ASSERT_TRUE(drag.mIsActive) << c.what;
        // Held time and position are written straight into the manager, so the drop can be judged
        // without running frames or moving a pointer.
        drag.mTimeSinceActivated = c.heldSeconds;
        drag.mCurrentDragPosition = c.dropOnSlot < 0 ? pf::Vec2{5, 5} : button(c.dropOnSlot)->screenPosition();
        drag.processDrop();
        const bool used = !actions.mSeen.empty();
        EXPECT_EQ(used, c.wantUsed) << c.what;
        // After a swap slot 0 holds the other potion, so it does not count as cleared. Only a
        // really empty slot does.
        EXPECT_EQ(!slot(0)->hasValidLinkedData(), c.wantCleared) << c.what;
        EXPECT_EQ(slot(2)->mLinkedItemData == first ||
                      (slot(2)->mLinkedItem && slot(2)->mLinkedItem->mItemData == first),
                  c.wantSwapped)
            << c.what;
        // Both slots are emptied so that a binding left by this round cannot satisfy or spoil the
        // next one.
        slot(0)->reset();
        slot(2)->reset();
    }
    // An empty slot cannot be picked up.
    cClickInfo from(world.seat);
    from.setAsMouse_LeftClick(button(5)->screenPosition());
    world.seat->mDragAndDropManager->setDrag_FromHotbar(&from, window, button(5));
    EXPECT_FALSE(world.seat->mDragAndDropManager->mIsActive);
}

// With a bank key held, a face button or D-pad direction uses that bank's slot while no menu is open; with the
// inventory open it binds the item the joypad cursor is on, and with the cursor elsewhere or off it binds nothing.
TEST_F(Hotbar, ABankKeyWithAPadButtonUsesItsSlotOrBindsTheFocusedItem) {
    window->setActive(true, false);
    world.seat->mIsActive_ = true;
    cJoypadDevice device(0);
    cJoypadWrapper* pad = world.seat->mInputManager_Mem->mJoypadWrapper.get();
    pad->mJoypadDevice = &device;
    pad->mIsUsingJoypad = true;
    // Detaches the device when the test ends, also when an ASSERT returns early. It is declared
    // after the device and so destroyed before it, which leaves the wrapper no time with a
    // dangling pointer.
    struct Restore {
        cJoypadWrapper* pad;
        ~Restore() { pad->mJoypadDevice = nullptr; }
    } restore{pad};
    // Taking up the pad shows the bar's pad banks.
    window->joypad_NotifyHasStartedUsing(false);
    // The flag is put back to false so that the next call is a real change. The bar was just
    // switched to its plain form, so only setIsUsingJoypad can bring the pad banks up.
    pad->mIsUsingJoypad = false;
    pad->setIsUsingJoypad(true);
    EXPECT_TRUE(window->mTransform_Joypad_Overall->activeSelf());
    struct Use {
        int index;
        bool l2, r2;
        int wantSlot;
    };
    // The slot is the button index plus the start of the held bank: 2 + 10 = 12 with L2, 2 + 18 =
    // 20 with R2 and 7 + 18 = 25 for the last slot. With both held L2 wins, so 0 gives 10, and
    // with neither held 3 stays 3.
    for (const Use& c : {Use{2, true, false, 12}, Use{2, false, true, 20}, Use{0, true, true, 10},
                         Use{7, false, true, 25}, Use{3, false, false, 3}}) {
        SCOPED_TRACE(c.wantSlot);
        cGameChanger::hotbar_RequestSet(window, button(c.wantSlot), world.give(potion(), 3), nullptr, true);
        actions.mSeen.clear();
        pad->hotbar_HandleClicked(c.index, c.l2, c.r2);
        EXPECT_FALSE(actions.mSeen.empty()) << "the bank slot is used";
        slot(c.wantSlot)->reset();
    }
    cWindow_Inventory_Player* inv = cWindow_Inventory_Player::createInScene(false, cGUITemplates::windowParent());
    inv->mLinkedPlayer = world.seat;
    // The seat's window set must name the inventory window while it is open; the pointer is taken
    // back at the end of the test.
    world.seat->mPlayerWindow->mWindow_Inventory_Player = inv;
    cItemData* kind = potion();
    cItem* carried = world.give(kind, 2);
    inv->syncToInventory(world.hero.mInventory, true, "Inventory", nullptr);
    // The steps below expect binding and not use, which holds only while a menu counts as open, so
    // the test stops here if the inventory did not open.
    ASSERT_TRUE(cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen);
    cGUIButton_InvSlot* on = nullptr;
    // Finds the button by the item instance, so the test does not depend on which inventory slot
    // the potion landed in.
    for (cGUIButton_InvSlot* b : inv->mButton_InventorySlot)
        if (b->mLinkedItem == carried) on = b;
    ASSERT_NE(on, nullptr);
    pad->guiNav_SetCurrentButton(on);
    actions.mSeen.clear();
    // Index 1 with L2 held means slot 1 + 10 = 11. The same call would use that slot if no menu
    // were open.
    pad->hotbar_HandleClicked(1, true, false);
    EXPECT_TRUE(actions.mSeen.empty()) << "with a menu open nothing is used";
    EXPECT_EQ(slot(11)->mLinkedItemData, kind);
    // Emptied again so that the check after switching the cursor off cannot pass or fail because
    // of this binding.
    slot(11)->reset();
    pad->guiNav_SetActive(false);
    pad->hotbar_HandleClicked(1, true, false);
    EXPECT_FALSE(slot(11)->hasValidLinkedData()) << "with the cursor off nothing is bound";
    inv->setActive(false, true);
    world.seat->mPlayerWindow->mWindow_Inventory_Player = nullptr;
}

} // namespace
