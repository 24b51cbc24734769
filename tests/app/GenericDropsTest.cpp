// The generic drops of killed enemies and destroyed map objects follow their probabilities over many seeded rolls.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "app/cGameSpecificFunctionsBH.h"
#include "content/DBElementBH.h"
#include "content/DBItemBH.h"
#include "core/cGameSpecificFunctions.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "text/cLanguage.h"
#include "world/DBMapObject.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"

namespace {

using Drops = cGameSpecificFunctionsBH;

// Counts over many rolls, checked against p within six standard deviations of a binomial count: wide enough that a
// right rule never fails by chance, narrow enough that a wrong probability (0.1 read as 0.2) always does.
class GenericDropsTest : public ::testing::Test {
protected:
    static constexpr int N = 40000;
    void SetUp() override {
        cLanguage::init();
        elements.loadDatabase();
        items.loadDatabase();
        // A fixed seed set before each test makes the counts repeatable and independent of which
        // tests ran earlier. It comes last here, so a test's first roll starts from a known state.
        pf::Random::global().seed(2024);
    }
    // The count is compared with trials x p. For 40000 trials at p = 0.1 the mean is 4000 and
    // sigma is 60, so counts from 3639 to 4361 pass. Trials may itself be a measured count, which
    // turns p into a conditional probability.
    static void expectRate(int count, int trials, double p, const std::string& what) {
        const double mean = trials * p;
        const double sigma = std::sqrt(trials * p * (1 - p));
        // The extra 1 keeps the tolerance above zero where sigma is 0, as with no trials.
        EXPECT_NEAR(count, mean, 6 * sigma + 1) << what << " over " << trials;
    }
    // Per item kind: in how many rolls it dropped, and the quantities seen.
    struct Tally {
        int rolls = 0;
        std::map<cItemData*, int> dropped;
        std::map<cItemData*, std::map<int64_t, int>> quantities;
        // The ingredient here is fire beans alone; the cold onion and the crystal salts are read
        // from dropped.
        int withIngredient = 0, withIngredientAndMeat = 0;
    };
    // Nothing is reseeded here, so a second call within a test continues the random sequence.
    static Tally roll(int level, const cElementData* element, int n = N) {
        Tally t;
        for (int i = 0; i < n; ++i) {
            ++t.rolls;
            bool ingredient = false, meat = false;
            for (const auto& d : Drops::itemDrops_RollGenericDrops_Enemy(level, element)) {
                // An entry counts as dropped even when its quantity is 0, so the drop rate and the
                // quantity spread are checked apart.
                ++t.dropped[d.mItemData];
                ++t.quantities[d.mItemData][d.mQuantity];
                ingredient |= d.mItemData == DBItemBH::rFireBeans;
                // Small and medium cuts are not watched, so the combined count says something only
                // at levels whose meat is large or legendary, from 40 up.
                meat |= d.mItemData == DBItemBH::rRawMeat_L || d.mItemData == DBItemBH::rRawMeat_Legendary;
            }
            // The flags add 0 or 1 for each roll, however many matching entries the roll returned.
            t.withIngredient += ingredient;
            t.withIngredientAndMeat += ingredient && meat;
        }
        return t;
    }
    DBElementBH elements;
    DBItemBH items;
};

} // namespace

TEST_F(GenericDropsTest, ALowEnemyDropsGoldAndSmallMeatAtTheirRates) {
    Tally t = roll(10, nullptr);
    expectRate(t.dropped[DBItemBH::rGold], N, 0.1, "gold");
    expectRate(t.dropped[DBItemBH::rRawMeat_S], N, 0.5, "small meat");
    // Gold is trunc(10 x 0.8 x U), U in [0.6, 1.3]: 4 to 10.
    for (auto [q, n] : t.quantities[DBItemBH::rGold]) {
        EXPECT_GE(q, 4);
        EXPECT_LE(q, 10);
    }
    // Below level 75 the meat is 0 or 1, evenly.
    ASSERT_EQ(t.quantities[DBItemBH::rRawMeat_S].size(), 2u);
    // The size check has to come first: indexing with 1 would insert a missing quantity and make
    // the map look complete. The trials are the rolls that gave small meat, about 20000, so about
    // 10000 single cuts are expected.
    expectRate(t.quantities[DBItemBH::rRawMeat_S][1], t.dropped[DBItemBH::rRawMeat_S], 0.5, "one small cut");
    // Looked up with count, because the index operator would insert the very key whose absence is
    // being tested.
    for (cItemData* none : {DBItemBH::rRawMeat_M, DBItemBH::rRawMeat_L, DBItemBH::rFireBeans})
        EXPECT_EQ(t.dropped.count(none), 0u);
}

TEST_F(GenericDropsTest, MeatSizeFollowsTheLevel) {
    struct Case {
        int level;
        cItemData* meat;
    };
    // The levels sit on both sides of each change of size: 19 and 20 for small to medium, 39 and
    // 40 for medium to large. 74 is the last level before the rules for high enemies.
    for (Case c : {Case{19, DBItemBH::rRawMeat_S}, Case{20, DBItemBH::rRawMeat_M}, Case{39, DBItemBH::rRawMeat_M},
                   Case{40, DBItemBH::rRawMeat_L}, Case{74, DBItemBH::rRawMeat_L}}) {
        Tally t = roll(c.level, nullptr, 4000);
        expectRate(t.dropped[c.meat], 4000, 0.5, "meat at level " + std::to_string(c.level));
    }
}

TEST_F(GenericDropsTest, AHighEnemyWithoutElementMostlyDropsLargeCutsAndSometimesTheLegendaryOne) {
    Tally t = roll(90, nullptr);
    const int meat = t.dropped[DBItemBH::rRawMeat_L] + t.dropped[DBItemBH::rRawMeat_Legendary];
    expectRate(meat, N, 0.5, "any meat");
    // Measured against the meat drops, not all rolls: about 20000 of them give about 1000
    // legendary cuts.
    expectRate(t.dropped[DBItemBH::rRawMeat_Legendary], meat, 0.05, "the legendary share of the meat");
    for (auto [q, n] : t.quantities[DBItemBH::rRawMeat_L]) {
        EXPECT_GE(q, 0);
        EXPECT_LE(q, 2);
    }
    // With the range already held to 0 to 2, three distinct keys mean that each quantity occurred.
    EXPECT_EQ(t.quantities[DBItemBH::rRawMeat_L].size(), 3u) << "0, 1 and 2 large cuts";
    for (auto [q, n] : t.quantities[DBItemBH::rRawMeat_Legendary])
        EXPECT_TRUE(q == 0 || q == 1);
    EXPECT_EQ(t.withIngredient, 0);
}

TEST_F(GenericDropsTest, AHighFireEnemySometimesDropsBeansAndThenNoMeat) {
    // 61 is the lowest level at which an ingredient can drop.
    Tally t = roll(61, DBElementBH::rFire);
    expectRate(t.withIngredient, N, 0.02, "fire beans");
    EXPECT_EQ(t.withIngredientAndMeat, 0) << "the ingredient ends the rolls";
    // Rolls that gave beans never reach the meat, so they are taken out of the trials: about 800
    // of 40000, leaving about 39200.
    expectRate(t.dropped[DBItemBH::rRawMeat_L], N - t.withIngredient, 0.5, "meat after a missed ingredient");
    // Ice and light have their own ingredient; earth has none and goes on to the meat.
    EXPECT_GT(roll(61, DBElementBH::rIce, 4000).dropped[DBItemBH::rColdOnion], 0);
    // Only presence is checked for these two; the rate is measured on fire.
    EXPECT_GT(roll(61, DBElementBH::rLight, 4000).dropped[DBItemBH::rCrystalSalts], 0);
    Tally earth = roll(61, DBElementBH::rEarth, 4000);
    EXPECT_EQ(earth.dropped.count(DBItemBH::rFireBeans) + earth.dropped.count(DBItemBH::rColdOnion) +
                  earth.dropped.count(DBItemBH::rCrystalSalts),
              0u);
    // Level 60 is not above 60: no ingredient.
    EXPECT_EQ(roll(60, DBElementBH::rFire, 4000).withIngredient, 0);
}

TEST_F(GenericDropsTest, ALevelZeroEnemysGoldIsZero) {
    Tally t = roll(0, nullptr, 4000);
    // Without at least one gold entry the loop below would pass without checking anything.
    EXPECT_GT(t.dropped[DBItemBH::rGold], 0);
    for (auto [q, n] : t.quantities[DBItemBH::rGold])
        EXPECT_EQ(q, 0);
}

TEST_F(GenericDropsTest, AMapObjectDropsOneToFiveGoldHalfTheTime) {
    int dropped = 0;
    std::map<int64_t, int> quantities;
    for (int i = 0; i < N; ++i) {
        const auto d = Drops::itemDrops_RollGenericDrops_MapObject();
        // A null item means that this roll dropped nothing.
        if (!d.mItemData) continue;
        EXPECT_EQ(d.mItemData, DBItemBH::rGold);
        ++dropped;
        ++quantities[d.mQuantity];
    }
    expectRate(dropped, N, 0.5, "gold");
    // The map is sorted and its keys are whole numbers, so five keys running from 1 to 5 leave no
    // gap.
    ASSERT_EQ(quantities.size(), 5u);
    EXPECT_EQ(quantities.begin()->first, 1);
    EXPECT_EQ(quantities.rbegin()->first, 5);
}

TEST_F(GenericDropsTest, TheSameSeedGivesTheSameDrops) {
    // Each run reseeds and then writes item index and quantity in drop order, so a change of order
    // shows as well as a change of amount.
    auto run = [] {
        pf::Random::global().seed(77);
        std::string out;
        for (int i = 0; i < 200; ++i)
            for (const auto& d : Drops::itemDrops_RollGenericDrops_Enemy(80, DBElementBH::rFire))
                out += std::to_string(d.mItemData->mIndexInDatabase) + ":" + std::to_string(d.mQuantity) + ",";
        return out;
    };
    EXPECT_EQ(run(), run());
}

TEST(GameSpecificFunctions, TheGameLayerInstallsItselfAndAnswersTheWeaponClassWithALoggedNone) {
    cGameSpecificFunctionsBH hooks;
    // Constructing the object is enough to register it; no separate install call is made.
    EXPECT_EQ(cGameSpecificFunctions::mInstance, &hooks);
    EXPECT_EQ(cGameSpecificFunctions::weaponChangesClass_ResolveEntityDataFromCurrentCombatSkill(nullptr), nullptr);
    EXPECT_EQ(cGameSpecificFunctions::skillDeterminesSpecialWeapon_ResolveSpecialWeaponItemDataFromCurrentCombatSkill(
                  nullptr),
              nullptr);
}

// A rotating shooter coming into view finds its muzzle four levels down its template, through the game layer's
// hook, and keeps a muzzle it already has.
TEST(GameSpecificFunctions, ARotatingShooterComingIntoViewFindsItsMuzzle) {
    pf::App::initHeadlessForTest();
    cGameSpecificFunctionsBH hooks;
    cMapObjectData row;
    row.mBaseType = DBMapObject::BASETYPE_TRAP;
    row.mSubType = DBMapObject::SUBTYPE_TRAP_ROTATINGSHOOT;
    pf::Object* root = pf::Object::create("shooter");
    pf::Object* at = root;
    // Each new object becomes the parent of the next, so at ends on the muzzle, below shooter, a,
    // b and c.
    for (const char* name : {"a", "b", "c", "muzzle"})
        at = pf::Object::create(name, at);
    auto* mo = root->addComponent<cMapObject>();
    mo->mMapObjectData = &row;
    mo->state_SyncFromJustComeIntoScope(true);
    EXPECT_EQ(mo->mTransform_MiscSignificantTransform, at);
    // A direct child of the root, so a repeated search that replaced it with the deeper muzzle
    // would be noticed.
    pf::Object* own = pf::Object::create("own", root);
    mo->mTransform_MiscSignificantTransform = own;
    mo->state_SyncFromJustComeIntoScope(true);
    EXPECT_EQ(mo->mTransform_MiscSignificantTransform, own);
    // The shutdown runs while hooks and row, both on the stack, are still alive; the map object
    // holds a pointer to row.
    pf::App::shutdownForTest();
}
