#pragma once

class cCreatureParty;
class cEntityData;
class cPlayerData;
class cSkill;

// The combat, statistic and price formulas; the game layer's subclass holds this game's numbers.
class cFormulaManager {
public:
    inline static cFormulaManager* mInstance = nullptr;
    virtual ~cFormulaManager();

    virtual float calcEXPTNL(cPlayerData* p);
    virtual float calcSkillEXPTNL(cPlayerData* p, cSkill* s);
    virtual float calcEntityDataAttack_Enemy_Projectile_InitialStoredIntoEntityData(cEntityData* d);
    virtual float
    calcEntityDataAttack_Enemy_Melee_InitialStoredIntoEntityData_ENSURECALCPROJECTILEFIRST(cEntityData* d);
    // A body row's stored total health, from the values the row has when it is built.
    virtual int calcTHP_Enemy_InitialStoredIntoEntityData(cEntityData* d);
    virtual int calcTHP_Enemy_InitialStoredIntoEntityData_Boss(cEntityData* d);
};
