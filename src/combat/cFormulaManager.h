#pragma once

#include <cstdint>

class cCreatureParty;
class cEntity;
class cEntityData;
class cPlayerData;
class cSkill;

// The combat, statistic and price formulas; the game layer's subclass holds this game's numbers. The engine layer's
// own answers are harmless defaults.
class cFormulaManager {
public:
    inline static cFormulaManager* mInstance = nullptr;
    virtual ~cFormulaManager();

    virtual float calcEXPTNL(cPlayerData* pIn);
    virtual float calcSkillEXPTNL(cPlayerData* pIn, cSkill* skillIn);
    virtual float calcEntityDataAttack_Enemy_Projectile_InitialStoredIntoEntityData(cEntityData* entityDataIn);
    virtual float
    calcEntityDataAttack_Enemy_Melee_InitialStoredIntoEntityData_ENSURECALCPROJECTILEFIRST(cEntityData* entityDataIn);
    virtual int32_t calcEXPFromDeadEntity(cEntity* deadEntityIn, cEntity* killerEntityIn);
    virtual int32_t calcItemPrice_Weapon(int32_t attackIn_BeforeSpeedModCalc, int32_t rankIn);
    virtual int32_t calcItemPrice_EquipNonWeapon(int32_t levelIn, int32_t rankIn, int32_t totalBuffsIn);
    // A body row's stored total health, from the values the row has when it is built.
    virtual int calcTHP_Enemy_InitialStoredIntoEntityData(cEntityData* d);
    virtual int calcTHP_Enemy_InitialStoredIntoEntityData_Boss(cEntityData* d);
};
