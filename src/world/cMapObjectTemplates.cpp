#include "world/cMapObjectTemplates.h"

#include <fmt/format.h>
#include <string>

#include "ambience/cLight_Behaviour_Fire.h"
#include "ambience/cLight_Behaviour_FlickerMagical.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "platform/Atlas.h"
#include "platform/BoxCollider.h"
#include "platform/CircleCollider.h"
#include "platform/Collider.h"
#include "platform/Lights.h"
#include "platform/Object.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonData.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "world/cMapObject.h"

namespace {

enum class Shape { None, Box, Circle };
// Which clips the kind's animator carries.
enum class Rig { None, Door, Gate, Chest, Breakable, Trap, Switch, Orb, Spawn, Portal, Idle };

struct TemplateSpec {
    std::string_view name;
    Shape shape;
    float size; // fraction of a tile
    Rig rig;
    // Cells wide the collider spans (the wide templates).
    float width = 1.0f;
    // Trees carry their trunk and crown as children, which each take-over mirrors and nudges.
    bool treeParts = false;
    // Contact traps feel who walks into them without blocking the way.
    bool trigger = false;
    // The trigger is there for the interaction finder alone.
    bool forInteractionOnly = false;
};

const std::vector<TemplateSpec>& specs() {
    static const std::vector<TemplateSpec> s = {
        {"prefab_MapObject_WideCollisionM", Shape::Box, 0.9f, Rig::None, 1.5f},
        {"prefab_MapObject_WideCollisionL", Shape::Box, 0.9f, Rig::None, 2.0f},
        {"prefab_MapObject_Pillar", Shape::Box, 0.8f, Rig::None},
        {"prefab_MapObject_BigWell", Shape::Circle, 1.0f, Rig::None},
        {"prefab_MapObject_Vertical", Shape::Box, 0.8f, Rig::None},
        {"prefab_MapObject_Moving", Shape::Box, 0.9f, Rig::None},
        // The fires, lights and candles carry no rig: their types are told apart by their sprites alone and wear no
        // skin, and a skeleton template's types get no sprites.
        {"prefab_MapObject_Campfire", Shape::Circle, 0.5f, Rig::None},
        {"prefab_MapObject_CampfireL", Shape::Circle, 0.7f, Rig::None},
        {"prefab_MapObject_Furnace", Shape::Box, 0.9f, Rig::None},
        {"prefab_MapObject_LightMagical", Shape::Circle, 0.5f, Rig::None},
        {"prefab_MapObject_NoCollision_OrInteraction", Shape::None, 0.0f, Rig::None},
        // Blocks nobody, yet the interaction finder must still meet it: a trigger the size of a portal's circle.
        {"prefab_MapObject_NoCollision_ButHasInteraction", Shape::Circle, 0.7f, Rig::None, 1.0f, false, true, true},
        {"prefab_MapObject_BoxCollision_100", Shape::Box, 1.0f, Rig::None},
        {"prefab_MapObject_BoxCollision_90", Shape::Box, 0.9f, Rig::None},
        {"prefab_MapObject_BoxCollision_70", Shape::Box, 0.7f, Rig::None},
        {"prefab_MapObject_BoxCollision_50", Shape::Box, 0.5f, Rig::None},
        {"prefab_MapObject_CircleCollision_100", Shape::Circle, 1.0f, Rig::None},
        {"prefab_MapObject_CircleCollision_90", Shape::Circle, 0.9f, Rig::None},
        {"prefab_MapObject_CircleCollision_70", Shape::Circle, 0.7f, Rig::None},
        {"prefab_MapObject_CircleCollision_50", Shape::Circle, 0.5f, Rig::None},
        {"prefab_MapObject_GenericLightS", Shape::Circle, 0.5f, Rig::None},
        {"prefab_MapObject_Breakable", Shape::Circle, 1.0f, Rig::Breakable},
        {"prefab_MapObject_MagicSmoke", Shape::Circle, 0.5f, Rig::None},
        {"prefab_MapObject_MagicLoom", Shape::Box, 0.9f, Rig::None, 2.0f},
        {"prefab_MapObject_CandleStickS", Shape::Circle, 0.5f, Rig::None},
        {"prefab_MapObject_CandleStickL", Shape::Circle, 0.5f, Rig::None},
        {"prefab_MapObject_CandleS", Shape::None, 0.0f, Rig::None},
        {"prefab_MapObject_CandleL", Shape::None, 0.0f, Rig::None},
        // Walked onto, not around: a trigger, so the interaction finder meets it.
        {"prefab_MapObject_Spawn", Shape::Circle, 0.7f, Rig::Spawn, 1.0f, false, true, true},
        {"prefab_MapObject_Bed", Shape::Box, 0.7f, Rig::None},
        {"prefab_MapObject_TreeS", Shape::Circle, 0.7f, Rig::None, 1.0f, true},
        {"prefab_MapObject_TreeL", Shape::Circle, 0.7f, Rig::None, 1.0f, true},
        {"prefab_MapObject_Switch_Floor_Wood", Shape::Circle, 0.7f, Rig::Switch},
        {"prefab_MapObject_Switch_Floor_Iron", Shape::Circle, 0.7f, Rig::Switch},
        {"prefab_MapObject_Switch_Floor_Gold", Shape::Circle, 0.7f, Rig::Switch},
        {"prefab_MapObject_Switch_Floor_Ornate", Shape::Circle, 0.7f, Rig::Switch},
        {"prefab_MapObject_Switch_Floor", Shape::None, 0.0f, Rig::Switch},
        {"prefab_MapObject_Portal", Shape::Circle, 0.7f, Rig::Portal},
        {"prefab_MapObject_Portal_Personal", Shape::Circle, 0.7f, Rig::Portal, 1.0f, false, true, true},
        {"prefab_MapObject_FastTravel_Caravan", Shape::Box, 0.9f, Rig::Idle},
        {"prefab_MapObject_Orb", Shape::Circle, 0.7f, Rig::Orb},
        {"prefab_MapObject_Door", Shape::Box, 1.0f, Rig::Door},
        {"prefab_MapObject_Gate", Shape::Box, 1.0f, Rig::Gate},
        {"prefab_MapObject_Chest", Shape::Box, 0.7f, Rig::Chest},
        {"prefab_MapObject_WallSlammer", Shape::Box, 0.8f, Rig::Trap, 1.0f, false, true},
        {"prefab_MapObject_CielingAxe", Shape::Box, 0.8f, Rig::Trap, 1.0f, false, true},
        {"prefab_MapObject_FloorSpike", Shape::Box, 0.8f, Rig::Trap, 1.0f, false, true},
        {"prefab_MapObject_WallSpike", Shape::Box, 0.8f, Rig::Trap, 1.0f, false, true},
        {"prefab_MapObject_PoisonFlourish", Shape::Circle, 0.7f, Rig::Trap, 1.0f, false, true},
        {"prefab_MapObject_HealingFlower", Shape::Circle, 0.7f, Rig::Trap, 1.0f, false, true},
        {"prefab_MapObject_VineTrap", Shape::Circle, 0.7f, Rig::Trap, 1.0f, false, true},
        {"prefab_MapObject_CrystalBrust", Shape::Circle, 0.7f, Rig::Trap, 1.0f, false, true},
        {"prefab_MapObject_GraveTrap", Shape::Circle, 0.7f, Rig::Trap, 1.0f, false, true},
        {"prefab_MapObject_HatchingEgg", Shape::Circle, 0.7f, Rig::Trap, 1.0f, false, true},
        {"prefab_MapObject_SpiritVoid", Shape::Circle, 0.7f, Rig::Trap},
        {"prefab_MapObject_CursedBody", Shape::Circle, 0.7f, Rig::Trap, 1.0f, false, true},
        {"prefab_MapObject_AbilityCoin", Shape::Circle, 0.7f, Rig::Orb},
        {"prefab_MapObject_POIDiscover", Shape::None, 0.0f, Rig::None},
        {"prefab_MapObject_LightCol", Shape::None, 0.0f, Rig::None},
        // An event tile is felt by whoever steps on it, and blocks nobody.
        {"prefab_MapObject_EventTrigger", Shape::Box, 1.0f, Rig::None, 1.0f, false, true, true},
    };
    return s;
}

// What the rigged templates whose rows carry no skin show: a skeleton template's rows get no sprites of their own,
// so the template holds its picture (variation 000 of the name in the map object atlas). The rigs with skins draw
// their rows themselves.
struct TemplatePicture {
    std::string_view name;
    std::string_view sprite;
};
constexpr TemplatePicture PICTURES[] = {
    {"prefab_MapObject_Portal", "dm_Portal_Frame"},
    {"prefab_MapObject_Portal_Personal", "dm_Portal_Personal_Frame"},
    {"prefab_MapObject_FastTravel_Caravan", "dm_FastTravel_Caravan_Base"},
    {"prefab_MapObject_WallSlammer", "dm_WallSlammer_Block"},
    {"prefab_MapObject_CielingAxe", "dm_CielingAxe_Axe"},
    {"prefab_MapObject_FloorSpike", "dm_FloorSpike_Base"},
    {"prefab_MapObject_WallSpike", "dm_WallSpike_L"},
    {"prefab_MapObject_PoisonFlourish", "dm_PoisonFlourish_Core"},
    {"prefab_MapObject_HealingFlower", "dm_HealingFlower_Core"},
    {"prefab_MapObject_VineTrap", "dm_VineTrap_Core"},
    {"prefab_MapObject_CrystalBrust", "dm_CrystalBurst_Core"},
    {"prefab_MapObject_GraveTrap", "dm_GraveTrap_Base"},
    {"prefab_MapObject_SpiritVoid", "dm_Dungeon_CursedLair_SpiritVoid_Base"},
    {"prefab_MapObject_CursedBody", "dm_Dungeon_CursedLair_CursedBody_Base"},
    {"prefab_MapObject_AbilityCoin", "dm_AbilityCoin_Base"},
};

const TemplateSpec* specOf(std::string_view nameIn) {
    for (const TemplateSpec& t : specs())
        if (t.name == nameIn) return &t;
    return nullptr;
}

// The kind's rig in the resource pack: its clips and events ("Skeletons/mapObject_<kind>").
const char* rigName(Rig rig) {
    switch (rig) {
    case Rig::Door:
        return "door";
    case Rig::Gate:
        return "gate";
    case Rig::Chest:
        return "chest";
    case Rig::Breakable:
        return "breakable";
    case Rig::Trap:
        return "trap";
    case Rig::Switch:
        return "switch";
    case Rig::Orb:
        return "orb";
    case Rig::Spawn:
        return "spawn";
    case Rig::Portal:
        return "portal";
    case Rig::Idle:
        return "idle";
    case Rig::None:
        break;
    }
    return nullptr;
}

// The skeleton goes on the first child, where the live object looks for it; the type's sprite stays on the object.
void addRig(pf::Object* o, Rig rig) {
    const char* name = rigName(rig);
    if (!name) return;
    pf::Object* spine = pf::Object::create("spine", o);
    spine->addComponent<pf::SkeletonAnimation>(pf::SkeletonData::load(std::string("Skeletons/mapObject_") + name));
}

// The light a kind casts into the dark: a flame's wobbling glow, a candle's small one, a magic light's wandering
// colours, or a plain coloured light.
struct Glow {
    std::string_view kind;
    const char* sprite;
    pf::ColorF colour;
    float scale;
    enum { Fire, Magical, Plain } behaviour;
};

const Glow* glowFor(std::string_view kindIn) {
    static const Glow glows[] = {
        {"prefab_MapObject_Campfire", "light_Torch", {1.0f, 0.62f, 0.25f, 0.9f}, 1.0f, Glow::Fire},
        {"prefab_MapObject_CampfireL", "light_Torch", {1.0f, 0.6f, 0.22f, 1.0f}, 1.4f, Glow::Fire},
        {"prefab_MapObject_Furnace", "light_Torch", {1.0f, 0.5f, 0.2f, 0.9f}, 1.2f, Glow::Fire},
        {"prefab_MapObject_GenericLightS", "light_Candle", {1.0f, 0.7f, 0.35f, 0.8f}, 1.0f, Glow::Fire},
        {"prefab_MapObject_CandleStickS", "light_Candle", {1.0f, 0.8f, 0.45f, 0.85f}, 1.0f, Glow::Fire},
        {"prefab_MapObject_CandleStickL", "light_Candle", {1.0f, 0.8f, 0.45f, 0.9f}, 1.2f, Glow::Fire},
        {"prefab_MapObject_CandleS", "light_Candle", {1.0f, 0.8f, 0.45f, 0.75f}, 0.8f, Glow::Fire},
        {"prefab_MapObject_CandleL", "light_Candle", {1.0f, 0.8f, 0.45f, 0.85f}, 1.1f, Glow::Fire},
        {"prefab_MapObject_LightMagical", "light_Col_0", {1, 1, 1, 1}, 1.0f, Glow::Magical},
        {"prefab_MapObject_LightCol", "light_Col_1", {0.6f, 0.75f, 1.0f, 0.9f}, 1.0f, Glow::Plain},
    };
    for (const Glow& g : glows)
        if (g.kind == kindIn) return &g;
    return nullptr;
}

void addGlow(pf::Object* o, const Glow& g) {
    pf::Object* l = pf::Object::create("light", o);
    auto* light = l->addComponent<pf::Light2D>();
    pf::Atlas* atlas = cGameSettings::mSpriteAtlas_GameAmbience;
    light->sprite = atlas ? atlas->find(g.sprite) : nullptr;
    light->color = g.colour;
    light->offsetScale = {g.scale, g.scale};
    light->offset = {0.0f, 0.4f * (cGameSettings::ORMET_TILEH > 0 ? cGameSettings::ORMET_TILEH : 1.0f)};
    if (g.behaviour == Glow::Fire) l->addComponent<cLight_Behaviour_Fire>();
    if (g.behaviour == Glow::Magical) l->addComponent<cLight_Behaviour_FlickerMagical>();
}

pf::Object* build(const TemplateSpec& t) {
    pf::Object* o = pf::Object::create(std::string(t.name));
    o->setLayer(cGameSettings::LAYER_MAPOBJECT);
    // The type's sprite goes here; a rigged template whose types wear no skin shows its own picture here instead.
    auto* sr = o->addComponent<pf::SpriteRenderer>();
    sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
    for (const TemplatePicture& pic : PICTURES)
        if (pic.name == t.name && cGameSettings::mSpriteAtlas_GameMapObject)
            sr->setSprite(cGameSettings::mSpriteAtlas_GameMapObject->find(fmt::format("{}_000", pic.sprite)));
    o->addComponent<pf::SortingGroup>()->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
    const float w = cGameSettings::ORMET_TILEW > 0 ? cGameSettings::ORMET_TILEW : 1.0f;
    const float h = cGameSettings::ORMET_TILEH > 0 ? cGameSettings::ORMET_TILEH : 1.0f;
    pf::CircleCollider* circle = nullptr;
    // Colliders stand on the object's cell: its position is the cell's centre at the feet.
    switch (t.shape) {
    case Shape::Box:
        o->addComponent<pf::BoxCollider>(pf::Vec2{w * t.size * t.width, h * t.size},
                                         pf::Vec2{w * (t.width - 1.0f) * 0.5f, 0.0f});
        break;
    case Shape::Circle:
        circle = o->addComponent<pf::CircleCollider>(0.5f * w * t.size);
        break;
    case Shape::None:
        break;
    }
    if (t.trigger)
        if (pf::Collider* c = o->getComponent<pf::Collider>()) c->setIsTrigger(true);
    addRig(o, t.rig);
    if (t.treeParts) {
        const struct {
            const char* name;
            pf::Vec2 at;
        } parts[] = {{"trunk", {0.05f * w, 0.1f * h}}, {"crown", {0.1f * w, 0.8f * h}}};
        for (const auto& part : parts) {
            pf::Object* c = pf::Object::create(part.name, o);
            c->setLocalPosition(part.at);
            c->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit())->setEnabled(false);
        }
    }
    if (t.rig == Rig::Switch) {
        // A floor plate, since a switch type has no sprite of its own.
        pf::Object* plate = pf::Object::create("plate", o);
        plate->setLocalScale({0.6f * w, 0.35f * h});
        plate->setLocalPosition({0.0f, 0.15f * h});
        auto* p = plate->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
        p->setColor({110, 100, 90, 255});
        p->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
    }
    if (const Glow* g = glowFor(t.name)) addGlow(o, *g);
    auto* m = o->addComponent<cMapObject>();
    m->mCollider_IsForInteractionOnly = t.forInteractionOnly;
    // The breakables' circle follows each type's size.
    if (t.rig == Rig::Breakable) m->mCollider_Circle_VaryingRadius = circle;
    return o;
}

} // namespace

const std::vector<std::string_view>& cMapObjectTemplates::names() {
    static const std::vector<std::string_view> n = [] {
        std::vector<std::string_view> v;
        for (const TemplateSpec& t : specs())
            v.push_back(t.name);
        return v;
    }();
    return n;
}

std::string_view cMapObjectTemplates::rigKind(std::string_view nameIn) {
    const TemplateSpec* t = specOf(nameIn);
    const char* kind = t ? rigName(t->rig) : nullptr;
    return kind ? std::string_view(kind) : std::string_view();
}

bool cMapObjectTemplates::carriesSkeleton(std::string_view nameIn) {
    // Only a registered template makes its objects; a missing one spawns a stand-in without a rig.
    return !rigKind(nameIn).empty() &&
           pf::Templates::exists(fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPOBJECTS, nameIn));
}

void cMapObjectTemplates::registerAll() {
    for (const TemplateSpec& t : specs()) {
        const std::string path = fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPOBJECTS, t.name);
        pf::Templates::registerTemplate(path, [&t] { return build(t); });
    }
}
