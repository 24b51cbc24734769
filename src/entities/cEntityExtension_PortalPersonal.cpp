/*
 * Runs a pool of portal pairs: an entity draws a pair, create opens it at two positions, and a
 * portal placeholder is put down for each end that lies on the loaded map. An end on another map
 * gets its placeholder from staticContainer_SpawnAllFromMapChange once that map is loaded. Using
 * the target end only marks the pair; a later spawn or removal pass closes it. Closing runs
 * through delete_ and setActive, which also cuts the link between pair and entity so the pair can
 * be handed out again.
 */
#include "entities/cEntityExtension_PortalPersonal.h"

#include "app/api/cAppStatus.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cSpineHelper.h"
#include "world/DBMapObject.h"
#include "world/cChunk.h"
#include "world/cChunkManager.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPresenter.h"

namespace {
constexpr float USE_RANGE_TILES = 0.1f;

// The personal portal placed at exactly that position on the loaded map, or none.
cMapObjectPlaceholder* portalAt(const cMapPosition& p) {
    cChunk* chunk = cChunkManager::getSafe(p.getChunkX(), p.getChunkY());
    if (!chunk) return nullptr;
    for (int i = 0; i < chunk->mMapObjectPlaceholderTotal; ++i) {
        cMapObjectPlaceholder* o = chunk->mMapObjectPlaceholderData[static_cast<size_t>(i)];
        // Coordinates are compared exactly, not within a range, so a portal is found only while
        // its placeholder keeps the very position the pair stored. Deleted ones are passed over
        // because they stay in the chunk's list.
        if (o && o->mMapObjectData == DBMapObject::mDefaultPortalPersonal && o->mMapPosition.mX == p.mX &&
            o->mMapPosition.mY == p.mY && o->mCurrentState != cMapObjectPlaceholder::STATE_DELETED)
            return o;
    }
    return nullptr;
}
} // namespace

void cEntityExtension_PortalPersonal::ensurePool() {
    // Fills the pool only when it is empty, so it also serves the first draw after
    // resetAllForTest.
    if (mStaticContainer.empty())
        for (int i = 0; i < POOL_START; ++i)
            mStaticContainer.push_back(std::make_unique<cEntityExtension_PortalPersonal>());
    mStaticContainer_Total = static_cast<int>(mStaticContainer.size());
}

void cEntityExtension_PortalPersonal::create(const cMapPosition& sourceIn, const cMapPosition& targetIn,
                                             float sourceOffsetX, float sourceOffsetY, float targetOffsetX,
                                             float targetOffsetY, bool showNow) {
    // Must come before the positions are overwritten: delete_ finds the old portals by the
    // positions still stored here.
    delete_(true);
    setActive(true);
    // Cleared before the spawn below, which would otherwise close the pair at once instead of
    // placing it.
    mMarkedForDeletion = false;
    mMapPosition_Source.set(sourceIn, sourceOffsetX, sourceOffsetY);
    mMapPosition_Target.set(targetIn, targetOffsetX, targetOffsetY);
    spawnMapObjectPlaceholders(showNow);
}

void cEntityExtension_PortalPersonal::delete_(bool removeMapObjectsNow) {
    if (!mIsActive_) return;
    if (cAppStatus::isInGame() && removeMapObjectsNow) {
        for (const cMapPosition* end : {&mMapPosition_Source, &mMapPosition_Target}) {
            // An end on another map has no portal to take away here, and once the pair is closed
            // none is placed there on later loads.
            if (end->mMapIndex != cMapManager::mCurrentMapIndex) continue;
            cMapObjectPlaceholder* o = portalAt(*end);
            if (!o) continue;
            // A portal with a live map object goes out through its delete animation; one without
            // is just flagged as deleted.
            if (o->mLinkedMapObject)
                o->mLinkedMapObject->animPlay_Delete();
            else
                o->mCurrentState = cMapObjectPlaceholder::STATE_DELETED;
        }
    }
    setActive(false);
}

void cEntityExtension_PortalPersonal::setActive(bool valIn) {
    mIsActive_ = valIn;
    if (valIn || !mLinkedEntity) return;
    // The entity may hold a different pair by now, so its pointer is cleared only if it still
    // names this one.
    if (mLinkedEntity->mExtension_PortalPersonal == this) mLinkedEntity->mExtension_PortalPersonal = nullptr;
    mLinkedEntity = nullptr;
}

void cEntityExtension_PortalPersonal::spawnMapObjectPlaceholders(bool showNow) {
    if (mMarkedForDeletion) {
        // Passes false because this pair has placed nothing in this pass, so there is no portal to
        // remove.
        delete_(false);
        return;
    }
    if (!DBMapObject::mDefaultPortalPersonal) return;
    std::vector<cMapObjectPlaceholder*> placed;
    for (const cMapPosition* end : {&mMapPosition_Source, &mMapPosition_Target})
        if (end->mMapIndex == cMapManager::mCurrentMapIndex)
            placed.push_back(
                cMapManager::spawnMapObjectPlaceholder_Manual(DBMapObject::mDefaultPortalPersonal, *end, -1));
    if (!showNow) return;
    // The map objects are looked up only after this sync; a placeholder that still has none is
    // skipped below.
    cMapPresenter::sync_Main(false);
    // A portal opened before the player's eyes opens up once; one met on arrival just stands there.
    for (cMapObjectPlaceholder* p : placed) {
        cMapObject* mo = p ? p->mLinkedMapObject : nullptr;
        if (!mo || !mo->mSpineHelper) continue;
        mo->mSpineHelper->play(ANIM_JUSTCREATED, false, 0, false, false, true, 1, false, 0, false);
        mo->mSpineHelper->queue(ANIM_IDLE, true, 0);
    }
}

cEntityExtension_PortalPersonal* cEntityExtension_PortalPersonal::staticContainer_FindFree(cEntity* e) {
    ensurePool();
    for (int i = 0; i < mStaticContainer_Total; ++i) {
        cEntityExtension_PortalPersonal* p = mStaticContainer[static_cast<size_t>(i)].get();
        // A pair counts as taken once create has made it active, not when it is linked here, so
        // create should follow before another entity asks.
        if (p->mIsActive_) continue;
        p->mLinkedEntity = e;
        cUtil::log("Portal create returning i = " + std::to_string(i));
        return p;
    }
    for (int i = 0; i < POOL_GROWTH; ++i)
        mStaticContainer.push_back(std::make_unique<cEntityExtension_PortalPersonal>());
    // The total still holds the size before growth, which is the index of the first new pair: with
    // 5 pairs all open, the pool grows to 10 and index 5 is returned.
    cEntityExtension_PortalPersonal* p = mStaticContainer[static_cast<size_t>(mStaticContainer_Total)].get();
    mStaticContainer_Total = static_cast<int>(mStaticContainer.size());
    p->mLinkedEntity = e;
    return p;
}

void cEntityExtension_PortalPersonal::staticContainer_SpawnAllFromMapChange() {
    for (auto& p : mStaticContainer)
        if (p->mIsActive_) p->spawnMapObjectPlaceholders(false);
}

void cEntityExtension_PortalPersonal::staticContainer_RemoveAllMarkedForDeletion() {
    for (auto& p : mStaticContainer)
        if (p->mIsActive_ && p->mMarkedForDeletion) p->delete_(true);
}

void cEntityExtension_PortalPersonal::staticContainer_ResetAll() {
    for (auto& p : mStaticContainer) {
        // Both ends let go: an owner still pointing at a closed pair would reopen it over whoever gets it next.
        if (p->mLinkedEntity && p->mLinkedEntity->mExtension_PortalPersonal == p.get())
            p->mLinkedEntity->mExtension_PortalPersonal = nullptr;
        // With the link already cut, setActive inside delete_ has nothing left to unlink.
        p->mLinkedEntity = nullptr;
        p->delete_(false);
        p->mMarkedForDeletion = false;
    }
}

cEntityExtension_PortalPersonal*
cEntityExtension_PortalPersonal::staticContainer_FindFromPosition_AboutToUse(const cMapPosition& requestedIn,
                                                                             cMapPosition& travelToOut) {
    // The source end is tested first, so it wins if both ends are in range. For a pair from map 1
    // to map 2, a request at the map 2 end yields the map 1 position and marks the pair, while the
    // map 1 end leaves it open for the return. travelToOut is untouched when nothing matches.
    for (auto& p : mStaticContainer) {
        if (!p->mIsActive_) continue;
        // Both ends may stand at the same coordinates of two maps: the map tells them apart.
        if (p->mMapPosition_Source.mMapIndex == requestedIn.mMapIndex &&
            p->mMapPosition_Source.isInRange(requestedIn, USE_RANGE_TILES, USE_RANGE_TILES)) {
            travelToOut.set(p->mMapPosition_Target);
            return p.get();
        }
        if (p->mMapPosition_Target.mMapIndex == requestedIn.mMapIndex &&
            p->mMapPosition_Target.isInRange(requestedIn, USE_RANGE_TILES, USE_RANGE_TILES)) {
            p->mMarkedForDeletion = true;
            travelToOut.set(p->mMapPosition_Source);
            return p.get();
        }
    }
    return nullptr;
}

cEntityExtension_PortalPersonal* cEntity::portalPersonalExtension_Get() {
    // The pair drawn here is still closed and has no valid ends until create is called on it.
    if (!mExtension_PortalPersonal)
        mExtension_PortalPersonal = cEntityExtension_PortalPersonal::staticContainer_FindFree(this);
    return mExtension_PortalPersonal;
}

void cEntity::portalPersonalExtension_Delete() {
    if (mExtension_PortalPersonal) mExtension_PortalPersonal->delete_(true);
    // delete_ returns early on a closed pair and leaves the link alone, so the pointer is cleared
    // here as well.
    mExtension_PortalPersonal = nullptr;
}

bool cEntityExtension_PortalPersonal::staticContainer_Holds(const cEntityExtension_PortalPersonal* pairIn) {
    for (const auto& p : mStaticContainer)
        if (p.get() == pairIn) return true;
    return false;
}

void cEntityExtension_PortalPersonal::resetAllForTest() {
    mStaticContainer.clear();
    mStaticContainer_Total = 0;
}
