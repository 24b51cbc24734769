#include "combat/cFormulaManagerBH.h"

#include <cstdint>

#include "core/cDifficultySettings.h"
#include "core/cGameSettings.h"
#include "entities/cAIManager.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"

cFormulaManagerBH::cFormulaManagerBH() {
    mInstance = this;
}

namespace {
// The level is squared in whole numbers before the float factor.
float enemyBaseTHP(const cEntityData* d) {
    const int64_t level = d->mLevel;
    return 50.0f + static_cast<float>(level * level) * 1.7f;
}
} // namespace

int cFormulaManagerBH::calcTHP_Enemy_InitialStoredIntoEntityData(cEntityData* d) {
    if (!d) return 0;
    return static_cast<int>(enemyBaseTHP(d));
}

int cFormulaManagerBH::calcTHP_Enemy_InitialStoredIntoEntityData_Boss(cEntityData* d) {
    if (!d) return 0;
    float k = 1;
    if (d->mLevel >= 200)
        k = 18;
    else if (d->mLevel >= 120)
        k = 3;
    return static_cast<int>(enemyBaseTHP(d) * 13.5f * k);
}

// The body's stored total (built from its level by the body table) times the current difficulty, and in hard
// mode times the hard-mode factor of its kind.
int cFormulaManagerBH::calcTHP_Enemy_Current(cEntityData* d) {
    if (!d) return 100;
    float mult = cDifficultySettings::mCurrent ? cDifficultySettings::mCurrent->mEnemyHPMult : 1.0f;
    float thp = static_cast<float>(d->mStatTHP) * mult;
    if (cGameSettings::MODE_HARDMODE) {
        const bool boss = d->mAIType >= cAIManager::AITYPE_ENEMY_BOSS_____MIN_AI_VALUEFORBOSS &&
                          d->mAIType < cAIManager::AITYPE_ENEMY_BOSS_____MAX_AI_VALUEFORBOSS;
        if (boss)
            thp *= 25.0f;
        else
            thp *= d->mLevel < 121 ? 3.0f : 10.0f;
    }
    return static_cast<int>(thp);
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
