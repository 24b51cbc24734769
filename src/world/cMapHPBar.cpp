/*
 * Lends pooled health bars to entities and map objects and eases their fill. container_SpawnNew
 * takes an inactive bar from container_FindFree, links it to its owner and shows it; set gives the
 * target fraction, update eases towards it, and sync carries the eased value to the fill's scale
 * and the renderers. setActive(false) is the way back to the pool: it clears the owner's pointer
 * to the bar and parks the object. The bars share one static array and its two counters.
 */
#include "world/cMapHPBar.h"

#include <algorithm>

#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "entities/cEntity.h"
#include "platform/Object.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"
#include "world/cMapObject.h"
#include "world/cMapText_EntityName.h"

// Takes the first inactive bar, or spawns one when all are shown. The bar comes back still
// inactive, so a second call before setActive(true) would hand out the same one. It also still
// carries the links of its last use.
cMapHPBar* cMapHPBar::container_FindFree() {
    for (int i = 0; i < mStaticArrayTotal; ++i) {
        cMapHPBar* b = mStaticArray[static_cast<size_t>(i)];
        if (b->mIsActive) continue;
        // The in-use count is a high-water mark: taking index 3 while it stands at 2 raises it to
        // 4. Hiding a bar does not lower it.
        if (i >= mStaticArrayTotalInUse) mStaticArrayTotalInUse = i + 1;
        return b;
    }
    pf::Object* o = cSpawnManager::spawnGUIMapHPBar();
    if (!o) return nullptr;
    if (mStaticArray.capacity() == 0) mStaticArray.reserve(INITIAL_SIZE);
    if (mStaticArray.size() == mStaticArray.capacity()) mStaticArray.reserve(mStaticArray.size() + GROW_STEP);
    cMapHPBar* b = o->getComponent<cMapHPBar>();
    if (!b) b = o->addComponent<cMapHPBar>();
    b->parkUnderKeepingNode();
    b->initFromJustSpawned(true);
    mStaticArray.push_back(b);
    mStaticArrayTotal = static_cast<int32_t>(mStaticArray.size());
    mStaticArrayTotalInUse = mStaticArrayTotal;
    return b;
}

// Returns null when no bar can be spawned. The owner's mMapHPBar is not written here.
cMapHPBar* cMapHPBar::container_SpawnNew(cEntity* eIn, cMapObject* moIn) {
    cMapHPBar* b = container_FindFree();
    if (!b) return nullptr;
    b->mLinked_Entity = eIn;
    b->mLinked_MapObject = moIn;
    // The links are set first, because setActive(true) reaches the entity's name through
    // mLinked_Entity to move it.
    b->setActive(true);
    b->mSetInvisibleIfFull = true;
    // The last use may have ended with the bar full and its renderers switched off by sync.
    for (pf::SpriteRenderer* r : b->mSpriteRendererArray)
        r->setEnabled(true);
    if (eIn) {
        if (eIn->mHPBarLocation) {
            b->object()->setParent(eIn->mHPBarLocation, false);
            b->object()->setLocalPosition({0.0f, 0.0f});
        } else if (pf::Object* body = eIn->mSortingGroup ? eIn->mSortingGroup->object() : eIn->object()) {
            b->object()->setParent(body, false);
            b->object()->setLocalPosition({0.0f, cGameSettings::GUI_MAPHPBAR_OFFSETY});
        }
        // Player characters always show how they stand.
        if (eIn->mPlayerData) b->mSetInvisibleIfFull = false;
    } else if (moIn) {
        b->object()->setParent(moIn->object(), false);
        b->object()->setLocalPosition({0.0f, cGameSettings::GUI_MAPHPBAR_OFFSETY});
    }
    // Makes the next set show its value at once instead of easing from the last owner's fill.
    b->mHasBeenSetSinceSpawning = false;
    return b;
}

void cMapHPBar::container_ClearAll_() {
    // Party creatures travel with their leader and keep their bars across the map change.
    for (int i = 0; i < mStaticArrayTotalInUse; ++i) {
        cMapHPBar* b = mStaticArray[static_cast<size_t>(i)];
        if (b->mIsActive && b->mLinked_Entity && b->mLinked_Entity->mCreaturePartyData) continue;
        b->setActive(false);
    }
    // A kept bar is still not handed out after this: container_FindFree scans the whole array and
    // goes by mIsActive, not by this count.
    mStaticArrayTotalInUse = 0;
}

// Erasing shifts later bars down by one, so both counters follow. With 8 bars and 5 in use, losing
// index 2 leaves 7 and 4; losing index 6 leaves 7 and 5.
void cMapHPBar::onDestroy() {
    if (!mCreatedFromPool) return;
    const auto end = mStaticArray.begin() + mStaticArrayTotal;
    const auto it = std::find(mStaticArray.begin(), end, this);
    if (it == end) return;
    const auto index = static_cast<int32_t>(it - mStaticArray.begin());
    mStaticArray.erase(it);
    mStaticArrayTotal = static_cast<int32_t>(mStaticArray.size());
    if (mStaticArrayTotalInUse > index) --mStaticArrayTotalInUse;
    if (mStaticArrayTotalInUse > mStaticArrayTotal) mStaticArrayTotalInUse = mStaticArrayTotal;
}

// A template without children leaves the fill null, and sync then skips the scaling.
void cMapHPBar::initFromJustSpawned(bool createdFromPool) {
    const std::vector<pf::Object*>& children = object()->children();
    mTransform_HPBar = children.empty() ? nullptr : children.front();
    mCreatedFromPool = createdFromPool;
    mHasBeenSetSinceSpawning = false;
    mOriginalScale = object()->localScale();
    mSpriteRendererArray = object()->getComponentsInChildren<pf::SpriteRenderer>(true);
}

void cMapHPBar::parkUnderKeepingNode() {
    if (cGameSettings::DONTDESTROYTRANSFORM_MAPHPBAR) {
        object()->setParent(cGameSettings::DONTDESTROYTRANSFORM_MAPHPBAR, false);
        return;
    }
    // Without the presenter's node (between scenes) the bar waits at the root: left under its last owner, keeping it
    // would keep that owner's whole object, and the bar would go with it when the owner goes.
    if (object()->parent()) object()->setParent(nullptr, false);
    object()->setKeepAcrossScenes(true);
}

cMapHPBar* cMapHPBar::setActive(bool valIn) {
    // mIsActive starts out false, so without the second flag a first setActive(false) would return
    // here and leave the object shown.
    if (valIn == mIsActive && mIsActive_HasBeenSetYet) return this;
    mIsActive_HasBeenSetYet = true;
    if (valIn) {
        mIsActive = true;
        object()->setActive(true);
        if (mLinked_Entity && mLinked_Entity->mEntityName) mLinked_Entity->mEntityName->syncPosition(true);
        return this;
    }
    if (mCreatedFromPool) {
        // Each owner's pointer is cleared only if it still names this bar, as the owner may have
        // been given another since.
        if (mLinked_MapObject && mLinked_MapObject->mMapHPBar == this) mLinked_MapObject->mMapHPBar = nullptr;
        if (mLinked_Entity && mLinked_Entity->mMapHPBar == this) mLinked_Entity->mMapHPBar = nullptr;
        parkUnderKeepingNode();
    }
    mIsActive = false;
    object()->setActive(false);
    return this;
}

// 30 of 120 gives 0.25, 150 of 120 is held at 1, and a maximum of zero or less counts as empty.
// Later values only move the target; update does the easing.
void cMapHPBar::set(float val, float max) {
    const float f = max > 0.0f ? std::clamp(val / max, 0.0f, 1.0f) : 0.0f;
    mPercChanger_Bar.setTarget(f);
    if (!mHasBeenSetSinceSpawning) {
        // The first value after spawning shows at once.
        mPercChanger_Bar.setCurrent(f);
        mHasBeenSetSinceSpawning = true;
        sync();
    }
}

void cMapHPBar::set_Immediate(float val, float max) {
    const float f = max > 0.0f ? std::clamp(val / max, 0.0f, 1.0f) : 0.0f;
    mPercChanger_Bar.setCurrentAndTarget_AsSame(f);
    if (!mHasBeenSetSinceSpawning) {
        mHasBeenSetSinceSpawning = true;
        sync();
    }
}

void cMapHPBar::sync() {
    if (mTransform_HPBar) mTransform_HPBar->setLocalScale({mPercChanger_Bar.mCurrent, 1.0f});
    if (mSetInvisibleWhenFull && mSetInvisibleIfFull) {
        // Fullness is judged by the eased value, so a healing bar stays visible until its fill has
        // arrived at the end.
        const bool full = mPercChanger_Bar.mCurrent >= 1.0f;
        for (pf::SpriteRenderer* r : mSpriteRendererArray)
            r->setEnabled(!full);
    }
}

void cMapHPBar::update() {
    if (!mIsActive) return;
    // Emptying to zero eases ten times faster.
    const bool moved = mPercChanger_Bar.updateDampening(mPercChanger_Bar.mTarget <= 0.0f ? 0.1f : 1.0f);
    if (moved) {
        sync();
        return;
    }
    // Reached only once the easing has settled, so the bar is seen running empty before it goes
    // back to the pool.
    if (mCreatedFromPool && mPercChanger_Bar.mTarget == 0.0f) setActive(false);
}
