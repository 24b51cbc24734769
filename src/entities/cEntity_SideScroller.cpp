// Characters of level scenes: the scene places them and their record names body and character, so no map
// placeholder or pool takes part.
#include <fmt/format.h>

#include "combat/cFormulaManagerBH.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder_SideScroller.h"
#include "platform/Object.h"
#include "platform/Random.h"

// Returns null without a placeholder, its scene object or an entity component on that object. The
// component found is set up in place, so calling again starts the same character afresh.
cEntity* cEntity::container_SpawnNew_SideScroller(cEntityPlaceholder_SideScroller* placeholderIn) {
    if (!placeholderIn || !placeholderIn->object()) return nullptr;
    cEntity* e = placeholderIn->object()->getComponent<cEntity>();
    if (!e) {
        cUtil::log(fmt::format("LEVEL CHARACTER WITHOUT ENTITY! Name={}", placeholderIn->object()->name()));
        return nullptr;
    }
    e->initFromNewData_SideScroller(placeholderIn);
    return e;
}

bool cEntity::initFromNewData_SideScroller(cEntityPlaceholder_SideScroller* p) {
    mLinkedPlaceholder = nullptr;
    mLinkedPlaceholder_SideScroller = p;
    // Both sides point at each other, so either can be reached from the other.
    p->mGeneratedEntity = this;
    setActive(true);
    resetGenericValuesFromInit();
    // Taken from the scene only the first time; a later set-up returns the character there and not
    // to where it had wandered.
    if (!p->mSpawnPoint_HasBeenSet) {
        p->mSpawnPoint = object()->position();
        p->mSpawnPoint_HasBeenSet = true;
    }
    setOrmetPosition(p->mSpawnPoint, true);
    mEntityData = DBEntity::getSafe(p->mEntityIndex);
    // A missing body is logged but does not stop the set-up: the character lives on with 1 HP and
    // the method still returns true.
    if (!mEntityData) cUtil::log(fmt::format("LEVEL CHARACTER BODY NOT FOUND! Body={}", p->mEntityIndex));
    mStatTHP = mEntityData ? static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(mEntityData)) : 1.0f;
    mStatHP_ = mStatTHP;
    mIsDead = false;
    mRandomSpeedVariationMult = pf::Random::global().range(0.9f, 1.0f);
    return true;
}
