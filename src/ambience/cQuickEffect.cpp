/*
 * Switches pooled particle effects on and off and holds the steps shared by the typed pools:
 * checking the template, making an object and placing it. place starts an effect, and its particle
 * system's stop callback makes it idle again.
 */
#include "ambience/cQuickEffect.h"

#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "platform/SortingGroup.h"
#include "world/cMapPresenter.h"

void cQuickEffect::onCreate() {
    if (!object()) return;
    mParticleSystem = object()->getComponent<pf::ParticleSystem>();
    mSortingGroup = object()->getComponent<pf::SortingGroup>();
    // A stopped system hands the effect back to its pool.
    if (mParticleSystem) mParticleSystem->onStopped = [this] { setActive(false); };
}

void cQuickEffect::onDestroy() {
    // The callback holds this component's pointer, so it must not outlive it.
    if (mParticleSystem) mParticleSystem->onStopped = nullptr;
}

void cQuickEffect::setActive(bool valIn) {
    // mIsActive starts out false, so the second flag lets a first setActive(false) through to
    // switch the object off. An effect that is already active is not restarted.
    if (valIn == mIsActive && mIsActive_HasBeenSet) return;
    mIsActive = valIn;
    mIsActive_HasBeenSet = true;
    if (valIn && mParticleSystem) {
        // Removes particles left from the previous use before playing again.
        mParticleSystem->clear();
        mParticleSystem->play();
    }
    if (object()) object()->setActive(valIn);
}

bool cQuickEffect::noTemplate(std::string_view classNameIn, const std::string& prefabIn) {
    if (!prefabIn.empty()) return false;
    cUtil::log(cTextCol::red("Cannot create " + std::string(classNameIn) + " - prefab is null"));
    return true;
}

pf::Object* cQuickEffect::makeFromTemplate(const std::string& prefabIn, pf::Object* parentIn) {
    pf::Object* o = cUtil::gameObject_InstantiateFromPrefab(prefabIn);
    if (o && parentIn) o->setParent(parentIn, false);
    return o;
}

pf::Object* cQuickEffect::ambienceNode() {
    return cMapPresenter::mParentNode_Ambience;
}

void cQuickEffect::place(cQuickEffect* e, pf::Vec2 posIn, int sortOrderIn) {
    if (e->object()) e->object()->setPosition(posIn);
    // Looks again in case onCreate has not found the group.
    if (!e->mSortingGroup && e->object()) e->mSortingGroup = e->object()->getComponent<pf::SortingGroup>();
    if (e->mSortingGroup) e->mSortingGroup->setSortingOrder(sortOrderIn);
    // Comes last, so the effect starts at its new position and sorting order.
    e->setActive(true);
}
