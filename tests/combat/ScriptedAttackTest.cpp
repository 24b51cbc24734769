// The scripted attack patterns, read from the projectiles they leave in the pools.
#include <gtest/gtest.h>

#include <set>

#include "combat/cSummonEntityDataCollection.h"
#include "entities/DBEntity.h"

#include "combat/cSummonManager.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AbilityPool.h"
#include "ambience/cAudioCollection_MapObject.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileTemplates.h"
#include "combat/cSummonEntityDataCollection.h"
#include "content/DBEntityBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBQuestBH.h"
#include "content/DBTerrainBH.h"
#include "core/cGameTimer.h"
#include "entities/DBEntity.h"
#include "entities/cAIManager.h"
#include "entities/cAIManagerBH.h"
#include "entities/cPlayer.h"
#include "entities/cSpineHelper.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "platform/AnimationState.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Skeleton.h"
#include "rules/cGameChanger.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/cMapFileWriter.h"
#include "world/DBMapObject.h"
#include "world/cChunkManager.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPresenter.h"
#include <algorithm>

namespace {
using P = DBProjectileBH;

// Stands in for the rule hub while a test runs. Constructing it makes it cGameChanger::mInstance
// and destroying it puts the earlier instance back, so hubs must be undone in reverse order of
// their making. The fixture holds it as its first member, which C++ destroys last, after the slots
// and the pool.
struct Recorder : cGameChanger {
    std::vector<std::string> notBuilt;
    // Member initialisers run before the constructor's body, so this still reads the old instance;
    // setting it after the assignment in the body would store the recorder itself and nothing
    // would be restored.
    cGameChanger* previous = mInstance;
    Recorder() { mInstance = this; }
    ~Recorder() override { mInstance = previous; }
    // Keeps the name of each request reported as not built. Tests look for an empty list after a
    // refused cast, which tells a plain refusal from a request that ended in this notification.
    void notify_RequestNotBuilt(const char* op, cEntity*) override { notBuilt.emplace_back(op); }
};

// Shared ground for the tests below: a pool of entities with one hero, and helpers that fire a
// pattern and then read the active projectiles. A test casts, collects the shots with live() or
// allLive(), and checks their count, delay, scale and direction; clearLive() has to come between
// two casts whose shots are counted apart.
class ScriptedAttack : public ::testing::Test {
protected:
    Recorder rules;
    DBEquipSlotBH slots;
    std::unique_ptr<abilitytest::AbilityPool> pool;
    cEntity* hero = nullptr;
    cPlayerData* p = nullptr;

    // Builds the world afresh for each test. The fixed seed makes the random draws repeat from run
    // to run, so a test that counts draws gives the same answer each time as long as the calls
    // before it stay the same.
    void SetUp() override {
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        pf::Physics::reset(false);
        cProjectileTemplates::registerAll();
        pf::Random::global().seed(11);
        slots.loadDatabase();
        pool = std::make_unique<abilitytest::AbilityPool>();
        // Both pointers lead into the pool, so they are good only from here until TearDown resets
        // it.
        hero = &pool->user;
        p = hero->mPlayerData;
        cMapPresenter::mTilesOnShowMidpointX = 12;
        cMapPresenter::mTilesOnShowMidpointY = 7;
    }
    void TearDown() override {
        // The pool's entities go before the objects are destroyed and physics is reset. The tile
        // midpoints are static and would carry over into the next test, so they go back to 0 here.
        pool.reset();
        pf::Object::destroyAllNow();
        pf::Physics::reset(false);
        cMapPresenter::mTilesOnShowMidpointX = cMapPresenter::mTilesOnShowMidpointY = 0;
    }
    // Walks the pool of the row's prefab and keeps the active projectiles made from this very row;
    // the row is compared because the pool is reached through the prefab and not through the row.
    // A null row or one without a prefab gives an empty list. The result is in pool order, which
    // the burst test reads as volley after volley.
    static std::vector<cProjectile*> live(const cProjectileData* row) {
        std::vector<cProjectile*> out;
        if (!row || !row->mUniquePrefabData) return out;
        for (cProjectile* pr : row->mUniquePrefabData->mMapPresenter_Projectile)
            if (pr && pr->mIsActive && pr->mProjectileData == row) out.push_back(pr);
        return out;
    }
    // Switches off the projectiles of every template pool but leaves the objects in place, so the
    // next cast is counted from zero.
    static void clearLive() {
        for (auto& u : DBProjectile::mUniquePrefabData)
            if (u)
                for (cProjectile* pr : u->mMapPresenter_Projectile)
                    if (pr) pr->setActive(false);
    }
    // Makes an item row whose skill decides which burst pattern it fires. Any base type other than
    // equipment, such as the ammunition used below, gets no subtype, so it does not count as a
    // weapon.
    static cItemData* weapon(cSkillData* skill, int baseType = cItemData::BASETYPE_EQUIPMENT) {
        cItemData* row = nullptr;
        DBItem::cr(row, "", baseType, nullptr, 0.5f, 10, nullptr, "w", std::nullopt, nullptr, nullptr, nullptr, 0,
                   false);
        row->mSubType = baseType == cItemData::BASETYPE_EQUIPMENT ? cItemData::SUBTYPE_WEAPON : cItemData::SUBTYPE_NONE;
        row->mSkillData = skill;
        return row;
    }
    // Writes both hands' hit records directly, with no equipping and no equip rules. Leaving out
    // the second item writes null there, so nothing held in an earlier case lingers in the other
    // hand.
    void hold(cItemData* main, cItemData* second = nullptr) {
        p->mCurrentWeaponHitData.mWeapon_Main.mItemDataBasedOn = main;
        p->mCurrentWeaponHitData.mWeapon_Secondary.mItemDataBasedOn = second;
    }
    // Weapon bursts are asked for by number: the tier itself is passed as the attack code, with no
    // ability and a strength of 1. A number without a pattern makes the call return false.
    bool burst(int tier, std::string& error) { return P::scriptedAttack_Process(hero, p, nullptr, tier, error, 1); }
    // The scale handed to the projectile: its resolved scale over the row's own.
    static float scaleOf(const cProjectile* pr) { return pr->mResolvedScale.x / pr->mProjectileData->mBehaviour_Scale; }
};

// One expected pattern, written as it is before the tier's multipliers. The test works out the
// final figures itself, so a row with the same numbers can serve several tiers, as the swords do.
struct Burst {
    const char* label;
    cSkillData** skill;
    int tier;
    // Added to the tier to get the number of volleys: bows at tier 1 have one extra and so fire
    // two.
    int extraVolleys;
    int minPerVolley, maxPerVolley; // before the count multiplier
    float scale, speed, life;       // before the tier's scale
    // Expected wait of a shot, from its volley w, its place j in the volley and the volley's size
    // n. The size matters for daggers, whose shots leave in reverse: with n at 21 the first waits
    // 1.26 in volley 0 and the last 0.06.
    std::function<float(int w, int j, int n)> delay;
    bool ring;
};
} // namespace

// Fires each pattern once and checks every shot against the table. Swords at tier 2, for example,
// make two volleys of 10 shots (8 times 1.3, cut to a whole number) at scale 1.4, and in the
// second volley the even shots wait 0.4 and the odd ones 0.56.
TEST_F(ScriptedAttack, EveryWeaponBurstPatternAndTier) {
    using S = DBSkillBH;
    const std::vector<Burst> bursts = {
        {"swords", &S::rLongSwords, 1, 0, 8, 8, 1, 1, 1,
         [](int w, int j, int) { return 0.4f * w + (j % 2 ? 0.16f : 0); }, true},
        {"swords", &S::rLongSwords, 2, 0, 8, 8, 1, 1, 1,
         [](int w, int j, int) { return 0.4f * w + (j % 2 ? 0.16f : 0); }, true},
        {"swords", &S::rLongSwords, 3, 0, 8, 8, 1, 1, 1,
         [](int w, int j, int) { return 0.4f * w + (j % 2 ? 0.16f : 0); }, true},
        {"any other melee", &S::rMelee, 1, 0, 8, 8, 1, 1, 1,
         [](int w, int j, int) { return 0.4f * w + (j % 2 ? 0.16f : 0); }, true},
        {"two-handed swords", &S::rGreatSwords, 2, 0, 4, 4, 2, 1, 1, [](int w, int, int) { return 0.3f * w; }, true},
        {"axes", &S::rAxes, 3, 0, 7, 9, 1, 1, 1, [](int w, int, int) { return 0.2f * w; }, false},
        {"two-handed axes", &S::rGreatAxes, 1, 0, 3, 5, 2, 1, 1, [](int w, int, int) { return 0.3f * w; }, false},
        {"polearms", &S::rPolearms, 2, 0, 6, 9, 1.5f, 1, 1, [](int w, int j, int) { return 0.25f * w + 0.08f * j; },
         true},
        {"blunts", &S::rBlunts, 2, 0, 7, 9, 1, 1.8f, 1.2f, [](int w, int, int) { return 0.276f * w; }, false},
        {"two-handed blunts", &S::rGreatBlunts, 3, 0, 3, 4, 2.4f, 1.8f, 1.4f,
         [](int w, int j, int) { return 0.32f * w + 0.2f * j; }, false},
        {"daggers", &S::rDaggers, 3, 0, 12, 19, 0.7f, 1.7f, 1,
         [](int w, int j, int n) { return 0.2f * w + 0.06f * (n - j); }, true},
        {"bows", &S::rBows, 1, 1, 10, 15, 0.8f, 2, 1, [](int w, int j, int) { return 0.2f * w + 0.02f * j; }, true},
        {"crossbows", &S::rCrossbows, 2, 1, 10, 15, 0.8f, 2, 1.7f, [](int w, int, int) { return 0.1f * w; }, false},
    };
    // One ammunition row serves bows and crossbows alike; what differs between them is the slot it
    // is put in.
    cItemData* arrows = weapon(nullptr, cItemData::BASETYPE_AMMO);
    for (const Burst& b : bursts) {
        SCOPED_TRACE(std::string(b.label) + " tier " + std::to_string(b.tier));
        clearLive();
        hold(weapon(*b.skill));
        // A burst from a bow or crossbow is refused without ammunition, so the quiver goes
        // straight into the slot that weapon reads: the arrow slot for bows, the bolt slot for
        // crossbows.
        if (*b.skill == S::rBows || *b.skill == S::rCrossbows) {
            cItem* quiver = hero->mInventory->addItem(arrows, 5, true, false);
            cEquipSlotData* slot =
                *b.skill == S::rBows ? DBEquipSlotBH::EQUIP_SLOT_AMMO_ARROW : DBEquipSlotBH::EQUIP_SLOT_AMMO_BOLT;
            p->mEquipSlot[static_cast<size_t>(slot->mIndexInDatabase)].mItem = quiver;
        }
        std::string error;
        ASSERT_TRUE(burst(b.tier, error)) << error;
        const bool arrow = *b.skill == S::rBows || *b.skill == S::rCrossbows;
        // Tiers count from 1 and the containers from 0, hence the tier less one. Arrow bursts have
        // a container of their own.
        const cProjectileData* row =
            (arrow ? P::mScriptedAttack_WeaponBurst_Arrow : P::mScriptedAttack_WeaponBurst).resolve(b.tier - 1);
        const std::vector<cProjectile*> shots = live(row);
        // a multiplies the number of shots and s their size. Both depend on the tier alone, not on
        // the weapon.
        const float a = b.tier == 1 ? 1 : b.tier == 2 ? 1.3f : 1.8f;
        const float s = b.tier == 1 ? 1 : b.tier == 2 ? 1.4f : 2.1f;
        const int volleys = b.tier + b.extraVolleys;
        // The index w * n + j below holds only if all volleys are the same size, so a remainder
        // stops the test. No shots at all would pass this check, but then n is 0 and falls under
        // the lower bound.
        ASSERT_EQ(shots.size() % static_cast<size_t>(volleys), 0u);
        const int n = static_cast<int>(shots.size()) / volleys;
        // The bounds are cut to whole numbers after multiplying: polearms at tier 2 may have from
        // 7 (7.8 cut) to 11 (11.7 cut) shots. Where both ends are equal in the table the count is
        // exact.
        EXPECT_GE(n, static_cast<int>(a * b.minPerVolley));
        EXPECT_LE(n, static_cast<int>(a * b.maxPerVolley));
        for (int w = 0; w < volleys; ++w)
            for (int j = 0; j < n; ++j) {
                const cProjectile* pr = shots[static_cast<size_t>(w * n + j)];
                EXPECT_NEAR(scaleOf(pr), b.scale * s, 1e-4f);
                EXPECT_NEAR(pr->mSpeedMult, row->mBehaviour_Velocity_0IfStatic * b.speed, 1e-4f);
                EXPECT_NEAR(pr->mLifespan, row->mBehaviour_Lifespan * b.life, 1e-4f);
                EXPECT_NEAR(pr->mDelayTillStartMS, b.delay(w, j, n), 1e-4f);
            }
        if (b.ring) {
            // A ring starts pointing down and closes evenly.
            EXPECT_NEAR(shots.front()->mDirection.x, 0, 1e-4f);
            EXPECT_NEAR(shots.front()->mDirection.y, -1, 1e-4f);
            // The last shot stops one step short of the first, so no two overlap. With 8 shots the
            // step is 45 degrees and the last one points at -90 + 315 = 225 degrees.
            const float last = -1.5707963f + (n - 1) * 6.2831853f / n;
            EXPECT_NEAR(shots[static_cast<size_t>(n - 1)]->mDirection.x, std::cos(last), 1e-3f);
            EXPECT_NEAR(shots[static_cast<size_t>(n - 1)]->mDirection.y, std::sin(last), 1e-3f);
        }
        if (*b.skill == S::rAxes) {
            // From the top edge, falling, all with one tilt.
            for (const cProjectile* pr : shots) {
                // The y part is exactly -1 whatever the tilt, so these directions are not brought
                // to unit length. The tilt itself is compared with the first shot's and not with a
                // number.
                EXPECT_FLOAT_EQ(pr->mDirection.y, -1);
                EXPECT_FLOAT_EQ(pr->mDirection.x, shots.front()->mDirection.x);
            }
        }
        if (arrow) {
            // The shot is credited to the ammunition row, not to the bow or crossbow that fired
            // it.
            EXPECT_EQ(shots.front()->mSourceItemData, arrows);
        }
    }
}

// Bows and crossbows each name their own ammunition in the refusal, and nothing may be in the air
// after it. The second half gives two arrows and checks the price of a burst.
TEST_F(ScriptedAttack, ABowBurstWithoutArrowsFiresNothingAndSaysSo) {
    hold(weapon(DBSkillBH::rBows));
    std::string error;
    EXPECT_FALSE(burst(1, error));
    EXPECT_EQ(error, cLanguage::PROJECTILE_NO_AMMO_ARROWS);
    EXPECT_TRUE(live(P::mScriptedAttack_WeaponBurst_Arrow.resolve(0)).empty());
    hold(weapon(DBSkillBH::rCrossbows));
    EXPECT_FALSE(burst(1, error));
    EXPECT_EQ(error, cLanguage::PROJECTILE_NO_AMMO_BOLTS);
    // One arrow goes per burst.
    cItem* quiver = hero->mInventory->addItem(weapon(nullptr, cItemData::BASETYPE_AMMO), 2, true, false);
    p->mEquipSlot[static_cast<size_t>(DBEquipSlotBH::EQUIP_SLOT_AMMO_ARROW->mIndexInDatabase)].mItem = quiver;
    hold(weapon(DBSkillBH::rBows));
    ASSERT_TRUE(burst(1, error));
    // A tier 1 bow burst is two volleys of at least ten shots each, yet it takes a single arrow
    // from the quiver: 2 becomes 1.
    EXPECT_EQ(quiver->mQuantity, 1);
}

// Covers the three outcomes of choosing between the hands: one usable weapon, two usable weapons,
// and none.
TEST_F(ScriptedAttack, TheWeaponChoiceSkipsAStaffAndDrawsBetweenTwoSwords) {
    cItemData* staff = weapon(DBSkillBH::rMagicalStaves);
    cItemData* sword = weapon(DBSkillBH::rLongSwords);
    cItemData* other = weapon(DBSkillBH::rLongSwords);
    cItemData* item = nullptr;
    cCombat_WeaponHitData_Sub* hit = nullptr;
    std::string error;
    hold(staff, sword);
    ASSERT_TRUE(P::scriptedAttack_Helper_ResolveWeaponItemData(p, item, hit, true, true, false, error));
    EXPECT_EQ(item, sword);
    // The hit record has to come from the same hand as the item. Here the staff in the main hand
    // is passed over, so both the sword and the record are the second hand's.
    EXPECT_EQ(hit, &p->mCurrentWeaponHitData.mWeapon_Secondary);
    hold(sword, other);
    bool sawMain = false, sawSecond = false;
    // The choice is drawn anew on each call, so it takes many calls to see both swords. Were the
    // draw even, forty calls would miss one of them about twice in 2 to the power of 40.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(P::scriptedAttack_Helper_ResolveWeaponItemData(p, item, hit, true, true, false, error));
        sawMain |= item == sword;
        sawSecond |= item == other;
    }
    EXPECT_TRUE(sawMain && sawSecond);
    hold(staff, nullptr);
    EXPECT_FALSE(P::scriptedAttack_Helper_ResolveWeaponItemData(p, item, hit, true, true, false, error));
    // The expected text is built from the same three flags the call was given, so the two must be
    // changed together.
    EXPECT_EQ(error, cLanguage::PROJECTILE_RESOLVEITEM_CANNOT(true, true, false));
    // Nothing to resolve for an unknown number.
    error.clear();
    // An unknown number fails without a message. A caller that shows the error text has nothing to
    // show and must go by the returned false.
    EXPECT_FALSE(burst(99, error));
    EXPECT_TRUE(error.empty());
}

// Walks through two refusals in the order the code checks them: first the quest, then the map.
// Both return false with their own message, and completing the quest merely moves the refusal on
// to the map.
TEST_F(ScriptedAttack, CallingTheMountNeverCharges) {
    std::string error;
    cQuestData quest;
    // The static pointer now leads to a local quest, so it must be cleared before the test ends or
    // later code would read a dead object.
    DBQuestBH::r_CamelMount = &quest;
    EXPECT_FALSE(P::scriptedAttack_Process(hero, p, DBAbilityBH::mCallMount, P::SCRIPTEDATTACK_CALL_MOUNT, error, 1));
    EXPECT_EQ(error, cLanguage::MOUNT_CALL_FAILED_NOTUNLOCKEDYET);
    quest.mState = DBQuest::STATE_COMPLETE;
    EXPECT_FALSE(P::scriptedAttack_Process(hero, p, DBAbilityBH::mCallMount, P::SCRIPTEDATTACK_CALL_MOUNT, error, 1));
    EXPECT_EQ(error, cLanguage::MOUNT_CALL_FAILED_NOTONCORRECTMAP);
    DBQuestBH::r_CamelMount = nullptr;
}

TEST_F(ScriptedAttack, BanishRingsByTier) {
    struct Case {
        cAbilityData* ability;
        int perVolley, volleys;
    };
    // Each tier adds one shot to a ring and one more ring: 4, then 2 times 5, then 3 times 6.
    for (const Case& c : {Case{DBAbilityBH::mProjectile_Light1, 4, 1}, Case{DBAbilityBH::mProjectile_Light2, 5, 2},
                          Case{DBAbilityBH::mProjectile_Light3, 6, 3}}) {
        SCOPED_TRACE(c.perVolley);
        clearLive();
        std::string error;
        ASSERT_TRUE(P::scriptedAttack_Process(hero, p, c.ability, P::SCRIPTEDATTACK_ABILITY_BANISH, error, 1.5f));
        // The ability's own mTier is the index here, with nothing taken off, unlike the weapon
        // bursts, whose tier counts from 1.
        const std::vector<cProjectile*> shots = live(P::mAbility_LightBanish.resolve(c.ability->mTier));
        ASSERT_EQ(shots.size(), static_cast<size_t>(c.perVolley * c.volleys));
        for (size_t i = 0; i < shots.size(); ++i) {
            // Whole-number division turns a shot's index into its volley. With 5 in a volley,
            // shots 0 to 4 wait 0 and shots 5 to 9 wait 0.3.
            EXPECT_FLOAT_EQ(shots[i]->mDelayTillStartMS,
                            0.3f * static_cast<float>(i / static_cast<size_t>(c.perVolley)));
            EXPECT_FLOAT_EQ(shots[i]->mCombat_StrengthMult, 1.5f);
        }
    }
}

// Takes one caster through the spread, the friendly heal and the summon. For each, a school is cut
// down to a single row and that row's conclusion is set by hand, so the cast can end in just one
// pattern.
TEST_F(ScriptedAttack, TheNpcSpellConclusions) {
    cEntity& caster = pool->enemy;
    cEntityData body;
    body.mFaction = &pool->monsters;
    caster.mEntityData = &body;
    caster.mAI_CombatTarget = hero;
    // Replaces the whole school with one container holding one row, which takes the random draw
    // out of the cast, and hands the row back so that its fields can be set.
    auto school = [](P::SpellSchool& s, cProjectileData* row) {
        s = {cProjectileData_Container({row})};
        return row;
    };
    // A spread of 3 at delay 0.1, fanned 0.58 radians around the aim.
    cProjectileData* spreadRow = school(P::de_NPCSpells_Fire, P::mAbility_LightBanish.resolve(0));
    spreadRow->mNPCSpell_ScriptedAttack_Conclusion = P::SCRIPTEDATTACK_NPC_CONCLUSION___SPREADSHOT;
    spreadRow->mNPCSpell_NumberOfProjectiles = 3;
    spreadRow->mNPCSpell_DelayPerProjectileIteration = 0.1f;
    ASSERT_TRUE(P::scriptedAttack_Process_NPC(&caster, &body, P::SPELLS_FIRE, {1, 0}));
    std::vector<cProjectile*> shots = live(spreadRow);
    ASSERT_EQ(shots.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        // The step is the fan's width over the number of shots, not over the gaps between them, so
        // the fan stops short of its far edge: -0.29, -0.097 and 0.097 for three shots.
        EXPECT_NEAR(shots[k]->mAngle_Radians, -0.29f + static_cast<float>(k) * 0.58f / 3, 1e-4f);
        EXPECT_FLOAT_EQ(shots[k]->mDelayTillStartMS, 0.1f * static_cast<float>(k));
    }
    // A healer at full health with three wounded allies in range sends each one homing shot.
    clearLive();
    cProjectileData* healRow = school(P::de_NPCSpells_Healing, P::mAbility_CreatureHealthBoost.resolve(0));
    healRow->mNPCSpell_ScriptedAttack_Conclusion = P::SCRIPTEDATTACK_NPC_CONCLUSION___HEAL_FRIENDLY;
    healRow->mNPCSpell_NumberOfProjectiles = 3;
    // Sized before any address is taken. Growing the vector later could move the allies and leave
    // the slot list pointing at nothing.
    std::vector<cEntity> allies(3);
    std::vector<cEntity*> slots = {&caster};
    for (size_t i = 0; i < allies.size(); ++i) {
        abilitytest::AbilityPool::place(allies[i], &body, 21 + 0.5f * static_cast<float>(i), 21, 40);
        slots.push_back(&allies[i]);
    }
    abilitytest::AbilityPool::setSlots(slots);
    caster.mMapPosition->set(21, 20, 0);
    caster.mStatHP_ = caster.mStatTHP;
    // The healer casts its healing school only when the chance to fight instead fails.
    bool healed = false;
    // One cast may turn into an attack, so it is tried up to thirty times. A true result is not
    // enough to stop, because an attack also returns true; only a projectile of the healing row
    // counts.
    for (int attempt = 0; attempt < 30 && !healed; ++attempt) {
        clearLive();
        // This share lies between two limits that the healer tests further down pin: at 0.93 and
        // above the healer always attacks, and below 0.86 it mends itself and takes up one of the
        // three places. At 0.9 all three shots are left for the allies.
        caster.mStatHP_ = 0.9f * caster.mStatTHP;
        if (P::scriptedAttack_Process_NPC(&caster, &body, P::SPELLS_HEALING, {1, 0})) healed = !live(healRow).empty();
    }
    ASSERT_TRUE(healed);
    shots = live(healRow);
    ASSERT_EQ(shots.size(), 3u);
    std::vector<cEntity*> homed;
    for (cProjectile* pr : shots)
        homed.push_back(pr->mHomingOnly_TargetEntity);
    // Which shot goes to which ally is not part of the rule, so both lists are sorted and compared
    // as sets.
    std::sort(homed.begin(), homed.end());
    std::vector<cEntity*> want = {&allies[0], &allies[1], &allies[2]};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(homed, want);
    // A summoned creature cannot summon; another caster asks the summon family.
    cProjectileData* summonRow = school(P::de_NPCSpells_Summoner, P::mAbility_FireCircle.resolve(0));
    summonRow->mNPCSpell_ScriptedAttack_Conclusion = P::SCRIPTEDATTACK_NPC_CONCLUSION___SUMMON;
    cEntityPlaceholder summoned;
    summoned.mSummon_IsASummon = true;
    caster.mLinkedPlaceholder = &summoned;
    // The caster's placeholder marks it as a summon itself, and that alone refuses the cast.
    // Taking the placeholder away afterwards lets the same caster go on to the summon lists.
    EXPECT_FALSE(P::scriptedAttack_Process_NPC(&caster, &body, P::SPELLS_SUMMONER, {1, 0}));
    EXPECT_TRUE(rules.notBuilt.empty());
    caster.mLinkedPlaceholder = nullptr;
    // The kind comes from the pick list of the caster's level + 5 (a tenth of a hundred levels a list), never the
    // caster's own; with that list empty nothing is summoned.
    auto& lists = DBEntity::mSummonEntityDataCollection;
    // The lists are static and shared by all tests, so a copy is kept and put back at the end.
    const auto listsBefore = lists;
    lists.assign(10, cSummonEntityDataCollection(4));
    EXPECT_FALSE(P::scriptedAttack_Process_NPC(&caster, &body, P::SPELLS_SUMMONER, {1, 0}));
    EXPECT_EQ(cSummonManager::mTotal_Current, 0);
    cEntityData weak, strong;
    weak.mFaction = strong.mFaction = &pool->monsters;
    // Level 12 plus 5 is 17, and 17 * 10 / 100 in whole numbers is 1. The body in list 2 is there
    // to be left alone: picking it would mean the wrong list was read.
    body.mLevel = 12;
    lists[1].add(&weak);
    lists[2].add(&strong);
    const int summonsBefore = cSummonManager::mTotal_Current;
    P::scriptedAttack_Process_NPC(&caster, &body, P::SPELLS_SUMMONER, {1, 0});
    ASSERT_EQ(cSummonManager::mTotal_Current, summonsBefore + 1);
    const cEntityPlaceholder* summon = nullptr;
    for (const cEntityPlaceholder* s : cSummonManager::mStaticArray)
        if (s) summon = s;
    ASSERT_NE(summon, nullptr);
    EXPECT_EQ(summon->mEntityData, &weak) << "level 12 + 5 reads list 1";
    // The summon points at a local body, so it is cleared away before that body goes out of scope.
    cSummonManager::resetAllForTest();
    lists = listsBefore;
    body.mLevel = 0;
    // A school outside the table.
    EXPECT_FALSE(P::scriptedAttack_Process_NPC(&caster, &body, 99, {1, 0}));
}

TEST_F(ScriptedAttack, TrapObjectsRingOrSummonWhenThePlayersSideWakesThem) {
    cMapObjectData data;
    data.mCombat_ProjectileData = P::mAbility_LightBanish.resolve(0);
    // Set on the row itself, so that the shots of the ring can be told apart by their delay below.
    data.mCombat_ProjectileData->mNPCSpell_DelayPerProjectileIteration = 0.05f;
    cMapObject trap;
    cMapPosition at(22, 22, 0);
    trap.mMapPosition = &at;
    struct Case {
        int number;
        size_t shots;
    };
    // Number 3 is the ring of five. Number 0, and a number without a pattern such as 9, still fire
    // one shot, unlike an unknown weapon burst, which fires none.
    for (const Case& c : {Case{3, 5}, Case{0, 1}, Case{9, 1}}) {
        SCOPED_TRACE(c.number);
        clearLive();
        ASSERT_TRUE(P::scriptedAttack_Process_MapObject(&trap, &data, c.number, nullptr));
        const std::vector<cProjectile*> shots = live(data.mCombat_ProjectileData);
        ASSERT_EQ(shots.size(), c.shots);
        EXPECT_NEAR(shots.front()->mDirection.y, -1, 1e-4f);
        // The last shot waits one delay for each shot before it: 0.05 times 4 is 0.2 for the ring,
        // and 0 when there is a single shot.
        EXPECT_FLOAT_EQ(shots.back()->mDelayTillStartMS, 0.05f * static_cast<float>(c.shots - 1));
    }
    EXPECT_FALSE(P::scriptedAttack_Process_MapObject(&trap, nullptr, 3, nullptr));
    cEntityData spider;
    spider.mFaction = &pool->monsters;
    DBEntityBH::de_Spider_L = &spider;
    cPlayer* seat = cPlayer::staticContainer_CreateNewPlayer();
    // Gives the hero a player at the controls, so that there is a player's side for the trap to
    // compare the waker with.
    seat->setCurrentlyControllingEntity(hero, false);
    // A hostile creature is refused, and quietly: no summon request is reported as not built.
    EXPECT_FALSE(P::scriptedAttack_Process_MapObject(&trap, &data, 1, &pool->enemy));
    EXPECT_TRUE(rules.notBuilt.empty());
    // Whoever wakes it, the hero himself included, gets a spider of the spiders' own side.
    const std::pair<const char*, cEntity*> wakers[] = {
        {"the hero", hero}, {"a friend", &pool->plainFriend}, {"nobody", nullptr}};
    for (auto [who, waker] : wakers) {
        SCOPED_TRACE(who);
        cSummonManager::resetAllForTest();
        ASSERT_TRUE(P::scriptedAttack_Process_MapObject(&trap, &data, 1, waker));
        ASSERT_EQ(cSummonManager::mTotal_Current, 1);
        const cEntityPlaceholder* summon = nullptr;
        for (const cEntityPlaceholder* s : cSummonManager::mStaticArray)
            if (s) summon = s;
        ASSERT_NE(summon, nullptr);
        EXPECT_EQ(summon->mEntityData, &spider);
        // The side comes from the spider's own body and not from whoever woke the trap, so a trap
        // set off by the hero still raises an enemy.
        EXPECT_EQ(summon->mCurrentFaction, &pool->monsters);
    }
    cSummonManager::resetAllForTest();
    // The spider is a local, so the summons made from it are cleared first and then the static
    // pointer to it.
    DBEntityBH::de_Spider_L = nullptr;
    cPlayer::staticContainer_Clear();
}

// With the real body table: the trap objects' summon numbers 1, 2 and 4 raise bodies 33, 34 and 171, and the trap
// item of the small summon number one of its five bodies.
TEST_F(ScriptedAttack, TrapSummonNumbersRaiseTheBodyTablesRows) {
    // Loads the real bodies, because this test compares row numbers and a body made by hand would
    // have none of the table's.
    DBEntityBH bodies;
    bodies.loadDatabase();
    cMapObjectData data;
    cMapObject trap;
    cMapPosition at(22, 22, 0);
    trap.mMapPosition = &at;
    cPlayer* seat = cPlayer::staticContainer_CreateNewPlayer();
    seat->setCurrentlyControllingEntity(hero, false);
    auto lastSummon = [] {
        const cEntityPlaceholder* summon = nullptr;
        for (const cEntityPlaceholder* s : cSummonManager::mStaticArray)
            if (s) summon = s;
        return summon;
    };
    const std::pair<int, int> objects[] = {{1, 33}, {2, 34}, {4, 171}};
    for (auto [number, id] : objects) {
        SCOPED_TRACE(number);
        cSummonManager::resetAllForTest();
        P::scriptedAttack_Process_MapObject(&trap, &data, number, &pool->plainFriend);
        const cEntityPlaceholder* summon = lastSummon();
        ASSERT_NE(summon, nullptr);
        ASSERT_NE(summon->mEntityData, nullptr);
        EXPECT_EQ(summon->mEntityData->mIndexInContainer, id);
    }
    const std::set<int> small = {63, 59, 44, 95, 53};
    // The small summon draws one of its five bodies each time. Each of the twelve rolls must land
    // in the set, but the test does not ask that all five turn up.
    for (int roll = 0; roll < 12; ++roll) {
        cSummonManager::resetAllForTest();
        P::scriptedAttack_Process_ItemAsTrap(nullptr, at, 19, nullptr, hero);
        const cEntityPlaceholder* summon = lastSummon();
        ASSERT_NE(summon, nullptr);
        EXPECT_TRUE(small.count(summon->mEntityData->mIndexInContainer)) << summon->mEntityData->mIndexInContainer;
    }
    cSummonManager::resetAllForTest();
    cPlayer::staticContainer_Clear();
}

// The rule hub's contact trap reaches the patterns above: it fires once through its scripted attack, is spent
// only when the shot was made, and waits while the game is paused.
TEST_F(ScriptedAttack, ContactTrapShootsThroughItsScriptedAttackOnce) {
    // Goes through the trap rule instead of calling the pattern directly, so it also covers the
    // trap's state. That state lives in the linked placeholder, which is why the trap needs one,
    // and a new placeholder starts alive.
    cMapObjectData data;
    data.mSubType = DBMapObject::SUBTYPE_TRAP_CASTPROJECTILEONCOLLIDEWITHENTITY;
    data.mCombat_ScriptedAttack = 3;
    data.mCombat_ProjectileData = P::mAbility_LightBanish.resolve(0);
    cMapObject trap;
    cMapObjectPlaceholder placed;
    cMapPosition at(22, 22, 0);
    trap.mMapPosition = &at;
    trap.mMapObjectData = &data;
    trap.mLinkedPlaceholder = &placed;
    cEntity& walker = pool->enemy;

    clearLive();
    // The pause flag is static. It is lifted right after the call and before the checks, so a
    // failed check cannot leave the game paused.
    cGameTimer::mIsPausedOverall = true;
    cGameChanger::trap_ProcessTrap_MapObject(&walker, &trap);
    cGameTimer::mIsPausedOverall = false;
    EXPECT_TRUE(live(data.mCombat_ProjectileData).empty());
    EXPECT_EQ(trap.getState(), cMapObjectPlaceholder::STATE_ALIVE);

    cGameChanger::trap_ProcessTrap_MapObject(&walker, &trap);
    EXPECT_EQ(live(data.mCombat_ProjectileData).size(), 5u);
    EXPECT_EQ(trap.getState(), cMapObjectPlaceholder::STATE_INACTIVE);
    clearLive();
    // A second touch of a spent trap fires nothing, although the same creature set it off a moment
    // ago.
    cGameChanger::trap_ProcessTrap_MapObject(&walker, &trap);
    EXPECT_TRUE(live(data.mCombat_ProjectileData).empty());

    // A spider trap stepped on by a hostile creature refuses, so it stays armed for the next comer.
    cEntityData spider;
    DBEntityBH::de_Spider_L = &spider;
    cPlayer* seat = cPlayer::staticContainer_CreateNewPlayer();
    seat->setCurrentlyControllingEntity(hero, false);
    data.mCombat_ScriptedAttack = 1;
    // Arms the same trap again by hand; the shot above left it inactive, and an inactive trap
    // ignores every touch.
    placed.mCurrentState = cMapObjectPlaceholder::STATE_ALIVE;
    const int summonsBefore = cSummonManager::mTotal_Current;
    // The walker is an enemy, so the pattern returns false, and the rule spends the trap only on
    // success. The friend's touch afterwards gets the spider and does spend it.
    cGameChanger::trap_ProcessTrap_MapObject(&walker, &trap);
    EXPECT_EQ(cSummonManager::mTotal_Current, summonsBefore);
    EXPECT_EQ(trap.getState(), cMapObjectPlaceholder::STATE_ALIVE);
    cGameChanger::trap_ProcessTrap_MapObject(&pool->plainFriend, &trap);
    EXPECT_EQ(cSummonManager::mTotal_Current, summonsBefore + 1);
    EXPECT_EQ(trap.getState(), cMapObjectPlaceholder::STATE_INACTIVE);
    cSummonManager::resetAllForTest();
    DBEntityBH::de_Spider_L = nullptr;
    cPlayer::staticContainer_Clear();
}

TEST_F(ScriptedAttack, TrapItemsHurtRingBurstOrSummon) {
    const cMapPosition at(22, 22, 0);
    cEntity& victim = pool->enemy;
    victim.mStatTHP = victim.mStatHP_ = 1000;
    ASSERT_TRUE(P::scriptedAttack_Process_ItemAsTrap(nullptr, at, 2, &victim, hero));
    // Number 2 takes a flat 350 plus a tenth of 1000, which is 450 and leaves 550. The victim's
    // highest and current health are both 1000 here, so the test does not tell which of the two
    // the tenth is taken from.
    EXPECT_FLOAT_EQ(victim.mStatHP_, 1000 - (350 + 0.1f * 1000));
    // Without a victim there is nobody to hurt, so this number is refused, while the rings below
    // fire with none.
    EXPECT_FALSE(P::scriptedAttack_Process_ItemAsTrap(nullptr, at, 1, nullptr, hero));
    struct Ring {
        int number;
        size_t shots;
        float scale, strength;
    };
    // The three ring items grow in count, size and strength together. All of them use the default
    // row for map objects.
    for (const Ring& r : {Ring{4, 3, 0.9f, 1}, Ring{5, 4, 1.05f, 2}, Ring{6, 8, 1.3f, 5}}) {
        SCOPED_TRACE(r.number);
        clearLive();
        ASSERT_TRUE(P::scriptedAttack_Process_ItemAsTrap(nullptr, at, r.number, nullptr, hero));
        const std::vector<cProjectile*> shots = live(DBProjectile::mDefaultProjectileData_MapObject);
        ASSERT_EQ(shots.size(), r.shots);
        EXPECT_NEAR(scaleOf(shots.front()), r.scale, 1e-4f);
        EXPECT_FLOAT_EQ(shots.front()->mCombat_StrengthMult, r.strength);
    }
    clearLive();
    ASSERT_TRUE(P::scriptedAttack_Process_ItemAsTrap(nullptr, at, 8, nullptr, hero));
    const std::vector<cProjectile*> burst = live(P::mAbility_FireCircle.resolve(1));
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_NEAR(scaleOf(burst.front()), 0.75f, 1e-4f);
    EXPECT_FALSE(P::scriptedAttack_Process_ItemAsTrap(nullptr, at, 30, nullptr, hero));
}

// Earthquakes need a real map: stones never land on walls.
class Earthquake : public ScriptedAttack {
protected:
    // The base fixture comes first, since the world tables and the map and chunk managers are set
    // up on top of it.
    void SetUp() override {
        ScriptedAttack::SetUp();
        respack::loadWorldTablesForTools();
        cMapManager::init();
        cChunkManager::init();
    }
    // Writes a map with one floor kind in memory and loads it from those bytes, so a test can ask
    // for open dirt or solid wall without a map on disk. The old map's data is reset first.
    // Returns whether the load succeeded, which callers assert before they place anybody.
    static bool load(uint8_t floor) {
        cMapFileWriter w(60, floor);
        const std::vector<uint8_t> bytes = w.toBytes();
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        const bool loaded =
            cMapManager::loadMap_FromBytes(0, bytes.data(), bytes.size()) == cMapManager::LoadResult::Loaded;
        // Everything in sight and in the camera's tiles: only walls refuse a stone.
        cMapManager::mLOSEnabledFinal = false;
        cMapPresenter::mSync_LastSyncedCameraTile_MinX = cMapPresenter::mSync_LastSyncedCameraTile_MinY = -100;
        cMapPresenter::mSync_LastSyncedCameraTile_MaxX = cMapPresenter::mSync_LastSyncedCameraTile_MaxY = 100;
        return loaded;
    }
};

TEST_F(Earthquake, TierZeroMakesOneOrTwoAttemptsAndNoneOnWalls) {
    ASSERT_TRUE(load(static_cast<uint8_t>(DBTerrainBH::rDirt->mIndexInContainer)));
    hero->mMapPosition->set(20, 20, 0);
    const cProjectileData* stone = P::mAbility_EarthQuake.resolve(0);
    bool sawOne = false, sawTwo = false;
    // The number of stones is drawn for each cast. Each of the forty casts must give one or two,
    // and both counts must turn up in the run.
    for (int i = 0; i < 40; ++i) {
        clearLive();
        std::string error;
        ASSERT_TRUE(P::scriptedAttack_Process(hero, p, DBAbilityBH::mAOE_Earth1, P::SCRIPTEDATTACK_ABILITY_EARTHQUAKE,
                                              error, 1));
        const size_t n = live(stone).size();
        EXPECT_TRUE(n == 1 || n == 2) << n;
        sawOne |= n == 1;
        sawTwo |= n == 2;
    }
    EXPECT_TRUE(sawOne && sawTwo);
    // Each stone is the stone skeleton showing one of its three stones in its stone slot.
    for (const cProjectile* pr : live(stone)) {
        ASSERT_NE(pr->mAnimation_SpineHelper, nullptr);
        const pf::Skeleton* sk = pr->mAnimation_SpineHelper->mSkeleton;
        ASSERT_NE(sk, nullptr);
        // The picture is looked up by slot name, so a skeleton without that slot gives a negative
        // index and stops the test before it is used to read the slot list.
        const int slot = sk->findSlotIndex(P::mAbility_EarthQuake_SpineSkinEfficientSlot_Stone.mSlotName);
        ASSERT_GE(slot, 0);
        const pf::RegionAttachment* shown = sk->slots()[static_cast<size_t>(slot)].attachment;
        ASSERT_NE(shown, nullptr);
        const auto& names = P::mAbility_EarthQuake_SpineSkinEfficientSlot_Stone_Names;
        EXPECT_NE(std::find(names.begin(), names.end(), shown->name), names.end()) << shown->name;
        // Checks all the listed names and not just the one shown, so a name that the skeleton
        // lacks is caught even when the draw did not pick it.
        for (const std::string& n : names)
            EXPECT_NE(sk->getAttachment(slot, n), nullptr) << n;
    }
    ASSERT_TRUE(load(static_cast<uint8_t>(DBTerrainBH::rWallBrick1->mIndexInContainer)));
    hero->mMapPosition->set(20, 20, 0);
    clearLive();
    std::string error;
    // A player's earthquake on solid wall still counts as cast and returns true, with no stone
    // landed. The creatures' version further down returns false in the same place.
    EXPECT_TRUE(
        P::scriptedAttack_Process(hero, p, DBAbilityBH::mAOE_Earth3, P::SCRIPTEDATTACK_ABILITY_EARTHQUAKE, error, 1));
    EXPECT_TRUE(live(P::mAbility_EarthQuake.resolve(2)).empty());
}

// ---- Casting a non-player spell, read from the projectiles each cast leaves in the pools ----
namespace {
int id(const cProjectileData* r) {
    // Null becomes -1, so comparing with a row number fails with a readable value and does not
    // read through a null pointer.
    return r ? r->mIndexInContainer : -1;
}
// Every live projectile of every template pool, in pool order.
std::vector<cProjectile*> allLive() {
    std::vector<cProjectile*> out;
    for (auto& u : DBProjectile::mUniquePrefabData)
        if (u)
            for (cProjectile* pr : u->mMapPresenter_Projectile)
                if (pr && pr->mIsActive) out.push_back(pr);
    return out;
}
// Each tier of the array holds one row of its own.
void oneRowPerTier(P::SpellSchool& s, cProjectileData* t0, cProjectileData* t1, cProjectileData* t2) {
    // Fixes what each tier can give: passing one row three times takes the tier draw out of a
    // test, and passing three different rows makes the drawn tier visible.
    s = {cProjectileData_Container({t0}), cProjectileData_Container({t1}), cProjectileData_Container({t2})};
}
} // namespace

class NpcCast : public ScriptedAttack {
protected:
    // A member and not a local, so it is still there when TearDown takes down the pool whose enemy
    // points at it.
    cEntityData body;
    cEntity* caster = nullptr;
    void SetUp() override {
        ScriptedAttack::SetUp();
        caster = &pool->enemy;
        body.mFaction = &pool->monsters;
        caster->mEntityData = &body;
        caster->mAI_CombatTarget = hero;
    }
    // Clears the air before it casts, so allLive() afterwards holds this cast alone. Without a
    // named caster the pool's enemy casts, and the body is taken from whoever does.
    bool cast(int code, cEntity* who = nullptr) {
        clearLive();
        cEntity* c = who ? who : caster;
        return P::scriptedAttack_Process_NPC(c, c->mEntityData, code, {1, 0});
    }
    // The one row a single-projectile cast spawned, or none.
    static const cProjectileData* castRow() {
        // Gives null for no shot and also for several, so a test that compares the row notices a
        // cast that fired more than one.
        const std::vector<cProjectile*> shots = allLive();
        return shots.size() == 1 ? shots.front()->mProjectileData : nullptr;
    }
};

TEST_F(NpcCast, TheTierCountBoundsTheTiersDrawn) {
    // The three rows are read before the array is overwritten with them. Each has to be a single
    // shot, or castRow() would give null and the sets below would not match.
    cProjectileData* t0 = P::de_NPCSpells_Fire[0].resolve(0);
    cProjectileData* t1 = P::de_NPCSpells_Fire[1].resolve(0);
    cProjectileData* t2 = P::de_NPCSpells_Fire[2].resolve(0);
    oneRowPerTier(P::de_NPCSpells_Fire, t0, t1, t2);
    struct Case {
        int tierCount;
        std::set<const cProjectileData*> drawn;
    };
    // A count of 0 draws from the first tier just as 1 does. Sixty casts make a gap very unlikely:
    // with three tiers drawn evenly, a given one is missed about 3 times in 100 billion.
    for (const Case& c : {Case{0, {t0}}, Case{1, {t0}}, Case{2, {t0, t1}}, Case{3, {t0, t1, t2}}}) {
        SCOPED_TRACE(c.tierCount);
        body.mSpells_AbilityTierAvailableToEntity = c.tierCount;
        std::set<const cProjectileData*> drawn;
        for (int i = 0; i < 60; ++i) {
            ASSERT_TRUE(cast(P::SPELLS_FIRE));
            drawn.insert(castRow());
        }
        EXPECT_EQ(drawn, c.drawn);
    }
}

// Each code casts from its own array, at its array's size multiplier; a code without an array casts nothing.
TEST_F(NpcCast, TheSchoolCodePicksTheArrayAndItsCastScale) {
    struct Case {
        int code;
        P::SpellSchool* array;
        float scale;
    };
    const Case cases[] = {
        {P::SPELLS_GENERIC_LOWLEVEL, &P::de_NPCSpells_Generic_LowLevel, 0.6f},
        {P::SPELLS_GENERIC_MIDLEVEL, &P::de_NPCSpells_Generic_MidLevel, 0.8f},
        {P::SPELLS_GENERIC_HIGHLEVEL, &P::de_NPCSpells_Generic_HighLevel, 0.9f},
        {P::SPELLS_FIRE, &P::de_NPCSpells_Fire, 1},
        {P::SPELLS_ICE, &P::de_NPCSpells_Ice, 1},
        {P::SPELLS_EARTH, &P::de_NPCSpells_Earth, 1},
        {P::SPELLS_DARK, &P::de_NPCSpells_Dark, 1},
        {P::SPELLS_LIGHT, &P::de_NPCSpells_Light, 1},
        {P::SPELLS_BLOOD, &P::de_NPCSpells_Blood, 1},
        {P::SPELLS_PLAGUE, &P::de_NPCSpells_Plague, 1},
        {P::SPELLS_POISON, &P::de_NPCSpells_Poison, 1},
        {P::SPELLS_SUMMONER, &P::de_NPCSpells_Summoner, 1},
        {P::SPELLS_MEGA, &P::de_NPCSpells_Mega, 1},
        {P::SPELLS_CHAMPION, &P::de_NPCSpells_Champion, 1},
    };
    // A plain bolt of its own for every array, so the spawned row tells which array cast.
    const int bolts[] = {237, 240, 244, 245, 252, 255, 259, 260, 267, 270, 274, 275, 282, 285};
    // All the arrays are filled before the first cast, so a code that reads another code's array
    // fires that array's bolt and is caught. The conclusion is asserted because castRow() needs
    // rows with a single shot.
    for (size_t i = 0; i < std::size(cases); ++i) {
        cProjectileData* r = DBProjectile::get(bolts[i]);
        ASSERT_EQ(r->mNPCSpell_ScriptedAttack_Conclusion, P::SCRIPTEDATTACK_NPC_CONCLUSION___SIMPLE_SINGLE_PROJECTILE);
        oneRowPerTier(*cases[i].array, r, r, r);
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].code);
        ASSERT_TRUE(cast(cases[i].code));
        ASSERT_EQ(id(castRow()), bolts[i]);
        EXPECT_NEAR(scaleOf(allLive().front()), cases[i].scale, 1e-4f);
    }
    // These codes have no array, so the cast is refused and the air stays empty. Healing is left
    // out of both lists, as it can switch to another array; the next test covers it.
    for (int code : {P::SPELLS_NONE, 1, 5, 18, 23, 29, 31, -1}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(cast(code));
        EXPECT_TRUE(allLive().empty());
    }
}

// A non-player healer fights from the middle array four times in ten, and always once it is nearly whole; a
// player's entity always heals.
TEST_F(NpcCast, AHealerFightsInsteadByChanceOrWhenWhole) {
    cProjectileData* fight = DBProjectile::get(237);
    cProjectileData* mend = DBProjectile::get(252);
    oneRowPerTier(P::de_NPCSpells_Generic_MidLevel, fight, fight, fight);
    oneRowPerTier(P::de_NPCSpells_Healing, mend, mend, mend);
    hero->mEntityData = &pool->playerBody;
    // The hero casts in some of the cases, so he is given a body and a target just as the enemy
    // was in SetUp.
    hero->mAI_CombatTarget = caster;
    struct Case {
        bool player;
        float health;
        double fightShare;
    };
    pf::Random::global().seed(58);
    // The change from always fighting to fighting by chance lies between 0.92 and 0.93 of full
    // health. The player's cases repeat a high and a low share to show that health makes no
    // difference there.
    for (const Case& c : {Case{false, 0.95f, 1}, Case{false, 0.93f, 1}, Case{false, 0.92f, 0.4}, Case{false, 0.1f, 0.4},
                          Case{true, 0.95f, 0}, Case{true, 0.1f, 0}}) {
        SCOPED_TRACE(testing::Message() << c.player << " " << c.health);
        cEntity* who = c.player ? hero : caster;
        who->mStatHP_ = c.health * who->mStatTHP;
        constexpr int N = 600;
        int fought = 0;
        for (int i = 0; i < N; ++i) {
            ASSERT_TRUE(cast(P::SPELLS_HEALING, who));
            const cProjectileData* r = castRow();
            ASSERT_TRUE(r == fight || r == mend);
            if (r == fight) {
                ++fought;
                // The attack comes from the middle array, so it carries that array's size of 0.8
                // even though the healing code was asked for.
                EXPECT_NEAR(scaleOf(allLive().front()), 0.8f, 1e-4f);
            }
        }
        // At a share of 0.4 in 600 casts about 240 are fights, and the margin of 0.06 allows 204
        // to 276. That is three standard deviations, so changing the seed can in rare cases fail a
        // correct rule.
        EXPECT_NEAR(fought / double(N), c.fightShare, 0.06);
    }
}

TEST_F(NpcCast, SpreadsFanFromBelowTheAim) {
    struct Case {
        int row;
        std::vector<float> angles;
        bool homing;
    };
    // A homing spread turns to its target at once; the fan shows on the rows that do not home.
    for (const Case& c : {Case{277, {-0.29f, 0}, false}, Case{247, {-0.29f, -0.0967f, 0.0967f}, false},
                          Case{248, {-0.29f, -0.174f, -0.058f, 0.058f, 0.174f}, false}}) {
        SCOPED_TRACE(c.row);
        cProjectileData* r = DBProjectile::get(c.row);
        oneRowPerTier(P::de_NPCSpells_Fire, r, r, r);
        ASSERT_TRUE(cast(P::SPELLS_FIRE));
        const std::vector<cProjectile*> shots = live(r);
        ASSERT_EQ(shots.size(), c.angles.size());
        std::vector<float> got;
        for (const cProjectile* pr : shots) {
            got.push_back(pr->mAngle_Radians);
            EXPECT_EQ(pr->mHomingOnly_TargetEntity, c.homing ? hero : nullptr);
            EXPECT_FLOAT_EQ(pr->mDelayTillStartMS, 0);
        }
        // Sorted so that the check rests on the angles and not on the order of the pool. The step
        // is 0.58 over the count, so two shots give -0.29 and 0, with none on the other side of
        // the aim.
        std::sort(got.begin(), got.end());
        for (size_t k = 0; k < got.size(); ++k)
            EXPECT_NEAR(got[k], c.angles[k], 1e-3f) << k;
    }
    // The first fire spread is two bolts both homing on the target.
    cProjectileData* homing = DBProjectile::get(238);
    oneRowPerTier(P::de_NPCSpells_Fire, homing, homing, homing);
    ASSERT_TRUE(cast(P::SPELLS_FIRE));
    const std::vector<cProjectile*> pair = live(homing);
    ASSERT_EQ(pair.size(), 2u);
    for (const cProjectile* pr : pair)
        EXPECT_EQ(pr->mHomingOnly_TargetEntity, hero);
}

// Up to n targets: the caster first when below 0.86 of its health, then friends below 0.9 within 6 tiles across
// and 5 up or down; the caster mends itself at once, each friend gets a shot homing on it.
TEST_F(NpcCast, HealTargetsAreTheHurtFriendsInReach) {
    cProjectileData* heal = DBProjectile::get(366);
    // The row's count is the largest number of targets, so it has to leave room for both the
    // caster and the friend.
    ASSERT_EQ(heal->mNPCSpell_NumberOfProjectiles, 3);
    oneRowPerTier(P::de_NPCSpells_Healing, heal, heal, heal);
    hero->mEntityData = &pool->playerBody;
    struct Case {
        const char* label;
        float casterHealth, friendHealth, dx, dy;
        bool hostile;
        bool cast;
        size_t shots;
    };
    // Both limits are strict: exactly 0.86 for the caster and 0.9 for the friend count as not
    // hurt, and the cast is refused. A hurt caster alone makes a successful cast with no shot,
    // since it mends itself on the spot.
    const Case cases[] = {
        {"hurt caster, hurt friend", 0.85f, 0.89f, 1, 0, false, true, 1},
        {"hurt caster alone", 0.85f, 0.95f, 1, 0, false, true, 0},
        {"nobody hurt enough", 0.86f, 0.9f, 1, 0, false, false, 0},
        {"friend at the edge across", 1, 0.5f, 5.5f, 0, false, true, 1},
        {"friend too far across", 1, 0.5f, 6.5f, 0, false, false, 0},
        {"friend at the edge down", 1, 0.5f, 0, 4.5f, false, true, 1},
        {"friend too far down", 1, 0.5f, 0, 5.5f, false, false, 0},
        {"a hurt foe", 1, 0.5f, 1, 0, true, false, 0},
    };
    cEntity other;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        abilitytest::AbilityPool::place(*hero, &pool->playerBody, 20, 20, 100 * c.casterHealth);
        abilitytest::AbilityPool::place(other, c.hostile ? &pool->monsterBody : &pool->playerBody, 20 + c.dx, 20 + c.dy,
                                        100 * c.friendHealth);
        abilitytest::AbilityPool::setSlots({hero, &other});
        // The hero casts because a player's entity always heals. A creature would turn to attack
        // in some of the casts and blur the results.
        EXPECT_EQ(cast(P::SPELLS_HEALING, hero), c.cast);
        const std::vector<cProjectile*> shots = live(heal);
        ASSERT_EQ(shots.size(), c.shots);
        for (const cProjectile* pr : shots)
            EXPECT_EQ(pr->mHomingOnly_TargetEntity, &other);
    }
}

// The summoned body comes from the bucket of (level + 5) / 100 of ten buckets, clamped to the last.
TEST_F(NpcCast, TheSummonBucketFollowsTheCasterLevel) {
    cProjectileData* summon = DBProjectile::get(370);
    oneRowPerTier(P::de_NPCSpells_Summoner, summon, summon, summon);
    auto& lists = DBEntity::mSummonEntityDataCollection;
    const auto listsBefore = lists;
    lists.assign(10, cSummonEntityDataCollection(4));
    std::vector<cEntityData> kinds(10);
    for (size_t b = 0; b < kinds.size(); ++b) {
        kinds[b].mFaction = &pool->monsters;
        lists[b].add(&kinds[b]);
    }
    struct Case {
        int level;
        size_t bucket;
    };
    // The sum is done in whole numbers: level 4 gives 9 * 10 / 100 = 0 and level 5 gives 10 * 10 /
    // 100 = 1. Level 95 works out at 10, one past the end, and is held to bucket 9 as is level
    // 400.
    for (const Case& c : {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{12, 1}, Case{94, 9}, Case{95, 9}, Case{400, 9}}) {
        SCOPED_TRACE(c.level);
        body.mLevel = c.level;
        // Clears the summon of the case before, so the search below can find only the new one.
        cSummonManager::resetAllForTest();
        ASSERT_TRUE(cast(P::SPELLS_SUMMONER));
        const cEntityPlaceholder* made = nullptr;
        for (const cEntityPlaceholder* s : cSummonManager::mStaticArray)
            if (s && s->mEntityData) made = s;
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->mEntityData, &kinds[c.bucket]);
    }
    // An empty bucket gives nothing, and the cast is refused.
    lists[1] = cSummonEntityDataCollection(4);
    // Level 10 reads bucket 1, the one just emptied. The neighbouring buckets still hold bodies,
    // so this also shows that the cast does not look further for one.
    body.mLevel = 10;
    cSummonManager::resetAllForTest();
    EXPECT_FALSE(cast(P::SPELLS_SUMMONER));
    EXPECT_EQ(cSummonManager::mTotal_Current, 0);
    // The summons go before the lists are restored and the local bodies they may point at are
    // gone.
    cSummonManager::resetAllForTest();
    lists = listsBefore;
}

TEST_F(NpcCast, ConclusionsOutsideTheSetCastNothing) {
    cProjectileData* r = DBProjectile::get(237);
    oneRowPerTier(P::de_NPCSpells_Fire, r, r, r);
    for (int conclusion : {2, 7, 99, -1}) {
        SCOPED_TRACE(conclusion);
        // The conclusion is written to the row that the school holds, so the row is still found
        // and drawn; it is the unknown conclusion that refuses the cast.
        r->mNPCSpell_ScriptedAttack_Conclusion = conclusion;
        EXPECT_FALSE(cast(P::SPELLS_FIRE));
        EXPECT_TRUE(allLive().empty());
    }
    // An empty tier casts nothing either.
    P::de_NPCSpells_Fire = {};
    EXPECT_FALSE(cast(P::SPELLS_FIRE));
}

// Areas near the target land on open ground around it, one per count and spaced by the row's delay, each showing
// one of the enemies' stone pictures; without open ground or without a target there is no cast.
TEST_F(Earthquake, ANearTargetAreaLandsAroundTheTargetOrNotAtAll) {
    cEntity& caster = pool->enemy;
    cEntityData body;
    body.mFaction = &pool->monsters;
    caster.mEntityData = &body;
    cProjectileData* quake = DBProjectile::get(281);
    P::SpellSchool& earth = P::de_NPCSpells_Earth;
    earth = {cProjectileData_Container({quake}), cProjectileData_Container({quake}),
             cProjectileData_Container({quake})};
    ASSERT_TRUE(load(static_cast<uint8_t>(DBTerrainBH::rDirt->mIndexInContainer)));
    hero->mMapPosition->set(30, 30, 0);
    // The caster stands four tiles from the target, and the distances below are measured from the
    // target at 30, 30.
    caster.mMapPosition->set(26, 30, 0);
    caster.mAI_CombatTarget = hero;
    clearLive();
    ASSERT_TRUE(P::scriptedAttack_Process_NPC(&caster, &body, P::SPELLS_EARTH, {1, 0}));
    std::vector<cProjectile*> stones = live(quake);
    ASSERT_EQ(stones.size(), 3u);
    std::vector<float> delays;
    for (const cProjectile* pr : stones) {
        delays.push_back(pr->mDelayTillStartMS);
        const float dx = std::abs(pr->mMapPosition.mX - 30), dy = std::abs(pr->mMapPosition.mY - 30);
        // Each axis is checked by itself, with a least and a greatest distance, so no stone lands
        // level with the target on either axis. The 1e-3 allows for rounding.
        EXPECT_TRUE(dx >= 0.25f - 1e-3f && dx <= 5 + 1e-3f) << dx;
        EXPECT_TRUE(dy >= 0.14f - 1e-3f && dy <= 3.5f + 1e-3f) << dy;
        ASSERT_NE(pr->mAnimation_SpineHelper, nullptr);
        const pf::Skeleton* sk = pr->mAnimation_SpineHelper->mSkeleton;
        const int slot = sk->findSlotIndex(P::mAbility_EarthQuake_SpineSkinEfficientSlot_Stone.mSlotName);
        ASSERT_GE(slot, 0);
        const pf::RegionAttachment* shown = sk->slots()[static_cast<size_t>(slot)].attachment;
        ASSERT_NE(shown, nullptr);
        const auto& names = P::mAbility_EarthQuake_SpineSkinEfficientSlot_Stone_Names_NPCEnemy;
        EXPECT_NE(std::find(names.begin(), names.end(), shown->name), names.end()) << shown->name;
        // A stone that waits stays unseen until its turn; the first rises at once.
        const pf::TrackEntry* playing = pr->mAnimation_SpineHelper->current(0);
        ASSERT_NE(playing, nullptr);
        EXPECT_EQ(playing->name(), pr->mDelayTillStartMS > 0 ? "waitBeforeStart_Invisible" : "start");
    }
    // Sorted because the pool's order need not be the order of the fall. With a delay of 0.3 a
    // count, the second stone waits 0.3 and the third 0.6.
    std::sort(delays.begin(), delays.end());
    EXPECT_NEAR(delays[1], 0.3f, 1e-4f);
    EXPECT_NEAR(delays[2], 0.6f, 1e-4f);
    // No target: no cast.
    caster.mAI_CombatTarget = nullptr;
    clearLive();
    EXPECT_FALSE(P::scriptedAttack_Process_NPC(&caster, &body, P::SPELLS_EARTH, {1, 0}));
    // Walls all round: every try fails, so nothing lands and nothing is cast.
    ASSERT_TRUE(load(static_cast<uint8_t>(DBTerrainBH::rWallBrick1->mIndexInContainer)));
    caster.mAI_CombatTarget = hero;
    clearLive();
    // Here the refusal comes back as false, so the caster is not taken to have cast; the player's
    // earthquake on the same walls returns true.
    EXPECT_FALSE(P::scriptedAttack_Process_NPC(&caster, &body, P::SPELLS_EARTH, {1, 0}));
    EXPECT_TRUE(live(quake).empty());
}

// A body carrying an enemy set: the AI's melee and ranged requests pick from the set, play the row's clip, and the
// clip's hit fires the very row.
TEST_F(NpcCast, ABodysSetFeedsTheAIsRequestsAndTheHitFiresTheRow) {
    struct Case {
        const char* label;
        cProjectileData_Container* set;
        bool ranged;
        std::set<int> rows;
        std::set<std::string> clips;
    };
    // Each case lists every row and clip that the set may give for that kind of request. Empty
    // sets mean the body has nothing for it: this set holds shots but no melee row.
    const Case cases[] = {
        {"slime melee", &P::mCombatData_Default_Slime, false, {2, 3}, {"hit1", "hit2"}},
        {"slime shot", &P::mCombatData_Default_Slime, true, {104}, {"hitRanged"}},
        {"kobold archer shot", &P::mCombatData_Kobold_Archer, true, {113}, {"hitArcher"}},
        {"water gern shot", &P::mCombatData_WaterGern, true, {109, 110}, {"hit1", "hit2"}},
        {"water gern melee", &P::mCombatData_WaterGern, false, {}, {}},
    };
    caster->mMapPosition->set(21, 20, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        body.mCombatData = c.set;
        std::set<int> rows;
        for (int i = 0; i < 40; ++i) {
            clearLive();
            // Wipes what the last round left, namely the attack under way, the chosen row and the
            // cooldown, so that each round starts a new request.
            caster->mAI_IsAttacking = false;
            caster->mAI_AttackCurrentData = nullptr;
            caster->mCombat_CooldownMS = 0;
            if (c.ranged)
                cAIManagerBH::aiMacro_RequestAttack_Ranged(caster, hero, 1e6f);
            else
                cAIManagerBH::aiMacro_RequestAttack_Melee(caster, hero);
            const cProjectileData* chosen = caster->mAI_AttackCurrentData;
            if (c.rows.empty()) {
                // With no row to pick, the request must leave the body idle, not attacking with
                // nothing chosen. The row set stays empty and matches the table after the loop.
                EXPECT_FALSE(caster->mAI_IsAttacking);
                EXPECT_EQ(chosen, nullptr);
                continue;
            }
            ASSERT_TRUE(caster->mAI_IsAttacking);
            ASSERT_NE(chosen, nullptr);
            rows.insert(id(chosen));
            EXPECT_TRUE(c.clips.count(chosen->mAppearance_LinkedEntityAnimationName))
                << chosen->mAppearance_LinkedEntityAnimationName;
            // The request only picks the row and starts the clip; the projectile comes from the
            // clip's hit, which is called by hand here. It has to fire the row chosen above, once,
            // on the creature's side.
            cAIManagerBH::processAI_HitFromAnimation(caster, 0);
            const std::vector<cProjectile*> fired = live(chosen);
            ASSERT_EQ(fired.size(), 1u);
            EXPECT_EQ(fired.front()->mSourceFaction, &pool->monsters);
        }
        // The sets must be equal, so every listed row has to turn up within the forty rounds and
        // no other may.
        EXPECT_EQ(rows, c.rows);
    }
    body.mCombatData = nullptr;
}

// The map object table keeps the trap rows this table builds: each trap type fires its own row or pattern.
TEST_F(Earthquake, EveryTrapTypeHoldsItsRowCodeAndSound) {
    using M = DBMapObjectBH;
    using S = cAudioSFXBH;
    struct Case {
        const cMapObjectData* type;
        const cProjectileData* row;
        int code;
        const cAudioClipGroup* use;
    };
    // Code 0 goes with the traps that fire their row plainly. The two eggs share a row and a sound
    // and differ in the code alone, so the code decides what hatches.
    const Case cases[] = {
        {M::rPoisonFlourish, P::mProjectileData_MapObjectTrap_PoisonFlourish, 0, S::sMapObjectTrap_PoisonFlourish},
        {M::rHealingFlower, P::mProjectileData_MapObjectTrap_HealingFlower, 0, S::sMapObjectTrap_HealingFlower},
        {M::rVineTrap, P::mProjectileData_MapObjectTrap_VineTrap, 0, S::sMapObjectTrap_VineTrap},
        {M::rCrystalBurst, P::mProjectileData_MapObjectTrap_CrystalBurst, 0, S::sMapObjectTrap_CrystalBurst},
        {M::rGraveTrap, P::mProjectileData_MapObjectTrap_GraveTrap, 0, S::sMapObjectTrap_GraveTrap},
        {M::rHatchingEgg_1, P::mProjectileData_MapObjectTrap_HatchingEgg, P::SCRIPTEDATTACK_MAPOBJECT_HATCHINGEGG1,
         S::sMapObjectTrap_HatchingEgg},
        {M::rHatchingEgg_2, P::mProjectileData_MapObjectTrap_HatchingEgg, P::SCRIPTEDATTACK_MAPOBJECT_HATCHINGEGG2,
         S::sMapObjectTrap_HatchingEgg},
        {M::rDungeon_CursedLair_SpiritVoid, P::mProjectileData_MapObjectTrap_SpiritVoid,
         P::SCRIPTEDATTACK_MAPOBJECT_SPIRITVOID, S::sMapObjectTrap_SpiritVoid},
        {M::rDungeon_CursedLair_CursedBody, P::mProjectileData_MapObjectTrap_CursedBody,
         P::SCRIPTEDATTACK_MAPOBJECT_CURSEDBODY, S::sMapObjectTrap_CursedBody},
    };
    for (const Case& c : cases) {
        // The place in the table serves as the label. It is the distance from the array's start,
        // which works because c is a reference into the array and not a copy.
        SCOPED_TRACE(static_cast<int>(&c - cases));
        ASSERT_NE(c.type, nullptr);
        ASSERT_NE(c.row, nullptr);
        EXPECT_EQ(c.type->mBaseType, DBMapObject::BASETYPE_TRAP);
        EXPECT_EQ(c.type->mSubType, DBMapObject::SUBTYPE_TRAP_CASTPROJECTILEONCOLLIDEWITHENTITY);
        EXPECT_EQ(c.type->mCombat_ProjectileData, c.row);
        EXPECT_EQ(c.type->mCombat_ScriptedAttack, c.code);
        ASSERT_NE(c.type->mAudioCollection, nullptr);
        EXPECT_EQ(c.type->mAudioCollection->mUse, c.use);
    }
}

// A creature touching the spirit void sets it off: five dark shots straight down and on round the ring, then the
// trap is spent; a boss walks over it, and a trap with nothing to fire is spent by its touch all the same.
TEST_F(Earthquake, ASpiritVoidRingsOnceAndABossNeverSetsItOff) {
    ASSERT_TRUE(load(static_cast<uint8_t>(DBTerrainBH::rDirt->mIndexInContainer)));
    cMapObject trap;
    cMapObjectPlaceholder placed;
    placed.mCurrentState = cMapObjectPlaceholder::STATE_ALIVE;
    cMapPosition at(22, 22, 0);
    trap.mMapPosition = &at;
    trap.mMapObjectData = DBMapObjectBH::rDungeon_CursedLair_SpiritVoid;
    trap.mLinkedPlaceholder = &placed;

    cEntity& boss = pool->farEnemy;
    cEntityData bossBody;
    bossBody.mFaction = &pool->monsters;
    // The AI type is what marks this body as a boss. It has the same faction as the pool's
    // monsters, so the side is not what holds the trap back.
    bossBody.mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    boss.mEntityData = &bossBody;
    cEntityPlaceholder bossPlace;
    boss.mLinkedPlaceholder = &bossPlace;
    clearLive();
    cGameChanger::trap_ProcessTrap_MapObject(&boss, &trap);
    EXPECT_TRUE(allLive().empty());
    EXPECT_EQ(trap.getState(), cMapObjectPlaceholder::STATE_ALIVE);

    cGameChanger::trap_ProcessTrap_MapObject(&pool->enemy, &trap);
    const std::vector<cProjectile*> shots = live(P::mProjectileData_MapObjectTrap_SpiritVoid);
    ASSERT_EQ(shots.size(), 5u);
    // Five shots stand 72 degrees apart, starting from straight down: 270, 342, then 414, which is
    // 54 after a full turn, then 126 and 198.
    const float degrees[] = {270, 342, 54, 126, 198};
    for (size_t k = 0; k < 5; ++k) {
        float d = std::atan2(shots[k]->mDirection.y, shots[k]->mDirection.x) * 180 / 3.14159265f;
        // atan2 gives angles from -180 to 180, so straight down comes out as -90 and is moved up
        // to 270 to match the table.
        if (d < 0) d += 360;
        EXPECT_NEAR(d, degrees[k], 0.05f) << k;
    }
    EXPECT_EQ(trap.getState(), cMapObjectPlaceholder::STATE_INACTIVE);

    // A trap type whose row is none fires nothing, and its touch spends it like any shot.
    cMapObjectData bare;
    bare.mBaseType = DBMapObject::BASETYPE_TRAP;
    bare.mSubType = DBMapObject::SUBTYPE_TRAP_CASTPROJECTILEONCOLLIDEWITHENTITY;
    cMapObjectPlaceholder bareState;
    bareState.mCurrentState = cMapObjectPlaceholder::STATE_ALIVE;
    trap.mMapObjectData = &bare;
    trap.mLinkedPlaceholder = &bareState;
    clearLive();
    cGameChanger::trap_ProcessTrap_MapObject(&pool->enemy, &trap);
    EXPECT_TRUE(allLive().empty());
    // Firing nothing is not a refusal: a trap without a row is spent, while the spider trap in the
    // contact test, refused by its pattern, stayed armed.
    EXPECT_EQ(trap.getState(), cMapObjectPlaceholder::STATE_INACTIVE);
}

// A summoner of the body table casts from its array and raises a body of the bucket its level reads.
TEST_F(Earthquake, ASummonerRaisesABodyOfItsBucket) {
    cEntityData* summoner = DBEntityBH::de_Curfian_Summoner;
    ASSERT_NE(summoner, nullptr);
    ASSERT_EQ(summoner->mSpells_ScriptedAttackIndex, P::SPELLS_SUMMONER);
    // The same sum as in the rule: level plus 5, times 10, over 100, in whole numbers and held to
    // 0 to 9. It is worked out from the body's level, so the test follows if the table's level
    // changes.
    const size_t bucket = static_cast<size_t>(std::clamp((summoner->mLevel + 5) * 10 / 100, 0, 9));
    ASSERT_LT(bucket, DBEntity::mSummonEntityDataCollection.size());
    cEntity& caster = pool->enemy;
    caster.mEntityData = summoner;
    caster.mAI_CombatTarget = hero;
    cSummonManager::resetAllForTest();
    // Its first tier holds three spells, one of them the summon; cast until the summon comes.
    bool summoned = false;
    // Stops at the first summon. If each of the three spells came up one time in three, sixty
    // casts would all miss it about 3 times in 100 billion.
    for (int i = 0; i < 60 && !summoned; ++i) {
        clearLive();
        P::scriptedAttack_Process_NPC(&caster, summoner, P::SPELLS_SUMMONER, {1, 0});
        summoned = cSummonManager::mTotal_Current > 0;
    }
    ASSERT_TRUE(summoned);
    const cEntityPlaceholder* made = nullptr;
    for (const cEntityPlaceholder* s : cSummonManager::mStaticArray)
        if (s && s->mEntityData) made = s;
    ASSERT_NE(made, nullptr);
    const cSummonEntityDataCollection& list = DBEntity::mSummonEntityDataCollection[bucket];
    // The bucket may hold several bodies and the draw may give any of them, so the test asks for
    // membership and not for one body.
    bool inBucket = false;
    for (int k = 0; k < list.mTotal; ++k)
        inBucket |= list.mArray[static_cast<size_t>(k)] == made->mEntityData;
    EXPECT_TRUE(inBucket);
    EXPECT_NE(made->mEntityData, summoner);
    cSummonManager::resetAllForTest();
}

// Three tiers are drawn alike, and every row of a tier alike, whatever the rows' probabilities and levels.
TEST_F(NpcCast, TiersAndRowsAreDrawnEvenly) {
    body.mSpells_AbilityTierAvailableToEntity = 3;
    pf::Random::global().seed(5);
    constexpr int N = 4800;
    std::map<int, int> byRow;
    for (int i = 0; i < N; ++i) {
        ASSERT_TRUE(cast(P::SPELLS_FIRE));
        const std::vector<cProjectile*> shots = allLive();
        ASSERT_FALSE(shots.empty());
        // Counts casts and not projectiles: a spread puts several shots in the air but adds one to
        // its row, or rows with more shots would look drawn more often.
        ++byRow[id(shots.front()->mProjectileData)];
    }
    int tiers[3] = {0, 0, 0};
    // The row number tells the tier: below 240 is the first, 240 to 243 the second and 244 upwards
    // the third. Moving rows in the projectile table means changing these limits too.
    for (const auto& [row, n] : byRow)
        tiers[row < 240 ? 0 : row < 244 ? 1 : 2] += n;
    // Each tier should get about 1600 of the 4800 casts, and the margin of 0.03 allows 144 either
    // way.
    for (int t = 0; t < 3; ++t)
        EXPECT_NEAR(tiers[t] / double(N), 1.0 / 3, 0.03) << t;
    // Tier 2's eight rows, probabilities 0.5 to 1 and levels 0 to 130, each one time in eight.
    for (int row = 244; row <= 251; ++row)
        EXPECT_NEAR(byRow[row] / double(tiers[2]), 1.0 / 8, 0.03) << row;
}
