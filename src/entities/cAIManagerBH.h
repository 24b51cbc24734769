#pragma once

#include "entities/cAIManager.h"

// LATER(entities): AI behaviours by type
// This game's AI behaviours. The behaviours by AI type arrive with the AI rules; until then every entity
// is left where it stands.
class cAIManagerBH : public cAIManager {
public:
    cEntity* mWorking_PartyLeader = nullptr;

    cAIManagerBH();
    void aiMacro_RandomiseFollowTargetOffsets_instance_NOW(cEntity* e) override;
    bool processAI_GameSpecific_FIXED_UPDATE(cEntity* e, int aiTypeIn) override;
};
