#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "content/DBEntityBH.h"
#include "core/cGameSettings.h"
#include "entities/cSpineHelper_ManualSkin.h"
#include "items/cEquipSlotData.h"
#include "rules/cAction.h"
#include "rules/cGameChangerBH.h"
#include "story/cLock.h"
#include "support/MessageQueue.h"

namespace {
using itemsfixture::ItemWorld;
using S = DBEquipSlotBH;

class Equip : public ::testing::Test {
protected:
    ItemWorld world;
    cItemData* sword = ItemWorld::equipment("Sword", S::ID_HAND_B, cItemData::SUBTYPE_WEAPON);
    cItemData* greatsword = ItemWorld::equipment("Greatsword", S::ID_HAND_B, cItemData::SUBTYPE_WEAPON, true);
    cItemData* shield = ItemWorld::equipment("Shield", S::ID_HAND_F, cItemData::SUBTYPE_SHIELD_AGILE);
    cItemData* helmet = ItemWorld::equipment("Helmet", 2, cItemData::SUBTYPE_ARMOUR_AGILE);
    cItemData* ring = ItemWorld::equipment("Ring", S::ID_RING_0);

    bool equip(cItem* i, int slot = -1) {
        return cGameChanger::equip_RequestEquipItem(i, &world.hero, slot, false, false, true, true);
    }
    // Which item each hand holds, and whether every item knows the slot that points at it.
    void expectHands(cItem* main, cItem* off) {
        EXPECT_EQ(world.worn(S::ID_HAND_B), main);
        EXPECT_EQ(world.worn(S::ID_HAND_F), off);
        for (auto& it : world.hero.mInventory->mItem) {
            if (!it->mPooled_IsActive || !it->isEquipped()) continue;
            EXPECT_EQ(world.worn(it->mEquippedToSlot), it.get()) << it->mItemData->mItemName;
        }
    }
};

TEST_F(Equip, TheSlotTableHasItsTwentyTwoRowsInSaveOrder) {
    ASSERT_EQ(DBEquipSlot::mTotal, 22);
    EXPECT_EQ(S::EQUIP_SLOT_HAND_B->mIndexInDatabase, 0);
    EXPECT_EQ(S::EQUIP_SLOT_FISHING_BAIT->mIndexInDatabase, 21);
    EXPECT_EQ(S::EQUIP_SLOT_RING_0->mIndexInDatabase, 15);
    EXPECT_EQ(DBEquipSlot::mEquipSlotIndex_Weapon_Main, 0);
    EXPECT_EQ(DBEquipSlot::mEquipSlotIndex_Weapon_Secondary, 1);
    EXPECT_EQ(S::EQUIP_SLOT_AMMO_ARROW->mRelyOnOtherEquipSlotData, S::EQUIP_SLOT_HAND_B);
    EXPECT_EQ(S::EQUIP_SLOT_AMMO_BOLT->mRelyOnOtherEquipSlotData, S::EQUIP_SLOT_HAND_F);
    EXPECT_EQ(S::EQUIP_SLOT_HEAD->mLanguage, &cLanguage::EQUIPSLOT_LANGUAGE[2]);
    EXPECT_EQ(world.data()->mEquipSlot.size(), 22u);
    const int defaults[] = {3, 3, 2, 3, 2, 2, 3, 2, 2, 2, 1, 1, 0, 0, 0, 2, 2, 2, 2, 2, 2, 0};
    for (int id = 0; id < 22; id++)
        EXPECT_EQ(S::getItemMaxUniqueBuffsDefaultFromEquipSlot(id), defaults[id]) << id;
    EXPECT_EQ(S::getItemMaxUniqueBuffsDefaultFromEquipSlot(22), 0);
    EXPECT_EQ(S::getItemMaxUniqueBuffsDefaultFromEquipSlot(-1), 0);
}

TEST_F(Equip, TheHandRulesPlaceWeaponsAndShields) {
    cItem* a = world.give(sword);
    cItem* b = world.give(sword);
    cItem* big = world.give(greatsword);
    cItem* s = world.give(shield);
    // A one-handed sword goes to the main hand, a second one to the off hand.
    ASSERT_TRUE(equip(a));
    ASSERT_TRUE(equip(b));
    expectHands(a, b);
    // A two-handed weapon takes the main hand and empties the off hand; both stay carried.
    ASSERT_TRUE(equip(big));
    expectHands(big, nullptr);
    EXPECT_FALSE(a->isEquipped());
    EXPECT_TRUE(a->mPooled_IsActive && b->mPooled_IsActive);
    // A one-handed sword asked for while a two-handed one is held replaces it in the main hand.
    ASSERT_TRUE(equip(a));
    expectHands(a, nullptr);
    // A shield joins a one-handed weapon; a two-handed weapon then takes the shield off ...
    ASSERT_TRUE(equip(s));
    expectHands(a, s);
    ASSERT_TRUE(equip(big));
    expectHands(big, nullptr);
    // ... and a shield takes a two-handed weapon off.
    ASSERT_TRUE(equip(s));
    expectHands(nullptr, s);
    // A shield never goes to the main hand, nor a helmet to a hand.
    EXPECT_FALSE(cGameChangerBH::equip_CanEquipItem_SlotOnly(s, S::ID_HAND_B));
    EXPECT_TRUE(cGameChangerBH::equip_CanEquipItem_SlotOnly(a, S::ID_HAND_F));
    cItem* h = world.give(helmet);
    EXPECT_FALSE(equip(h, S::ID_HAND_B));
    EXPECT_FALSE(h->isEquipped());
}

TEST_F(Equip, TakingOffTheMainHandMovesTheOffHandItemOver) {
    cItem* a = world.give(sword);
    cItem* b = world.give(sword);
    ASSERT_TRUE(equip(a));
    ASSERT_TRUE(equip(b));
    ASSERT_TRUE(cGameChanger::equip_RequestUnequipItem(a, &world.hero, false));
    expectHands(b, nullptr);
    EXPECT_EQ(b->mEquippedToSlot, S::ID_HAND_B);

    cItem* s = world.give(shield);
    ASSERT_TRUE(equip(s));
    expectHands(b, s);
    ASSERT_TRUE(cGameChanger::equip_RequestUnequipItem(b, &world.hero, false));
    // A shield moves over as a dual-wielded sword does.
    expectHands(s, nullptr);
    EXPECT_EQ(s->mEquippedToSlot, S::ID_HAND_B);
    // A swap from an equip request (a two-handed weapon taking the other hand) moves nothing.
    cItem* big = world.give(greatsword);
    ASSERT_TRUE(equip(big));
    expectHands(big, nullptr);
    EXPECT_FALSE(s->isEquipped());
}

TEST_F(Equip, RingsFillTheFirstFreeRingSlotAndASeventhReplacesTheFirst) {
    std::vector<cItem*> rings;
    for (int i = 0; i < 7; i++)
        rings.push_back(world.give(ring));
    for (int i = 0; i < 6; i++) {
        ASSERT_TRUE(equip(rings[static_cast<size_t>(i)]));
        EXPECT_EQ(rings[static_cast<size_t>(i)]->mEquippedToSlot, S::ID_RING_0 + i);
    }
    ASSERT_TRUE(equip(rings[6]));
    EXPECT_EQ(world.worn(S::ID_RING_0), rings[6]);
    EXPECT_FALSE(rings[0]->isEquipped());
    // A ring given a ring slot keeps it; the comparison picks the first worn ring.
    ASSERT_TRUE(equip(rings[0], S::ID_RING_5));
    EXPECT_EQ(world.worn(S::ID_RING_5), rings[0]);
    EXPECT_FALSE(rings[5]->isEquipped());
    EXPECT_EQ(cGameChangerBH::equip_GetComparisonEquipSlot(world.data(), ring, S::ID_RING_0 + 3), S::ID_RING_0);
}

TEST_F(Equip, ALockShowsItsRefusalOnlyToAControllingPlayerAndOpensOnceMet) {
    cItemData* locked = ItemWorld::equipment("Locked helm", 2);
    locked->mEquipment_Lock = cLock::cr_SkillReq(DBSkillBH::rArmourHeavy, 10, nullptr);
    cItem* h = world.give(locked);
    EXPECT_FALSE(equip(h));
    EXPECT_FALSE(h->isEquipped());
    ASSERT_EQ(testsupport::queuedMessages().size(), 1u);
    EXPECT_NE(testsupport::queuedMessages()[0]->mDescription.find(cLanguage::EQUIP_CANTEQUIP_LOCKED_LONG(locked)),
              std::string::npos);
    EXPECT_EQ(testsupport::queuedMessages()[0]->mSourcePlayer, world.seat);
    // A character no player controls (the companion) is refused without a box.
    cEntity companion;
    companion.setAsPlayer();
    cItem* h2 = companion.mInventory->addItem(locked, 1, true, false);
    EXPECT_FALSE(cGameChanger::equip_RequestEquipItem(h2, &companion, -1, false, false, true, true));
    EXPECT_EQ(testsupport::queuedMessages().size(), 1u);
    // Met once, the lock stays open: the requirement is not tested again until a new game.
    world.data()->skill_Get(DBSkillBH::rArmourHeavy)->mLevel = 10;
    ASSERT_TRUE(equip(h));
    EXPECT_FALSE(locked->mEquipment_Lock->mIsLocked);
    world.data()->skill_Get(DBSkillBH::rArmourHeavy)->mLevel = 0;
    ASSERT_TRUE(cGameChanger::equip_RequestEquipItem(h2, &companion, -1, false, false, true, true));
}

TEST_F(Equip, AWornItemRunsItsSecondaryFunctionOnlyWhenAskedWithoutASlot) {
    itemsfixture::RecordingActionManager actions;
    using A = itemsfixture::RecordingActionManager;
    cItemData* lute = ItemWorld::equipment("Lute", 8);
    lute->mEquipmentOnly_SecondaryFunction = A::act(A::ACT_YES);
    cItem* l = world.give(lute);
    ASSERT_TRUE(equip(l));
    EXPECT_FALSE(cGameChanger::equip_RequestEquipItem(l, &world.hero, -1, false, false, true, false));
    EXPECT_TRUE(actions.mSeen.empty());
    // Asked to, it runs the function and answers the function's result.
    EXPECT_TRUE(equip(l));
    EXPECT_EQ(actions.mSeen, std::vector<int>{A::ACT_YES});
    EXPECT_TRUE(l->isEquipped());
    // With a slot given it is an ordinary re-equip.
    EXPECT_TRUE(equip(l, 8));
    EXPECT_TRUE(l->isEquipped());
}

TEST_F(Equip, AWornItemLeavingTheInventoryIsTakenOffFirst) {
    cItem* a = world.give(sword);
    ASSERT_TRUE(equip(a));
    world.hero.mInventory->removeQuantity(a, 1, false, false);
    EXPECT_EQ(world.worn(S::ID_HAND_B), nullptr);
    EXPECT_EQ(a->mEquippedToSlot, -1);
    // The removal form checks the slot it is told of: a stale item is refused.
    EXPECT_FALSE(cGameChanger::equip_RequestUnequipItem_FromItemRemovedFromInv(a, &world.hero));
    a->mEquippedToSlot = 40;
    EXPECT_FALSE(cGameChanger::equip_RequestUnequipItem_FromItemRemovedFromInv(a, &world.hero));
    EXPECT_TRUE(cGameChanger::equip_RequestUnequipItem(a, &world.hero, false));
    EXPECT_EQ(a->mEquippedToSlot, -1);
}

TEST_F(Equip, HairTypesBeyondTheListShowTheLast) {
    // The body table's own fifteen skins make way for a longer list, and come back afterwards.
    const std::vector<cSpineHelper_ManualSkin*> tableHair = DBEntityBH::mPlayerHair;
    DBEntityBH::mPlayerHair.clear();
    std::vector<std::unique_ptr<cSpineHelper_ManualSkin>> hair;
    for (int i = 0; i < 20; i++) {
        hair.push_back(std::make_unique<cSpineHelper_ManualSkin>(0));
        DBEntityBH::mPlayerHair.push_back(hair.back().get());
    }
    EXPECT_EQ(cGameChangerBH::equip_Special_Player_GetHairSkin(20), hair[14].get());
    EXPECT_EQ(cGameChangerBH::equip_Special_Player_GetHairSkin(-3), hair[0].get());
    EXPECT_EQ(cGameChangerBH::equip_Special_Player_GetHairSkin(7), hair[7].get());
    DBEntityBH::mPlayerHair.clear();
    EXPECT_EQ(cGameChangerBH::equip_Special_Player_GetHairSkin(3), nullptr);
    DBEntityBH::mPlayerHair = tableHair;
}

// The slot the hook settles on for a slot given or not, beside what the main hand holds; and the worn slot the
// detail panels compare with.
TEST_F(Equip, TheHookSettlesTheSlotAndTheComparisonFollowsTheHands) {
    cItemData* dagger = ItemWorld::equipment("Off dagger", S::ID_HAND_F, cItemData::SUBTYPE_WEAPON);
    cItem* a = world.give(sword);
    cItem* held = world.give(sword);
    cItem* big = world.give(greatsword);
    cItem* d = world.give(dagger);
    cItem* h = world.give(helmet);
    enum Main { EMPTY, ONE_HANDED, TWO_HANDED };
    struct Case {
        const char* name;
        cItem* item;
        int given;
        Main main;
        int want;
    };
    const Case cases[] = {
        {"the off hand asked beside an empty main hand", a, S::ID_HAND_F, EMPTY, S::ID_HAND_B},
        {"the off hand asked beside a one-handed weapon", a, S::ID_HAND_F, ONE_HANDED, S::ID_HAND_F},
        {"the off hand asked beside a two-handed weapon", a, S::ID_HAND_F, TWO_HANDED, S::ID_HAND_B},
        {"any other slot asked for a weapon", a, 5, ONE_HANDED, S::ID_HAND_B},
        {"a two-handed weapon asked for the off hand", big, S::ID_HAND_F, ONE_HANDED, S::ID_HAND_B},
        {"an off-hand weapon asked for the main hand", d, S::ID_HAND_B, EMPTY, S::ID_HAND_F},
        {"armour keeps a slot given", h, 7, EMPTY, 7},
        {"armour without a slot", h, -1, EMPTY, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.main == ONE_HANDED) {
            ASSERT_TRUE(equip(held, S::ID_HAND_B));
        }
        if (c.main == TWO_HANDED) {
            ASSERT_TRUE(equip(big));
        }
        int slot = c.given;
        cGameChangerBH::equip_FindFreeEquipSlotForEquipment(slot, c.item, &world.hero);
        EXPECT_EQ(slot, c.want);
        for (int hand : {S::ID_HAND_B, S::ID_HAND_F})
            if (cItem* w = world.worn(hand)) cGameChanger::equip_RequestUnequipItem(w, &world.hero, false);
    }

    struct Compare {
        const char* name;
        cItemData* kind;
        int given;
        bool mainHeld;
        int want;
    };
    const Compare compares[] = {
        {"a two-handed weapon, main hand held", greatsword, S::ID_HAND_F, true, S::ID_HAND_B},
        {"a two-handed weapon, main hand empty", greatsword, S::ID_HAND_B, false, S::ID_HAND_F},
        {"a one-handed weapon asked about the main hand, empty", sword, S::ID_HAND_B, false, S::ID_HAND_F},
        {"a one-handed weapon asked about the off hand", sword, S::ID_HAND_F, true, S::ID_HAND_F},
        {"a ring with none worn", ring, 17, false, 17},
        {"anything else", helmet, 2, true, 2},
    };
    for (const Compare& c : compares) {
        SCOPED_TRACE(c.name);
        if (c.mainHeld) {
            ASSERT_TRUE(equip(held, S::ID_HAND_B));
        }
        EXPECT_EQ(cGameChangerBH::equip_GetComparisonEquipSlot(world.data(), c.kind, c.given), c.want);
        if (c.mainHeld) cGameChanger::equip_RequestUnequipItem(held, &world.hero, false);
    }
}

TEST_F(Equip, AnItemMovedOrSwappedBetweenSlotsLeavesNoSlotPointingAtItsOldPlace) {
    cItem* r = world.give(ring);
    cItem* r2 = world.give(ring);
    ASSERT_TRUE(equip(r, S::ID_RING_0 + 1));
    ASSERT_TRUE(equip(r, S::ID_RING_0 + 3));
    EXPECT_EQ(world.worn(S::ID_RING_0 + 1), nullptr);
    EXPECT_EQ(world.worn(S::ID_RING_0 + 3), r);
    EXPECT_EQ(r->mEquippedToSlot, S::ID_RING_0 + 3);
    // Two worn items exchange their slots; one moved to an empty slot leaves its own empty.
    ASSERT_TRUE(equip(r2, S::ID_RING_0));
    cGameChanger::equip_SwapItems(&world.hero, r, r2, S::ID_RING_0);
    EXPECT_EQ(world.worn(S::ID_RING_0), r);
    EXPECT_EQ(world.worn(S::ID_RING_0 + 3), r2);
    EXPECT_EQ(r->mEquippedToSlot, S::ID_RING_0);
    EXPECT_EQ(r2->mEquippedToSlot, S::ID_RING_0 + 3);
    cGameChanger::equip_SwapItems(&world.hero, r2, nullptr, S::ID_RING_5);
    EXPECT_EQ(world.worn(S::ID_RING_0 + 3), nullptr);
    EXPECT_EQ(world.worn(S::ID_RING_5), r2);
    // Nothing is worn by a character without player data, nor is anything taken off it.
    cEntity creature;
    EXPECT_FALSE(cGameChanger::equip_RequestEquipItem(r, &creature, -1, false, false, true, true));
    EXPECT_FALSE(cGameChanger::equip_RequestUnequipItem(r, &creature, false));
    EXPECT_FALSE(cGameChanger::equip_RequestUnequipItem(nullptr, &world.hero, false));
    EXPECT_EQ(world.worn(S::ID_RING_0), r);
}

TEST_F(Equip, TheRefusalNamesTheUnmetRequirementAndTheDeveloperSwitchWearsAnything) {
    cItemData* locked = ItemWorld::equipment("Locked helm", 2);
    locked->mEquipment_Lock = cLock::cr_SkillReq(DBSkillBH::rArmourHeavy, 10, nullptr);
    cItem* h = world.give(locked);
    cItem* potion = world.give(ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Potion"));
    std::string error;
    EXPECT_FALSE(cGameChanger::equip_CanEquipItem(nullptr, &world.hero, 2, error));
    EXPECT_FALSE(cGameChanger::equip_CanEquipItem(potion, &world.hero, 2, error));
    // Asked not to show errors, a refusal stays silent.
    EXPECT_FALSE(cGameChanger::equip_RequestEquipItem(h, &world.hero, -1, false, false, false, true));
    EXPECT_TRUE(testsupport::queuedMessages().empty());
    EXPECT_FALSE(equip(h));
    ASSERT_EQ(testsupport::queuedMessages().size(), 1u);
    const std::string head = cLanguage::EQUIP_CANTEQUIP_LOCKED_LONG(locked) + "\n";
    const std::string& text = testsupport::queuedMessages()[0]->mDescription;
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.substr(head.size()).find("10"), std::string::npos) << "the level asked for";
    // The developer switch wears it without testing or opening the lock.
    cGameSettings::CHEAT_IMMORTAL = true;
    EXPECT_TRUE(equip(h));
    cGameSettings::CHEAT_IMMORTAL = false;
    EXPECT_TRUE(locked->mEquipment_Lock->mIsLocked);
    EXPECT_EQ(world.worn(2), h);
}

} // namespace
