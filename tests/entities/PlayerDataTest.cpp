// The player character's record: the recalculation with the game's own worked examples, the cooldown clocks,
// the party list and the party-state predicates.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/DBAbility.h"
#include "combat/cAbilityData.h"
#include "combat/cBuff.h"
#include "combat/cElementStats.h"
#include "combat/cProjectileData_Container.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "items/DBEquipSlot.h"
#include "items/DBItem.h"
#include "items/cEquipSlotData.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/Time.h"

namespace {

// Six armour slots and two weapon slots, a quiver that needs a bow skill in the main slot, and a few item kinds.
class PlayerDataTest : public ::testing::Test {
protected:
    // The tables are static, so they are emptied before being filled. The kinds are registered in
    // a fixed order, and the cooldown test counts on there being five of them.
    void SetUp() override {
        DBEquipSlot::resetAllForTest();
        DBItem::resetAllForTest();
        DBAbility::resetAllForTest();
        for (int i = 0; i < 9; ++i)
            DBEquipSlot::cr();
        // Of the nine slots, 0 to 5 hold armour, 6 and 7 the weapons, and 8 the quiver.
        DBEquipSlot::mEquipSlotIndex_Weapon_Main = 6;
        DBEquipSlot::mEquipSlotIndex_Weapon_Secondary = 7;
        // The quiver looks at slot 6: what lies in slot 8 counts only while the weapon there has
        // the archery skill.
        DBEquipSlot::getSafe(8)->mRelyOnOtherEquipSlotData = DBEquipSlot::getSafe(6);
        DBEquipSlot::getSafe(8)->mRelyOnOtherEquipSlotData_MustHaveThisItemSkillEquipped = archery;
        bow = kind(cItemData::SUBTYPE_WEAPON, true);
        bow->mSkillData = archery;
        sword = kind(cItemData::SUBTYPE_WEAPON, false);
        sword->mCombat_BaseProjectileDataContainer = &swordSet;
        // Each set is a separate object, so a test can tell by its address which one the
        // recalculation picked.
        sword->mCombat_BaseProjectileDataContainer_WhenDualWielding = &swordDual;
        bow->mCombat_BaseProjectileDataContainer = &bowSet;
        bow->mCombat_BaseProjectileDataContainer_WhenDualWielding = &bowDual;
        greatsword = kind(cItemData::SUBTYPE_WEAPON, false);
        greatsword->mWeapon_Is2H = true;
        heavy = kind(cItemData::SUBTYPE_ARMOUR_HEAVY, false);
        arrows = kind(0, false);
        arrows->mBaseType = cItemData::BASETYPE_AMMO;
        record = std::make_unique<cPlayerData>(&hero);
        // The link is needed both ways: recalc starts at the entity and reaches the record through
        // this pointer.
        hero.mPlayerData = record.get();
    }
    void TearDown() override {
        // The record is destroyed before the entity, so the pointer is cleared first and the
        // entity never holds a dangling one.
        hero.mPlayerData = nullptr;
        DBEquipSlot::resetAllForTest();
        // Without this, later tests would still see weapon slots 6 and 7 although the slot table
        // is empty.
        DBEquipSlot::mEquipSlotIndex_Weapon_Main = DBEquipSlot::mEquipSlotIndex_Weapon_Secondary = -1;
        DBItem::resetAllForTest();
        DBAbility::resetAllForTest();
        // Put back here and not in the test that changes it, so it also happens when that test
        // stops early.
        cGameTimer::mTimerMult_Player = 1;
    }
    // Registers a new kind with the item table. The table's function hands the row back through
    // its first argument, which is why k may be used right after the call.
    static cItemData* kind(int subType, bool ranged) {
        cItemData* k = nullptr;
        DBItem::cr(k, "", cItemData::BASETYPE_EQUIPMENT, nullptr, 0, 0, nullptr, "test item", std::nullopt, nullptr,
                   nullptr, nullptr, 0, false);
        k->mSubType = subType;
        k->mWeapon_IsRanged = ranged;
        return k;
    }
    // Puts an item straight into the slot, without any equipping rules. An item it replaces stays
    // alive in the list, and the statistics do not change until recalc is called.
    void wear(int slot, cItemData* k) {
        items.push_back(std::make_unique<cItem>(nullptr, static_cast<int>(items.size())));
        items.back()->mItemData = k;
        // The slot holds a plain pointer. It stays valid when the list grows, because growing
        // moves the owning pointers and not the items.
        record->mEquipSlot[static_cast<size_t>(slot)].mItem = items.back().get();
    }
    // Goes through the entity because the results are spread over both objects: movement speed
    // lands on the entity, attack and defence on its record.
    void recalc() { hero.recalc_Entity(false); }

    // Skill rows come with the skill table; here only a skill's identity matters.
    int archeryTag = 0;
    // Points at an int, not at a real skill, so it may be compared but never read through.
    cSkillData* const archery = reinterpret_cast<cSkillData*>(&archeryTag);
    cProjectileData_Container swordSet, swordDual, bowSet, bowDual;
    cItemData *bow = nullptr, *sword = nullptr, *greatsword = nullptr, *heavy = nullptr, *arrows = nullptr;
    // Declared before the record, and so destroyed after it: the items outlast the slots that
    // point to them.
    std::vector<std::unique_ptr<cItem>> items;
    cEntity hero;
    std::unique_ptr<cPlayerData> record;
};

TEST_F(PlayerDataTest, PointsToSpendFollowLevelAndAssignedPoints) {
    record->mLevel = 3;
    recalc();
    EXPECT_EQ(record->mAttribute_PointsToSpend, 15) << "3 x 5 + 25 - 25";
    // Points still being edited already count as spent: 15 - 4 = 11.
    record->mAttribute_CurrentlyEditing_PendingConfirm[cPlayerData::ATTRIBUTE_STR] = 4;
    record->mAttribute_FoundByMap[cPlayerData::ATTRIBUTE_DEX] = 7; // found points are free
    recalc();
    EXPECT_EQ(record->mAttribute_PointsToSpend, 11);
    // The 7 found points come on top of the 5 the attribute starts with, and cost nothing.
    EXPECT_EQ(record->mAttribute_Total[cPlayerData::ATTRIBUTE_DEX], 12);
    record->attribute_ResetCurrentlyEditingPoints();
    // No recalc in between: dropping the pending points recalculates by itself.
    EXPECT_EQ(record->mAttribute_PointsToSpend, 15);
}

TEST_F(PlayerDataTest, BareHandsHitForTenAndDexterityAndHeavyArmourMoveTheSpeedBuff) {
    recalc();
    EXPECT_EQ(record->mElementStats_Attack.mStat[cElementStats::ELEMENT_PHYSICAL], 10);
    // Dexterity starts at 5 and each point adds 0.0025, so the speed is 1.0125.
    EXPECT_NEAR(hero.mBuff_MovementSpeed, 1 + 0.0025f * 5, 1e-6f);
    // The same kind in three slots counts as three pieces: 3 of 6 armour slots give a share of
    // 0.5.
    for (int slot = 0; slot < 3; ++slot)
        wear(slot, heavy);
    recalc();
    EXPECT_FLOAT_EQ(record->mEquipment_PercentageOfArmour_Heavy, 0.5f);
    EXPECT_NEAR(hero.mBuff_MovementSpeed, 1 + 0.0125f - 0.08f, 1e-6f) << "three heavy pieces of six";
}

TEST_F(PlayerDataTest, WeaponsDecideRangeAndTheAttackSet) {
    // A null weapon means the slot stays empty.
    struct Case {
        cItemData* main;
        cItemData* secondary;
        bool fullyRanged;
        cProjectileData_Container* set;
    };
    const std::vector<Case> cases = {
        {bow, nullptr, true, &bowSet},      // a bow alone keeps its distance
        {bow, sword, false, &bowDual},      // ranged main: the main weapon's dual-wielding set
        {sword, sword, false, &swordDual},  // melee main: the second weapon's own dual-wielding set
        {nullptr, sword, false, &swordSet}, // empty main slot: its base set
    };
    for (const Case& c : cases) {
        // Without emptying, the sword of the third case would still be in the main slot for the
        // fourth.
        record->equip_ResetToEmpty_ForLoading();
        if (c.main) wear(6, c.main);
        if (c.secondary) wear(7, c.secondary);
        recalc();
        EXPECT_EQ(record->mAI_HasRangedAttack_FullyRanged, c.fullyRanged);
        EXPECT_EQ(record->mCurrentWeapon_ResolvedProjectileDataContainer, c.set);
        // The flat 10 belongs to empty hands. A weapon in either slot replaces it, also when the
        // main slot is empty.
        EXPECT_NE(record->mElementStats_Attack.mStat[cElementStats::ELEMENT_PHYSICAL], 10) << "not bare-handed";
    }
    record->equip_ResetToEmpty_ForLoading();
    // Worn in the secondary slot with the main slot empty, yet the hit record lists it as the main
    // weapon.
    wear(7, greatsword);
    recalc();
    EXPECT_EQ(record->mCurrentWeaponHitData.mWeapon_Main.mItemDataBasedOn, greatsword) << "two hands make it the main";
}

TEST_F(PlayerDataTest, AmmunitionCountsOnlyBesideTheSkillItNeeds) {
    wear(6, sword); // no archery skill
    wear(8, arrows);
    recalc();
    EXPECT_EQ(record->mCurrentWeaponHitData.mWeapon_Main.mItemDataAmmo, nullptr);
    // Takes the sword's place while the arrows stay in slot 8, so the skill is the only thing that
    // changes.
    wear(6, bow);
    recalc();
    EXPECT_EQ(record->mCurrentWeaponHitData.mWeapon_Main.mItemDataAmmo, arrows);
}

namespace {
// A passive ability row registered at the next id; the rows outlive the table's registrations.
cAbilityData* passiveRow(int passiveTypeIn, float potencyIn) {
    // Static, because the table keeps using the rows after this function returns. Each row is
    // allocated on its own, so its address survives the list growing.
    static std::vector<std::unique_ptr<cAbilityData>> rows;
    rows.push_back(std::make_unique<cAbilityData>());
    DBAbility::setArraySize(8, 1);
    DBAbility::cr(rows.back().get(), DBAbility::BASETYPE_PASSIVE, passiveTypeIn, nullptr, 0, 0, nullptr, nullptr,
                  nullptr, {}, nullptr, potencyIn, 1, 0, 0, nullptr, nullptr, "", false, true, nullptr);
    return rows.back().get();
}
} // namespace

TEST_F(PlayerDataTest, UnlockedPassiveAbilitiesAddTheirPotency) {
    // The three calls fill ids 0, 1 and 2. Row 1 stays locked, and its potency of 5 is large
    // enough to show at once if it were counted.
    passiveRow(DBAbility::PASSIVETYPE_THP_MULT, 0.2f);
    passiveRow(DBAbility::PASSIVETYPE_THP_MULT, 5);
    passiveRow(DBAbility::PASSIVETYPE_AUTOIDENTIFY, 1);
    // A first pass with the rows registered comes before the locks are touched. The second pass
    // then picks up the unlocked rows.
    recalc();
    record->mAbilityLocked[0] = false;
    record->mAbilityLocked[2] = false;
    recalc();
    // 1 + 0.2 from row 0. With the locked row added it would be 6.2.
    EXPECT_FLOAT_EQ(record->mBuff_Ability_HPMult, 1.2f);
    EXPECT_TRUE(record->mAutoIdentifyItems);
}

// Slow motion slows item cooldowns but not ability cooldowns: those count down by the raw step time.
TEST_F(PlayerDataTest, AbilityCooldownsRunInRawStepTimeItemCooldownsInPlayerTime) {
    // A potency of 0 changes no statistic. The row is there so that ability 0 exists and can have
    // a cooldown.
    passiveRow(DBAbility::PASSIVETYPE_THP_MULT, 0);
    // The fixture registers five kinds, so this sixth one has index 5, the cooldown used below.
    kind(0, false);
    recalc();
    record->mAbilityCooldown_TimeLeft[0] = 1.0f;
    record->cooldown_Set(5, 1.0f);
    cGameTimer::mTimerMult_Player = 0.5f;
    const float step = pf::Time::fixedDeltaTime();
    // Each call is passed half a step, so 25 calls hand over 0.25 s. The item clock loses exactly
    // that, while the ability clock loses the full 0.5 s.
    for (int i = 0; i < 25; ++i) // half a second of steps
        record->update_Fixed(step * cGameTimer::mTimerMult_Player);
    EXPECT_NEAR(record->mAbilityCooldown_TimeLeft[0], 0.5f, 1e-4f);
    EXPECT_NEAR(record->mCooldown_TimeLeft[5], 0.75f, 1e-4f);
    EXPECT_FALSE(record->cooldown_IsReady(5));
    // Another 4 s of raw time, or 2 s of player time, is more than either clock has left.
    for (int i = 0; i < 200; ++i)
        record->update_Fixed(step * cGameTimer::mTimerMult_Player);
    EXPECT_EQ(record->mAbilityCooldown_TimeLeft[0], 0.0f) << "clamped";
    EXPECT_TRUE(record->cooldown_IsReady(5));
    EXPECT_FALSE(record->mCooldown_IsActive);
    // An upper bound, one past the highest index used: 5 + 1. It keeps its value after the last
    // cooldown has run out.
    EXPECT_EQ(record->mCooldown_HighestActiveCooldownFound, 6) << "never lowered";
    // With these steps the player time passed in adds up to 12.25 s, well past the 10 s at which
    // the counter stops.
    for (int i = 0; i < 1000; ++i)
        record->update_Fixed(step * cGameTimer::mTimerMult_Player);
    EXPECT_GE(record->mTimeSinceLastMoved, 10.0f);
    // The step that reaches 10 may overshoot it, but by less than one scaled step.
    EXPECT_LT(record->mTimeSinceLastMoved, 10.0f + step * 0.5f) << "stops counting at 10";
}

TEST_F(PlayerDataTest, ThePartyListGrowsAndClosesUp) {
    // Created at full size and never resized, because the party list stores the addresses of these
    // entities.
    std::vector<cEntity> creatures(11);
    std::vector<std::unique_ptr<cCreatureParty>> members;
    for (cEntity& c : creatures) {
        members.push_back(std::make_unique<cCreatureParty>(&c));
        // Has to be set before joining, since joining writes the leader into this party data.
        c.mCreaturePartyData = members.back().get();
        record->creatureParty_Add(&c);
    }
    EXPECT_EQ(record->mCreatureParty_EntityList_Total, 11) << "the rules, not the list, keep it at ten";
    for (const auto& m : members)
        EXPECT_EQ(m->mCreatureParty_BelongToPartyLeader, &hero) << "joining the list makes this character its leader";
    // The vector's size is the room available, not the number of members: eleven are in use and
    // the rest are empty. Loops over the party must go by the total.
    EXPECT_EQ(record->mCreatureParty_EntityList.size(), 15u);
    record->creatureParty_RemoveAndBump_FromGameChangerOnly(&creatures[3]);
    // Removing index 3 moves the later members down by one, so the old index 4 is now found at 3
    // and the order is kept.
    EXPECT_EQ(record->creatureParty_GetSafe(3), &creatures[4]);
    // The last place is cleared as well, so the creature that moved to index 9 is not listed
    // twice.
    EXPECT_EQ(record->creatureParty_GetSafe(10), nullptr);
    cEntity stranger;
    // An entity that is not in the list is ignored, and the total stays at ten.
    record->creatureParty_RemoveAndBump_FromGameChangerOnly(&stranger);
    EXPECT_EQ(record->mCreatureParty_EntityList_Total, 10);
}

TEST_F(PlayerDataTest, PartyStatesAnswerWhereTheCharacterBelongs) {
    struct Case {
        int state;
        bool onMap, respawned, teleported, inParty;
    };
    // State 1 is the only one in the current party. State 2 is respawned without being on the map,
    // and state 4 is on the map without being respawned, so neither answer can be derived from the
    // other.
    const Case cases[] = {{0, false, false, false, false},
                          {1, true, true, true, true},
                          {2, false, true, false, false},
                          {3, true, true, true, false},
                          {4, true, false, false, false}};
    for (const Case& c : cases) {
        record->setPlayerState(c.state);
        // Filled in by the respawn question below. It starts as false, so a true in the table must
        // have been written by that call.
        bool teleported = false;
        EXPECT_EQ(record->shouldBeOnMap(), c.onMap) << c.state;
        EXPECT_EQ(record->shouldBeRespawned_InRespawnAllEntities(teleported), c.respawned) << c.state;
        EXPECT_EQ(teleported, c.teleported) << c.state;
        EXPECT_EQ(record->isInCurrentParty(), c.inParty) << c.state;
    }
}

} // namespace

// Each buff kind moves its own statistic by amount x strength; weapon buffs leave the attack values alone.
TEST_F(PlayerDataTest, BuffKindsMoveTheirStatistics) {
    struct Case {
        int type;
        int element;
        bool weapon;
        float amount;
        // A plain function pointer, so the lambdas cannot capture anything. They reach the record
        // through the entity they are given.
        float (*read)(const cEntity&);
        // What the buff adds; the floor case gives the value itself.
        float want;
        bool absolute = false;
    };
    using E = cElementStats;
    const auto fire = E::ELEMENT_FIRE;
    // The second case starts from a speed of 1.0125, and -2 would take it below zero, so it ends
    // at the floor of 0.05. The weapon flag holds back attack buffs only: the same flag on a
    // defence buff still adds its 3.
    const std::vector<Case> cases = {
        {cBuff::TYPE_MOVEMENT, 0, false, 0.5f, [](const cEntity& e) { return e.mBuff_MovementSpeed; }, 0.5f},
        {cBuff::TYPE_MOVEMENT, 0, false, -2.0f, [](const cEntity& e) { return e.mBuff_MovementSpeed; }, 0.05f, true},
        {cBuff::TYPE_HPMULT, 0, false, 0.2f, [](const cEntity& e) { return e.mPlayerData->mEquipBuffTotal_HPMult; },
         0.2f},
        {cBuff::TYPE_ELEMENTAL_MOD_ATTACK, fire, false, 4,
         [](const cEntity& e) { return e.mPlayerData->mElementStats_Attack.mStat[E::ELEMENT_FIRE]; }, 4},
        {cBuff::TYPE_ELEMENTAL_MOD_ATTACK, fire, true, 4,
         [](const cEntity& e) { return e.mPlayerData->mElementStats_Attack.mStat[E::ELEMENT_FIRE]; }, 0},
        {cBuff::TYPE_ELEMENTAL_MOD_DEFENCE, fire, true, 3,
         [](const cEntity& e) { return e.mPlayerData->mElementStats_Defence.mStat[E::ELEMENT_FIRE]; }, 3},
        {cBuff::TYPE_ELEMENTAL_MULT_ATTACK, fire, false, 0.5f,
         [](const cEntity& e) { return e.mPlayerData->mElementStats_Attack.mStat_MULT[E::ELEMENT_FIRE]; }, 0.5f},
        {cBuff::TYPE_ELEMENTAL_MULT_DEFENCE, fire, false, 0.5f,
         [](const cEntity& e) { return e.mPlayerData->mElementStats_Defence.mStat_MULT[E::ELEMENT_FIRE]; }, 0.5f},
        {cBuff::TYPE_EXP_BOOST, 0, false, 0.1f, [](const cEntity& e) { return e.mPlayerData->mBuff_EXPGainMult; },
         0.1f},
        {cBuff::TYPE_SKILLEXP_BOOST, 0, false, 0.1f,
         [](const cEntity& e) { return e.mPlayerData->mBuff_SkillEXPGainMult; }, 0.1f},
        {cBuff::TYPE_HIDDEN_STATUSONLY_CONFUSION, 0, false, 1,
         [](const cEntity& e) { return e.mBuff_IsConfused ? 1.0f : 0.0f; }, 1},
        {cBuff::TYPE_HIDDEN_STATUSONLY_STEALTH, 0, false, 2,
         [](const cEntity& e) { return e.mPlayerData->mBuff_StealthValue; }, 2},
        {cBuff::TYPE_SPELL_ATTACK_UP, 0, false, 0.3f,
         [](const cEntity& e) { return e.mPlayerData->mBuff_Spell_AttackMult_FromStatusOrEquip; }, 0.3f},
        {cBuff::TYPE_CRAFT_CHANCE_BUFF, 0, false, 0.3f,
         [](const cEntity& e) { return e.mPlayerData->mBuff_Ability_CraftmanshipMult; }, 0.3f},
        {cBuff::TYPE_KILLFRIENDLYNPC, 0, false, 1,
         [](const cEntity& e) { return e.mPlayerData->mAllowHitFriendlyNPCs ? 1.0f : 0.0f; }, 1},
        // An element number outside the seven changes nothing.
        {cBuff::TYPE_ELEMENTAL_MOD_DEFENCE, 9, false, 3,
         [](const cEntity& e) { return e.mPlayerData->mElementStats_Defence.mStat[E::ELEMENT_FIRE]; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "buff kind " << c.type << ", weapon " << c.weapon);
        // Clears what the previous buff did, so each case is measured from a clean baseline.
        recalc();
        const float before = c.read(hero);
        cBuff b;
        b.mType = c.type;
        b.mCustomInt1 = c.element;
        // Half the amount at strength 2: the amount times the strength.
        b.mAmount = c.amount / 2;
        // Halving the amount and doubling the strength must give the full amount: a stealth buff
        // of 2 is passed as 1 at strength 2. A calculation that ignored the strength would reach
        // only half.
        hero.recalc_CalcFromBuff(&b, c.weapon, 2);
        EXPECT_NEAR(c.absolute ? c.read(hero) : c.read(hero) - before, c.want, 1e-5f);
    }
    // A null buff is accepted and skipped. There is nothing to compare; it is enough that the call
    // returns.
    hero.recalc_CalcFromBuff(nullptr, false, 1);
}

// A worn item's buffs reach the statistics through the recalculation; a weapon's attack buff goes to its side of
// the hit record instead, and the skills add their defences after the equipment.
TEST_F(PlayerDataTest, WornBuffsAndDefenceSkillsJoinTheRecalculation) {
    cBuff guard;
    guard.mType = cBuff::TYPE_ELEMENTAL_MOD_DEFENCE;
    guard.mAmount = 5;
    guard.mCustomInt1 = cElementStats::ELEMENT_PHYSICAL;
    heavy->mBuff = {guard};
    // The total decides how many buffs are read, not the size of the list, so both have to be set.
    heavy->mBuffTotal = 1;
    cBuff edge;
    edge.mType = cBuff::TYPE_ELEMENTAL_MULT_ATTACK;
    edge.mAmount = 0.5f;
    edge.mCustomInt1 = cElementStats::ELEMENT_FIRE;
    sword->mBuff = {edge};
    sword->mBuffTotal = 1;
    wear(0, heavy);
    wear(6, sword);
    // Reads the hit record anew at each call, so it gives the result of the latest recalculation.
    const auto swordFireMult = [&] {
        return record->mCurrentWeaponHitData.mWeapon_Main.mElementStats_Attack.mStat_MULT[cElementStats::ELEMENT_FIRE];
    };
    // Switches the buff off while the sword stays worn. The baseline then differs from the second
    // pass by the buff alone, not by the weapon.
    sword->mBuffTotal = 0;
    recalc();
    const float plainSword = swordFireMult();
    const float plainBody = record->mElementStats_Attack.mStat_MULT[cElementStats::ELEMENT_FIRE];
    sword->mBuffTotal = 1;
    recalc();
    EXPECT_FLOAT_EQ(record->mElementStats_Defence.mStat[cElementStats::ELEMENT_PHYSICAL], 5);
    EXPECT_FLOAT_EQ(record->mElementStats_Attack.mStat_MULT[cElementStats::ELEMENT_FIRE], plainBody)
        << "a weapon's attack buff is not the body's";
    EXPECT_FLOAT_EQ(swordFireMult(), plainSword + 0.5f);
    // Recalculated again, nothing piles up.
    recalc();
    // Each pass starts over: adding to the old value would give 10 after the second pass with the
    // same guard.
    EXPECT_FLOAT_EQ(record->mElementStats_Defence.mStat[cElementStats::ELEMENT_PHYSICAL], 5);
}

// Each weapon's attack buffs strengthen the hand its slot gives it, also when both hands hold the same kind.
TEST_F(PlayerDataTest, EachHandTakesItsOwnWeaponsAttackBuffs) {
    cBuff edge;
    edge.mType = cBuff::TYPE_ELEMENTAL_MULT_ATTACK;
    edge.mAmount = 0.5f;
    edge.mCustomInt1 = cElementStats::ELEMENT_FIRE;
    // A second kind with the same buff, so the hands are tested with different kinds as well as
    // with the same one.
    cItemData* dagger = kind(cItemData::SUBTYPE_WEAPON, false);
    const auto fire = [&](bool mainHand) {
        const auto& side =
            mainHand ? record->mCurrentWeaponHitData.mWeapon_Main : record->mCurrentWeaponHitData.mWeapon_Secondary;
        return side.mElementStats_Attack.mStat_MULT[cElementStats::ELEMENT_FIRE];
    };
    // Nothing is worn yet, so these are the bare multipliers of each hand.
    recalc();
    const float plainMain = fire(true);
    const float plainSecondary = fire(false);
    struct Case {
        cItemData* secondary;
        const char* what;
    };
    // Two swords share a single kind record. Matching a buff to its hand by kind would give one
    // hand both buffs and the other none; the slot has to decide.
    for (const Case& c : {Case{sword, "two swords of one kind"}, Case{dagger, "a sword and a dagger"}}) {
        sword->mBuff = {edge};
        sword->mBuffTotal = 1;
        dagger->mBuff = {edge};
        dagger->mBuffTotal = 1;
        // Takes off the previous pair, so each round holds just the two weapons put on below.
        record->equip_ResetToEmpty_ForLoading();
        wear(6, sword);
        wear(7, c.secondary);
        recalc();
        EXPECT_FLOAT_EQ(fire(true), plainMain + 0.5f) << c.what;
        EXPECT_FLOAT_EQ(fire(false), plainSecondary + 0.5f) << c.what;
    }
}

// Emptied for a load or a new game, the record keeps nothing of the last game but its level, mana and stamina,
// which the loader reads and a new game sets.
TEST_F(PlayerDataTest, EmptyingForALoadForgetsTheLastGame) {
    cEntity foe, pet;
    // The stored record is created without an entity, which is enough for the storage list. The
    // pet's record needs its creature, because the party list holds entities.
    cCreatureParty petRecord(&pet), stored(nullptr);
    pet.mCreaturePartyData = &petRecord;
    record->creatureParty_Add(&pet);
    record->creatureParty_Storage_Add(&stored);
    record->mEXP = 40;
    record->mLevel = 3;
    record->mStatMP = 20;
    record->mStatSP = 30;
    record->mSpecialPower_IsActive = true;
    // Uses the setter and not the field, so that whatever goes with sprinting is switched on too.
    // The speed multiplier is checked for its return to 1 below.
    record->sprint_SetActive_DontUseThisForRequests(true);
    record->mSprint_Active_StillRequesting = true;
    record->mAI_LastHitEntity = &foe;
    record->mAbilityCoins_ = 2;
    // These two fields belong to the entity and not to the record, so the reset has to reach
    // across to its owner.
    hero.mAI_CombatTarget = &foe;
    hero.mAI_IsAttacking = true;

    record->resetToEmpty_ForLoading();

    EXPECT_EQ(record->mCreatureParty_EntityList_Total, 0);
    EXPECT_EQ(record->mCreatureParty_Storage_Total, 0);
    EXPECT_EQ(record->mEXP, 0);
    EXPECT_FALSE(record->mSpecialPower_IsActive);
    EXPECT_FALSE(record->mSprint_Active);
    EXPECT_FALSE(record->mSprint_Active_StillRequesting);
    EXPECT_FLOAT_EQ(record->mSprint_CurrentMult, 1);
    EXPECT_EQ(record->mAI_LastHitEntity, nullptr);
    EXPECT_EQ(record->mAbilityCoins_, 0);
    EXPECT_EQ(hero.mAI_CombatTarget, nullptr) << "the character's own per-life state goes too";
    EXPECT_FALSE(hero.mAI_IsAttacking);
    // These three keep the values set above, so code that starts a new game must set them itself
    // after emptying.
    EXPECT_EQ(record->mLevel, 3);
    EXPECT_FLOAT_EQ(record->mStatMP, 20);
    EXPECT_FLOAT_EQ(record->mStatSP, 30);
}
