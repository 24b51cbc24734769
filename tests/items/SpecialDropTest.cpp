// Special drops on the engine's seeded generator: which kind a dead creature drops, the buff level bands,
// the ring factor, distinct buff types and repeatable seeded runs.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ItemsFixture.h"
#include "combat/cBuff.h"
#include "content/DBElementBH.h"
#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "content/DBStatusBH.h"
#include "core/cUtil.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntityData.h"
#include "items/trade/cRandomSpecialItemDrop.h"
#include "platform/App.h"
#include "platform/Random.h"
#include "rules/cAction.h"
#include "support/LogCapture.h"
#include "text/cLanguage.h"
#include "world/cMapItem.h"
#include "world/cMapManager.h"
#include "world/cMapPosition.h"

namespace {
using itemsfixture::ItemWorld;
using D = cRandomSpecialItemDrop;

// The drop groups, the boss family pointers and the item table are static and shared by all tests
// here. The fixture resets the groups on both sides of a test, and clears the rest afterwards.
class SpecialDrop : public ::testing::Test {
protected:
    testsupport::LogCapture mLog;
    ItemWorld world;
    // Owns the bodies. They are held by pointer, so the raw pointers given out by body stay valid
    // while the vector grows.
    std::vector<std::unique_ptr<cEntityData>> bodies;

    void SetUp() override { DBItemBH::specialItemGroups_Reset(); }
    void TearDown() override {
        DBItemBH::specialItemGroups_Reset();
        // These point into bodies, which goes away with the fixture, so they must not be left for
        // the next test.
        DBEntityBH::de_Bane_Fire = DBEntityBH::de_Bane_Mega = nullptr;
        DBItem::resetAllForTest();
    }
    // The row decides which group a creature drops from, and the level how far into that group the
    // choice may reach.
    cEntityData* body(int rowIn, int levelIn) {
        bodies.push_back(std::make_unique<cEntityData>());
        bodies.back()->mIndexInContainer = rowIn;
        bodies.back()->mLevel = levelIn;
        return bodies.back().get();
    }
    // A group of kinds at the given equipment levels, in order.
    std::vector<cItemData*> group(int groupIn, std::initializer_list<int> levelsIn) {
        std::vector<cItemData*> out;
        for (int lv : levelsIn) {
            cItemData* k = ItemWorld::equipment("kind" + std::to_string(groupIn) + "_" + std::to_string(lv), 0);
            // Whatever its name says, this field steers the drop: the levels the first test
            // expects to limit the choice are set nowhere else.
            k->mDatabase_EquipmentLevel_NOTUSEDFORGAME_JUSTDATABASECALC = lv;
            DBItemBH::mRandomSpecialItemDrop_ItemDataGroups[static_cast<size_t>(groupIn)]->addItem(k);
            out.push_back(k);
        }
        return out;
    }
    // The kinds a body drops over many seeds.
    std::set<cItemData*> dropsOf(const cEntityData* b) {
        std::set<cItemData*> seen;
        for (int seed = 1; seed <= 200; seed++) {
            pf::Random::global().seed(seed);
            seen.insert(D::spawn_Request_ResolveItemDataFromDeadEntity(b, 0));
        }
        return seen;
    }
    // Returns a copy, and an item without a buff list counts as having none, so callers can go
    // straight to the size.
    static std::vector<cBuff> buffsOf(const cItem& it) {
        return it.mUnique_Buffs ? *it.mUnique_Buffs : std::vector<cBuff>{};
    }
};

TEST_F(SpecialDrop, AGenericCreatureDropsFromItsRowsGroupUpToItsBodyLevel) {
    // Row 37 uses group 37 mod 35 = 2.
    const auto axes = group(DBItemBH::SPECIALITEMGROUP_AXES, {5, 10, 20, 30});
    struct Case {
        int level;
        std::set<cItemData*> want;
    };
    // An entry at exactly the body's level still counts, so level 10 reaches the second axe. Level
    // 25 reaches the third, as 20 fits and 30 does not.
    const std::vector<Case> cases = {
        {1, {axes[0]}},           // below even the first entry: still the first
        {10, {axes[0], axes[1]}}, // counting stops at the first entry above the level
        {25, {axes[0], axes[1], axes[2]}},
        {99, {axes[0], axes[1], axes[2], axes[3]}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dropsOf(body(37, c.level)), c.want) << "level " << c.level;
}

TEST_F(SpecialDrop, ABossFamilyRowPicksAmongItsWholeGroupWhateverItsLevel) {
    // The two pointers mark the first and last row of the family. Row 202 belongs to it by lying
    // between 200 and 203, without a pointer of its own.
    DBEntityBH::de_Bane_Fire = body(200, 1);
    DBEntityBH::de_Bane_Mega = body(203, 1);
    // Levels of 300 and more are far above the bodies' level 1. By the generic rule only the first
    // of them could drop, so seeing all three shows that the level is ignored.
    const auto baneic = group(DBItemBH::SPECIALITEMGROUP_BANEIC, {300, 310, 320});
    // A decoy in group 25, where the generic rule would send row 200. If that rule were used, this
    // kind would turn up in the set.
    group(200 % 35, {1});
    for (int row : {200, 202, 203})
        EXPECT_EQ(dropsOf(body(row, 1)), std::set<cItemData*>(baneic.begin(), baneic.end())) << "row " << row;
    // One past the family's last row is a generic creature again.
    EXPECT_EQ(dropsOf(body(204, 1)).count(baneic[0]), 0u);
}

TEST_F(SpecialDrop, AnEmptyGroupDropsNothingWithARedLine) {
    cEntity dead;
    // Row 3 leads to group 3, which is empty after SetUp.
    dead.mEntityData = body(3, 10);
    // No killer is given, and the request still has to fail on the missing item kind and report it
    // in the log.
    EXPECT_FALSE(D::spawn_Request(&dead, nullptr));
    bool logged = false;
    for (const auto& [level, line] : mLog.lines)
        logged |= line.find("MiniBoss Spawn item - Could not resolve item data!") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SpecialDrop, TheSourcePlayerIsTheKillerOrItsPartyLeaderAndAddsSixTenthsOfItsLevel) {
    cEntity hero;
    hero.setAsPlayer();
    hero.mPlayerData->mLevel = 25;
    cEntity wolf;
    cCreatureParty party(&wolf);
    // Puts the wolf in a party led by the hero, so a kill by the wolf is credited to the hero's
    // player.
    party.mCreatureParty_BelongToPartyLeader = &hero;
    wolf.mCreaturePartyData = &party;
    cEntity stranger;
    EXPECT_EQ(D::spawn_Request_ResolveSourcePlayerFromKiller(&hero), hero.mPlayerData);
    EXPECT_EQ(D::spawn_Request_ResolveSourcePlayerFromKiller(&wolf), hero.mPlayerData);
    EXPECT_EQ(D::spawn_Request_ResolveSourcePlayerFromKiller(&stranger), nullptr);
    EXPECT_EQ(D::spawn_Request_ResolveSourcePlayerFromKiller(nullptr), nullptr);
    // Filled by the call below. The body brings 30 and the hero adds six tenths of 25, which is
    // 15, for 45 in all.
    int32_t level = 0;
    group(40 % 35, {1});
    EXPECT_NE(D::spawn_Request_FakeRogue_ItemData(body(40, 30), &wolf, level), nullptr);
    EXPECT_EQ(level, 30 + 15);
    // The party is destroyed before the wolf, being declared after it, so the wolf must not go on
    // pointing at it.
    wolf.mCreaturePartyData = nullptr;
}

// The level a single HP buff reveals: its amount is L x 0.032.
TEST_F(SpecialDrop, TheBuffLevelBandFollowsTheHundredsOfTheBaseLevel) {
    cItemData* cape = ItemWorld::equipment("cape", 0);
    // The whole hundreds of the base level set the band, and 0.1 to 0.5 is added: 99 stays between
    // 0.1 and 0.5, while 100 lies between 1.1 and 1.5. A strong roll can raise the top by half, so
    // 250 reaches 3.75. The cap of 5 wins over both, so 900 gives exactly 5.
    struct Case {
        int baseLevel;
        bool strongRoll;
        float lo, hi;
    };
    const std::vector<Case> cases = {
        {99, false, 0.1f, 0.5f},        {100, false, 1.1f, 1.5f}, {9, false, 0.1f, 0.5f}, // a chest of level 3
        {250, true, 2.1f, 2.5f * 1.5f}, {900, true, 5.0f, 5.0f},                          // never above 5
    };
    for (const auto& c : cases) {
        // Counts the seeds that gave a usable item. Without the check on it after the loop, a case
        // that measured nothing would pass.
        int seen = 0;
        for (int seed = 1; seed <= 400; seed++) {
            pf::Random::global().seed(seed);
            cItem it(nullptr, 0);
            D::giveItemBuffs_ReplacesAll(&it, cape, c.baseLevel, c.strongRoll, nullptr, 1.0f);
            const auto b = buffsOf(it);
            // Other buff types scale the level by other factors, so only items with a lone HP buff
            // can be turned back into a level.
            if (b.size() != 1 || b[0].mType != cBuff::TYPE_HPMULT) continue;
            seen++;
            // For base level 100 an amount of 0.048 gives 1.5, the top of its band. The small
            // tolerance below absorbs the rounding of this division.
            const float L = b[0].mAmount / 0.032f;
            EXPECT_GE(L, c.lo - 1e-4f) << c.baseLevel << " seed " << seed;
            EXPECT_LE(L, c.hi + 1e-4f) << c.baseLevel << " seed " << seed;
        }
        EXPECT_GT(seen, 0) << c.baseLevel;
    }
}

TEST_F(SpecialDrop, ARingsBuffsAreSixteenHundredthsOfTheSameDrawsOnAnotherKind) {
    cItemData* ring = ItemWorld::equipment("ring", DBEquipSlotBH::EQUIP_SLOT_RING_0->mIndexInDatabase);
    // One slot past the ring's, so the two kinds are alike except in what makes the first one a
    // ring.
    cItemData* cape = ItemWorld::equipment("cape", DBEquipSlotBH::EQUIP_SLOT_RING_0->mIndexInDatabase + 1);
    // Each buff type's floor.
    const std::map<int, float> floors = {{cBuff::TYPE_ELEMENTAL_MOD_DEFENCE, 1.0f}};
    // Seeding again before the second item gives both the same draws. Type and order of the buffs
    // must then agree, and only the amounts may differ.
    for (int seed = 1; seed <= 100; seed++) {
        cItem a(nullptr, 0), b(nullptr, 0);
        pf::Random::global().seed(seed);
        D::giveItemBuffs_ReplacesAll(&a, ring, 400, true, nullptr, 1.0f);
        pf::Random::global().seed(seed);
        D::giveItemBuffs_ReplacesAll(&b, cape, 400, true, nullptr, 1.0f);
        const auto ra = buffsOf(a), rb = buffsOf(b);
        // Has to stop the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(ra.size(), rb.size()) << seed;
        for (size_t i = 0; i < ra.size(); i++) {
            ASSERT_EQ(ra[i].mType, rb[i].mType) << seed;
            // The floor is applied after the ring factor. A cape's 0.05 becomes 0.008 for the ring
            // and is lifted to 0.01, while 0.5 becomes 0.08 and stays.
            const float floor = floors.count(ra[i].mType) ? floors.at(ra[i].mType) : 0.01f;
            EXPECT_NEAR(ra[i].mAmount, std::max(floor, rb[i].mAmount * 0.16f), 1e-4f) << seed << " buff " << i;
        }
    }
}

TEST_F(SpecialDrop, BuffsAreOneToThreeOfDistinctTypesAndASeededRunRepeats) {
    cItemData* sword = ItemWorld::equipment("sword", 0, cItemData::SUBTYPE_WEAPON);
    cItemData* cape = ItemWorld::equipment("cape", 0);
    std::map<size_t, int> counts;
    // Weapons and other equipment draw from different buff tables, so both are run and counted
    // together.
    for (cItemData* kind : {sword, cape})
        for (int seed = 1; seed <= 1500; seed++) {
            cItem it(nullptr, 0), again(nullptr, 0);
            // Starts with five equal buffs. If any survived the call, the number of buffs or the
            // distinct types below would be wrong.
            it.uniqueBuff_Set(std::make_unique<std::vector<cBuff>>(5, cBuff::crHPMult(9)));
            pf::Random::global().seed(seed);
            D::giveItemBuffs_ReplacesAll(&it, kind, 120, true, nullptr, 1.0f);
            pf::Random::global().seed(seed);
            D::giveItemBuffs_ReplacesAll(&again, kind, 120, true, nullptr, 1.0f);
            const auto b = buffsOf(it);
            counts[b.size()]++;
            std::set<int> types;
            for (const cBuff& x : b)
                types.insert(x.mType);
            EXPECT_EQ(types.size(), b.size()) << "seed " << seed;
            const auto c = buffsOf(again);
            ASSERT_EQ(c.size(), b.size());
            for (size_t i = 0; i < b.size(); i++) {
                EXPECT_EQ(c[i].mType, b[i].mType);
                EXPECT_FLOAT_EQ(c[i].mAmount, b[i].mAmount);
            }
        }
    // Must come before the reads below, because indexing a map adds missing keys. Together with
    // those checks it proves that the sizes seen are exactly 1, 2 and 3.
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_GT(counts[1], counts[2]);
    EXPECT_GT(counts[2], counts[3]);
    EXPECT_GT(counts[3], 0);
}

// Which buff the first draw picks, with its amount, for a weapon and for other equipment; an element buff takes
// the given element on the second draw and a weapon's other element is never physical.
TEST_F(SpecialDrop, TheFirstDrawPicksTheBuffFromItsTable) {
    cLanguage::init();
    // Elements and statuses are loaded before the tables below are built, since those copy
    // pointers to them.
    DBElementBH elements;
    elements.loadDatabase();
    DBStatusBH statuses;
    statuses.loadDatabase();
    cItemData* weapon = ItemWorld::equipment("blade", 0, cItemData::SUBTYPE_WEAPON);
    cItemData* hat = ItemWorld::equipment("hat", 2, cItemData::SUBTYPE_ARMOUR_AGILE);
    const float L = 2.0f;
    // Any element will do: for these buffs only type and amount are compared, and neither should
    // depend on which element was picked.
    const cElementData* any = DBElementBH::getRandomElement();
    // Upper end of each band of the first draw, with the buff it makes.
    struct Band {
        int upTo;
        cBuff buff;
        const cStatusData* onHit;
    };
    const std::vector<Band> weaponBands = {
        {37, cBuff::crElementModAttack(any, L * 100), nullptr},
        {40, {}, DBStatusBH::rDeplete_HP_Bleeding_ToEnemy},
        {43, {}, DBStatusBH::rDeplete_HP_Poison_ToEnemy},
        {46, {}, DBStatusBH::rDeplete_HP_And_MP_Disease_ToEnemy},
        {49, {}, DBStatusBH::rMovementSpeed_Slowed},
    };
    const std::vector<Band> otherBands = {
        {5, cBuff::crCraftingBuff(L * 0.03f), nullptr},
        {35, cBuff::crElementModDefence(any, L * 20), nullptr},
        {45, cBuff::crElementMultAttack(any, L * 0.025f), nullptr},
        {49, cBuff::crSpellAttackUp(L * 0.02f), nullptr},
    };
    // Draws of 50 and more use this table for both kinds of equipment.
    const std::vector<Band> anyBands = {
        {59, cBuff::crMovementSpeed(L * 0.022f), nullptr},
        {79, cBuff::crHPMult(L * 0.032f), nullptr},
        {84, cBuff::crEXPBoost(L * 0.032f), nullptr},
        {99, cBuff::crSkillEXPBoost(L * 0.022f), nullptr},
    };
    std::set<int> bandsSeen;
    for (int seed = 1; seed <= 400; seed++)
        for (cItemData* kind : {weapon, hat}) {
            pf::Random::global().seed(seed);
            // Looks ahead at the first draw, then seeds again so the generator makes the same one.
            // This holds only while spawn_Request_GenerateBuff begins with the same call and the
            // same range.
            const int a = cUtil::randomInt(0, 100);
            pf::Random::global().seed(seed);
            const cBuff b = D::spawn_Request_GenerateBuff(nullptr, kind, 0, L);
            const std::vector<Band>& own = a >= 50 ? anyBands : kind == weapon ? weaponBands : otherBands;
            const Band* band = nullptr;
            for (const Band& x : own)
                if (!band && a <= x.upTo) band = &x;
            ASSERT_NE(band, nullptr) << a;
            // The weapon and other tables both have a band ending at 49, and the shared bands
            // occur for both kinds. Adding 1000 for weapons keeps them apart, so 17 entries mean
            // that each band was hit for each kind.
            bandsSeen.insert((kind == weapon ? 1000 : 0) + band->upTo);
            if (band->onHit) {
                // With a level of 2 the status gets 0.6 and 0.48.
                const auto want = cAction::crStatusGive(band->onHit, L * 0.3f, L * 0.24f, false, nullptr);
                // Built with a null action only to learn the type number of an on-hit buff.
                EXPECT_EQ(b.mType, cBuff::crWeaponOnHit_Action(nullptr).mType) << a;
                ASSERT_NE(b.mActionOnHit, nullptr) << a;
                EXPECT_EQ(b.mActionOnHit->mActionIndex, want->mActionIndex) << a;
                EXPECT_EQ(b.mActionOnHit->mCustomInt1, want->mCustomInt1) << a;
                EXPECT_FLOAT_EQ(b.mActionOnHit->mCustomFloat1, want->mCustomFloat1) << a;
                EXPECT_FLOAT_EQ(b.mActionOnHit->mProbability_, want->mProbability_) << a;
                EXPECT_EQ(b.mActionOnHit->mCustomInt2, 0) << "no level test";
            } else {
                EXPECT_EQ(b.mType, band->buff.mType) << a;
                EXPECT_FLOAT_EQ(b.mAmount, band->buff.mAmount) << a;
            }
        }
    EXPECT_EQ(bandsSeen.size(), weaponBands.size() + otherBands.size() + 2 * anyBands.size());
    int given = 0, other = 0;
    for (int seed = 1; seed <= 400; seed++) {
        pf::Random::global().seed(seed);
        // Draws above 37 give a weapon a status or a general buff, and neither of those takes an
        // element.
        if (cUtil::randomInt(0, 100) > 37) continue;
        // Repeats the generator's second draw, so the test knows beforehand whether the given
        // element is used. It has to follow the first draw directly, with the same chance.
        const bool useGiven = cUtil::randomChance(0.88f);
        pf::Random::global().seed(seed);
        const cBuff b = D::spawn_Request_GenerateBuff(DBElementBH::rFire, weapon, 0, L);
        (useGiven ? given : other)++;
        if (useGiven)
            EXPECT_EQ(b.mCustomInt1, DBElementBH::rFire->mIndexInDatabase) << seed;
        else
            EXPECT_NE(b.mCustomInt1, DBElementBH::rPhysical->mIndexInDatabase) << seed;
    }
    // Both outcomes have to occur among the seeds, or one of the two element rules would go
    // untested.
    EXPECT_GT(given, 0);
    EXPECT_GT(other, 0);
    // A tiny level still gives each buff its floor.
    for (int seed = 1; seed <= 100; seed++) {
        pf::Random::global().seed(seed);
        // At this level an HP buff would come to 0.000032, so it is the floor of 0.01 that shows.
        EXPECT_GE(D::spawn_Request_GenerateBuff(nullptr, hat, 0, 0.001f).mAmount, 0.01f) << seed;
    }
}

// A dropped special item lies where the boss died with its buffs, to be identified unless its finder identifies
// automatically; with no ground to lie on, a red line says so and nothing drops.
TEST_F(SpecialDrop, TheDropLiesWhereTheBossDiedAndNeedsIdentifyingUnlessItsFinderIdentifies) {
    pf::App::initHeadlessForTest();
    constexpr int MAP = 3;
    cMapManager::mMapInventory.clear();
    // The inventories are found by map number, so the list has to run from 0 up to and including
    // MAP, four entries in all.
    for (int i = 0; i <= MAP; i++)
        cMapManager::mMapInventory.push_back(std::make_unique<cInventory>(nullptr, false, 10));
    // The dead body's row 7 leads to group 7. With a single kind in it, the drop is known without
    // fixing a seed.
    const std::vector<cItemData*> kinds = group(7, {1});
    cEntity killer;
    killer.setAsPlayer();
    cEntity dead;
    dead.mEntityData = body(7, 10);
    dead.mMapPosition->set(cMapPosition(4.5f, 6.5f, MAP));
    struct Case {
        const char* name;
        cEntity* killer;
        bool autoIdentify;
        bool needsIdentifying;
    };
    for (const Case& c : {Case{"no finder", nullptr, false, true}, Case{"a finder", &killer, false, true},
                          Case{"a finder who identifies", &killer, true, false}}) {
        SCOPED_TRACE(c.name);
        killer.mPlayerData->mAutoIdentifyItems = c.autoIdentify;
        cInventory& ground = *cMapManager::mMapInventory[MAP];
        // Clears the drop of the case before, so the item found below belongs to this one.
        ground.resetToEmpty_ForLoading();
        ASSERT_TRUE(D::spawn_Request(&dead, c.killer));
        cItem* drop = ground.findFirstItemWithItemData(kinds[0]);
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->mQuantity, 1);
        EXPECT_EQ(drop->mNeedsToBeIdentified, c.needsIdentifying);
        ASSERT_NE(drop->mUnique_Buffs, nullptr);
        EXPECT_FALSE(drop->mUnique_Buffs->empty());
    }
    // Map 4 has no inventory, as the list ends at 3. The item itself can still be made, so the
    // failure comes at the placing step and logs a different line from that of an empty group.
    dead.mMapPosition->set(cMapPosition(4.5f, 6.5f, MAP + 1));
    EXPECT_FALSE(D::spawn_Request(&dead, nullptr));
    bool logged = false;
    for (const auto& [level, line] : mLog.lines)
        logged |= line.find("MiniBoss Spawn item - Spawning actual item failed!") != std::string::npos;
    EXPECT_TRUE(logged);
    // Map items and inventories are static, so they are cleared here, before the platform is shut
    // down, and do not reach the next test.
    cMapItem::container_ClearAll();
    cMapManager::mMapInventory.clear();
    pf::App::shutdownForTest();
}

} // namespace
