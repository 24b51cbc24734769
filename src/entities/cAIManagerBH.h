#pragma once

#include "entities/cAIManager.h"

// This game's AI behaviours. The behaviours by AI type arrive with the AI rules; until then every entity
// is left where it stands.
class cAIManagerBH : public cAIManager {
public:
    cEntity* mWorking_PartyLeader = nullptr;

    cAIManagerBH();
    void aiMacro_RandomiseFollowTargetOffsets_instance_NOW(cEntity* e) override;
    bool processAI_GameSpecific_FIXED_UPDATE(cEntity* e, int aiTypeIn) override;

    // The hit an attack animation releases (durationOverrideIn <= 0: the attack's own lifespan).
    static void processAI_HitFromAnimation(cEntity* e, float durationOverrideIn);
};
