#include "entities/cAIManagerBH.h"

cAIManagerBH::cAIManagerBH() {
    mInstance = this;
}

void cAIManagerBH::aiMacro_RandomiseFollowTargetOffsets_instance_NOW(cEntity*) {}

bool cAIManagerBH::processAI_GameSpecific_FIXED_UPDATE(cEntity*, int) {
    return true;
}

void cAIManagerBH::processAI_HitFromAnimation(cEntity*, float) {}
