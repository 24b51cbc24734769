/*
 * Shows the map around the camera through a fixed grid of tile objects, which is moved and redrawn
 * when the camera enters another cell. init has to run first: it measures the tile template, sizes
 * the window and builds the grid, and until then sync_Main does nothing. After that
 * sync_FromCameraMovement chooses between a full and a low-priority sync_Main. That records the
 * window's bounds, brings objects and items in and out of view, recalculates sight and then draws
 * the tiles. A low-priority sync leaves the entities to a countdown that update runs down.
 */
#include "world/cMapPresenter.h"

#include <algorithm>

#include "app/api/cAppStatus.h"
#include "combat/cProjectile.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cSpawnManager.h"
#include "core/cStepTrace.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/trade/cTreasureData.h"
#include "platform/BoxCollider.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "rogue/cRogueFogOfWar.h"
#include "rogue/cRogueManager.h"
#include "story/DBPOI.h"
#include "story/cSwitchData.h"
#include "ui/hud/cWindow_Minimap.h"
#include "world/DBMap.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"
#include "world/cCamera.h"
#include "world/cChunk.h"
#include "world/cChunkManager.h"
#include "world/cLOSManager.h"
#include "world/cMapData.h"
#include "world/cMapItem.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPresenterLOSShadow.h"
#include "world/cMapPresenterTile.h"
#include "world/cMapPresenterWallShadow.h"
#include "world/cMapText.h"
#include "world/cTerrainData.h"

namespace {
// The order must match the nodes array in init, which pairs names and parent pointers by index.
// createInScene uses the same names, so init finds those children instead of making new ones.
constexpr const char* CHILD_NAMES[9] = {"Terrain", "WallShadows", "MapObject", "Entity", "LOSShadows",
                                        "MapItem", "MapText",     "Ambience",  "Status"};

// Clamps each channel first, since casting an out-of-range float to uint8_t is undefined. Adding
// 0.5 rounds to the nearest value: 0.5 becomes 127.5 + 0.5 = 128.
pf::Color32 toColor32(const cColor& c) {
    auto ch = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(c.r()), ch(c.g()), ch(c.b()), ch(c.a())};
}

// Takes a tile y and turns it into a scene y first, because the sorting order is calculated from
// scene coordinates.
int sortingOrderOfMapY(float mapY) {
    return cUtil::calcSortingOrderFromOrmetPosition(cMapPosition::convertMapPositionToOrmetPositionY(mapY));
}
} // namespace

pf::Object* cMapPresenter::createInScene() {
    pf::Object* o = pf::Object::create("MapPresenter");
    for (const char* name : CHILD_NAMES)
        pf::Object::create(name, o);
    o->addComponent<cMapPresenter>();
    return o;
}

// Only one presenter may exist. A second one destroys its own object and returns before touching
// the shared pointers, so the first stays registered.
void cMapPresenter::onCreate() {
    if (mGameObjectInstance && mGameObjectInstance != object()) {
        pf::Object::destroy(object());
        return;
    }
    mGameObjectInstance = object();
    object()->setKeepAcrossScenes(true);
    // Projectiles outlive scene changes under the presenter, which does too.
    cProjectile::DEFAULT_PARENT_OBJECT_TRANSFORM_SHOULDBE_DONTDESTROYONLOAD = object();
}

// A rejected duplicate comes through here too. The identity check stops it from resetting the
// state of the presenter that is still in use.
void cMapPresenter::onDestroy() {
    if (mGameObjectInstance != object()) return;
    mGameObjectInstance = nullptr;
    if (cProjectile::DEFAULT_PARENT_OBJECT_TRANSFORM_SHOULDBE_DONTDESTROYONLOAD == object())
        cProjectile::DEFAULT_PARENT_OBJECT_TRANSFORM_SHOULDBE_DONTDESTROYONLOAD = nullptr;
    // The window's objects die with it (program end or a test's teardown); a later presenter starts over.
    resetAllForTest();
}

// Runs once per presenter. Without a registered presenter it returns before setting the flag, so a
// later call can still do the work.
void cMapPresenter::init() {
    if (mHasBeenInited || !mGameObjectInstance) return;
    mHasBeenInited = true;
    pf::Object* root = mGameObjectInstance;
    pf::Object** nodes[9] = {&mParentNode_Terrain, &mParentNode_WallShadows, &mParentNode_MapObject,
                             &mParentNode_Entity,  &mParentNode_LOSShadows,  &mParentNode_MapItem,
                             &mParentNode_MapText, &mParentNode_Ambience,    &mParentNode_Status};
    for (int i = 0; i < 9; ++i) {
        *nodes[i] = root->findChild(CHILD_NAMES[i]);
        if (!*nodes[i]) *nodes[i] = pf::Object::create(CHILD_NAMES[i], root);
    }
    cGameSettings::DONTDESTROYTRANSFORM_MAPHPBAR = mParentNode_MapText;
    cEntity::mParentNode_Entity = mParentNode_Entity;

    // The tile units come from the template's own sprite, so art and world can never disagree.
    pf::Object* first = cSpawnManager::spawnMapTile();
    // A missing template, a missing renderer or an empty sprite leaves the tile at 1 x 1 units,
    // which keeps the divisions by tile size valid.
    pf::Rectf bounds{0, 0, 1, 1};
    if (first)
        if (auto* sr = first->getComponent<pf::SpriteRenderer>()) {
            pf::Rectf b = sr->worldBounds();
            if (b.w > 0 && b.h > 0) bounds = b;
        }
    cGameSettings::ORMET_TILEW = bounds.w;
    cGameSettings::ORMET_TILEH = bounds.h;
    cGameSettings::ORMET_TILEWHALF = cGameSettings::ORMET_TILEW;
    cGameSettings::ORMET_TILEHHALF = cGameSettings::ORMET_TILEH;
    cGameSettings::ORMET_PIXELW = cGameSettings::ORMET_TILEW / cGameSettings::MAPPING_TILEDESIGNEDW;
    cGameSettings::ORMET_PIXELH = cGameSettings::ORMET_TILEH / cGameSettings::MAPPING_TILEDESIGNEDH;
    cGameSettings::ENTITY_AUTOMOVE_DISTANCECHECK = cGameSettings::ORMET_PIXELW * 1.5f;

    // Needs the tile sizes assigned above, because the window is widened when the view holds more
    // tiles than the default size.
    calcWindowSize(cUtil::mOrmetW, cUtil::mOrmetH, cGameSettings::ORMET_TILEW, cGameSettings::ORMET_TILEH,
                   mTilesOnShowX, mTilesOnShowY);
    // Both sizes are odd, so the midpoint is a true centre: 25 columns give 12, with 12 columns on
    // either side of the camera's cell.
    mTilesOnShowMidpointX = mTilesOnShowX / 2;
    mTilesOnShowMidpointY = mTilesOnShowY / 2;

    // The grid is stored column by column: column t, row i sits at t * mTilesOnShowY + i.
    // drawTiles uses the same formula, so the two must change together.
    mMapPresenterTile.assign(static_cast<size_t>(mTilesOnShowX * mTilesOnShowY), nullptr);
    for (int t = 0; t < mTilesOnShowX; ++t)
        for (int i = 0; i < mTilesOnShowY; ++i) {
            // The tile spawned for measuring becomes the grid's first cell. Clearing the pointer
            // makes the following cells spawn their own.
            pf::Object* o = first ? first : cSpawnManager::spawnMapTile();
            first = nullptr;
            if (!o) {
                // Without the template the window still works: a bare tile with a unit sprite.
                o = pf::Object::create("_AB_mapTile");
                o->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
                o->addComponent<pf::BoxCollider>(pf::Vec2{cGameSettings::ORMET_TILEW, cGameSettings::ORMET_TILEH});
            }
            cMapPresenterTile* p = o->getComponent<cMapPresenterTile>();
            if (!p) p = o->addComponent<cMapPresenterTile>();
            o->setParent(mParentNode_Terrain, false);
            // Row 0 is the northernmost and scene y points up, so the row index is subtracted.
            // These local offsets are set here once; sync_Main moves the parent instead of the
            // tiles.
            o->setLocalPosition({cGameSettings::ORMET_TILEW * static_cast<float>(t - mTilesOnShowMidpointX),
                                 cGameSettings::ORMET_TILEH * static_cast<float>(mTilesOnShowMidpointY - i)});
            mMapPresenterTile[static_cast<size_t>(t * mTilesOnShowY + i)] = p;
        }

    cGameSettings::AUDIO_MAXHEARINGDISTANCE_ORMETUNITS =
        cGameSettings::ORMET_TILEW * static_cast<float>(mTilesOnShowMidpointY);
    cGameSettings::AUDIO_MAXHEARINGDISTANCE_ORMETUNITS_VERYNEAR =
        cGameSettings::AUDIO_MAXHEARINGDISTANCE_ORMETUNITS * 0.4f;
    cGameSettings::AUDIO_MAXHEARINGDISTANCE_ORMETUNITS_AMBIENCE =
        cGameSettings::ORMET_TILEW * static_cast<float>(mTilesOnShowMidpointY) * 1.6f;
    cUtil::log("cMapPresenter - window " + std::to_string(mTilesOnShowX) + " x " + std::to_string(mTilesOnShowY) +
               " tiles, tile " + std::to_string(cGameSettings::ORMET_TILEW) + " units");
}

// Starts from 14 rows and a width taken from the aspect ratio, or 25 columns when the height is
// not positive. A view at least as large as that takes its own tile count plus 2, and even results
// go up by one to keep a centre cell. With 1-unit tiles, a view 30 wide and 25 starting columns
// gives 32, then 33; a height of 10 keeps 14, then 15.
void cMapPresenter::calcWindowSize(float ormetW, float ormetH, float tileW, float tileH, int& outX, int& outY) {
    outY = 14;
    outX = ormetH > 0 ? static_cast<int>(ormetW / ormetH * static_cast<float>(cGameSettings::MAPPING_TARGETTILESH)) + 5
                      : 25;
    if (tileW > 0 && ormetW >= tileW * static_cast<float>(outX)) outX = static_cast<int>(ormetW / tileW) + 2;
    if (tileH > 0 && ormetH >= tileH * static_cast<float>(outY)) outY = static_cast<int>(ormetH / tileH) + 2;
    if (outX % 2 == 0) ++outX;
    if (outY % 2 == 0) ++outY;
}

void cMapPresenter::setActive(bool valIn) {
    if (mGameObjectInstance) mGameObjectInstance->setActive(valIn);
}

// Unlike setActive, this also records the choice in mIsHidden, so the flag and the object's active
// state agree after the call.
void cMapPresenter::hidden_SetHidden(bool valIn) {
    mIsHidden = valIn;
    if (mGameObjectInstance) mGameObjectInstance->setActive(!valIn);
}

void cMapPresenter::update() {
    update_DeferredEntityPass();
    if (cGameSettings::MODE_ROGUELIKE && cAppStatus::isInGame() && !cGameTimer::mIsPausedOverall &&
        cUtil::isUniversalTimeActiveThisFrame_500ms()) {
        cRogueFogOfWar::notifyRedraw();
        cRogueManager::bossRoom_CheckGateOpen();
    }
}

// Zero means that nothing is pending. The pass runs on the call that brings the counter to zero,
// so a counter of 3 spawns on the third update. If the game is not running at that moment, the
// pass is dropped and not retried. Each further low-priority sync restarts the countdown, so quick
// camera movement keeps pushing the pass back.
void cMapPresenter::update_DeferredEntityPass() {
    if (mSync_LowPriority_SyncEntitiesOnNextFrame_Counter == 0) return;
    --mSync_LowPriority_SyncEntitiesOnNextFrame_Counter;
    if (mSync_LowPriority_SyncEntitiesOnNextFrame_Counter == 0 && cAppStatus::mAppState_QuickBool_IsInGame)
        entity_SpawnAllNearby();
}

// A pending request wins over the movement test and gives a full sync even when the camera's cell
// is unchanged. Otherwise only a change of cell redraws, and movement within a cell costs no tile
// work.
void cMapPresenter::sync_FromCameraMovement(int mapTileX, int mapTileY) {
    if (mSync_Requested) {
        sync_Main(false);
    } else if (mapTileX != mSync_LastSyncedCameraTileX || mapTileY != mSync_LastSyncedCameraTileY) {
        // Cell variations are fixed when the grid is made; no per-move variation step is needed.
        sync_Main(true);
        if (cMapManager::mCurrentMapData && cMapManager::mCurrentMapData->mBaseType == DBMap::BASETYPE_OVERWORLD)
            DBPOI::discovery_SyncFromMapPosition_RequestLowPriority();
    }
    // Outside the branches above, so the minimap is told on each call, also when the camera stayed
    // within its cell.
    if (cWindow_Minimap::mSpecificClassInstance) cWindow_Minimap::mSpecificClassInstance->sync(false, false);
    if (cGameSettings::MODE_ROGUELIKE) cRogueFogOfWar::notifyVisible(mapTileX, mapTileY);
}

// The early return comes before the request flag is cleared, so a request made before init stays
// pending and is served by the first sync after it.
void cMapPresenter::sync_Main(bool lowPriority) {
    if (!mHasBeenInited) return;
    mSync_Requested = false;
    mSync_LastSyncedCameraTileX = static_cast<int>(cCamera::mMapPosition.mX);
    mSync_LastSyncedCameraTileY = static_cast<int>(cCamera::mMapPosition.mY);
    // Both bounds are inclusive, hence the - 1. For camera cell 50 with 25 columns, the midpoint
    // is 12 and the window runs from 38 to 62.
    mSync_LastSyncedCameraTile_MinX = mSync_LastSyncedCameraTileX - mTilesOnShowMidpointX;
    mSync_LastSyncedCameraTile_MaxX = mSync_LastSyncedCameraTile_MinX + mTilesOnShowX - 1;
    mSync_LastSyncedCameraTile_MinY = mSync_LastSyncedCameraTileY - mTilesOnShowMidpointY;
    mSync_LastSyncedCameraTile_MaxY = mSync_LastSyncedCameraTile_MinY + mTilesOnShowY - 1;
    // The shadows' pre-sync step has to come before drawTiles, which takes new wall and sight
    // shadows. The matching after-sync step closes the pair once the tiles are drawn.
    sync_Reset_PrepareForSync();
    if (lowPriority) {
        cStepTrace::step("presenter:low-priority redraw");
        mSync_LowPriority_SyncEntitiesOnNextFrame_Counter = LOWPRIORITY_ENTITYPASS_DELAY;
    } else {
        cStepTrace::step("presenter:full redraw");
        // The entities are spawned right here, so a countdown left by an earlier low-priority sync
        // is cancelled instead of repeating the pass.
        mSync_LowPriority_SyncEntitiesOnNextFrame_Counter = 0;
        entity_SpawnAllNearby();
    }
    mapObject_SpawnAllNearby();
    mapItem_SpawnAllNearby();
    // Has to come before drawTiles, which reads the sight switch and each tile's black flag.
    cLOSManager::recalc();
    // The added 0.5 puts the grid's middle tile on the centre of the camera's cell. This must
    // precede drawTiles, because shadows are placed at the tiles' scene positions and would
    // otherwise land where the grid stood before.
    mParentNode_Terrain->setPosition(
        cMapPosition::convertMapPositionToOrmetPosition(static_cast<float>(mSync_LastSyncedCameraTileX) + 0.5f,
                                                        static_cast<float>(mSync_LastSyncedCameraTileY) + 0.5f));
    drawTiles();
    cMapPresenterLOSShadow::container_ClearAll_AfterMapSync();
    cMapPresenterWallShadow::container_ClearAll_AfterMapSync();
}

// Dresses each grid tile for the cell it now covers. Without tile data it returns and the tiles
// keep their last look.
void cMapPresenter::drawTiles() {
    if (!cMapManager::mTileData) return;
    const bool losOn = cLOSManager::mLOSEnabledFinal;
    const int last = cMapManager::MAPPING_TILESINMAP - 1;
    for (int m = 0; m < mTilesOnShowX; ++m) {
        const int x = mSync_LastSyncedCameraTileX - mTilesOnShowMidpointX + m;
        int run = 0;
        // Goes from south to north, so that run counts the unbroken black cells directly below the
        // current one. It starts at zero in each column.
        for (int i = mTilesOnShowY - 1; i >= 0; --i) {
            const int y = mSync_LastSyncedCameraTileY - mTilesOnShowMidpointY + i;
            cTile* cell = cMapManager::getTileSafe(x, y);
            // Beyond the map edge the window shows the clamped edge cell, but the sight flags stay that cell's own.
            const bool inside = cell != nullptr;
            if (!cell) cell = cMapManager::getTile(std::clamp(x, 0, last), std::clamp(y, 0, last));
            cMapPresenterTile* p = mMapPresenterTile[static_cast<size_t>(m * mTilesOnShowY + i)];
            cTerrainData* terrain = cell->mTerrainData;
            // A cell without terrain has nothing to draw. It also ends the run of black cells, so
            // the next shadow to the north starts counting afresh.
            if (!terrain) {
                p->mCurrentLinkedTerrainData = nullptr;
                run = 0;
                p->setBehaviourType(cMapPresenterTile::BEHAVIOURTYPE_NULL);
                continue;
            }
            p->mGridLocX = x;
            p->mGridLocY = y;
            const bool black = losOn && p->mLOS_IsBlack_Final;
            // For a position beyond the edge, cell is the clamped edge cell, which another tile
            // may also show. Writing there would overwrite that cell's flag with the sight of a
            // place off the map.
            if (inside) cell->mIsLOSBlack = black;
            p->mCurrentLinkedTerrainData = terrain;
            pf::SpriteRenderer* sr = p->mSpriteRenderer;
            pf::Object* o = p->object();
            const bool water = terrain->mBaseType == DBTerrain::BASETYPE_WATER ||
                               terrain->mBaseType == DBTerrain::BASETYPE_WATER_TRANSITION;
            // Water passes the shared 250 ms counter, so its tiles step through their frames
            // together. Other terrain passes the cell's stored variation and looks the same on
            // each redraw.
            const pf::Sprite* sprite =
                terrain->resolveSprite(water ? cUtil::mUniversalTimeLeft_Counter_250ms : cell->mVariation);
            if (sr && sprite) sr->setSprite(sprite);
            p->setBehaviourType(water ? cMapPresenterTile::BEHAVIOURTYPE_2D_WATERANIMATION
                                      : cMapPresenterTile::BEHAVIOURTYPE_NULL);
            if (sr) sr->setColor(toColor32(terrain->mRenderColor));
            if (terrain->mBaseType == DBTerrain::BASETYPE_WALL) {
                o->setLayer(cGameSettings::LAYER_TERRAIN_WALL);
                if (sr) {
                    sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_TERRAIN_WALL);
                    // The wall's sorting point lies 0.03 tiles north of the cell's upper edge, so
                    // it does not tie with something sorted exactly at y.
                    sr->setSortingOrder(sortingOrderOfMapY(static_cast<float>(y) - 0.03f));
                }
                if (cMapPresenterWallShadow* ws = cMapPresenterWallShadow::container_SpawnNew())
                    ws->object()->setPosition(o->position());
            } else {
                // Transition tiles animate like water but go on the ground layer; only full water
                // gets the water layer.
                o->setLayer(water && terrain->mBaseType == DBTerrain::BASETYPE_WATER
                                ? cGameSettings::LAYER_TERRAIN_WATER
                                : cGameSettings::LAYER_TERRAIN_GROUND);
                if (sr) {
                    sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_TERRAIN);
                    sr->setSortingOrder(cGameSettings::MAPPING_TERRAINRENDERORDER_USEPREDEFINEDGROUPS
                                            ? terrain->mSortingLayerCalculated
                                            : 0);
                }
            }
            if (black) {
                // Each step north adds 1.1 while y falls by 1, so the sorting point creeps south
                // along a run. Black cells at y 20, 19 and 18 give 21, 21.1 and 21.2. With a
                // factor of 1 all three would tie at 21.
                losShadow_SetAt(p, static_cast<float>(y) + 1.0f + 1.1f * static_cast<float>(run));
                ++run;
            } else {
                run = 0;
            }
        }
    }
}

void cMapPresenter::sync_Reset_PrepareForSync() {
    cMapPresenterLOSShadow::container_ClearAll_PreMapSync();
    cMapPresenterWallShadow::container_ClearAll_PreMapSync();
}

// When no shadow is free, the tile simply goes without one. The shadow takes its place from the
// tile but its sorting order from the given map y, so the two can differ.
void cMapPresenter::losShadow_SetAt(cMapPresenterTile* tile, float mapYPositionIn) {
    cMapPresenterLOSShadow* s = cMapPresenterLOSShadow::container_FindFree();
    if (!s) return;
    s->object()->setPosition(tile->object()->position());
    s->setAtctive(true);
    if (s->mSpriteRenderer) s->mSpriteRenderer->setSortingOrder(sortingOrderOfMapY(mapYPositionIn));
}

// ---- Liveness passes ---------------------------------------------------------------------------------

void cMapPresenter::mapObject_SpawnAllNearby() {
    // Works in two passes: live objects out of scope are switched off first, then placeholders in
    // scope get an object. Both use the same scope test and surplus, so an object just spawned is
    // not dropped by the next sync at the same camera cell.
    const int cx = mSync_LastSyncedCameraTileX;
    const int cy = mSync_LastSyncedCameraTileY;
    for (int t = 0; t < DBMapObject::mUniquePrefabData_Total; ++t) {
        cUniquePrefabData* u = DBMapObject::mUniquePrefabData[static_cast<size_t>(t)];
        for (int i = 0; i < u->mMapPresenterTotalInUse; ++i) {
            cMapObject* m = u->mMapPresenter_MapObject[static_cast<size_t>(i)];
            if (!m || !m->mIsActive || !m->mLinkedPlaceholder) continue;
            // Its record was handed to another map's object since: it shows nothing that exists any more.
            if (m->mLinkedPlaceholder->mLinkedMapObject != m) {
                m->setActive(false);
                continue;
            }
            // An object playing its deletion animation finishes it wherever the camera is.
            if (m->mLinkedPlaceholder->mCurrentState == cMapObjectPlaceholder::STATE_DELETINGANIMATION) continue;
            if (!m->mLinkedPlaceholder->mMapPosition.isInCameraScope_SurplusXY(cx, cy, OBJECTANDITEM_SURPLUS_TILES))
                m->setActive(false);
        }
    }
    if (cChunkManager::mChunkData.empty()) return;
    // Searches only the camera's chunk and its eight neighbours, not the whole map. With 13 tiles
    // in a chunk, camera cell 40 is in chunk 3, so chunks 2 to 4 are searched, which are cells 26
    // to 64.
    const int chunkX = cx / cChunkManager::MAPPING_TILESINCHUNK;
    const int chunkY = cy / cChunkManager::MAPPING_TILESINCHUNK;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            cChunk* c = cChunkManager::getSafe(chunkX + dx, chunkY + dy);
            if (!c || c->mMapObjectPlaceholderTotal <= 0) continue;
            for (int k = 0; k < c->mMapObjectPlaceholderTotal; ++k) {
                cMapObjectPlaceholder* p = c->mMapObjectPlaceholderData[static_cast<size_t>(k)];
                // A placeholder that already has a live object is skipped, as a second one would
                // show the same thing twice. Deleted ones and those being deleted must not come
                // back.
                if (p->mCurrentState == cMapObjectPlaceholder::STATE_DELETINGANIMATION ||
                    p->mCurrentState == cMapObjectPlaceholder::STATE_DELETED || p->mLinkedMapObject)
                    continue;
                if (!p->mMapPosition.isInCameraScope_SurplusXY(cx, cy, OBJECTANDITEM_SURPLUS_TILES)) continue;
                if (!p->mMapObjectData) continue;
                // When no object of this prefab is free, the placeholder stays without one and is
                // tried again at the next sync that finds it in scope.
                if (cMapObject* m = cMapObject::container_FindFree(p->mMapObjectData->mUniquePrefabData))
                    m->initFromNewData(p);
            }
        }
}

void cMapPresenter::mapItem_SpawnAllNearby() {
    // The current map index was range-checked when the map loaded; a bad one simply has no ground items.
    cInventory* inv = cMapManager::getMapInventorySafe(cMapManager::mCurrentMapIndex);
    if (!inv) return;
    const int cx = mSync_LastSyncedCameraTileX;
    const int cy = mSync_LastSyncedCameraTileY;
    // The link to the ground view decides what happens: near without a link spawns a view, far
    // with a link releases it, and the other two cases need no work.
    for (int i = 0; i < inv->mTotalInArray; ++i) {
        cItem* it = inv->mItem[static_cast<size_t>(i)].get();
        if (!it || !it->mPooled_IsActive) continue;
        const bool near = it->mMapPosition.isInCameraScope_SurplusXY(cx, cy, OBJECTANDITEM_SURPLUS_TILES);
        if (near && !it->mLinkedMapItem) {
            if (cMapItem* v = cMapItem::container_SpawnNew()) v->initFromNewData(it);
        } else if (!near && it->mLinkedMapItem) {
            it->mLinkedMapItem->setActive(false);
            // Without clearing the link, the item would still count as shown and get no view when
            // the camera returns.
            it->mLinkedMapItem = nullptr;
        }
    }
}

void cMapPresenter::mapObject_DeactivateAll() {
    cMapObject::container_ClearAll();
}

void cMapPresenter::mapItem_DeactivateAll() {
    cMapItem::container_ClearAll();
}

void cMapPresenter::mapText_DeactivateAll() {
    // Name labels are not cleared here: each goes back with its entity, and player characters keep theirs.
    cMapText::container_ClearAll();
}

// Shows item data at a position without a cItem behind it, so mapItem_SpawnAllNearby, which walks
// the inventory, does not manage this view. Nothing appears when no view can be had.
void cMapPresenter::mapItem_SpawnNewAsMapGraphic(cItemData* d, const cMapPosition& p) {
    if (cMapItem* v = cMapItem::container_SpawnNew()) v->initFromNewData_AsMapGraphic(d, p);
}

namespace {
// Every live object in use whose flag names that index; objects out of view catch up when they come back.
template <typename F> void forLiveFlagged(int indexIn, F&& f) {
    for (int t = 0; t < DBMapObject::mUniquePrefabData_Total; ++t) {
        cUniquePrefabData* u = DBMapObject::mUniquePrefabData[static_cast<size_t>(t)];
        for (int i = 0; i < u->mMapPresenterTotalInUse; ++i) {
            cMapObject* m = u->mMapPresenter_MapObject[static_cast<size_t>(i)];
            // These checks have to come first: the placeholder is tested before hasFlag is called
            // on it, and hasFlag before mFlag is read.
            if (!m || !m->mIsActive || !m->mMapObjectData || !m->mMapObjectData->mContainsFlagInfo) continue;
            if (!m->mLinkedPlaceholder || !m->mLinkedPlaceholder->hasFlag()) continue;
            if (m->mLinkedPlaceholder->mFlag->mInt1 == indexIn) f(m);
        }
    }
}
} // namespace

// Matching live objects change at once, then a sync is requested for the rest of the window. A
// null switch skips the first step but still requests the sync.
void cMapPresenter::sync_UpdateMapFromSwitchChange(cSwitchData* s) {
    if (s)
        forLiveFlagged(s->mIndexInDatabase,
                       [s](cMapObject* m) { m->state_SyncToSwitchChanged_AlreadyCheckedSwitchMatches(s); });
    sync_Request();
}

// Locks are matched by address, so the caller must pass the very object the placeholder holds, not
// an equal copy. The lock must already be open when this is called, because doors that still
// report locked are skipped.
void cMapPresenter::sync_UpdateMapFromLockChange(const cLock* lockIn) {
    if (!lockIn) return;
    for (int t = 0; t < DBMapObject::mUniquePrefabData_Total; ++t) {
        cUniquePrefabData* u = DBMapObject::mUniquePrefabData[static_cast<size_t>(t)];
        for (int i = 0; i < u->mMapPresenterTotalInUse; ++i) {
            cMapObject* m = u->mMapPresenter_MapObject[static_cast<size_t>(i)];
            if (!m || !m->mIsActive || !m->mMapObjectData || !m->mLinkedPlaceholder) continue;
            if (m->mMapObjectData->mBaseType != DBMapObject::BASETYPE_AUTODOOR) continue;
            if (m->mLinkedPlaceholder->mLock == lockIn && !m->lock_IsLocked()) m->door_PlayUnlocked(false);
        }
    }
}

// Updates only the matching live objects and, unlike a switch change, requests no sync.
void cMapPresenter::sync_UpdateMapFromTreasureChange(cTreasureData* t) {
    if (!t) return;
    forLiveFlagged(t->mIndexInDatabase,
                   [t](cMapObject* m) { m->state_SyncToTreasureChanged_AlreadyCheckedTreasureMatches(t); });
}

void cMapPresenter::resetAllForTest() {
    // The HP bars park under the text node; once it is gone they must not park under a dead object.
    if (cGameSettings::DONTDESTROYTRANSFORM_MAPHPBAR == mParentNode_MapText)
        cGameSettings::DONTDESTROYTRANSFORM_MAPHPBAR = nullptr;
    // Clearing this flag makes sync_Main return early until init has run again, so the emptied
    // grid and the null parent nodes below are not used by a sync. The pointers are only forgotten
    // here; no scene object is destroyed by these assignments.
    mHasBeenInited = false;
    mMapPresenterTile.clear();
    mTilesOnShowX = mTilesOnShowY = mTilesOnShowMidpointX = mTilesOnShowMidpointY = 0;
    mParentNode_Terrain = mParentNode_WallShadows = mParentNode_MapObject = mParentNode_Entity = nullptr;
    mParentNode_LOSShadows = mParentNode_MapItem = mParentNode_MapText = mParentNode_Ambience = nullptr;
    mParentNode_Status = nullptr;
    mSync_Requested = false;
    mSync_LastSyncedCameraTileX = mSync_LastSyncedCameraTileY = 0;
    mSync_LastSyncedCameraTile_MinX = mSync_LastSyncedCameraTile_MaxX = 0;
    mSync_LastSyncedCameraTile_MinY = mSync_LastSyncedCameraTile_MaxY = 0;
    mIsHidden = false;
    mSync_LowPriority_SyncEntitiesOnNextFrame_Counter = 0;
    cMapPresenterLOSShadow::resetAllForTest();
    cMapPresenterWallShadow::resetAllForTest();
    cMapItem::resetAllForTest();
}
