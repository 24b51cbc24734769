#include "combat/cFormulaManager.h"

#include "entities/cEntityData.h"

cFormulaManager::~cFormulaManager() {
    if (mInstance == this) mInstance = nullptr;
}

// LATER(combat): formulas
// The formulas come with the combat subsystem; the engine layer has no numbers of its own.
float cFormulaManager::calcEXPTNL(cPlayerData*) {
    return 0.0f;
}
float cFormulaManager::calcSkillEXPTNL(cPlayerData*, cSkill*) {
    return 0.0f;
}
float cFormulaManager::calcEntityDataAttack_Enemy_Projectile_InitialStoredIntoEntityData(cEntityData*) {
    return 0.0f;
}
// Without this game's numbers a row keeps the health it was made with.
int cFormulaManager::calcTHP_Enemy_InitialStoredIntoEntityData(cEntityData* d) {
    return d ? d->mStatTHP : 0;
}
int cFormulaManager::calcTHP_Enemy_InitialStoredIntoEntityData_Boss(cEntityData* d) {
    return d ? d->mStatTHP : 0;
}
float cFormulaManager::calcEntityDataAttack_Enemy_Melee_InitialStoredIntoEntityData_ENSURECALCPROJECTILEFIRST(
    cEntityData*) {
    return 0.0f;
}
