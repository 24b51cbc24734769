#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HostileSides.h"
#include "ProjectileStage.h"
#include "combat/DBProjectile.h"
#include "combat/cFactionData.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileTemplates.h"
#include "content/DBElementBH.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityTemplates.h"
#include "entities/cSpineHelper.h"
#include "platform/CircleCollider.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SkeletonAnimation.h"
#include "platform/Templates.h"
#include "story/DBSwitch.h"
#include "story/cSwitchData.h"
#include "world/DBMapObject.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapObjectTemplates.h"
#include "world/cMapObject_Sub_HitSwitch.h"
#include "world/cMapPresenter.h"

// Live projectiles in the real physics world and with the real spell skeleton.
namespace {
const std::string FOLDER = "Prefab/VM3/projectile/";

class ProjectileWorld : public ::testing::Test {
protected:
    DBElementBH elements;
    cFactionData players, monsters;
    cEntityData playerBody, monsterBody;
    cEntity shooter;

    void SetUp() override {
        // Scene objects an earlier test of this program left behind must not meet this test's projectiles.
        pf::Object::destroyAllNow();
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        pf::Physics::reset(false);
        combattest::projectileStage(elements, 9);
        combattest::makeHostileSides(players, monsters, playerBody, monsterBody);
        shooter.setAsPlayer();
        shooter.mIsActive = true;
        shooter.mEntityData = &playerBody;
        shooter.mStatHP_ = shooter.mStatTHP = 100;
    }
    void TearDown() override {
        pf::Object::destroyAllNow();
        pf::Physics::reset(false);
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0;
    }
    static cProjectileData* row(const std::string& templ, float reenableEvery) {
        cProjectileData* r = nullptr;
        DBProjectile::cr(r, FOLDER + templ, DBProjectile::BASETYPE_ITEMBASED, false, 1, false, true, true, 10, 0, 1, 0,
                         0, 0, false, reenableEvery, false, false, false, false, false, "", nullptr, nullptr, false);
        if (r) r->crHitData(DBElementBH::rPhysical, 1, 0);
        return r;
    }
    cProjectile* fire(cProjectileData* d, const cMapPosition& at) {
        cProjectile* p = cProjectile::container_SpawnNew(d);
        if (p)
            p->initFromNewData_(nullptr, &at, {1, 0}, &shooter, nullptr, 1, 1, 1, 1, nullptr, nullptr, 0, nullptr,
                                false, 1, nullptr, false);
        return p;
    }
    // One physics step as the frame loop runs it: the world, its contacts, then the projectile's own step.
    static void step(cProjectile* p) {
        pf::Physics::step(0.02f);
        pf::Physics::dispatchContacts();
        p->update_Fixed(0.02f);
    }
};
} // namespace

TEST_F(ProjectileWorld, TheColliderRefreshHitsWhatStillOverlapsAgain) {
    struct Case {
        float reenableEvery;
        int minHits, maxHits;
    };
    // 30 steps (0.6 s) over a rat that never moves: one hit, or one per refresh of 0.1 s.
    for (const Case& c : {Case{0, 1, 1}, Case{0.1f, 6, 7}}) {
        SCOPED_TRACE(c.reenableEvery);
        pf::Object* ratObject = pf::Object::create("rat");
        ratObject->setPosition({3, -3});
        auto* rat = ratObject->addComponent<cEntity>();
        ratObject->addComponent<pf::CircleCollider>(0.4f);
        rat->mIsActive = true;
        rat->mEntityData = &monsterBody;
        rat->mStatHP_ = rat->mStatTHP = 1e6f;
        cProjectile* p =
            fire(row(std::string(cProjectileTemplates::TEMPLATE_DEFAULT), c.reenableEvery), cMapPosition(3, 3, 0));
        ASSERT_NE(p, nullptr);
        int hits = 0;
        float hp = rat->mStatHP_;
        for (int i = 0; i < 30; ++i) {
            step(p);
            if (rat->mStatHP_ < hp) ++hits;
            hp = rat->mStatHP_;
        }
        EXPECT_TRUE(p->mIsActive);
        EXPECT_GE(hits, c.minHits);
        EXPECT_LE(hits, c.maxHits);
        p->setActive(false);
        pf::Object::destroy(ratObject);
        pf::Object::sweepDestroyed();
    }
}

TEST_F(ProjectileWorld, ASkeletalSpellEndsOnlyWhenItsDieClipSaysSo) {
    cProjectile* p = fire(row(std::string(cProjectileTemplates::TEMPLATE_SKELETAL), 0), cMapPosition(2, 2, 0));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->mAnimation_SpineHelper, nullptr);
    auto* skeleton = p->object()->getComponentInChildren<pf::SkeletonAnimation>(true);
    ASSERT_NE(skeleton, nullptr);
    p->setActive_False_WaitForParticleToStopIfHasParticleSystem();
    // Without particles the spell waits for its "die" clip and its "die_ForceFinished" event.
    EXPECT_TRUE(p->mIsActive);
    for (int i = 0; i < 300 && p->mIsActive; ++i)
        skeleton->state()->update(0.02f);
    EXPECT_FALSE(p->mIsActive);
}

// A shot meets every map object's collider; one whose collider is only the ring the interaction finder meets
// (ladders, signs, event triggers on the template that blocks nobody; spawn points, personal portals) lets it fly on,
// where a solid object of the same kind spends it, and the kinds with a hit of their own keep it.
TEST_F(ProjectileWorld, AShotFliesThroughAnObjectThatBlocksNobody) {
    cMapObjectTemplates::registerAll();
    const std::string ring = "prefab_MapObject_NoCollision_ButHasInteraction";
    const struct Case {
        const char* what;
        std::string templ;
        int32_t baseType;
        bool spent;
    } cases[] = {
        {"a sign without collision", ring, DBMapObject::BASETYPE_SIGN, false},
        {"an event trigger", ring, DBMapObject::BASETYPE_EVENT_TRIGGER, false},
        {"a discovery area", ring, DBMapObject::BASETYPE_POIDISCOVER_INVISIBLE, false},
        {"a ladder", ring, DBMapObject::BASETYPE_LADDER_D, false},
        {"a closed door on the ring", ring, DBMapObject::BASETYPE_AUTODOOR, true},
        {"a solid sign", "prefab_MapObject_BoxCollision_70", DBMapObject::BASETYPE_SIGN, true},
        {"a spawn point", "prefab_MapObject_Spawn", DBMapObject::BASETYPE_SPAWN, false},
        {"a personal portal", "prefab_MapObject_Portal_Personal", DBMapObject::BASETYPE_PORTAL_PERSONAL, false},
    };
    cProjectileData* arrow = row(std::string(cProjectileTemplates::TEMPLATE_DEFAULT), 0);
    ASSERT_NE(arrow, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cMapObjectData data;
        data.mBaseType = c.baseType;
        pf::Object* o = pf::instantiate(fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPOBJECTS, c.templ));
        ASSERT_NE(o, nullptr);
        auto* m = o->getComponent<cMapObject>();
        ASSERT_NE(m, nullptr);
        m->initFromJustSpawned();
        m->mMapObjectData = &data;
        m->setActive(true);
        o->setPosition({3, -3});
        ASSERT_NE(m->mCollider, nullptr) << "the finder and the shots both meet it";
        cProjectile* p = fire(arrow, cMapPosition(3, 3, 0));
        ASSERT_NE(p, nullptr);
        for (int i = 0; i < 5; ++i)
            step(p);
        EXPECT_EQ(p->mWorkingMapObject, m) << "the shot met the object";
        EXPECT_EQ(!p->mIsActive || p->mIsWaitingForParticleToEnd, c.spent);
        p->setActive(false);
        pf::Object::destroy(o);
        pf::Object::sweepDestroyed();
    }
}

// A switch's hit part is a collider of its own under the switch object: a shot that touches it throws the switch
// its map object names, and a second shot throws it back.
TEST_F(ProjectileWorld, AShotThroughAHitSwitchThrowsTheObjectsSwitch) {
    while (DBSwitch::mTotal < 4)
        DBSwitch::cr();
    cSwitchData* s = DBSwitch::getSafe(3);
    ASSERT_NE(s, nullptr);
    s->mIsActive = false;
    cMapObjectData data;
    data.mBaseType = DBMapObject::BASETYPE_GENERIC;
    cMapObjectPlaceholder placed;
    placed.flag_Create(3, 0);
    pf::Object* switchObject = pf::Object::create("switch");
    switchObject->setPosition({3, -3});
    auto* m = switchObject->addComponent<cMapObject>();
    m->mMapObjectData = &data;
    m->mLinkedPlaceholder = &placed;
    pf::Object* part = pf::Object::create("hitPart", switchObject);
    part->addComponent<pf::CircleCollider>(0.4f);
    auto* hitSwitch = part->addComponent<cMapObject_Sub_HitSwitch>();
    hitSwitch->update();
    ASSERT_EQ(hitSwitch->mLinkedMapObject, m) << "the part links the switch above it";
    cProjectileData* arrow = row(std::string(cProjectileTemplates::TEMPLATE_DEFAULT), 0);
    for (bool want : {true, false}) {
        cProjectile* p = fire(arrow, cMapPosition(3, 3, 0));
        ASSERT_NE(p, nullptr);
        for (int i = 0; i < 5; ++i)
            step(p);
        EXPECT_EQ(s->mIsActive, want);
        p->setActive(false);
        pf::Physics::step(0.02f);
        pf::Physics::dispatchContacts();
    }
    pf::Object::destroy(switchObject);
    pf::Object::sweepDestroyed();
    s->mIsActive = false;
}

// The unseen box every swing and bite uses: placed a little in front of the attacker, it must reach a body wherever
// the AI stands to strike (up to a tile across and just under one up or down) and nothing much further. Here a
// creature bites at the hero (a hero is hurt on any tile, so no map is needed); the same reach serves the hero's
// swings. A shot that shares the default template keeps the template's own size.
TEST_F(ProjectileWorld, AMeleeSwingReachesABodyWhereTheAttackerStandsToStrike) {
    struct Case {
        const char* name;
        float dx, dy; // where the target stands, in tiles from the attacker (world axes)
        bool hit;
    };
    const float mx = cGameSettings::AI_MELEERANGETILESX, my = cGameSettings::AI_MELEERANGETILESY;
    const Case cases[] = {
        {"close", 0.6f, 0, true},
        {"a tile across", mx, 0, true},
        {"a tile and a little more", 1.2f, 0, true},
        {"the corner of the reach", mx, -my, true},
        {"straight up", 0, my, true},
        {"two and a half tiles away", 2.5f, 0, false},
    };
    cProjectileData* bite = nullptr;
    DBProjectile::cr(bite, FOLDER + std::string(cProjectileTemplates::TEMPLATE_DEFAULT),
                     DBProjectile::BASETYPE_ENEMY_MELEE_INVISIBLE, false, 1, false, false, false, 0.15f, 0.05f, 1, 0, 0,
                     0.15f, false, 0, false, false, false, false, false, "hit1", nullptr, nullptr, false);
    ASSERT_NE(bite, nullptr);
    bite->crHitData(DBElementBH::rPhysical, 1, 0);
    cEntity biter;
    biter.mIsActive = true;
    biter.mEntityData = &monsterBody;
    biter.mStatHP_ = biter.mStatTHP = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pf::Object* heroObject = pf::Object::create("hero");
        heroObject->setPosition({3 + c.dx, -3 + c.dy});
        auto* hero = heroObject->addComponent<cEntity>();
        // A body's own collider, as the entity templates make it: at its feet, a little above its position.
        heroObject->addComponent<pf::CircleCollider>(cEntityTemplates::COLLIDER_RADIUS,
                                                     pf::Vec2{0, cEntityTemplates::COLLIDER_RADIUS * 0.5f});
        hero->setAsPlayer();
        hero->mIsActive = true;
        hero->mEntityData = &playerBody;
        hero->mStatHP_ = hero->mStatTHP = 1e6f;
        cProjectile* p = cProjectile::container_SpawnNew(bite);
        ASSERT_NE(p, nullptr);
        const float len = std::hypot(c.dx, c.dy);
        const cMapPosition at(3, 3, 0);
        p->initFromNewData_(nullptr, &at, {c.dx / len, c.dy / len}, &biter, nullptr, 1, 1, 1, 1, nullptr, nullptr, 0,
                            nullptr, false, 1, nullptr, false);
        for (int i = 0; i < 8 && p->mIsActive; ++i)
            step(p);
        EXPECT_EQ(hero->mStatHP_ < hero->mStatTHP, c.hit);
        p->setActive(false);
        pf::Object::destroy(heroObject);
        pf::Object::sweepDestroyed();
    }
    // A shot from the same pool afterwards is no wider than the template made it.
    cProjectile* shot = fire(row(std::string(cProjectileTemplates::TEMPLATE_DEFAULT), 0), cMapPosition(3, 3, 0));
    ASSERT_NE(shot, nullptr);
    auto* circle = dynamic_cast<pf::CircleCollider*>(shot->mCollider);
    ASSERT_NE(circle, nullptr);
    EXPECT_LT(circle->radius(), cProjectileTemplates::MELEE_HITBOX_RADIUS);
    shot->setActive(false);
}
