/*
 * Answers the overridable formulas with constants that ignore their arguments, except the two
 * stored health totals, which hand back the row's own mStatTHP, or 0 for a null row.
 */
#include "combat/cFormulaManager.h"

#include "entities/cEntityData.h"

// Clears the shared pointer just when it still names this object, so destroying an older manager
// leaves a newer one installed.
cFormulaManager::~cFormulaManager() {
    if (mInstance == this) mInstance = nullptr;
}

float cFormulaManager::calcEXPTNL(cPlayerData*) {
    return 100.0f;
}
float cFormulaManager::calcSkillEXPTNL(cPlayerData*, cSkill*) {
    return 100.0f;
}
float cFormulaManager::calcEntityDataAttack_Enemy_Projectile_InitialStoredIntoEntityData(cEntityData*) {
    return 10.0f;
}
float cFormulaManager::calcEntityDataAttack_Enemy_Melee_InitialStoredIntoEntityData_ENSURECALCPROJECTILEFIRST(
    cEntityData*) {
    return 10.0f;
}
int32_t cFormulaManager::calcEXPFromDeadEntity(cEntity*, cEntity*) {
    return 10;
}
int32_t cFormulaManager::calcItemPrice_Weapon(int32_t, int32_t) {
    return 1;
}
int32_t cFormulaManager::calcItemPrice_EquipNonWeapon(int32_t, int32_t, int32_t) {
    return 1;
}
// Without this game's numbers a row keeps the health it was made with.
int cFormulaManager::calcTHP_Enemy_InitialStoredIntoEntityData(cEntityData* d) {
    return d ? d->mStatTHP : 0;
}
int cFormulaManager::calcTHP_Enemy_InitialStoredIntoEntityData_Boss(cEntityData* d) {
    return d ? d->mStatTHP : 0;
}
