#pragma once

class cCharacterData;
class cEntity;
class cMapPosition;

// The AI entry of every entity no local player steers. The engine layer does what all games share and
// hands the rest to the game layer's single instance, which picks a behaviour by the entity's AI type.
class cAIManager {
public:
    static constexpr int AITYPE_INACTIVE = 0;
    static constexpr int AITYPE_ENEMY_GENERIC = 100;
    static constexpr int AITYPE_ENEMY_RANGED = 101;
    static constexpr int AITYPE_ENEMY_WATERBASED = 102;
    // Bodies with an AI type from the lower bound up to, not including, the upper bound are bosses.
    static constexpr int AITYPE_ENEMY_BOSS_____MIN_AI_VALUEFORBOSS = 200;
    static constexpr int AITYPE_ENEMY_BOSS_GENERIC = 201;
    static constexpr int AITYPE_ENEMY_BOSS_BH_ENDGAME = 202;
    static constexpr int AITYPE_ENEMY_BOSS_____MAX_AI_VALUEFORBOSS = 299;
    static constexpr int AITYPE_NPC_GENERIC = 300;
    static constexpr int AITYPE_NPC_MERCHANT = 301;
    static constexpr int AITYPE_NPC_STANDSTILL_TELEPORTBACK = 302;
    static constexpr int AITYPE_NPC_STANDSTILL_DONTTELEPORTBACK = 303;
    static constexpr int AITYPE_NPC_GENERIC_GUARD = 305;
    static constexpr int AITYPE_NPC_ROGUE = 306;
    static constexpr int AITYPE_WILDLIFE_BIRD = 400;
    static constexpr int AITYPE_WILDLIFE_DOG = 401;
    static constexpr int AITYPE_WILDLIFE_CAT = 401;
    static constexpr int AITYPE_WILDLIFE_PIBBLE = 401;
    static constexpr int AITYPE_WILDLIFE_LOVIEBUN = 401;
    static constexpr int AITYPE_PIMSEL_BOSS = 501;
    static constexpr int AITYPE_PIMSEL_BOSS_GIRL = 502;
    static constexpr int AITYPE_NPC_MOUNT = 700;
    static constexpr int AITYPE_PLAYERCOMPANION_NORMAL = 800;
    static constexpr int AITYPE_NPC_FOLLOWPLAYERALWAYS = 900;
    static constexpr int SUBROUTINE_ENEMY_BOSS_IMMORTAL_WAITINGFORDIALOGUE = 500;

    inline static cAIManager* mInstance = nullptr;

    cAIManager() = default;
    virtual ~cAIManager();

    // The per-step entry. False: the entity has just been deactivated and must not be processed further.
    static bool processAI_FIXED_UPDATE(cEntity* e, int aiTypeIn);

    virtual void aiMacro_RandomiseFollowTargetOffsets_instance_NOW(cEntity* /*e*/) {}
    virtual bool processAI_GameSpecific_FIXED_UPDATE(cEntity* /*e*/, int /*aiTypeIn*/) { return true; }
    // Once a second for a named character whose map is loaded but that has no live entity.
    virtual void processAI_CharacterNotInScope_Every1000ms(cCharacterData* /*c*/) {}
    // One step of an entity walking its own story route.
    virtual void processAI_Waypoint_Entity(cEntity* /*e*/) {}
};
