#include "world/cMapObject.h"

#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "world/DBMapObject.h"
#include "world/cMapManager.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"

int cMapObject::grownLength(int lengthIn) {
    const int grown = static_cast<int>(static_cast<float>(lengthIn) * 1.8f);
    return grown > lengthIn ? grown : lengthIn + 1;
}

pf::Object* cMapObject::spawnStandIn(const cUniquePrefabData* prefabDataIn) {
    pf::Object* o = pf::Object::create(prefabDataIn->mPrefab.empty() ? "mapObject" : prefabDataIn->mPrefab);
    auto* sr = o->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
    sr->setColor({150, 110, 70, 255});
    sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
    o->setLayer(cGameSettings::LAYER_MAPOBJECT);
    return o;
}

cMapObject* cMapObject::container_FindFree(cUniquePrefabData* u) {
    if (!u) return nullptr;
    for (int i = 0; i < u->mMapPresenterTotal; ++i) {
        cMapObject* m = u->mMapPresenter_MapObject[static_cast<size_t>(i)];
        if (m->mIsActive) continue;
        if (i >= u->mMapPresenterTotalInUse) u->mMapPresenterTotalInUse = i + 1;
        return m;
    }
    if (u->mMapPresenterTotal >= static_cast<int>(u->mMapPresenter_MapObject.size()))
        u->mMapPresenter_MapObject.resize(
            static_cast<size_t>(grownLength(static_cast<int>(u->mMapPresenter_MapObject.size()))), nullptr);
    const std::string path = std::string(cSpawnManager::RESOURCEPATH_MAPOBJECTS) + u->mPrefab;
    pf::Object* o = pf::Templates::exists(path) ? pf::instantiate(path) : spawnStandIn(u);
    if (cMapPresenter::mParentNode_MapObject) o->setParent(cMapPresenter::mParentNode_MapObject, false);
    cMapObject* m = o->getComponent<cMapObject>();
    if (!m) m = o->addComponent<cMapObject>();
    m->mUniquePrefabData = u;
    m->initFromJustSpawned();
    u->mMapPresenter_MapObject[static_cast<size_t>(u->mMapPresenterTotal++)] = m;
    u->mMapPresenterTotalInUse = u->mMapPresenterTotal;
    return m;
}

void cMapObject::container_ClearAll() {
    for (int t = 0; t < DBMapObject::mUniquePrefabData_Total; ++t) {
        cUniquePrefabData* u = DBMapObject::mUniquePrefabData[static_cast<size_t>(t)];
        for (int i = 0; i < u->mMapPresenterTotalInUse; ++i)
            if (cMapObject* m = u->mMapPresenter_MapObject[static_cast<size_t>(i)]) m->setActive(false);
        u->mMapPresenterTotalInUse = 0;
    }
}

bool cMapObject::initFromJustSpawned() {
    if (!mSpriteRenderer) mSpriteRenderer = object()->getComponent<pf::SpriteRenderer>();
    mCollider = object()->getComponent<pf::Collider>();
    object()->setActive(false);
    return true;
}

bool cMapObject::initFromNewData(cMapObjectPlaceholder* p) {
    mLinkedPlaceholder = p;
    p->mLinkedMapObject = this;
    mMapObjectData = p->mMapObjectData;
    mMapPosition = &p->mMapPosition;
    object()->setPosition(mMapPosition->getOrmetPosition());
    setSortingOrder();
    if (mCollider) mCollider->setEnabled(true);
    object()->setLocalScale(p->mFlipScale);
    mStatHP = mMapObjectData ? mMapObjectData->mStatTHP : 1.0f;
    setActive(true);
    // A gate or a breakable blocks its cell only in the states that block.
    if (mMapObjectData && mMapObjectData->mCollision_DoesChangeVaryingOnState &&
        mMapObjectData->mCollision_NumberOfTilesToSetAsPathFindingCollision_X > 0)
        cMapManager::bake_HandleMapObject_Changed_Or_ComeIntoScope_Collision_AlreadyChecked(this);
    return true;
}

void cMapObject::setActive(bool valIn) {
    mIsActive = valIn;
    if (valIn) {
        object()->setActive(true);
        return;
    }
    if (mLinkedPlaceholder && mLinkedPlaceholder->mLinkedMapObject == this)
        mLinkedPlaceholder->mLinkedMapObject = nullptr;
    mLinkedPlaceholder = nullptr;
    object()->setActive(false);
    object()->setPosition({0, 0});
}

void cMapObject::setSortingOrder() {
    if (!mSpriteRenderer || !mMapPosition) return;
    const float z = mMapObjectData ? mMapObjectData->m2DRPG_OffsetZ : 0.0f;
    mSpriteRenderer->setSortingOrder(cUtil::calcSortingOrderFromOrmetPosition(
        cMapPosition::convertMapPositionToOrmetPositionY(mMapPosition->mY + z)));
}

int cMapObject::getState() const {
    return mLinkedPlaceholder ? mLinkedPlaceholder->mCurrentState : 0;
}
