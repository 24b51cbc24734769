// The scripted attack patterns, read from the projectiles they leave in the pools.
#include <gtest/gtest.h>

#include <set>

#include "combat/cSummonEntityDataCollection.h"
#include "entities/DBEntity.h"

#include "combat/cSummonManager.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AbilityPool.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileTemplates.h"
#include "combat/cSummonEntityDataCollection.h"
#include "content/DBEntityBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBQuestBH.h"
#include "content/DBTerrainBH.h"
#include "core/cGameTimer.h"
#include "entities/DBEntity.h"
#include "entities/cPlayer.h"
#include "entities/cSpineHelper.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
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

struct Recorder : cGameChanger {
    std::vector<std::string> notBuilt;
    cGameChanger* previous = mInstance;
    Recorder() { mInstance = this; }
    ~Recorder() override { mInstance = previous; }
    void notify_RequestNotBuilt(const char* op, cEntity*) override { notBuilt.emplace_back(op); }
};

class ScriptedAttack : public ::testing::Test {
protected:
    Recorder rules;
    DBEquipSlotBH slots;
    std::unique_ptr<abilitytest::AbilityPool> pool;
    cEntity* hero = nullptr;
    cPlayerData* p = nullptr;

    void SetUp() override {
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        pf::Physics::reset(false);
        cProjectileTemplates::registerAll();
        pf::Random::global().seed(11);
        slots.loadDatabase();
        pool = std::make_unique<abilitytest::AbilityPool>();
        hero = &pool->user;
        p = hero->mPlayerData;
        cMapPresenter::mTilesOnShowMidpointX = 12;
        cMapPresenter::mTilesOnShowMidpointY = 7;
    }
    void TearDown() override {
        pool.reset();
        pf::Object::destroyAllNow();
        pf::Physics::reset(false);
        cMapPresenter::mTilesOnShowMidpointX = cMapPresenter::mTilesOnShowMidpointY = 0;
    }
    static std::vector<cProjectile*> live(const cProjectileData* row) {
        std::vector<cProjectile*> out;
        if (!row || !row->mUniquePrefabData) return out;
        for (cProjectile* pr : row->mUniquePrefabData->mMapPresenter_Projectile)
            if (pr && pr->mIsActive && pr->mProjectileData == row) out.push_back(pr);
        return out;
    }
    static void clearLive() {
        for (auto& u : DBProjectile::mUniquePrefabData)
            if (u)
                for (cProjectile* pr : u->mMapPresenter_Projectile)
                    if (pr) pr->setActive(false);
    }
    static cItemData* weapon(cSkillData* skill, int baseType = cItemData::BASETYPE_EQUIPMENT) {
        cItemData* row = nullptr;
        DBItem::cr(row, "", baseType, nullptr, 0.5f, 10, nullptr, "w", std::nullopt, nullptr, nullptr, nullptr, 0,
                   false);
        row->mSubType = baseType == cItemData::BASETYPE_EQUIPMENT ? cItemData::SUBTYPE_WEAPON : cItemData::SUBTYPE_NONE;
        row->mSkillData = skill;
        return row;
    }
    void hold(cItemData* main, cItemData* second = nullptr) {
        p->mCurrentWeaponHitData.mWeapon_Main.mItemDataBasedOn = main;
        p->mCurrentWeaponHitData.mWeapon_Secondary.mItemDataBasedOn = second;
    }
    bool burst(int tier, std::string& error) { return P::scriptedAttack_Process(hero, p, nullptr, tier, error, 1); }
    // The scale handed to the projectile: its resolved scale over the row's own.
    static float scaleOf(const cProjectile* pr) { return pr->mResolvedScale.x / pr->mProjectileData->mBehaviour_Scale; }
};

struct Burst {
    const char* label;
    cSkillData** skill;
    int tier;
    int extraVolleys;
    int minPerVolley, maxPerVolley; // before the count multiplier
    float scale, speed, life;       // before the tier's scale
    std::function<float(int w, int j, int n)> delay;
    bool ring;
};
} // namespace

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
    cItemData* arrows = weapon(nullptr, cItemData::BASETYPE_AMMO);
    for (const Burst& b : bursts) {
        SCOPED_TRACE(std::string(b.label) + " tier " + std::to_string(b.tier));
        clearLive();
        hold(weapon(*b.skill));
        if (*b.skill == S::rBows || *b.skill == S::rCrossbows) {
            cItem* quiver = hero->mInventory->addItem(arrows, 5, true, false);
            cEquipSlotData* slot =
                *b.skill == S::rBows ? DBEquipSlotBH::EQUIP_SLOT_AMMO_ARROW : DBEquipSlotBH::EQUIP_SLOT_AMMO_BOLT;
            p->mEquipSlot[static_cast<size_t>(slot->mIndexInDatabase)].mItem = quiver;
        }
        std::string error;
        ASSERT_TRUE(burst(b.tier, error)) << error;
        const bool arrow = *b.skill == S::rBows || *b.skill == S::rCrossbows;
        const cProjectileData* row =
            (arrow ? P::mScriptedAttack_WeaponBurst_Arrow : P::mScriptedAttack_WeaponBurst).resolve(b.tier - 1);
        const std::vector<cProjectile*> shots = live(row);
        const float a = b.tier == 1 ? 1 : b.tier == 2 ? 1.3f : 1.8f;
        const float s = b.tier == 1 ? 1 : b.tier == 2 ? 1.4f : 2.1f;
        const int volleys = b.tier + b.extraVolleys;
        ASSERT_EQ(shots.size() % static_cast<size_t>(volleys), 0u);
        const int n = static_cast<int>(shots.size()) / volleys;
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
            const float last = -1.5707963f + (n - 1) * 6.2831853f / n;
            EXPECT_NEAR(shots[static_cast<size_t>(n - 1)]->mDirection.x, std::cos(last), 1e-3f);
            EXPECT_NEAR(shots[static_cast<size_t>(n - 1)]->mDirection.y, std::sin(last), 1e-3f);
        }
        if (*b.skill == S::rAxes) {
            // From the top edge, falling, all with one tilt.
            for (const cProjectile* pr : shots) {
                EXPECT_FLOAT_EQ(pr->mDirection.y, -1);
                EXPECT_FLOAT_EQ(pr->mDirection.x, shots.front()->mDirection.x);
            }
        }
        if (arrow) {
            EXPECT_EQ(shots.front()->mSourceItemData, arrows);
        }
    }
}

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
    EXPECT_EQ(quiver->mQuantity, 1);
}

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
    EXPECT_EQ(hit, &p->mCurrentWeaponHitData.mWeapon_Secondary);
    hold(sword, other);
    bool sawMain = false, sawSecond = false;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(P::scriptedAttack_Helper_ResolveWeaponItemData(p, item, hit, true, true, false, error));
        sawMain |= item == sword;
        sawSecond |= item == other;
    }
    EXPECT_TRUE(sawMain && sawSecond);
    hold(staff, nullptr);
    EXPECT_FALSE(P::scriptedAttack_Helper_ResolveWeaponItemData(p, item, hit, true, true, false, error));
    EXPECT_EQ(error, cLanguage::PROJECTILE_RESOLVEITEM_CANNOT(true, true, false));
    // Nothing to resolve for an unknown number.
    error.clear();
    EXPECT_FALSE(burst(99, error));
    EXPECT_TRUE(error.empty());
}

TEST_F(ScriptedAttack, CallingTheMountNeverCharges) {
    std::string error;
    cQuestData quest;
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
    for (const Case& c : {Case{DBAbilityBH::mProjectile_Light1, 4, 1}, Case{DBAbilityBH::mProjectile_Light2, 5, 2},
                          Case{DBAbilityBH::mProjectile_Light3, 6, 3}}) {
        SCOPED_TRACE(c.perVolley);
        clearLive();
        std::string error;
        ASSERT_TRUE(P::scriptedAttack_Process(hero, p, c.ability, P::SCRIPTEDATTACK_ABILITY_BANISH, error, 1.5f));
        const std::vector<cProjectile*> shots = live(P::mAbility_LightBanish.resolve(c.ability->mTier));
        ASSERT_EQ(shots.size(), static_cast<size_t>(c.perVolley * c.volleys));
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_FLOAT_EQ(shots[i]->mDelayTillStartMS,
                            0.3f * static_cast<float>(i / static_cast<size_t>(c.perVolley)));
            EXPECT_FLOAT_EQ(shots[i]->mCombat_StrengthMult, 1.5f);
        }
    }
}

TEST_F(ScriptedAttack, TheNpcSpellConclusions) {
    cEntity& caster = pool->enemy;
    cEntityData body;
    body.mFaction = &pool->monsters;
    caster.mEntityData = &body;
    caster.mAI_CombatTarget = hero;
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
        EXPECT_NEAR(shots[k]->mAngle_Radians, -0.29f + static_cast<float>(k) * 0.58f / 3, 1e-4f);
        EXPECT_FLOAT_EQ(shots[k]->mDelayTillStartMS, 0.1f * static_cast<float>(k));
    }
    // A healer at full health with three wounded allies in range sends each one homing shot.
    clearLive();
    cProjectileData* healRow = school(P::de_NPCSpells_Healing, P::mAbility_CreatureHealthBoost.resolve(0));
    healRow->mNPCSpell_ScriptedAttack_Conclusion = P::SCRIPTEDATTACK_NPC_CONCLUSION___HEAL_FRIENDLY;
    healRow->mNPCSpell_NumberOfProjectiles = 3;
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
    for (int attempt = 0; attempt < 30 && !healed; ++attempt) {
        clearLive();
        caster.mStatHP_ = 0.9f * caster.mStatTHP;
        if (P::scriptedAttack_Process_NPC(&caster, &body, P::SPELLS_HEALING, {1, 0})) healed = !live(healRow).empty();
    }
    ASSERT_TRUE(healed);
    shots = live(healRow);
    ASSERT_EQ(shots.size(), 3u);
    std::vector<cEntity*> homed;
    for (cProjectile* pr : shots)
        homed.push_back(pr->mHomingOnly_TargetEntity);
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
    EXPECT_FALSE(P::scriptedAttack_Process_NPC(&caster, &body, P::SPELLS_SUMMONER, {1, 0}));
    EXPECT_TRUE(rules.notBuilt.empty());
    caster.mLinkedPlaceholder = nullptr;
    // The kind comes from the pick list of the caster's level + 5 (a tenth of a hundred levels a list), never the
    // caster's own; with that list empty nothing is summoned.
    auto& lists = DBEntity::mSummonEntityDataCollection;
    const auto listsBefore = lists;
    lists.assign(10, cSummonEntityDataCollection(4));
    EXPECT_FALSE(P::scriptedAttack_Process_NPC(&caster, &body, P::SPELLS_SUMMONER, {1, 0}));
    EXPECT_EQ(cSummonManager::mTotal_Current, 0);
    cEntityData weak, strong;
    weak.mFaction = strong.mFaction = &pool->monsters;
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
    cSummonManager::resetAllForTest();
    lists = listsBefore;
    body.mLevel = 0;
    // A school outside the table.
    EXPECT_FALSE(P::scriptedAttack_Process_NPC(&caster, &body, 99, {1, 0}));
}

TEST_F(ScriptedAttack, TrapObjectsRingOrSummonForThePlayersSideOnly) {
    cMapObjectData data;
    data.mCombat_ProjectileData = P::mAbility_LightBanish.resolve(0);
    data.mCombat_ProjectileData->mNPCSpell_DelayPerProjectileIteration = 0.05f;
    cMapObject trap;
    cMapPosition at(22, 22, 0);
    trap.mMapPosition = &at;
    struct Case {
        int number;
        size_t shots;
    };
    for (const Case& c : {Case{3, 5}, Case{0, 1}, Case{9, 1}}) {
        SCOPED_TRACE(c.number);
        clearLive();
        ASSERT_TRUE(P::scriptedAttack_Process_MapObject(&trap, &data, c.number, nullptr));
        const std::vector<cProjectile*> shots = live(data.mCombat_ProjectileData);
        ASSERT_EQ(shots.size(), c.shots);
        EXPECT_NEAR(shots.front()->mDirection.y, -1, 1e-4f);
        EXPECT_FLOAT_EQ(shots.back()->mDelayTillStartMS, 0.05f * static_cast<float>(c.shots - 1));
    }
    EXPECT_FALSE(P::scriptedAttack_Process_MapObject(&trap, nullptr, 3, nullptr));
    cEntityData spider;
    DBEntityBH::de_Spider_L = &spider;
    cPlayer* seat = cPlayer::staticContainer_CreateNewPlayer();
    seat->setCurrentlyControllingEntity(hero, false);
    EXPECT_FALSE(P::scriptedAttack_Process_MapObject(&trap, &data, 1, &pool->enemy));
    EXPECT_TRUE(rules.notBuilt.empty());
    const int summonsBefore = cSummonManager::mTotal_Current;
    P::scriptedAttack_Process_MapObject(&trap, &data, 1, &pool->plainFriend);
    EXPECT_EQ(cSummonManager::mTotal_Current, summonsBefore + 1);
    cSummonManager::resetAllForTest();
    DBEntityBH::de_Spider_L = nullptr;
    cPlayer::staticContainer_Clear();
}

// With the real body table: the trap objects' summon numbers 1, 2 and 4 raise bodies 33, 34 and 171, and the trap
// item of the small summon number one of its five bodies.
TEST_F(ScriptedAttack, TrapSummonNumbersRaiseTheBodyTablesRows) {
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
    cGameTimer::mIsPausedOverall = true;
    cGameChanger::trap_ProcessTrap_MapObject(&walker, &trap);
    cGameTimer::mIsPausedOverall = false;
    EXPECT_TRUE(live(data.mCombat_ProjectileData).empty());
    EXPECT_EQ(trap.getState(), cMapObjectPlaceholder::STATE_ALIVE);

    cGameChanger::trap_ProcessTrap_MapObject(&walker, &trap);
    EXPECT_EQ(live(data.mCombat_ProjectileData).size(), 5u);
    EXPECT_EQ(trap.getState(), cMapObjectPlaceholder::STATE_INACTIVE);
    clearLive();
    cGameChanger::trap_ProcessTrap_MapObject(&walker, &trap);
    EXPECT_TRUE(live(data.mCombat_ProjectileData).empty());

    // A spider trap stepped on by a hostile creature refuses, so it stays armed for the next comer.
    cEntityData spider;
    DBEntityBH::de_Spider_L = &spider;
    cPlayer* seat = cPlayer::staticContainer_CreateNewPlayer();
    seat->setCurrentlyControllingEntity(hero, false);
    data.mCombat_ScriptedAttack = 1;
    placed.mCurrentState = cMapObjectPlaceholder::STATE_ALIVE;
    const int summonsBefore = cSummonManager::mTotal_Current;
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
    EXPECT_FLOAT_EQ(victim.mStatHP_, 1000 - (350 + 0.1f * 1000));
    EXPECT_FALSE(P::scriptedAttack_Process_ItemAsTrap(nullptr, at, 1, nullptr, hero));
    struct Ring {
        int number;
        size_t shots;
        float scale, strength;
    };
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
    void SetUp() override {
        ScriptedAttack::SetUp();
        respack::loadWorldTablesForTools();
        cMapManager::init();
        cChunkManager::init();
    }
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
        const int slot = sk->findSlotIndex(P::mAbility_EarthQuake_SpineSkinEfficientSlot_Stone.mSlotName);
        ASSERT_GE(slot, 0);
        const pf::RegionAttachment* shown = sk->slots()[static_cast<size_t>(slot)].attachment;
        ASSERT_NE(shown, nullptr);
        const auto& names = P::mAbility_EarthQuake_SpineSkinEfficientSlot_Stone_Names;
        EXPECT_NE(std::find(names.begin(), names.end(), shown->name), names.end()) << shown->name;
        for (const std::string& n : names)
            EXPECT_NE(sk->getAttachment(slot, n), nullptr) << n;
    }
    ASSERT_TRUE(load(static_cast<uint8_t>(DBTerrainBH::rWallBrick1->mIndexInContainer)));
    hero->mMapPosition->set(20, 20, 0);
    clearLive();
    std::string error;
    EXPECT_TRUE(
        P::scriptedAttack_Process(hero, p, DBAbilityBH::mAOE_Earth3, P::SCRIPTEDATTACK_ABILITY_EARTHQUAKE, error, 1));
    EXPECT_TRUE(live(P::mAbility_EarthQuake.resolve(2)).empty());
}
