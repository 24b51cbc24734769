/*
 * Lends pooled views to items on the ground and to short-lived map graphics. container_FindFree
 * supplies an inactive view, and initFromNewData links item and view to each other, places the
 * view and starts its clip. From then on update steps the item's glide and thins its ignore list,
 * while onTriggerEnter springs placed traps. setActive(false) ends the loan and clears the item's
 * pointer to the view. Views without an item share the pool but skip all item handling.
 */
#include "world/cMapItem.h"

#include "core/cGameSettings.h"
#include "core/cOrmetAnimationHelper.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/Animator.h"
#include "platform/CircleCollider.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "world/cMapItem_FallingExtension.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"

cMapItem::cMapItem() = default;
cMapItem::~cMapItem() = default;

cMapItem* cMapItem::container_SpawnNew() {
    return container_FindFree();
}

// Takes the first inactive view or builds one. The vector is longer than the number of views made,
// with null slots behind them, so loops must run to mStaticArrayTotal and not to size().
cMapItem* cMapItem::container_FindFree() {
    for (int32_t i = 0; i < mStaticArrayTotal; ++i) {
        cMapItem* v = mStaticArray[static_cast<size_t>(i)];
        if (v->mIsActive) continue;
        if (mStaticArrayTotalInUse < i + 1) mStaticArrayTotalInUse = i + 1;
        return v;
    }
    if (mStaticArray.empty()) mStaticArray.resize(INITIAL_SIZE, nullptr);
    // The first 100 views fit the initial slots; the 101st grows the vector to 140.
    if (mStaticArrayTotal >= static_cast<int32_t>(mStaticArray.size()))
        mStaticArray.resize(mStaticArray.size() + GROW_STEP, nullptr);
    pf::Object* o = cSpawnManager::mPrefab_MapItem.empty() ? nullptr : cSpawnManager::spawnMapItem();
    if (!o) {
        // Without the registered item-view template (a test that registers none), a small square shows it.
        o = pf::Object::create("mapItem");
        // The name matters: initFromJustSpawned looks for "child" to find the sprite renderer.
        pf::Object* child = pf::Object::create("child", o);
        auto* sr = child->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
        sr->setColor({240, 210, 60, 255});
        child->setLocalScale({0.4f, 0.4f});
    }
    if (cMapPresenter::mParentNode_MapItem) o->setParent(cMapPresenter::mParentNode_MapItem, false);
    cMapItem* v = o->getComponent<cMapItem>();
    if (!v) v = o->addComponent<cMapItem>();
    v->initFromJustSpawned();
    mStaticArray[static_cast<size_t>(mStaticArrayTotal++)] = v;
    mStaticArrayTotalInUse = mStaticArrayTotal;
    return v;
}

// Goes through setActive rather than just hiding the objects, so that items do not keep pointing
// at views that return to the pool.
void cMapItem::container_ClearAll() {
    for (int32_t i = 0; i < mStaticArrayTotalInUse; ++i)
        mStaticArray[static_cast<size_t>(i)]->setActive(false);
    mStaticArrayTotalInUse = 0;
}

// Runs once for each new view. The renderer is taken from the child, else from the object itself,
// and may stay null, as may the collider; later code checks both.
bool cMapItem::initFromJustSpawned() {
    if (pf::Object* child = object()->findChild("child")) mSpriteRenderer = child->getComponent<pf::SpriteRenderer>();
    if (!mSpriteRenderer) mSpriteRenderer = object()->getComponent<pf::SpriteRenderer>();
    mCollider = object()->getComponent<pf::CircleCollider>();
    // The trigger stays off until an item is linked.
    if (mCollider) mCollider->setEnabled(false);
    mOrmetAnimationHelper = std::make_unique<cOrmetAnimationHelper>(object()->getComponent<pf::Animator>());
    // setScale multiplies this stored value, so repeated calls do not compound: 0.5 twice is still
    // half size.
    mOriginalScale = object()->localScale();
    object()->setActive(false);
    return true;
}

void cMapItem::play(const char* clipIn, float speedIn) {
    if (!mOrmetAnimationHelper || !mOrmetAnimationHelper->mAnimator) return;
    // Layer 0 is the animator's base layer (the default the item clips play on).
    mOrmetAnimationHelper->play(clipIn, false, false, 0, false);
    mOrmetAnimationHelper->setSpeed(speedIn);
}

// The item must not be null. Its link is set before syncPosition, which does nothing without one.
bool cMapItem::initFromNewData(cItem* itemIn) {
    mLinkedItem = itemIn;
    itemIn->mLinkedMapItem = this;
    syncPosition();
    if (mSpriteRenderer && itemIn->mItemData && itemIn->mItemData->mSprite)
        mSpriteRenderer->setSprite(itemIn->mItemData->mSprite);
    setActive(true);
    if (mCollider) {
        mCollider->setEnabled(true);
        mCollider->setRadius(itemIn->mPlacedAsTrap ? COLLIDER_RADIUS_TRAP : COLLIDER_RADIUS_ITEM);
    }
    // The random speed lets clips that start together drift out of step.
    play(itemIn->mPlacedAsTrap ? "mapItem_PlacedAsTrap" : "mapItem_BounceOnFloor", cUtil::randomFloat(0.8f, 1.1f));
    // A view taken over mid-glide starts the item small, as the glide would have it.
    if (!itemIn->mFallingExtension) setScale(1.0f);
    return true;
}

bool cMapItem::initFromNewData_AsMapGraphic(cItemData* itemDataIn, const cMapPosition& mapPositionIn) {
    // With no item linked, update, the trigger and both pick-up checks pass this view by; the
    // clip's delete event is what hides it.
    mLinkedItem = nullptr;
    if (mCollider) mCollider->setEnabled(false); // a reused view may come with its trigger on
    object()->setPosition(mapPositionIn.getOrmetPosition(0.0f, -0.5f));
    setSortingOrder_AsMapGraphic(mapPositionIn);
    if (mSpriteRenderer && itemDataIn && itemDataIn->mSprite) mSpriteRenderer->setSprite(itemDataIn->mSprite);
    // A reused view may have been given back in the middle of a glide, still small.
    setScale(1.0f);
    setActive(true);
    play("mapItem_MapGraphic", 1.0f);
    return true;
}

void cMapItem::syncPosition() {
    if (!mLinkedItem) return;
    if (const cMapItem_FallingExtension* f = mLinkedItem->mFallingExtension.get()) {
        // The height shifts only the drawing; sorting below uses the point on the floor. The
        // offset runs from -0.2 - 0.5 = -0.7 at the start to -0.5 on landing, which equals the
        // resting offset, so the view does not jump when the glide ends.
        object()->setPosition(f->mMapPosition_Current.getOrmetPosition(0.0f, f->mCurrent_YHeightOffset - 0.5f));
        setSortingOrder(f->mMapPosition_Current);
        return;
    }
    object()->setPosition(mLinkedItem->mMapPosition.getOrmetPosition(0.0f, -0.5f));
    setSortingOrder(mLinkedItem->mMapPosition);
}

void cMapItem::setSortingOrder() {
    if (mLinkedItem) setSortingOrder(mLinkedItem->mMapPosition);
}

void cMapItem::setSortingOrder(const cMapPosition& p) {
    if (!mSpriteRenderer) return;
    // A placed trap sorts behind whatever stands on it.
    const bool trap =
        mLinkedItem && mLinkedItem->mItemData && mLinkedItem->mItemData->mBaseType == cItemData::BASETYPE_ITEMTRAP;
    mSpriteRenderer->setSortingLayer(cGameSettings::SORTINGORDER_ID_MAPITEM_NORMALITEM);
    // At mY 10 a normal item sorts as 9.63 and a trap as 9.03. The base type decides, not
    // mPlacedAsTrap, so a trap item merely lying there sorts the same way.
    mSpriteRenderer->setSortingOrder(cUtil::calcSortingOrderFromMapPosition(p.mY - (trap ? 0.97f : 0.37f)));
}

void cMapItem::setSortingOrder_AsMapGraphic(const cMapPosition& p) {
    if (!mSpriteRenderer) return;
    mSpriteRenderer->setSortingLayer(cGameSettings::SORTINGORDER_ID_MAPITEM_MAPGRAPHIC);
    mSpriteRenderer->setSortingOrder(cUtil::calcSortingOrderFromMapPosition(p.mY - 0.02f));
}

void cMapItem::setActive(bool valIn) {
    mIsActive = valIn;
    if (valIn) {
        object()->setActive(true);
        return;
    }
    // The item may have been given another view meanwhile, and that link must survive. This view's
    // own mLinkedItem is left set, so mIsActive has to be checked along with it.
    if (mLinkedItem && mLinkedItem->mLinkedMapItem == this) mLinkedItem->mLinkedMapItem = nullptr;
    object()->setActive(false);
    object()->setPosition({0, 0});
}

void cMapItem::setScale(float scaleIn) {
    object()->setLocalScale({mOriginalScale.x * scaleIn, mOriginalScale.y * scaleIn});
}

// A gliding item is refused until it lands, and a placed trap is left to
// canBePickedUp_WithInteraction. The ignore list is not consulted here.
bool cMapItem::canBePickedUp_Immediately(const cEntity*) const {
    return mIsActive && mLinkedItem && !mLinkedItem->mPlacedAsTrap && !mLinkedItem->mFallingExtension;
}

bool cMapItem::canBePickedUp_WithInteraction() const {
    return mIsActive && mLinkedItem && mLinkedItem->mPlacedAsTrap;
}

// Needs a linked item, which update has checked. Null entries, entities that are no longer OK or
// have no position, and those out of range all leave the list. Each restart follows a removal, so
// the loop ends.
void cMapItem::pruneIgnoreList() {
    std::vector<cEntity*>& list = mLinkedItem->mDroppedByPlayer_IgnorePlayerEntities;
    for (size_t i = 0; i < list.size();) {
        const cEntity* e = list[i];
        const bool stays =
            e && e->isOK(true) && e->mMapPosition &&
            e->mMapPosition->isInRange(mLinkedItem->mMapPosition, IGNORE_RANGE_TILES, IGNORE_RANGE_TILES);
        if (stays) {
            ++i;
            continue;
        }
        // One entity leaves the list; the pass starts again from its first entry.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
}

void cMapItem::update() {
    if (!mIsActive || !mLinkedItem) return;
    if (mLinkedItem->mFallingExtension &&
        !mLinkedItem->mFallingExtension->updateManual_ReturnFalseIfNoLongerActive(this)) {
        // The item owns the glide, so it is dropped only after its own call has returned, and
        // before the trigger is switched, since canBePickedUp_Immediately refuses while it exists.
        mLinkedItem->mFallingExtension.reset();
        // Off and on again, so an entity already standing where it landed is told it entered.
        if (mCollider) {
            mCollider->setEnabled(false);
            mCollider->setEnabled(true);
        }
    }
    if (!mLinkedItem->mDroppedByPlayer_IgnorePlayerEntities.empty() && mCollider && mCollider->enabled() &&
        cUtil::isUniversalTimeActiveThisFrame_100ms())
        pruneIgnoreList();
}

void cMapItem::onTriggerEnter(pf::Collider* other) {
    if (!mIsActive || !mLinkedItem || !other) return;
    // Only a trap reacts here: a player's interaction finder picks items up through its own trigger.
    if (!mLinkedItem->mPlacedAsTrap) return;
    // The collider may sit on a child of the entity's object, so the search climbs the parents. It
    // stops at the first entity found, and one entry springs the trap once.
    for (pf::Object* o = other->object(); o; o = o->parent())
        if (cEntity* e = o->getComponent<cEntity>()) {
            cGameChangerBH::trap_ProcessTrap_Item(e, this);
            return;
        }
}

void cMapItem::onAnimationEvent(const std::string& name) {
    if (name == "anim_Ormet_RequestDelete") anim_Ormet_RequestDelete();
}
