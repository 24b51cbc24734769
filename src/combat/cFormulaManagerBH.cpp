#include "combat/cFormulaManagerBH.h"

#include "core/cDifficultySettings.h"
#include "core/cGameSettings.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"

cFormulaManagerBH::cFormulaManagerBH() {
    mInstance = this;
}

// The body's stored total (built from its level by the body table) times the current difficulty.
int cFormulaManagerBH::calcTHP_Enemy_Current(cEntityData* d) {
    if (!d) return 100;
    float mult = cDifficultySettings::mCurrent ? cDifficultySettings::mCurrent->mEnemyHPMult : 1.0f;
    return static_cast<int>(static_cast<float>(d->mStatTHP) * mult);
}

float cFormulaManagerBH::calcTHP_Enemy_RandomMiniBoss(cEntityPlaceholder* p) {
    if (!p || !p->mEntityData) return 0.0f;
    float thp = static_cast<float>(p->mEntityData->mStatTHP) * cGameSettings::ENTITY_ENEMY_THP_MULT_RANDOM_MINIBOSS;
    if (cGameSettings::MODE_HARDMODE) thp *= 10.0f;
    return thp;
}

float cFormulaManagerBH::creature_MovementSpeedMult(cCreatureParty*) {
    return 1.14f;
}
