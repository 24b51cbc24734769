// Wading: an entity in shallow water sinks its skeleton and collider and slows down; on dry ground it rises again.
#include "ambience/cQuickEffect_WaterRipple.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cSpineHelper.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/SortingGroup.h"
#include "world/cMapPresenter.h"

// Starts or ends wading. terrain_UpdateCurrent repeats the request at every ground check, so it
// has to be cheap when nothing changes. Entities without a mask location never wade.
void cEntity::submerge_Request(bool activeIn, bool atOnce, bool ripple) {
    if (!mTransform_SubMergeMaskLocation) return;
    if (activeIn) {
        if (!mExtension_Submerge) {
            mExtension_Submerge_Owned = std::make_unique<cEntityExtension_Submerge>();
            mExtension_Submerge = mExtension_Submerge_Owned.get();
        }
        if (!mExtension_Submerge->mMaskObject_SpawnTried) {
            // Set before the attempt, so a failed spawn is not retried at each ground check.
            mExtension_Submerge->mMaskObject_SpawnTried = true;
            if (pf::Object* mask = cSpawnManager::spawnEntitySubmergeMask()) {
                mask->setParent(mTransform_SubMergeMaskLocation, false);
                mask->setLocalPosition({0, 0});
                mask->setActive(false);
                mExtension_Submerge->mMaskObject = mask;
            }
        }
        // Read before activation, because afterwards entering the water and standing in it look
        // the same.
        const bool was = mExtension_Submerge->mIsActive;
        mExtension_Submerge->setActive(true, atOnce);
        if (ripple) {
            const pf::Vec2 at = mTransform_FootPosition ? mTransform_FootPosition->position() : mPosition;
            cQuickEffect_WaterRipple::request(at, cMapPresenter::mParentNode_Ambience,
                                              cUtil::calcSortingOrderFromMapPosition(mMapPosition->mY + 0.5f));
        }
        // Masking is switched on entry or when forced; in between, update() moves the skeleton
        // without touching it.
        if (!was || atOnce) submerge_SyncSpinePosition(true);
    } else if (mExtension_Submerge) {
        mExtension_Submerge->setActive(false, atOnce);
        // An eased exit leaves the mask on, and update() removes it once the extension turns
        // inactive.
        if (atOnce) submerge_SyncSpinePosition(true);
    }
}

bool cEntity::submerge_IsSubmerged_EnoughToCancelSprint() const {
    return mExtension_Submerge && mExtension_Submerge->mIsActive &&
           mExtension_Submerge->getCurrentValue() > cEntityExtension_Submerge::SPRINT_CANCEL_SUBMERSION;
}

void cEntity::submerge_SyncSpinePosition(bool setMaskingModeNow) {
    pf::Object* spine = spineObject();
    if (!spine || !mExtension_Submerge) return;
    if (setMaskingModeNow) {
        // Without a spawned mask the entity still sinks, but its skeleton stays fully visible.
        const bool wet = mExtension_Submerge->mIsActive && mExtension_Submerge->mMaskObject;
        // The mask goes on before the skeleton looks for it, and the skeleton lets go of it before it goes off.
        if (wet) mExtension_Submerge->mMaskObject->setActive(true);
        if (mSpineHelper_Current_Ref) {
            if (wet)
                mSpineHelper_Current_Ref->setMaskInteraction_VisibleInsideMask();
            else
                mSpineHelper_Current_Ref->setMaskInteraction_None();
        }
        if (!wet && mExtension_Submerge->mMaskObject) mExtension_Submerge->mMaskObject->setActive(false);
    }
    // Rest positions are taken once, before the first shift. Reading them again later would
    // include the current sink, and the entity would drop further each time.
    if (!mSubmerge_StartTaken) {
        mSubmerge_StartTaken = true;
        mSubmerge_SpineStartY = spine->localPosition().y;
        mSubmerge_ColliderStartOffset = mCollider_OriginalOffset;
    }
    // Half submerged with tile height 1 and a depth of 0.4 tiles, the skeleton sinks by 0.5 x 1 x
    // 0.4 = 0.2.
    const float sink = mExtension_Submerge->getCurrentValue() * cGameSettings::ORMET_TILEH *
                       cGameSettings::ENTITY_SUBMERGE_HEIGNTDIFF_ASTILE;
    spine->setLocalPosition({spine->localPosition().x, mSubmerge_SpineStartY - sink});
    // The collider drops by the same amount, so hits keep matching the visible body.
    if (mCollider) mCollider->setOffset({mSubmerge_ColliderStartOffset.x, mSubmerge_ColliderStartOffset.y - sink});
}
