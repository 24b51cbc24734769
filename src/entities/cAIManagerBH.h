#pragma once

#include "entities/cAIManager.h"
#include "platform/Math.h"
#include "world/cMapPosition.h"

class cPathFinding_2DTopDown_ResolvedPath;
class cEntityPlaceholder;
class cCharacterData;
class cSchedule;
class cWaypointCurrentlyFollowing;

// This game's AI: the behaviours by AI type, built from the shared actions below (target search and
// check, fight, move, wander, follow offsets, path following, the walk home, the attack requests).
class cAIManagerBH : public cAIManager {
public:
    cEntity* mWorking_PartyLeader = nullptr;
    inline static cMapPosition mWorkingMapPosition;
    inline static cMapPosition mWorking_MapPosition_Creature;
    inline static pf::Vec2 mWorking_ResolvedTargetPos;

    cAIManagerBH();
    void aiMacro_RandomiseFollowTargetOffsets_instance_NOW(cEntity* e) override;
    bool processAI_GameSpecific_FIXED_UPDATE(cEntity* e, int aiTypeIn) override;

    static void setCombatTarget(cEntity* e, cEntity* combatTarget);
    static bool isCombatTargetValid(const cEntity* source, const cEntity* target, bool checkingToFindNewTarget);
    static bool aiMacro_FindCombatTarget(cEntity* e, float rangeMultIn, float chanceMult,
                                         const cMapPosition* basedAroundPosition);
    static cEntity* aiMacro_IsNearPlayer(const cEntity* e, float rangeX, float rangeY);
    static bool aiMacro_MoveTowards_ReturnFalseIfEndReached(cEntity* e, const cMapPosition& targetMapPositionIn,
                                                            float speedMultIn, bool allowMoveIntoPit,
                                                            float tileOffsetXIn, float tileOffsetYIn);
    static void aiMacro_Wander(cEntity* e, float chanceToFindNewWanderTarget, float speedMultIn, float rangeMultIn,
                               bool forceNewTarget, const cMapPosition* wanderAroundThisAnchoredPosition);
    static void aiMacro_RandomiseFollowTargetOffsets(cEntity* e);
    static bool aiMacro_PathFinding_Update(cEntity* e, cPathFinding_2DTopDown_ResolvedPath* p);
    static void aiMacro_NPC_GoBackToSpawnPos(cEntity* e, const cMapPosition& spawnPos, float speedMultIn);
    static void aiMacro_UpdateCombatTarget(cEntity* e, bool isRanged);
    static void aiMacro_RequestAttack_Melee(cEntity* e, cEntity* targetIn);
    static void aiMacro_RequestAttack_Ranged(cEntity* e, cEntity* targetIn, float extraChanceMultIn);
    static bool aiMacro_AttemptSpell(cEntity* e, float chanceMultIn);
    static bool aiMacro_AttemptLeap(cEntity* e, bool asRandomDir, float chanceIn);
    // The companion's own fight, spell choice and potion or food.
    static void aiMacro_UpdateCombatTarget_Player(cEntity* e);
    static bool aiMacro_AttemptSpell_Player(cEntity* e);
    static bool aiMacro_UseRecoveryItem_Player(cEntity* e);
    // The hit an attack animation releases (durationOverrideIn <= 0: the attack's own lifespan).
    static void processAI_HitFromAnimation(cEntity* e, float durationOverrideIn);

    // Routes and schedules: one physics step of walking a route, the schedule's pick of the route for the hour, and
    // their off-screen forms that jump a character from node to node once a second.
    static void aiMacro_Waypoint_Update(cEntity* e, cCharacterData* character_CanBeNull, cWaypointCurrentlyFollowing* w,
                                        bool wanderIfComplete);
    static void aiMacro_Waypoint_Schedule_Update(cEntity* e, cCharacterData* c, cSchedule* s,
                                                 cWaypointCurrentlyFollowing* w, bool wanderIfComplete);
    static void aiMacro_Waypoint_Schedule_Update_CharacterNotInScope_Every1000ms(cCharacterData* c, cSchedule* s,
                                                                                 cWaypointCurrentlyFollowing* w);
    static void aiMacro_Waypoint_Update_CharacterNotInScope_Every1000ms(cCharacterData* c,
                                                                        cWaypointCurrentlyFollowing* w);
    void processAI_CharacterNotInScope_Every1000ms(cCharacterData* c) override;
    void processAI_Waypoint_Entity(cEntity* e) override;
    static void aiMacro_NPC_GoBackToSpawnPos_CharacterNotInScope(cCharacterData* c, cEntityPlaceholder* e);

private:
    static void fightOrDrop(cEntity* e, bool isRanged);
    static void behaviour_Enemy(cEntity* e, int aiTypeIn);
    static void behaviour_Guard(cEntity* e);
    static void behaviour_Bird(cEntity* e);
    static void behaviour_Pet(cEntity* e);
    static void behaviour_IdleRogue(cEntity* e);
    static void behaviour_Townsfolk(cEntity* e);
    static void behaviour_Standstill(cEntity* e);
    void behaviour_Companion(cEntity* e);
    void behaviour_FollowPlayerAlways(cEntity* e);
    // A captured creature in its leader's party, whatever its AI type.
    void behaviour_PartyCreature(cEntity* e);
    // Follows mWorking_PartyLeader; party creatures and the companion idle and try paths, a type-900 follower does
    // neither.
    void followTheLeader(cEntity* e, bool withIdleAndPaths);
    void teleportToLeaderWithEffect(cEntity* e);
    static void playAttackAnimation(cEntity* e, const char* nameIn);
    static void startChosenAttack(cEntity* e, cEntity* targetIn, bool rangedIn);
};
