#include "world/cMapItem.h"

#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"

cMapItem* cMapItem::container_SpawnNew() {
    return container_FindFree();
}

cMapItem* cMapItem::container_FindFree() {
    for (int32_t i = 0; i < mStaticArrayTotal; ++i) {
        cMapItem* v = mStaticArray[static_cast<size_t>(i)];
        if (v->mIsActive) continue;
        if (mStaticArrayTotalInUse < i + 1) mStaticArrayTotalInUse = i + 1;
        return v;
    }
    if (mStaticArray.empty()) mStaticArray.resize(INITIAL_SIZE, nullptr);
    if (mStaticArrayTotal >= static_cast<int32_t>(mStaticArray.size()))
        mStaticArray.resize(mStaticArray.size() + GROW_STEP, nullptr);
    pf::Object* o = cSpawnManager::mPrefab_MapItem.empty() ? nullptr : cSpawnManager::spawnMapItem();
    if (!o) {
        // LATER(tools/respack): item-view template
        // Until the pack carries the item-view template, a small square shows the item.
        o = pf::Object::create("mapItem");
        auto* sr = o->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
        sr->setColor({240, 210, 60, 255});
        sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_MAPITEM_NORMALITEM);
        o->setLocalScale({0.4f, 0.4f});
    }
    if (cMapPresenter::mParentNode_MapItem) o->setParent(cMapPresenter::mParentNode_MapItem, false);
    cMapItem* v = o->getComponent<cMapItem>();
    if (!v) v = o->addComponent<cMapItem>();
    v->initFromJustSpawned();
    mStaticArray[static_cast<size_t>(mStaticArrayTotal++)] = v;
    mStaticArrayTotalInUse = mStaticArrayTotal;
    return v;
}

void cMapItem::container_ClearAll() {
    for (int32_t i = 0; i < mStaticArrayTotalInUse; ++i)
        mStaticArray[static_cast<size_t>(i)]->setActive(false);
    mStaticArrayTotalInUse = 0;
}

bool cMapItem::initFromJustSpawned() {
    mSpriteRenderer = object()->getComponent<pf::SpriteRenderer>();
    object()->setActive(false);
    return true;
}

bool cMapItem::initFromNewData(cItem* itemIn) {
    mLinkedItem = itemIn;
    itemIn->mLinkedMapItem = this;
    object()->setPosition(itemIn->mMapPosition.getOrmetPosition());
    if (mSpriteRenderer)
        mSpriteRenderer->setSortingOrder(cUtil::calcSortingOrderFromOrmetPosition(object()->position().y));
    setActive(true);
    return true;
}

bool cMapItem::initFromNewData_AsMapGraphic(cItemData*, const cMapPosition& mapPositionIn) {
    mLinkedItem = nullptr;
    object()->setPosition(mapPositionIn.getOrmetPosition(0.0f, -0.5f));
    setActive(true);
    return true;
}

void cMapItem::setActive(bool valIn) {
    mIsActive = valIn;
    if (valIn) {
        object()->setActive(true);
        return;
    }
    if (mLinkedItem && mLinkedItem->mLinkedMapItem == this) mLinkedItem->mLinkedMapItem = nullptr;
    object()->setActive(false);
    object()->setPosition({0, 0});
}
