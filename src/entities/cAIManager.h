#pragma once

class cEntity;

// The AI entry of every entity no local player steers. The engine layer does what all games share and
// hands the rest to the game layer's single instance, which picks a behaviour by the entity's AI type.
class cAIManager {
public:
    inline static cAIManager* mInstance = nullptr;

    cAIManager() = default;
    virtual ~cAIManager();

    virtual void aiMacro_RandomiseFollowTargetOffsets_instance_NOW(cEntity* /*e*/) {}
    // False means the entity has just been deactivated and must not be processed further this step.
    virtual bool processAI_GameSpecific_FIXED_UPDATE(cEntity* /*e*/, int /*aiTypeIn*/) { return true; }
};
