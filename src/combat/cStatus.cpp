#include "combat/cStatus.h"

#include "combat/DBStatus.h"
#include "combat/cEntityExtension_Status.h"
#include "combat/cStatusData.h"
#include "combat/cStatusGameObject.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "rules/cActionManager.h"

cStatus::~cStatus() {
    if (mStatusGameObject) mStatusGameObject->setActive(false, nullptr, nullptr);
    mStatusGameObject = nullptr;
}

void cStatus::setActive(bool valIn, bool immediately) {
    if (valIn) {
        mIsActive = true;
        return;
    }
    mIsActive = false;
    mBuff_Copy.clear();
    if (!mStatusGameObject) return;
    if (!immediately && mStatusData && mStatusData->mEmissionType == DBStatus::EMISSIONTYPE_LOOPEDNORMAL) {
        // The object lets its particles fade on the entity and stays linked, so an entity that leaves the scope or
        // is cleared meanwhile takes it back at once instead of carrying it off.
        mStatusGameObject->requestSetInactiveWhenParticleStopped();
        return;
    }
    mStatusGameObject->setActive(false, nullptr, nullptr);
    mStatusGameObject = nullptr;
}

void cStatus::runTickAction() {
    if (!mStatusData || !mStatusData->mActionPerTick || !mBelongToEntityStatusExtension) return;
    cEntity* e = mBelongToEntityStatusExtension->mLinkedEntity;
    if (!e) return;
    cCharacterData* c = e->getCharacter();
    cActionManager::processAction(mStatusData->mActionPerTick.get(), e, e->mControlledByPlayer, c, mStrengthMult,
                                  nullptr, nullptr, nullptr);
}

bool cStatus::updateManual_ReturnFalseForResyncNeeded(float deltaIn) {
    if (!mStatusData) return true;
    const bool tickRow = mStatusData->mBaseType == DBStatus::TYPE_TICKBASEDACTION;
    if (mJustBeenInit_PlayFirstTickNow) {
        mJustBeenInit_PlayFirstTickNow = false;
        if (tickRow) {
            if (mStatusGameObject && mStatusData->mEmissionType != DBStatus::EMISSIONTYPE_LOOPEDNORMAL)
                mStatusGameObject->playParticle();
            runTickAction();
        }
        return true;
    }
    if (mStatusData->mIsPermanent_RemovedOnly) return true;
    mTickDurationLeft -= deltaIn;
    while (mTickDurationLeft <= 0.0f) {
        mNumberOfTicksLeft--;
        if (mNumberOfTicksLeft <= 0) {
            if (mBelongToEntityStatusExtension) mBelongToEntityStatusExtension->removeStatus(this, false);
            return false;
        }
        if (mStatusGameObject && mStatusData->mEmissionType != DBStatus::EMISSIONTYPE_LOOPEDNORMAL)
            mStatusGameObject->playParticle();
        mTickDurationLeft += mStatusData->mTick_Duration_Base;
        if (tickRow) runTickAction();
        // A tick action may have killed the entity and cleared the list under us.
        if (!mIsActive) return false;
        // A row without a positive tick length would never leave this loop.
        if (mStatusData->mTick_Duration_Base <= 0.0f) break;
    }
    return true;
}

void cStatus::respawnGameObjectOnly_FromEntityInScope() {
    if (!mIsActive || !mStatusData) return;
    if (mStatusGameObject) {
        if (!mStatusGameObject->mSetInactiveWhenParticleStopped) return;
        // An object still fading from this slot's last status fades on by itself; the new one shows with another.
        mStatusGameObject->mBelongToStatus = nullptr;
        mStatusGameObject = nullptr;
    }
    cStatusGameObject* g = mStatusData->findFreeStatusGameObject();
    if (!g) return;
    mStatusGameObject = g;
    cEntity* e = mBelongToEntityStatusExtension ? mBelongToEntityStatusExtension->mLinkedEntity : nullptr;
    g->setActive(true, this, e ? e->object() : nullptr);
}

void cStatus::removeGameObjectOnly_Immediately_FromEntityOutOfScope() {
    if (!mStatusGameObject) return;
    mStatusGameObject->setActive(false, nullptr, nullptr);
    mStatusGameObject = nullptr;
}
