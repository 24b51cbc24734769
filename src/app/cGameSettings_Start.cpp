#include "core/cGameSettings.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/cGameSpecificFunctionsBH.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cSpecialPowerManagerBH.h"
#include "content/DBAbilityBH.h"
#include "content/DBAchievementBH.h"
#include "content/DBBackgroundBH.h"
#include "content/DBCardBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBElementBH.h"
#include "content/DBEntityBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBFactionBH.h"
#include "content/DBFishingAreaBH.h"
#include "content/DBLiteratureBH.h"
#include "content/DBLockBH.h"
#include "content/DBMapBH.h"
#include "content/DBMountBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBQuestBH.h"
#include "content/DBShopBH.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "content/DBSwitchBH.h"
#include "content/DBTreasureBH.h"
#include "content/DBTutorialBH.h"
#include "content/DBWaypointBH.h"
#include "core/cUtil.h"
#include "entities/cAIManagerBH.h"
#include "platform/Physics.h"
#include "platform/SortingLayers.h"
#include "rules/cActionManagerBH.h"
#include "rules/cGameChangerBH.h"
#include "saves/cNewGameManagerBH.h"
#include "ui/cGUIManager.h"

// The settings' start sizes the GUI and makes this game's hook instances: both belong to folders above the
// settings, so the start lives beside the entry object that runs it.
namespace {
// Sorting layers in drawing order, back to front, after "Default".
const std::vector<std::string> SORTING_LAYERS = {"terrain", "mapItem_MapGraphic", "entity",   "entity_BirdFlyingAway",
                                                 "cloud",   "dungeonFog",         "lighting", "mapText"};

int bit(int layer) {
    return 1 << (layer % 32);
}
} // namespace

void cGameSettings::init() {
    INPUT_TOUCH_USETOUCHINSTEADOFMOUSE = cUtil::useTouchInsteadOfMouse_SLOW();
    cGUIManager::recalcGUIScale();

    LAYER_TERRAIN_GROUND = layerNameToLayer("terrainGround");
    LAYER_TERRAIN_WATER = layerNameToLayer("terrainWater");
    LAYER_TERRAIN_WALL = layerNameToLayer("terrainWall");
    LAYER_ENTITY_GROUND = layerNameToLayer("entityGround");
    LAYER_ENTITY_WATER = layerNameToLayer("entityWater");
    LAYER_ENTITY_FLYING = layerNameToLayer("entityFlying");
    LAYER_MAPOBJECT = layerNameToLayer("mapObject");
    LAYER_MAPITEM = layerNameToLayer("mapItem");

    // A walking entity is blocked by walls, water and map objects; a swimming one by walls, ground and
    // map objects; a flying one only by map objects and walls.
    LAYERMASK_ENTITYCOLLISION_GROUND = bit(LAYER_TERRAIN_WALL) | bit(LAYER_TERRAIN_WATER) | bit(LAYER_MAPOBJECT);
    LAYERMASK_ENTITYCOLLISION_WATER = bit(LAYER_TERRAIN_WALL) | bit(LAYER_TERRAIN_GROUND) | bit(LAYER_MAPOBJECT);
    LAYERMASK_ENTITYCOLLISION_FLYING = bit(LAYER_MAPOBJECT) | bit(LAYER_TERRAIN_WALL);
    LAYERMASK_ANYENTITIES = bit(LAYER_ENTITY_WATER) | bit(LAYER_ENTITY_GROUND) | bit(LAYER_ENTITY_FLYING);
    // The physics follows the masks between entities and the map's tiles: a walker passes over ground
    // tiles and is stopped by walls and water, a swimmer the other way round.
    for (auto [entityLayer, mask] : {std::pair{LAYER_ENTITY_GROUND, LAYERMASK_ENTITYCOLLISION_GROUND},
                                     std::pair{LAYER_ENTITY_WATER, LAYERMASK_ENTITYCOLLISION_WATER},
                                     std::pair{LAYER_ENTITY_FLYING, LAYERMASK_ENTITYCOLLISION_FLYING}})
        for (int tileLayer : {LAYER_TERRAIN_GROUND, LAYER_TERRAIN_WATER, LAYER_TERRAIN_WALL})
            pf::Physics::setLayerCollision(entityLayer, tileLayer, (mask & bit(tileLayer)) != 0);

    // A projectile's trigger meets entities, map objects and walls only (every tile has a collider); its wall
    // checker meets walls only.
    LAYER_PROJECTILE = layerNameToLayer("projectile");
    LAYER_PROJECTILE_WALLCHECKER = layerNameToLayer("projectileWallChecker");
    for (int layer = 0; layer < 32; ++layer) {
        const int hits = LAYERMASK_ANYENTITIES | bit(LAYER_MAPOBJECT) | bit(LAYER_TERRAIN_WALL);
        pf::Physics::setLayerCollision(LAYER_PROJECTILE, layer, (hits & bit(layer)) != 0);
        pf::Physics::setLayerCollision(LAYER_PROJECTILE_WALLCHECKER, layer, layer == LAYER_TERRAIN_WALL);
    }

    pf::SortingLayers::set(SORTING_LAYERS);
    SORTINGORDER_ID_ENTITY = sortingLayerNameToID("entity");
    SORTINGORDER_ID_ENTITY_BIRDFLYINGAWAY = sortingLayerNameToID("entity_BirdFlyingAway");
    SORTINGORDER_ID_TERRAIN = sortingLayerNameToID("terrain");
    SORTINGORDER_ID_MAPTEXT = sortingLayerNameToID("mapText");
    SORTINGORDER_ID_MAPITEM_MAPGRAPHIC = sortingLayerNameToID("mapItem_MapGraphic");
    SORTINGORDER_ID_CLOUD = sortingLayerNameToID("cloud");
    SORTINGORDER_ID_DUNGEONFOG = sortingLayerNameToID("dungeonFog");
    SORTINGORDER_ID_LIGHTING = sortingLayerNameToID("lighting");
    // Walls, players, parked mounts and normal dropped items sort among the characters.
    SORTINGORDER_ID_TERRAIN_WALL = SORTINGORDER_ID_ENTITY;
    SORTINGORDER_ID_PLAYER = SORTINGORDER_ID_ENTITY;
    SORTINGORDER_ID_MOUNTPARKED = SORTINGORDER_ID_ENTITY;
    SORTINGORDER_ID_MAPITEM_NORMALITEM = SORTINGORDER_ID_ENTITY;

    registerGameLayer();
}

namespace {
template <typename T>
void makeAndKeep(std::vector<std::shared_ptr<void>>& keep, std::vector<std::string>& names, const char* name) {
    keep.push_back(std::make_shared<T>());
    names.emplace_back(name);
}
} // namespace

// The order is the registration contract: later constructors may look up earlier instances.
void cGameSettings::registerGameLayer() {
    mGameLayerObjects.clear();
    mRegisteredGameLayer.clear();
    auto& k = mGameLayerObjects;
    auto& n = mRegisteredGameLayer;
    makeAndKeep<cGameChangerBH>(k, n, "cGameChangerBH");
    makeAndKeep<cGameSpecificFunctionsBH>(k, n, "cGameSpecificFunctionsBH");
    makeAndKeep<cActionManagerBH>(k, n, "cActionManagerBH");
    makeAndKeep<cAIManagerBH>(k, n, "cAIManagerBH");
    makeAndKeep<cNewGameManagerBH>(k, n, "cNewGameManagerBH");
    makeAndKeep<cFormulaManagerBH>(k, n, "cFormulaManagerBH");
    makeAndKeep<DBSkillBH>(k, n, "DBSkillBH");
    makeAndKeep<DBEntityBH>(k, n, "DBEntityBH");
    makeAndKeep<DBShopBH>(k, n, "DBShopBH");
    makeAndKeep<DBSwitchBH>(k, n, "DBSwitchBH");
    makeAndKeep<DBTreasureBH>(k, n, "DBTreasureBH");
    makeAndKeep<DBMapBH>(k, n, "DBMapBH");
    makeAndKeep<DBProjectileBH>(k, n, "DBProjectileBH");
    makeAndKeep<DBDialogueBH>(k, n, "DBDialogueBH");
    makeAndKeep<DBBackgroundBH>(k, n, "DBBackgroundBH");
    makeAndKeep<DBAchievementBH>(k, n, "DBAchievementBH");
    makeAndKeep<cSpecialPowerManagerBH>(k, n, "cSpecialPowerManagerBH");
    makeAndKeep<DBMountBH>(k, n, "DBMountBH");
    makeAndKeep<DBLockBH>(k, n, "DBLockBH");
    makeAndKeep<DBCharacterBH>(k, n, "DBCharacterBH");
    makeAndKeep<DBFactionBH>(k, n, "DBFactionBH");
    makeAndKeep<DBQuestBH>(k, n, "DBQuestBH");
    makeAndKeep<DBWaypointBH>(k, n, "DBWaypointBH");
    makeAndKeep<DBLiteratureBH>(k, n, "DBLiteratureBH");
    makeAndKeep<DBStatusBH>(k, n, "DBStatusBH");
    makeAndKeep<DBElementBH>(k, n, "DBElementBH");
    makeAndKeep<DBEquipSlotBH>(k, n, "DBEquipSlotBH");
    makeAndKeep<DBAbilityBH>(k, n, "DBAbilityBH");
    makeAndKeep<DBCutsceneBH>(k, n, "DBCutsceneBH");
    makeAndKeep<DBTutorialBH>(k, n, "DBTutorialBH");
    makeAndKeep<DBCardBH>(k, n, "DBCardBH");
    makeAndKeep<DBFishingAreaBH>(k, n, "DBFishingAreaBH");
}
