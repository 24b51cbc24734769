#include "world/cWorldTemplates.h"
#include "ambience/cCloud_2DRPG.h"

#include <fmt/format.h>
#include <string>

#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "platform/Animator.h"
#include "platform/Atlas.h"
#include "platform/BoxCollider.h"
#include "platform/CircleCollider.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/TextRenderer.h"
#include "world/cMapHPBar.h"
#include "world/cMapItem.h"
#include "world/cMapObjectTemplates.h"
#include "world/cMapPresenterLOSShadow.h"
#include "world/cMapPresenterTile.h"
#include "world/cMapPresenterWallShadow.h"
#include "world/cMapText.h"
#include "world/cMapText_EntityName.h"

namespace {
std::string mapMisc(const char* name) {
    return fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, name);
}

// The tile's picture: the terrain atlas's first tile when it is loaded, so the template's bounds are one
// designed tile (12 pixels) of the atlas; a unit square otherwise.
pf::Sprite* tileSprite() {
    pf::Atlas* a = cGameSettings::mSpriteAtlas_GameTerrain;
    if (a && a->valid())
        if (pf::Sprite* s = a->get(cWorldTemplates::MAPTILE_DEFAULTSPRITE); s && !s->placeholder) return s;
    return cUtil::sprite_WhiteUnit();
}

pf::Object* buildMapTile() {
    pf::Object* o = pf::Object::create(cWorldTemplates::TEMPLATE_MAPTILE);
    auto* sr = o->addComponent<pf::SpriteRenderer>(tileSprite());
    sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_TERRAIN);
    const pf::Rectf b = sr->worldBounds();
    // Tiles never move on their own: the collider is a static body retyped by the object's layer.
    o->addComponent<pf::BoxCollider>(pf::Vec2{b.w > 0 ? b.w : 1.0f, b.h > 0 ? b.h : 1.0f});
    o->setLayer(cGameSettings::LAYER_TERRAIN_GROUND);
    o->addComponent<cMapPresenterTile>();
    return o;
}

pf::Object* buildLOSShadow() {
    pf::Object* o = pf::Object::create(cWorldTemplates::TEMPLATE_MAPLOSSHADOW);
    auto* sr = o->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
    sr->setColor({0, 0, 0, 255});
    // Sorted by map y among the characters, so it covers whoever stands in the dark cell.
    sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
    // A hair larger than the tile, so neighbouring shadows leave no seams.
    o->setLocalScale({cGameSettings::ORMET_TILEW * 1.02f, cGameSettings::ORMET_TILEH * 1.02f});
    o->addComponent<cMapPresenterLOSShadow>();
    return o;
}

pf::Object* buildWallShadow() {
    pf::Object* o = pf::Object::create(cWorldTemplates::TEMPLATE_MAPWALLSHADOW);
    // A dark band on the ground along the wall's southern edge, a quarter of a tile from the foot of its face.
    pf::Object* band = pf::Object::create("shadow", o);
    band->setLocalPosition({0, -(0.5f + cWorldTemplates::WALLFACE_BELOW_TILE + 0.125f) * cGameSettings::ORMET_TILEH});
    band->setLocalScale({cGameSettings::ORMET_TILEW, 0.25f * cGameSettings::ORMET_TILEH});
    auto* sr = band->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
    sr->setColor({0, 0, 0, 90});
    sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_TERRAIN);
    sr->setSortingOrder(30000);
    o->addComponent<cMapPresenterWallShadow>();
    return o;
}
pf::Object* buildMapText() {
    pf::Object* o = pf::Object::create(cWorldTemplates::TEMPLATE_MAPTEXT);
    auto* text = o->addComponent<pf::TextRenderer>();
    // Map texts are read at a glance: small, bold-ish numbers a third of a tile high.
    text->setFontSize(0.35f * (cGameSettings::ORMET_TILEH > 0 ? cGameSettings::ORMET_TILEH : 1.0f));
    text->setSortingLayer(cGameSettings::SORTINGORDER_ID_MAPTEXT);
    o->addComponent<cMapText>();
    return o;
}
// A name: the text, and as the first child the soft dark plate behind it, drawn just under the text.
pf::Object* buildMapTextEntityName() {
    pf::Object* o = pf::Object::create(cWorldTemplates::TEMPLATE_MAPTEXT_ENTITYNAME);
    pf::Object* plate = pf::Object::create("backBlur", o);
    auto* sr = plate->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
    sr->setColor({0, 0, 0, 110});
    sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_MAPTEXT);
    sr->setSortingOrder(-1);
    auto* text = o->addComponent<pf::TextRenderer>();
    text->setFontSize(0.3f * (cGameSettings::ORMET_TILEH > 0 ? cGameSettings::ORMET_TILEH : 1.0f));
    text->setSortingLayer(cGameSettings::SORTINGORDER_ID_MAPTEXT);
    o->addComponent<cMapText_EntityName>();
    return o;
}
// The dropped item: its picture on the child "child", a small trigger on the map item layer, and the bounce,
// the placed-trap and the map-graphic clips (the last one ends the view).
pf::Object* buildMapItem() {
    pf::Object* o = pf::Object::create(cWorldTemplates::TEMPLATE_MAPITEM);
    o->setLayer(cGameSettings::LAYER_MAPITEM);
    pf::Object* child = pf::Object::create("child", o);
    auto* sr = child->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
    sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_MAPITEM_NORMALITEM);
    child->setLocalScale({0.5f, 0.5f});
    o->addComponent<pf::CircleCollider>(cMapItem::COLLIDER_RADIUS_ITEM)->setIsTrigger(true);
    auto* a = o->addComponent<pf::Animator>();
    auto clip = [](const char* name, float length, bool loop, std::vector<pf::AnimationEvent> events) {
        pf::AnimationClip c;
        c.name = name;
        c.length = length;
        c.loop = loop;
        c.events = std::move(events);
        return c;
    };
    a->addState(clip("mapItem_BounceOnFloor", 0.4f, false, {}));
    a->addState(clip("mapItem_PlacedAsTrap", 0.4f, false, {}));
    a->addState(clip("mapItem_MapGraphic", 1.0f, false, {{1.0f, "anim_Ormet_RequestDelete"}}));
    o->addComponent<cMapItem>();
    return o;
}

// A dark backing with the fill as its first child, growing from the left edge.
pf::Object* buildMapHPBar() {
    pf::Object* o = pf::Object::create(cWorldTemplates::TEMPLATE_MAPHPBAR);
    const float w = 0.8f * (cGameSettings::ORMET_TILEW > 0 ? cGameSettings::ORMET_TILEW : 1.0f);
    const float h = 0.1f * (cGameSettings::ORMET_TILEH > 0 ? cGameSettings::ORMET_TILEH : 1.0f);
    pf::Object* fill = pf::Object::create("fill", o);
    fill->setLocalPosition({-0.5f * w, 0.0f});
    pf::Object* fillSprite = pf::Object::create("sprite", fill);
    fillSprite->setLocalScale({w, h});
    auto* f = fillSprite->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnitLeftPivot());
    f->setColor({200, 40, 40, 255});
    f->setSortingLayer(cGameSettings::SORTINGORDER_ID_MAPTEXT);
    f->setSortingOrder(1);
    pf::Object* back = pf::Object::create("back", o);
    back->setLocalScale({w + 0.04f, h + 0.04f});
    auto* b = back->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
    b->setColor({20, 20, 20, 200});
    b->setSortingLayer(cGameSettings::SORTINGORDER_ID_MAPTEXT);
    o->addComponent<cMapHPBar>();
    return o;
}
} // namespace

void cWorldTemplates::registerAll() {
    pf::Templates::registerTemplate(mapMisc(TEMPLATE_MAPTILE), buildMapTile);
    pf::Templates::registerTemplate(mapMisc(TEMPLATE_MAPLOSSHADOW), buildLOSShadow);
    pf::Templates::registerTemplate(mapMisc(TEMPLATE_MAPWALLSHADOW), buildWallShadow);
    pf::Templates::registerTemplate(mapMisc(TEMPLATE_MAPTEXT), buildMapText);
    pf::Templates::registerTemplate(mapMisc(TEMPLATE_MAPTEXT_ENTITYNAME), buildMapTextEntityName);
    pf::Templates::registerTemplate(mapMisc(TEMPLATE_MAPITEM), buildMapItem);
    pf::Templates::registerTemplate(fmt::format("{}{}", cSpawnManager::RESOURCEPATH_GUIMISC, TEMPLATE_MAPHPBAR),
                                    buildMapHPBar);
    cMapObjectTemplates::registerAll();
    cCloud_2DRPG::registerTemplate();
}
