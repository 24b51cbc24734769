// The equipment window of the seat's real window set: what a closed window keeps while the character changes what
// it wears, and what a use of an empty slot does.
#include <gtest/gtest.h>

#include <tuple>

#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cSpawnManager.h"
#include "menus/MenusFixture.h"
#include "menus/cWindow_Equipment.h"
#include "platform/Audio.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "rules/cGameChanger.h"
#include "support/SoundTables.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButtonCollection_EquipSlot.h"

namespace {

using menusfixture::MenusFixture;

class EquipmentWindow : public MenusFixture {
protected:
    cWindow_Equipment* eq() const { return set->mWindow_Equipment; }
    cGUIButton_InvSlot* slot(int i) const { return dynamic_cast<cGUIButton_InvSlot*>(eq()->getSlotButton(i)); }
    // The window in place after its slide, so it takes pointer clicks.
    void settle() {
        eq()->windowPosition_ForceDisableAutomove();
        eq()->setWorldPosition(eq()->mAutoMove_TargetPosition);
        eq()->buttons_RecalcAllPixelSizes();
    }
};

// A ring put on while the window is closed leaves the closed window as it was; the next opening shows the ring.
TEST_F(EquipmentWindow, AClosedWindowKeepsItsSlotsUntilItOpensAgain) {
    set->requestWindow_Equipment();
    ASSERT_TRUE(eq()->mIsActive);
    ASSERT_NE(slot(DBEquipSlotBH::ID_RING_0), nullptr);
    EXPECT_EQ(slot(DBEquipSlotBH::ID_RING_0)->mLinkedItem, nullptr);
    set->closeAll_PlayerMenuType_Windows({});
    ASSERT_FALSE(eq()->mIsActive);

    cItem* ring = world.give(piece("Ring"));
    // The equip request re-synchronises the seat's item windows.
    ASSERT_TRUE(
        cGameChanger::equip_RequestEquipItem(ring, &world.hero, DBEquipSlotBH::ID_RING_0, false, false, true, true));
    EXPECT_EQ(slot(DBEquipSlotBH::ID_RING_0)->mLinkedItem, nullptr) << "a closed window was redrawn";
    EXPECT_TRUE(eq()->mEquipSlots[DBEquipSlotBH::ID_RING_0]->mText_SlotLabel->object()->activeSelf());

    set->requestWindow_Equipment();
    EXPECT_EQ(slot(DBEquipSlotBH::ID_RING_0)->mLinkedItem, ring);
    EXPECT_FALSE(eq()->mEquipSlots[DBEquipSlotBH::ID_RING_0]->mText_SlotLabel->object()->activeSelf());
}

// A right click on an empty slot, through the window's click walk, is claimed and sounds the rule hub's
// cannot-use group; a left click there starts nothing.
TEST_F(EquipmentWindow, ARightClickOnAnEmptySlotIsClaimedWithTheCannotUseSound) {
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::Audio::init();
    pf::Audio::resetVoices();
    pf::Object::create("sound player")->addComponent<cAudioSFX>();
    testsupport::soundTablesWithSources();
    const auto heard = [] {
        bool out = false;
        for (const pf::Audio::VoiceReport& v : pf::Audio::reportVoices())
            out = out || v.source == cAudioSFXBH::sItem_CannotUse->mAudioSource_SFXOnly;
        return out;
    };
    set->requestWindow_Equipment();
    settle();
    cGUIButton_InvSlot* empty = slot(DBEquipSlotBH::ID_HAND_F);
    ASSERT_NE(empty, nullptr);
    ASSERT_EQ(empty->mLinkedItem, nullptr);

    // A left click there is the slot's, and picks nothing up.
    EXPECT_TRUE(eq()->button_HandleClick(empty, mouse(empty)));
    EXPECT_FALSE(heard());
    EXPECT_FALSE(world.seat->mDragAndDropManager->mIsActive);

    cClickInfo* right = clickRecord->setAsMouse_RightClick(empty->screenPosition());
    EXPECT_TRUE(eq()->button_CheckClicks(right));
    EXPECT_TRUE(heard());
    EXPECT_TRUE(eq()->mIsActive);

    testsupport::soundTablesAndMixerReset();
}

// A worn item whose kind has a second use (a book that can be read) comes off with a right click or the pad's
// submit in this window: the window takes off what it shows, it does not run the second use.
TEST_F(EquipmentWindow, ARightClickOrSubmitOnAWornItemTakesItOffEvenWithASecondUse) {
    itemsfixture::RecordingActionManager actions;
    set->requestWindow_Equipment();
    settle();
    struct Case {
        const char* name;
        bool pad;
    };
    for (Case c : {Case{"right click", false}, Case{"pad submit", true}}) {
        SCOPED_TRACE(c.name);
        cItemData* charm = piece(std::string("Charm ") + c.name);
        charm->mEquipmentOnly_SecondaryFunction =
            itemsfixture::RecordingActionManager::act(itemsfixture::RecordingActionManager::ACT_YES);
        cItem* worn = world.give(charm);
        ASSERT_TRUE(cGameChanger::equip_RequestEquipItem(worn, &world.hero, DBEquipSlotBH::ID_RING_0, false, false,
                                                         true, true));
        eq()->syncToPlayer();
        cGUIButton_InvSlot* b = slot(DBEquipSlotBH::ID_RING_0);
        ASSERT_EQ(b->mLinkedItem, worn);
        actions.mSeen.clear();
        EXPECT_TRUE(
            eq()->button_HandleClick(b, c.pad ? pad(true) : clickRecord->setAsMouse_RightClick(b->screenPosition())));
        EXPECT_FALSE(worn->isEquipped());
        EXPECT_TRUE(actions.mSeen.empty());
    }
}

// Putting an item on from the open inventory brings the equipment window up beside it.
TEST_F(EquipmentWindow, AnItemPutOnFromTheOpenInventoryBringsTheEquipmentWindowBesideIt) {
    set->requestWindow_Inventory(nullptr);
    ASSERT_TRUE(own->mIsActive);
    ASSERT_FALSE(eq()->mIsActive);
    cItem* ring = world.give(piece("Ring"));
    ASSERT_TRUE(cGameChanger::item_RequestUseItem(ring, &world.hero, true));
    EXPECT_EQ(world.worn(DBEquipSlotBH::ID_RING_0), ring);
    EXPECT_TRUE(eq()->mIsActive);
    EXPECT_TRUE(own->mIsActive);
}

// The pad starts on the head, or on the right-hand rings when it comes across from the inventory, and walks the
// slots as they are laid out; the shoulder keys and the drag button are not this window's clicks.
TEST_F(EquipmentWindow, ThePadStartsOnTheHeadOrTheRightRingsAndWalksTheSlots) {
    enum Slot {
        HAND_B,
        HAND_F,
        HEAD,
        TORSO,
        ARMS,
        GLOVES,
        LEGS,
        BOOTS,
        RELIC,
        CAPE,
        BELT,
        NECKLACE,
        BOOK,
        ARROWS,
        BOLTS,
        RING_0,
        RING_1,
        RING_2,
        RING_3,
        RING_4,
        RING_5,
        BAIT
    };
    set->requestWindow_Equipment();
    EXPECT_EQ(eq()->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), slot(HEAD));
    EXPECT_EQ(eq()->joypad_GetDefaultButtonFromJoypadComeIntoScope(true, false), slot(RING_3));
    const auto go = menusfixture::joypadStep;
    cGUIButton* close = eq()->mButton_Close;
    cGUIButton* inventory = own->getInvButtonFromXY(0, 0);
    const struct {
        int from;
        char dir;
        cGUIButton* want;
    } cases[] = {
        {HAND_B, 'U', slot(ARMS)},   {HAND_B, 'L', slot(RING_1)}, {HAND_F, 'D', slot(ARROWS)},
        {HAND_F, 'R', slot(RING_4)}, {HEAD, 'U', close},          {HEAD, 'L', slot(ARMS)},
        {CAPE, 'D', slot(RING_0)},   {NECKLACE, 'R', inventory},  {RELIC, 'R', inventory},
        {RELIC, 'U', slot(RING_5)},  {RING_2, 'D', slot(BOOK)},   {RING_3, 'L', slot(HAND_F)},
        {BELT, 'D', slot(BAIT)},     {BOLTS, 'U', slot(ARROWS)},  {BAIT, 'D', close},
    };
    for (const auto& c : cases)
        EXPECT_EQ(go(slot(c.from), c.dir), c.want) << c.from << " " << c.dir;
    EXPECT_EQ(go(close, 'U'), slot(BAIT));
    EXPECT_EQ(go(close, 'D'), slot(CAPE));
    EXPECT_EQ(go(close, 'L'), slot(BOOK));
    EXPECT_EQ(go(close, 'R'), slot(BOOTS));
    cItem* worn = world.give(piece("Ring"));
    ASSERT_TRUE(cGameChanger::equip_RequestEquipItem(worn, &world.hero, RING_0, false, false, true, true));
    eq()->syncToPlayer();
    for (auto [l1, r1, drag] : {std::tuple{true, false, false}, {false, true, false}, {false, false, true}})
        EXPECT_FALSE(eq()->button_HandleClick(
            slot(RING_0), clickRecord->setAsJoypad__(nullptr, {}, false, drag, false, false, l1, r1)))
            << l1 << r1 << drag;
    EXPECT_TRUE(worn->isEquipped());
    EXPECT_TRUE(eq()->mIsActive);
}

} // namespace
