#pragma once

class cEntity;

// The AI entry of every entity no local player steers. The engine layer does what all games share and
// hands the rest to the game layer's single instance, which picks a behaviour by the entity's AI type.
class cAIManager {
public:
    inline static cAIManager* mInstance = nullptr;
    // Bodies with an AI type from the lower bound up to, not including, the upper bound are bosses.
    static constexpr int AITYPE_ENEMY_BOSS_____MIN_AI_VALUEFORBOSS = 200;
    static constexpr int AITYPE_ENEMY_BOSS_____MAX_AI_VALUEFORBOSS = 299;

    cAIManager() = default;
    virtual ~cAIManager();

    virtual void aiMacro_RandomiseFollowTargetOffsets_instance_NOW(cEntity* /*e*/) {}
    // False means the entity has just been deactivated and must not be processed further this step.
    virtual bool processAI_GameSpecific_FIXED_UPDATE(cEntity* /*e*/, int /*aiTypeIn*/) { return true; }
};
