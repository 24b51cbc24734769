#pragma once

#include "combat/DBStatus.h"

// The game's status table, built in code.
class DBStatusBH : public DBStatus {
public:
    inline static cStatusData* rMovementSpeed_Stun = nullptr;
    inline static cStatusData* rDeplete_HP_Poison_ToPlayer = nullptr;
    // The on-hit statuses of special weapons. LATER(content): their rows come with the status table.
    inline static cStatusData* rDeplete_HP_Bleeding_ToEnemy = nullptr;
    inline static cStatusData* rDeplete_HP_Poison_ToEnemy = nullptr;
    inline static cStatusData* rDeplete_HP_And_MP_Disease_ToEnemy = nullptr;
    inline static cStatusData* rMovementSpeed_Slowed = nullptr;
    inline static cStatusData* rCreature_Charm = nullptr;
    inline static cStatusData* rCreature_Pacified = nullptr;
    // Rows the ability table links; the status table fills them (none until then). LATER(content)
    inline static cStatusData* rStealth_CanBeNull = nullptr;
    inline static cStatusData* rCombat_Physical_Attack_Bonus = nullptr;
    inline static cStatusData* rCombat_Physical_Defence_Bonus = nullptr;
    inline static cStatusData* rCombat_Magical_Attack_Bonus = nullptr;
    inline static cStatusData* rCombat_Magical_Defence_Bonus = nullptr;
    inline static cStatusData* rRegen_HP_Magical = nullptr;
    inline static cStatusData* rRegen_MP_Magical = nullptr;
    // The statuses the consumable rows give and remove; the status table fills them. LATER(content)
    inline static cStatusData* rRegen_HP_Food = nullptr;
    inline static cStatusData* rRegen_MP_Food = nullptr;
    inline static cStatusData* rRegen_SP_Drink = nullptr;
    inline static cStatusData* rRegen_HP_Medicine = nullptr;
    inline static cStatusData* rMovementSpeed_Bonus = nullptr;
    inline static cStatusData* rSkillExperience_Bonus = nullptr;
    inline static cStatusData* rExperience_Bonus = nullptr;
    inline static cStatusData* rChampion = nullptr;
    inline static cStatusData* rDeplete_HP_Bleeding_ToPlayer = nullptr;
    inline static cStatusData* rDeplete_HP_And_MP_Disease_ToPlayer = nullptr;
    inline static cStatusData* rConfusion = nullptr;
    inline static cStatusData* rDeplete_HP_Element_Fire_ToPlayer = nullptr;
    inline static cStatusData* rDeplete_HP_Element_Ice_ToPlayer = nullptr;
    inline static cStatusData* rDeplete_HP_Element_Earth_ToPlayer = nullptr;
    inline static cStatusData* rDeplete_HP_Element_Dark_ToPlayer = nullptr;
    inline static cStatusData* rDeplete_HP_Element_Light_ToPlayer = nullptr;
    inline static cStatusData* rDeplete_MP_ManaBurn_ToPlayer = nullptr;

    DBStatusBH();
    void loadDatabase() override;
};
