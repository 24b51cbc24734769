// The townsfolk of the game's AI: named characters walking their schedules on screen, and what a named character
// does once a second while its map is loaded but it has no live entity.
#include <cmath>

#include "ambience/cQuickEffect_TeleportNPC_Appear.h"
#include "ambience/cSchedule.h"
#include "core/cGameSaveParty.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cAIManagerBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cWaypointCurrentlyFollowing.h"
#include "platform/SortingGroup.h"
#include "rules/cGameChanger.h"
#include "world/cCamera.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"

namespace {
cCharacterData* characterOf(const cEntity* e) {
    return e->getCharacter();
}
// Draws one sorting step above the entity, so the effect covers the body: a group at order 5 gives
// 6, and an entity without a sorting group counts as 0 and gives 1.
void appearEffect(cEntity* e) {
    const int order = e->mSortingGroup ? e->mSortingGroup->sortingOrder() : 0;
    cQuickEffect_TeleportNPC_Appear::request(e->getPosition(), order + 1);
}
} // namespace

// The first step that applies takes the whole turn: a fight, the search for a target, the
// schedule, then free wandering. The follow offsets are refreshed before any of these, so even a
// fighting character gets them.
void cAIManagerBH::behaviour_Townsfolk(cEntity* e) {
    aiMacro_RandomiseFollowTargetOffsets(e);
    if (e->mAI_CombatTarget) {
        fightOrDrop(e, false);
        return;
    }
    // A running automove ends the turn here. The route code starts one short walk at a time and
    // must not be asked for the next before this one is gone.
    if (aiMacro_FindCombatTarget(e, 0.3f, 0.5f, nullptr) || e->mExtension_Automove) return;
    cCharacterData* c = characterOf(e);
    if (c && c->mSchedule) {
        aiMacro_Waypoint_Schedule_Update(e, c, c->mSchedule.get(), c->GetWaypointCurrentlyFollowing(true), true);
        return;
    }
    // Without a character record there is no anchor to wander around, so a null pointer is passed.
    aiMacro_Wander(e, 0.7f, 0.4f, 1, false, c ? &c->mMapPosition_WanderAroundThisAnchoredPosition : nullptr);
}

// Keeps a character at its place. An override route comes first, then the schedule, and only a
// character with neither is pulled back home.
void cAIManagerBH::behaviour_Standstill(cEntity* e) {
    if (e->mAI_CombatTarget) {
        fightOrDrop(e, false);
        return;
    }
    if (aiMacro_FindCombatTarget(e, 0.13f, 0.3f, nullptr) || e->mExtension_Automove) return;
    cCharacterData* c = characterOf(e);
    if (!c) {
        behaviour_IdleRogue(e);
        return;
    }
    // Reads the follower without creating one, because a character that has never followed a route
    // has no override to obey.
    cWaypointCurrentlyFollowing* f = c->mWaypointCurrentlyFollowing.get();
    if (f && f->mCurrent_Override && f->mCurrent_Override->mWaypointData) {
        aiMacro_Waypoint_Update(e, c, f, true);
        return;
    }
    if (c->mSchedule) {
        // The last argument is false, so a character that has finished its route stays at the end
        // of it instead of wandering.
        aiMacro_Waypoint_Schedule_Update(e, c, c->mSchedule.get(), c->GetWaypointCurrentlyFollowing(true), false);
        return;
    }
    if (cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_5000ms() &&
        !e->mMapPosition->isInRangeRadius(c->mMapPosition_NewGameDefault, 0.5f)) {
        appearEffect(e);
        cGameChanger::teleport_SendEntityTo(e, c->mMapPosition_NewGameDefault.mX, c->mMapPosition_NewGameDefault.mY, -1,
                                            true);
        // Deactivation moves an entity to 0, 0, so the arrival effect is requested only if the
        // entity is still active after the jump.
        if (e->mIsActive) appearEffect(e);
        return;
    }
    behaviour_IdleRogue(e);
}

// Works on the record alone, as there is no entity to move. The order of the branches matters: the
// return home also runs in the roguelike mode, and a follower is moved however far it is from the
// camera.
void cAIManagerBH::processAI_CharacterNotInScope_Every1000ms(cCharacterData* c) {
    if (!c || c->mMapPosition_Current_.mMapIndex != cMapManager::mCurrentMapIndex) return;
    const int ai = c->mResolvedAIType;
    if (ai == AITYPE_NPC_STANDSTILL_TELEPORTBACK) {
        // Only a character away from home draws its chance: the ones at home leave the generator alone.
        if (!c->mMapPosition_Current_.isInRangeRadius(c->mMapPosition_NewGameDefault, 0.5f) &&
            cUtil::randomChance(0.05f))
            cGameChanger::teleport_SendOutOfScopeCharacterTo(c, c->mMapPosition_NewGameDefault.mX,
                                                             c->mMapPosition_NewGameDefault.mY, -1);
        return;
    }
    if (cGameSettings::MODE_ROGUELIKE) return;
    if (ai == AITYPE_NPC_FOLLOWPLAYERALWAYS) {
        if (cEntity* p = cGameSaveParty::playerEntity_GetFirstAlivePlayer_MustBeControlledByPlayer(nullptr)) {
            cGameChanger::teleport_SendOutOfScopeCharacterTo(c, p->mMapPosition->mX, p->mMapPosition->mY,
                                                             p->mMapPosition->mMapIndex);
            appearEffect(p);
        }
        return;
    }
    const cMapPosition& cam = cCamera::mMapPosition;
    // A square of 100 tiles each way around the camera, not a circle: 100 along both axes still
    // counts as near, 100.5 along one does not.
    if (std::fabs(c->mMapPosition_Current_.mX - cam.mX) > 100 || std::fabs(c->mMapPosition_Current_.mY - cam.mY) > 100)
        return;
    if (ai == AITYPE_NPC_GENERIC_GUARD) {
        aiMacro_NPC_GoBackToSpawnPos_CharacterNotInScope(c, c->mLinkedPlaceholder);
        return;
    }
    if (c->mSchedule)
        aiMacro_Waypoint_Schedule_Update_CharacterNotInScope_Every1000ms(c, c->mSchedule.get(),
                                                                         c->GetWaypointCurrentlyFollowing(true));
}

void cAIManagerBH::aiMacro_NPC_GoBackToSpawnPos_CharacterNotInScope(cCharacterData* c, cEntityPlaceholder* e) {
    if (!c || !e || !cUtil::isUniversalTimeActiveThisFrame_5000ms()) return;
    const cMapPosition& spawn = e->mMapPosition_FromMapLoad;
    // Within 0.4 tiles on both axes counts as being back, which avoids a pointless jump.
    if (e->mMapPosition.isInRange(spawn, 0.4f, 0.4f)) return;
    // A spawn tile in the presenter's scope is skipped, so the character does not pop up in view.
    if (cMapPresenter::isInMapPresenterTileScope(static_cast<int>(spawn.mX), static_cast<int>(spawn.mY))) return;
    cGameChanger::teleport_SendOutOfScopeCharacterTo(c, spawn.mX, spawn.mY, -1);
}
