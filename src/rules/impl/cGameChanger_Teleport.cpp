// The teleport family (placing an entity or an off-screen character somewhere at once) and the schedule state of a
// named character.
#include "core/cGameSettings.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "rules/cGameChanger.h"
#include "world/cCamera.h"
#include "world/cMapPresenter.h"

void cGameChanger::teleport_SendEntityTo(cEntity* e, float tileXIn, float tileYIn, int mapIndex_ONLYWORKSWITHPLAYERS,
                                         bool teleportCameraInstantlyIfMainPlayer) {
    if (!e) return;
    const bool playerInPlay = e->mPlayerData && e->mPlayerData->mPlayerState != 0;
    if (!e->mIsActive && !playerInPlay) return;
    e->mMapPosition->set(tileXIn, tileYIn);
    if (mapIndex_ONLYWORKSWITHPLAYERS >= 0 && e->mPlayerData)
        e->mMapPosition->setMapIndex(mapIndex_ONLYWORKSWITHPLAYERS);
    e->setOrmetPosition(e->mMapPosition->getOrmetPosition(), false);
    if (cEntityPlaceholder* p = e->mLinkedPlaceholder) {
        // The entity's position is the placeholder's own object; the character's record follows it.
        if (e->mMapPosition != &p->mMapPosition) p->mMapPosition.set(*e->mMapPosition);
        if (p->mCharacterData) p->mCharacterData->mMapPosition_Current_.set(*e->mMapPosition);
    }
    e->resetFromJustTeleported(true);
    if (teleportCameraInstantlyIfMainPlayer && e->mControlledByPlayer && e->mControlledByPlayer->isMainPlayer())
        cCamera::followTarget_TeleportToInstantly(false);
}

void cGameChanger::teleport_SendOutOfScopeCharacterTo(cCharacterData* c, float xIn, float yIn, int mapIndexOverride) {
    if (!c) return;
    c->mMapPosition_Current_.set(xIn, yIn);
    if (mapIndexOverride >= 0) c->mMapPosition_Current_.setMapIndex(mapIndexOverride);
    if (cEntityPlaceholder* p = c->mLinkedPlaceholder) {
        p->mMapPosition.set(c->mMapPosition_Current_);
        // Near the camera now: the presenter makes it live.
        cMapPresenter::entity_SpawnIfNearby(p);
    }
}

