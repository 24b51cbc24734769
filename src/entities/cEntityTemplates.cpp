#include "entities/cEntityTemplates.h"

#include <fmt/format.h>

#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cMount.h"
#include "entities/cPlayerHitDirection.h"
#include "platform/Atlas.h"
#include "platform/CircleCollider.h"
#include "platform/Object.h"
#include "platform/Rigidbody.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteMask.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "story/cInteractionManager.h"

namespace {
// Above the head of the human body and the interaction bubble over it, where its name and health bar float clear
// of whoever stands beside it.
constexpr float HUMAN_HEAD_TOP = 2.0f;
pf::Sprite* entitySprite(const char* name) {
    pf::Atlas* a = cGameSettings::mSpriteAtlas_GameEntity;
    return a && a->has(name) ? a->get(name) : nullptr;
}
} // namespace

void cEntityTemplates::loadHumanSkeletonAhead() {
    pf::SkeletonData::loadAhead(SKELETON_HUMAN);
}

bool cEntityTemplates::humanSkeletonIsReady() {
    return pf::SkeletonData::isReady(SKELETON_HUMAN);
}

pf::Object* cEntityTemplates::build(bool isPlayer, const std::string& nameIn) {
    pf::Object* root = pf::Object::create(nameIn.empty() ? (isPlayer ? "entityPlayer" : "entityDefault") : nameIn);
    root->setLayer(cGameSettings::LAYER_ENTITY_GROUND);
    root->addComponent<pf::SortingGroup>();
    root->addComponent<pf::Rigidbody>(pf::BodyType::Dynamic);
    // The feet are the origin: the collider sits on them.
    root->addComponent<pf::CircleCollider>(COLLIDER_RADIUS, pf::Vec2{0, COLLIDER_RADIUS * 0.5f});

    pf::Object* spine = pf::Object::create("spine", root);
    // Human bodies (players, the default template) share one skeleton; each creature template has its own.
    const std::string rig =
        isPlayer || nameIn.empty() || nameIn == "entityDefault" || nameIn == "humanNPC" ? "human" : nameIn;
    spine->addComponent<pf::SkeletonAnimation>(
        pf::SkeletonData::load(rig == "human" ? std::string(SKELETON_HUMAN) : "Skeletons/" + rig));
    pf::Object* shadow = pf::Object::create("shadow", root);
    auto* sh = shadow->addComponent<pf::SpriteRenderer>(entitySprite("entity_shadow"));
    sh->setSortingOrder(0);
    pf::Object::create("spineWorldMap", root);
    pf::Object::create("turretSideScroller", root);
    pf::Object* feet = pf::Object::create("footPosition", root);
    feet->setLocalPosition({0, 0});
    // Where the water mask hangs while the entity wades.
    pf::Object* submerge = pf::Object::create("submergeMask", root);

    auto* e = root->addComponent<cEntity>();
    e->mTransform_SpineAnimation = spine;
    e->mTransform_FootPosition = feet;
    e->mTransform_SubMergeMaskLocation = submerge;
    e->mSpriteRenderer_Shadow = sh;
    if (rig == "human") {
        // The marked point of the name plate and the health bar; bodies without one keep them at the shadow.
        pf::Object* head = pf::Object::create("hpBarLocation", root);
        head->setLocalPosition({0, HUMAN_HEAD_TOP});
        e->mHPBarLocation = head;
    }
    // A player's interaction finder: its trigger on the child the player data looks for.
    if (isPlayer) cInteractionManager::addToPlayerTemplate(root);
    for (std::string_view m : MOUNT_TEMPLATES)
        if (nameIn == m) root->addComponent<cMount>();
    return root;
}

pf::Object* cEntityTemplates::buildPlayerHitDirection() {
    pf::Object* root = pf::Object::create("playerHitDirection");
    auto* arrow = root->addComponent<cPlayerHitDirection>();
    // A narrow bar pointing up from the feet; the arrow turns it to the aim. The sub sprite sits on the tip.
    pf::Object* main = pf::Object::create(cPlayerHitDirection::CHILD_MAIN, root);
    main->setLocalPosition({0, 0.75f});
    main->setLocalScale({0.12f, 0.7f});
    arrow->mSpriteRenderer_Main = main->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
    pf::Object* sub = pf::Object::create(cPlayerHitDirection::CHILD_SUB, root);
    sub->setLocalPosition({0, 1.15f});
    sub->setLocalScale({0.25f, 0.12f});
    arrow->mSpriteRenderer_Sub = sub->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
    // On the ground under the characters: the terrain's layer, above every tile.
    for (pf::SpriteRenderer* sr : {arrow->mSpriteRenderer_Main, arrow->mSpriteRenderer_Sub}) {
        sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_TERRAIN);
        sr->setSortingOrder(ARROW_SORTINGORDER);
    }
    // Component creation ran before the sprites were linked: hide them now as the arrow starts hidden.
    arrow->syncAlpha(true);
    return root;
}

pf::Object* cEntityTemplates::buildSubmergeMask() {
    pf::Object* root = pf::Object::create("submergeMask");
    auto* mask = root->addComponent<pf::SpriteMask>();
    mask->size = {SUBMERGEMASK_W, SUBMERGEMASK_H};
    mask->offset = {0, SUBMERGEMASK_H * 0.5f};
    return root;
}

void cEntityTemplates::registerAll() {
    pf::Templates::registerTemplate(fmt::format("{}_AB_playerHitDirection", cSpawnManager::RESOURCEPATH_MAPMISC),
                                    [] { return buildPlayerHitDirection(); });
    pf::Templates::registerTemplate(fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, TEMPLATE_SUBMERGEMASK),
                                    [] { return buildSubmergeMask(); });
    const std::string folder(cSpawnManager::RESOURCEPATH_ENTITIES);
    pf::Templates::registerTemplate(folder + "entityDefault", [] { return build(false); });
    pf::Templates::registerTemplate(folder + "entityPlayer", [] { return build(true); });
    for (std::string_view t : CREATURE_TEMPLATES) {
        const std::string name(t);
        pf::Templates::registerTemplate(folder + name, [name] { return build(false, name); });
    }
}
