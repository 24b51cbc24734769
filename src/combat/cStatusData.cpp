/*
 * Lends particle objects to statuses from a pool that fills on demand. Slots below
 * mGameObjectTotal have held an object at some time, those above it are still null, and the back
 * pointer mPoolOwner lets the row or the object clear the link when the other goes.
 */
#include "combat/cStatusData.h"

#include "combat/cStatusGameObject.h"
#include "core/cUtil.h"
#include "platform/Object.h"

cStatusData::~cStatusData() {
    for (cStatusGameObject* g : mStatusGameObjectContainer)
        if (g) g->mPoolOwner = nullptr;
}

cStatusGameObject* cStatusData::findFreeStatusGameObject() {
    if (mPrefab.empty()) return nullptr;
    for (int i = 0; i < mGameObjectTotal; ++i) {
        cStatusGameObject* g = mStatusGameObjectContainer[static_cast<size_t>(i)];
        // Nothing is reserved here: the object counts as free until its setActive(true), so
        // activate it before asking again.
        if (g && !g->mIsActive) return g;
    }
    // An entry the scene emptied takes the new object before the pool grows.
    int at = -1;
    for (int i = 0; i < mGameObjectTotal && at < 0; ++i)
        if (!mStatusGameObjectContainer[static_cast<size_t>(i)]) at = i;
    // Entries beyond the total are used up first; five full ones then become fifteen.
    if (at < 0 && mGameObjectTotal >= static_cast<int>(mStatusGameObjectContainer.size()))
        mStatusGameObjectContainer.resize(mStatusGameObjectContainer.size() + POOL_GROWTH, nullptr);
    pf::Object* o = cUtil::gameObject_InstantiateFromPrefab(mPrefab);
    if (!o) return nullptr;
    cStatusGameObject* g = o->getComponent<cStatusGameObject>();
    if (!g) g = o->addComponent<cStatusGameObject>();
    g->mPoolOwner = this;
    if (at >= 0) {
        mStatusGameObjectContainer[static_cast<size_t>(at)] = g;
    } else {
        mStatusGameObjectContainer[static_cast<size_t>(mGameObjectTotal)] = g;
        mGameObjectTotal++;
    }
    return g;
}

void cStatusData::notify_GameObjectDestroyed(cStatusGameObject* g) {
    for (int i = 0; i < mGameObjectTotal; ++i)
        if (mStatusGameObjectContainer[static_cast<size_t>(i)] == g)
            mStatusGameObjectContainer[static_cast<size_t>(i)] = nullptr;
}
