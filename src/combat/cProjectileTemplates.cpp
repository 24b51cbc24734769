#include "combat/cProjectileTemplates.h"

#include <string>

#include "combat/cProjectile.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "platform/Atlas.h"
#include "platform/BoxCollider.h"
#include "platform/CircleCollider.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "platform/Rigidbody.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonData.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"

namespace {
pf::Sprite* projectileSprite(const char* name) {
    pf::Atlas* a = cGameSettings::mSpriteAtlas_GameEntity;
    if (!name) return nullptr;
    return a && a->has(name) ? a->get(name) : nullptr;
}

// Root, body and trigger; the body is dynamic so its trigger also meets the walls' static bodies.
pf::Object* root(std::string_view nameIn, float radiusIn) {
    pf::Object* o = pf::Object::create(std::string(nameIn));
    o->setLayer(cGameSettings::LAYER_PROJECTILE);
    o->addComponent<pf::Rigidbody>(pf::BodyType::Dynamic);
    auto* c = o->addComponent<pf::CircleCollider>(radiusIn);
    c->setIsTrigger(true);
    o->addComponent<cProjectile>();
    return o;
}

void addMissileParts(pf::Object* o, const char* spriteIn, bool randomLooks = true) {
    auto* sr = o->addComponent<pf::SpriteRenderer>(projectileSprite(spriteIn));
    sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
    pf::Object* glow = pf::Object::create("glow", o);
    auto* g = glow->addComponent<pf::SpriteRenderer>(projectileSprite("projectile_glow"));
    g->setAdditive(true);
    g->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
    g->setEnabled(false);
    if (!randomLooks) return;
    auto* p = o->getComponent<cProjectile>();
    for (const char* name : {"projectile_arrow", "projectile_bolt"})
        if (pf::Sprite* s = projectileSprite(name)) p->mSpriteRandomChooseFrom.push_back(s);
}
// The spell effects share one pale picture; the template's school colours it, so a fire circle, an ice storm and
// a dark void are told apart on the ground.
pf::Color32 spellTint(std::string_view nameIn) {
    struct School {
        std::string_view word;
        pf::Color32 tint;
    };
    static constexpr School SCHOOLS[] = {
        {"Fire", {255, 140, 40, 255}},    {"Ice", {140, 210, 255, 255}},   {"Earth", {170, 130, 80, 255}},
        {"Dark", {120, 60, 170, 255}},    {"Light", {255, 240, 150, 255}}, {"Poison", {120, 220, 80, 255}},
        {"Disease", {150, 170, 60, 255}}, {"Blood", {200, 30, 40, 255}},   {"Plague", {110, 130, 40, 255}},
        {"Heal", {120, 255, 160, 255}},   {"Regen", {90, 230, 200, 255}},  {"Attack", {255, 110, 90, 255}},
        {"Defence", {110, 150, 255, 255}}};
    for (const School& s : SCHOOLS)
        if (nameIn.find(s.word) != std::string_view::npos) return s.tint;
    return {255, 255, 255, 255};
}
} // namespace

pf::Object* cProjectileTemplates::build(std::string_view nameIn) {
    Kind kind = Kind::HitBox;
    for (const Entry& e : TABLE)
        if (e.name == nameIn) kind = e.kind;
    switch (kind) {
    case Kind::Missile: {
        pf::Object* o = root(nameIn, 0.15f);
        addMissileParts(o, "projectile_arrow");
        return o;
    }
    case Kind::Shot: {
        // A pale blob, so the row's tint is the colour it shows.
        pf::Object* o = root(nameIn, 0.15f);
        auto* sr = o->addComponent<pf::SpriteRenderer>(projectileSprite("projectile_shot"));
        sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
        return o;
    }
    case Kind::Disc: {
        // A ring with spokes lying on the floor: the row's growth and spin are what show it working.
        pf::Object* o = root(nameIn, 0.4f);
        auto* sr = o->addComponent<pf::SpriteRenderer>(projectileSprite("projectile_trapDisc"));
        sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
        return o;
    }
    case Kind::WallChecker: {
        pf::Object* o = root(nameIn, 0.15f);
        addMissileParts(o, "projectile_bolt");
        pf::Object* checker = pf::Object::create("wallChecker", o);
        checker->setLayer(cGameSettings::LAYER_PROJECTILE_WALLCHECKER);
        auto* c = checker->addComponent<pf::CircleCollider>(0.05f);
        c->setIsTrigger(true);
        checker->addComponent<cProjectileWallChecker>()->mLinkedProjectile = o->getComponent<cProjectile>();
        return o;
    }
    case Kind::Particles: {
        pf::Object* o = root(nameIn, 0.25f);
        o->addComponent<pf::SortingGroup>();
        auto* ps = o->addComponent<pf::ParticleSystem>();
        ps->loop = false;
        ps->duration = 1.0f;
        ps->emissionRate = 30;
        ps->startLifetime = 0.4f;
        ps->startSpeed = 0.3f;
        ps->startSize = 0.12f;
        ps->radius = 0.15f;
        ps->startColor = {255, 150, 60, 255};
        ps->playOnAwake = false;
        ps->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
        return o;
    }
    case Kind::Skeleton:
    case Kind::EarthQuake: {
        pf::Object* o = root(nameIn, 0.3f);
        o->addComponent<pf::SortingGroup>();
        pf::Object* spine = pf::Object::create("spine", o);
        const std::string_view skeleton = kind == Kind::Skeleton ? SKELETON_SPELL : SKELETON_EARTHQUAKESTONE;
        auto* anim = spine->addComponent<pf::SkeletonAnimation>(pf::SkeletonData::load(std::string(skeleton)));
        if (kind == Kind::Skeleton && anim->skeleton()) {
            anim->skeleton()->setColor(spellTint(nameIn));
            anim->refresh();
        }
        return o;
    }
    case Kind::ItemPicture: {
        // The shared template of shots that show what they are made of: a bow's arrow, a thrown item, a trap's
        // missile. It has nothing of its own to show, so a row that hands over no picture stays unseen, as the
        // town guards' swings do; its reach is the hit box's.
        pf::Object* o = root(nameIn, 0.5f);
        addMissileParts(o, nullptr, false);
        return o;
    }
    case Kind::HitBox:
        break;
    }
    // The melee hit box: a trigger and nothing to draw. A swing's reach is the projectile's (MELEE_HITBOX_RADIUS);
    // this size serves the picks and leaps that also use the template.
    return root(nameIn, 0.5f);
}

bool cProjectileTemplates::carriesSkeleton(std::string_view pathIn) {
    const std::string_view folder = cSpawnManager::RESOURCEPATH_PROJECTILES;
    if (pathIn.substr(0, folder.size()) != folder || !pf::Templates::exists(std::string(pathIn))) return false;
    const std::string_view name = pathIn.substr(folder.size());
    for (const Entry& e : TABLE)
        if (e.name == name) return e.kind == Kind::Skeleton || e.kind == Kind::EarthQuake;
    return false;
}

void cProjectileTemplates::registerAll() {
    const std::string folder(cSpawnManager::RESOURCEPATH_PROJECTILES);
    for (const Entry& e : TABLE) {
        const std::string name(e.name);
        pf::Templates::registerTemplate(folder + name, [name] { return build(name); });
    }
}
