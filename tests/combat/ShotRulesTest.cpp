/*
 * Fires projectiles from their pools and checks what each shot carries, where it starts, how it
 * flies and which entities it hurts. The tests work on rows made by one helper; shots come either
 * from the combat manager's requests or straight from the pool through a second helper. A row
 * keeps its shots in a pool, so a shot has to be switched off before the next one is fired if a
 * test wants the same object back. The default row and default item are static pointers shared by
 * the whole process, and the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HostileSides.h"
#include "ProjectileStage.h"
#include "combat/DBProjectile.h"
#include "combat/cCombatManager.h"
#include "combat/cCombat_WeaponHitData.h"
#include "combat/cFactionData.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileTemplates.h"
#include "content/DBElementBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/SortingGroup.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "rules/cAction.h"
#include "world/cMapObject.h"
#include "world/cMapPresenter.h"

// Shots from the pools: what the spawner hands them, how they start, fly, fade and meet entities.
namespace {
// Joined with a template name in row() to form the prefab path a projectile row is built from.
const std::string FOLDER = "Prefab/VM3/projectile/";

// Builds a fresh stage with two hostile sides for each test. playerBody and monsterBody are the
// entity data that live() hangs on an entity to put it on one side or the other.
class Shots : public ::testing::Test {
protected:
    DBElementBH elements;
    cFactionData players, monsters;
    cEntityData playerBody, monsterBody;
    // Map rows count downwards while world y counts upwards, so a shot spawned here without an
    // offset stands at world (3, -3). The position checks below rely on that flip.
    const cMapPosition at{3, 3, 0};

    // Objects left over from earlier tests go first, before the stage makes its own.
    void SetUp() override {
        pf::Object::destroyAllNow();
        combattest::projectileStage(elements, 5);
        combattest::makeHostileSides(players, monsters, playerBody, monsterBody);
    }
    // The default row and item are cleared because a test points them at its own data, one of them
    // a local variable that is gone by now. A later test expects to start without a default row.
    void TearDown() override {
        pf::Object::destroyAllNow();
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0;
        DBProjectile::mDefaultProjectileData_MapObject = nullptr;
        DBItem::mDefaultCombatProjectile_MapObject = nullptr;
    }
    // The row comes back through the reference parameter of cr, so r starts as null. Only homing
    // differs between callers; tests change other behaviour on the returned row before they fire.
    static cProjectileData* row(bool homing = false) {
        cProjectileData* r = nullptr;
        DBProjectile::cr(r, FOLDER + std::string(cProjectileTemplates::TEMPLATE_DEFAULT),
                         DBProjectile::BASETYPE_ITEMBASED, false, 1, false, true, true, 5, 0, 1, 0, 0, 0, false, 0,
                         homing, false, false, false, false, "com_Melee1", nullptr, nullptr, false);
        return r;
    }
    // Current and total health start equal, so a check for less than 100 is enough to show that a
    // hit landed.
    static void live(cEntity& e, cEntityData* body, float hp = 100) {
        e.mIsActive = true;
        e.mEntityData = body;
        e.mStatHP_ = e.mStatTHP = hp;
    }
    // Takes a shot from the row's pool and starts it at the fixture's position, flying straight up
    // along {0, 1}. The optional arguments choose a homing target, a start delay, and whether a
    // trap item or a map object fired it.
    cProjectile* fire(cProjectileData* d, cEntity* source, cEntity* homing = nullptr, float delay = 0,
                      bool fromItemTrap = false, cMapObject* mo = nullptr) {
        cProjectile* p = cProjectile::container_SpawnNew(d);
        // The pool may hand out nothing; the null pointer then goes back to the caller unstarted.
        if (p)
            p->initFromNewData_(nullptr, &at, {0, 1}, source, mo, 1, 1, 1, 1, nullptr, nullptr, delay, homing, false, 1,
                                nullptr, fromItemTrap);
        return p;
    }
    // Finds a shot that was fired inside the combat manager, which does not return it. It is the
    // right one only while no other shot of the row is in flight, as the first slot is then the
    // one reused.
    static cProjectile* firstOfPool(const cProjectileData* d) {
        return d->mUniquePrefabData->mMapPresenter_Projectile[0];
    }
};
} // namespace

TEST_F(Shots, TheHitEventShowsTheAmmunitionAndCarriesTheHandsPart) {
    cEntity e;
    e.setAsPlayer();
    live(e, &playerBody);
    cProjectileData* d = row();
    cItemData arrow, bow, dagger;
    // The hit event reads this snapshot of both hands, so the test fills it by hand. Different
    // elements and amounts, physical 7 and fire 5, show which hand's part the shot was given.
    auto& snap = e.mPlayerData->mCurrentWeaponHitData_SNAPSHOT_ATTIMEOFHITREQUEST;
    snap.mWeapon_Main.mItemDataBasedOn = &bow;
    snap.mWeapon_Main.mItemDataAmmo = &arrow;
    snap.mWeapon_Main.addElementStat(cElementStats::ELEMENT_PHYSICAL, 7);
    snap.mWeapon_Secondary.mItemDataBasedOn = &dagger;
    snap.mWeapon_Secondary.addElementStat(cElementStats::ELEMENT_FIRE, 5);
    e.mAI_AttackDirection = {0, 1};
    // mAI_AttackCurrentData is still unset here, so the event has no row to shoot and must report
    // failure.
    EXPECT_FALSE(cCombatManager::player_ProcessHitFromAnimation(&e, true)) << "no attack row";
    e.mAI_AttackCurrentData = d;
    struct Case {
        const char* name;
        bool mainHand, ammo;
        const cItemData* shown;
        const cItemData* basedOn;
        int element;
        float value;
    };
    // The shown item and the damage come from different places. In the first case the arrow lies
    // in the main weapon's part and is shown, yet the dagger and its 5 fire damage come from the
    // second hand.
    const Case cases[] = {
        {"the second-hand event, showing the arrow", false, true, &arrow, &dagger, cElementStats::ELEMENT_FIRE, 5},
        {"the main-hand event", true, true, &arrow, &bow, cElementStats::ELEMENT_PHYSICAL, 7},
        {"without ammunition the weapon itself shows", true, false, &bow, &bow, cElementStats::ELEMENT_PHYSICAL, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        snap.mWeapon_Main.mItemDataAmmo = c.ammo ? &arrow : nullptr;
        ASSERT_TRUE(cCombatManager::player_ProcessHitFromAnimation(&e, c.mainHand));
        cProjectile* p = firstOfPool(d);
        EXPECT_EQ(p->mSourceItemData, c.shown);
        EXPECT_EQ(p->mCombat_WeaponHitData->mItemDataBasedOn, c.basedOn);
        EXPECT_FLOAT_EQ(p->mCombat_WeaponHitData->mElementStats_Attack.mStat[c.element], c.value);
        EXPECT_EQ(p->mSourceEntity_PlayerOnly, &e);
        EXPECT_FLOAT_EQ(p->mDirection.y, 1);
        EXPECT_FLOAT_EQ(p->mCombat_StrengthMult, 1);
        // Frees the first slot, so the next case finds its own shot there and not this one.
        p->setActive(false);
    }
}

TEST_F(Shots, AMapObjectShootsTheDefaultRowAndItemAndHitsOnlyThePlayersSide) {
    cMapObject trap;
    cMapPosition from(4, 4, 0);
    EXPECT_FALSE(cCombatManager::mapObject_RequestProjectile_(&trap, nullptr, &from, {1, 0}, 1, 1, nullptr))
        << "no default row yet";
    cProjectileData* d = row();
    // Gives the row physical damage of its own, because a trap has no weapon whose hit data the
    // shot could carry.
    d->crHitData(DBElementBH::rPhysical, 5, 0);
    cItemData stone;
    DBProjectile::mDefaultProjectileData_MapObject = d;
    DBItem::mDefaultCombatProjectile_MapObject = &stone;
    ASSERT_TRUE(cCombatManager::mapObject_RequestProjectile_(&trap, nullptr, &from, {1, 0}, 1, 1, nullptr));
    cProjectile* p = firstOfPool(d);
    EXPECT_EQ(p->mSourceItemData, &stone);
    EXPECT_TRUE(p->mSourcedFromMapObject);
    EXPECT_EQ(p->resolveSourceEntity(), nullptr);
    cEntity monster, creature, hero;
    live(monster, &monsterBody);
    live(creature, &monsterBody);
    // The creature has a monster's body but a party of the players' faction. It must be hit like
    // the hero, which shows that the party's side outranks the body's.
    cCreatureParty party(nullptr);
    party.mFaction = &players;
    creature.mCreaturePartyData = &party;
    hero.setAsPlayer();
    live(hero, &playerBody);
    cCombatManager::processHitEntity(p, &monster);
    cCombatManager::processHitEntity(p, &creature);
    cCombatManager::processHitEntity(p, &hero);
    EXPECT_FLOAT_EQ(monster.mStatHP_, 100) << "a trap spares the wild";
    EXPECT_LT(creature.mStatHP_, 100);
    EXPECT_LT(hero.mStatHP_, 100);
    // The party is declared after the creature and so is destroyed before it; the pointer is
    // cleared while both still exist.
    creature.mCreaturePartyData = nullptr;
    p->setActive(false);
}

TEST_F(Shots, HomingShotsKeepToTheirTargetsSide) {
    cEntity monster, monster2, hero2;
    live(monster, &monsterBody);
    live(monster2, &monsterBody);
    hero2.setAsPlayer();
    live(hero2, &playerBody);
    // This hero is a component on a real object because processContact takes the object that was
    // touched and has to find the entity on it. The other entities are passed to processHitEntity
    // directly and need none.
    pf::Object* heroObject = pf::Object::create("hero");
    cEntity* hero = heroObject->addComponent<cEntity>();
    hero->setAsPlayer();
    live(*hero, &playerBody);

    // A shot that may hit others passes entities whose side towards the source differs from its target's.
    cProjectileData* d = row(true);
    d->mBehaviour_Homing_AllowHitOtherEntities = true;
    d->setHoming_DestroyOnRealTargetHit_FALSE();
    d->crHitData(DBElementBH::rPhysical, 5, 0);
    // The monster fires at the hero, so the target's side is hostile to the source. monster2 is on
    // the source's own side and is passed, while hero2 is on the target's side and is hit.
    cProjectile* p = fire(d, &monster, hero);
    cCombatManager::processHitEntity(p, &monster2);
    EXPECT_FLOAT_EQ(monster2.mStatHP_, 100);
    cCombatManager::processHitEntity(p, &hero2);
    EXPECT_LT(hero2.mStatHP_, 100);
    // Reaching its target it forgets it and flies on.
    p->processContact(heroObject);
    EXPECT_LT(hero->mStatHP_, 100);
    EXPECT_TRUE(p->mIsActive);
    EXPECT_EQ(p->mHomingOnly_TargetEntity, nullptr);
    p->setActive(false);

    // A heal reaching a friend hurts nothing and runs its action at four tenths.
    cProjectileData* heal = row(true);
    heal->mProcess_Action_OnHitEntity = cAction::crModHP(10, false, nullptr);
    // Lowered below the total of 100 so that there is room to heal: 50 + 10 x 0.4 = 54.
    hero2.mStatHP_ = 50;
    cProjectile* q = fire(heal, hero, &hero2);
    cCombatManager::processHitEntity(q, &hero2);
    EXPECT_FLOAT_EQ(hero2.mStatHP_, 54);
    q->setActive(false);
}

TEST_F(Shots, AShotReusedByATrapForgetsTheCreatureThatFiredItLast) {
    cProjectileData* d = row();
    cEntity creature;
    live(creature, &monsterBody);
    cCreatureParty party(nullptr);
    party.mFaction = &players;
    creature.mCreaturePartyData = &party;
    // The first flight fills the source and faction fields, so the second has something to forget.
    cProjectile* p = fire(d, &creature);
    EXPECT_EQ(p->mSourceEntity_CreatureParty, &creature);
    EXPECT_EQ(p->mSourceFaction, &players);
    p->setActive(false);
    cProjectile* q = fire(d, nullptr, nullptr, 0, true);
    // The same object has to come back from the pool, or the null checks below would say nothing
    // about leftovers of the earlier flight.
    ASSERT_EQ(q, p);
    EXPECT_EQ(q->mSourceEntity_CreatureParty, nullptr);
    EXPECT_EQ(q->mSourceFaction, nullptr);
    EXPECT_EQ(q->resolveSourceEntity(), nullptr);
    // It sorts just in front of an entity standing on its row.
    const int order = cUtil::calcSortingOrderFromMapPosition(at.mY + 0.04f);
    ASSERT_TRUE(q->mSortingGroup || q->mSpriteRenderer);
    EXPECT_EQ(q->mSortingGroup ? q->mSortingGroup->sortingOrder() : q->mSpriteRenderer->sortingOrder(), order);
    q->setActive(false);
    creature.mCreaturePartyData = nullptr;
}

TEST_F(Shots, ADelayedPlayersShotStartsWhereItsSourceNowStands) {
    pf::Object* heroObject = pf::Object::create("hero");
    cEntity* hero = heroObject->addComponent<cEntity>();
    hero->setAsPlayer();
    live(*hero, &playerBody);
    // Far from the (3, 3) that fire() passes, so the final position tells whether the shot used
    // the given place or its source's.
    hero->setOrmetPosition({7, -7});
    cProjectileData* d = row();
    cProjectile* p = fire(d, hero, nullptr, 0.05f);
    ASSERT_NE(p->mCollider, nullptr);
    // While the delay runs the shot must not touch anything, so its collider stays off until the
    // start.
    EXPECT_FALSE(p->mCollider->enabled());
    // Three steps of 0.02 s make 0.06 s, just past the delay of 0.05 s.
    for (int i = 0; i < 3; ++i)
        p->update_Fixed(0.02f);
    EXPECT_NEAR(p->object()->position().x, 7, 1e-4);
    EXPECT_NEAR(p->object()->position().y, -7, 1e-4);
    EXPECT_TRUE(p->mCollider->enabled());
    p->setActive(false);
}

TEST_F(Shots, SkeletonEventsSwitchTheColliderOnlyInFlight) {
    cProjectileData* d = row();
    // With the automatic switch off, the collider depends on the named events alone. Otherwise it
    // would be on from the start and the first event would prove nothing.
    d->setAutoSetColliderEnabledOnActive_FALSE();
    cProjectile* p = fire(d, nullptr);
    ASSERT_NE(p->mCollider, nullptr);
    EXPECT_FALSE(p->mCollider->enabled()) << "only the animation switches it on";
    p->anim_HandleEvent(nullptr, "collider_Enable");
    EXPECT_TRUE(p->mCollider->enabled());
    p->anim_HandleEvent(nullptr, "collider_Disable");
    EXPECT_FALSE(p->mCollider->enabled());
    p->mIsWaitingForParticleToEnd = true;
    p->anim_HandleEvent(nullptr, "collider_Enable");
    EXPECT_FALSE(p->mCollider->enabled()) << "not while its particles die out";
    p->anim_HandleEvent(nullptr, "die_ForceFinished");
    EXPECT_FALSE(p->mIsActive);
}

TEST_F(Shots, OffsetsTurnSpinAndFade) {
    cProjectileData* d = row();
    // The distance from the spawn point lies between 0.2 and 0.6 in x and between 0.14 and 0.45 in
    // y. It may fall on either side, hence the absolute values below.
    d->setSpawningOffset(0.2f, 0.6f, 0.14f, 0.45f, false);
    // The offset is drawn at random, so thirty shots are tried against the same bounds.
    for (int i = 0; i < 30; ++i) {
        cProjectile* p = fire(d, nullptr);
        const float dx = std::fabs(p->object()->position().x - 3), dy = std::fabs(p->object()->position().y + 3);
        EXPECT_GE(dx, 0.2f - 1e-4f);
        EXPECT_LE(dx, 0.6f + 1e-4f);
        EXPECT_GE(dy, 0.14f - 1e-4f);
        EXPECT_LE(dy, 0.45f + 1e-4f);
        p->setActive(false);
    }
    struct Case {
        const char* name;
        bool avoid, fromItemTrap;
    };
    // No map is loaded, so every candidate counts as a wall.
    for (const Case& c : {Case{"six offsets all on walls", true, false}, Case{"a trap item's shot", false, true}}) {
        SCOPED_TRACE(c.name);
        // With the wall check on, no offset is accepted and the shot stays at the spawn point. The
        // trap item's shot has the check off and still gets no offset.
        d->mSpawning_RandomOffset_2DRPG_DontDoIfOnMapBlackOrWall = c.avoid;
        cProjectile* p = fire(d, nullptr, nullptr, 0, c.fromItemTrap);
        EXPECT_FLOAT_EQ(p->object()->position().x, 3);
        EXPECT_FLOAT_EQ(p->object()->position().y, -3);
        p->setActive(false);
    }
    d->mSpawning_RandomOffset_Enabled = false;

    // Turned to its flight direction, less the picture's own 45 degrees.
    d->mAppearance_SetRotationToDirection = true;
    cProjectile* p = fire(d, nullptr);
    // Flying along {0, 1} is 90 degrees; 90 - 45 = 45.
    EXPECT_NEAR(p->object()->localRotation(), 45.0f, 1e-3);
    p->setActive(false);
    d->mAppearance_SetRotationToDirection = false;

    // The spin is per physics step, half as fast while the particles die out; the picture fades meanwhile.
    d->mBehaviour_Rotation_OverTime_0IfNone = 1;
    p = fire(d, nullptr);
    // Only the change from the starting angle is compared, so the value the shot starts with does
    // not matter.
    const float a0 = p->mAngle_Radians;
    p->update_Fixed(0.02f);
    EXPECT_NEAR(p->mAngle_Radians - a0, 0.35f, 1e-5);
    ASSERT_NE(p->mSpriteRenderer, nullptr);
    // Static, so the picture outlives the test body, in which the pooled shot that was given it is
    // only switched off.
    static pf::Sprite picture;
    p->mSpriteRenderer->setSprite(&picture);
    p->mSpriteRenderer->setColor({255, 255, 255, 255});
    p->mIsWaitingForParticleToEnd = true;
    p->update_Fixed(0.02f);
    // One full step of 0.35 and one halved step of 0.175 add up to 0.525. Only the second step ran
    // with the waiting flag set, and it alone took the alpha from 255 to 232.
    EXPECT_NEAR(p->mAngle_Radians - a0, 0.35f + 0.175f, 1e-5);
    EXPECT_EQ(p->mSpriteRenderer->color().a, 232);
    p->setActive(false);
}
