/*
 * Gives each row of the status table a named static pointer, so other code can refer to a status
 * without knowing its id. The pointers are null until loadDatabase runs on an instance, which
 * fills them through crAction and crBuff, and they go back to null in resetAllForTest. They belong
 * to the class and not to an object, so the whole program shares one set.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/DBStatus.h"

// The game's status table, built in code: 47 rows in id order, tick-action rows and buff rows.
class DBStatusBH : public DBStatus {
public:
    // Must equal the number of rows loadDatabase makes, since it sizes the table before the first
    // one.
    static constexpr int ROWS_TOTAL = 47;

    // The fields are inline, so the header can define them without a separate definition in a
    // source file. Their order follows the row order in loadDatabase, which makes the two easy to
    // compare.
    inline static cStatusData* rRegen_HP_Food = nullptr;
    inline static cStatusData* rRegen_HP_Medicine = nullptr;
    inline static cStatusData* rRegen_HP_Magical = nullptr;
    inline static cStatusData* rRegen_MP_Food = nullptr;
    inline static cStatusData* rRegen_MP_Magical = nullptr;
    inline static cStatusData* rRegen_SP_Drink = nullptr;
    inline static cStatusData* rRegen_SP_Magical = nullptr;
    // The ToPlayer rows work in shares and each has a strength cap, from 3 to 6.
    inline static cStatusData* rDeplete_HP_Bleeding_ToPlayer = nullptr;
    inline static cStatusData* rDeplete_HP_Poison_ToPlayer = nullptr;
    inline static cStatusData* rDeplete_HP_And_MP_Disease_ToPlayer = nullptr;
    inline static cStatusData* rDeplete_MP_ManaBurn_ToPlayer = nullptr;
    inline static cStatusData* rDeplete_SP_Drain_ToPlayer = nullptr;
    inline static cStatusData* rDeplete_HP_Element_Fire_ToPlayer = nullptr;
    inline static cStatusData* rDeplete_HP_Element_Ice_ToPlayer = nullptr;
    inline static cStatusData* rDeplete_HP_Element_Earth_ToPlayer = nullptr;
    inline static cStatusData* rDeplete_HP_Element_Dark_ToPlayer = nullptr;
    inline static cStatusData* rDeplete_HP_Element_Light_ToPlayer = nullptr;
    // The ToEnemy rows work in flat amounts without a cap, so stacked strength isn't limited by
    // the row.
    inline static cStatusData* rDeplete_HP_Bleeding_ToEnemy = nullptr;
    inline static cStatusData* rDeplete_HP_Poison_ToEnemy = nullptr;
    // This row changes HP only; the player's disease row chains an MP loss to its HP loss.
    inline static cStatusData* rDeplete_HP_And_MP_Disease_ToEnemy = nullptr;
    inline static cStatusData* rDeplete_HP_Element_Fire_ToEnemy = nullptr;
    inline static cStatusData* rDeplete_HP_Element_Ice_ToEnemy = nullptr;
    inline static cStatusData* rDeplete_HP_Element_Earth_ToEnemy = nullptr;
    inline static cStatusData* rDeplete_HP_Element_Dark_ToEnemy = nullptr;
    inline static cStatusData* rDeplete_HP_Element_Light_ToEnemy = nullptr;
    inline static cStatusData* rCombat_Physical_Attack_Bonus = nullptr;
    inline static cStatusData* rCombat_Physical_Attack_Weakness = nullptr;
    inline static cStatusData* rCombat_Magical_Attack_Bonus = nullptr;
    inline static cStatusData* rCombat_Magical_Attack_Weakness = nullptr;
    inline static cStatusData* rCombat_Physical_Defence_Bonus = nullptr;
    inline static cStatusData* rCombat_Physical_Defence_Weakness = nullptr;
    inline static cStatusData* rCombat_Magical_Defence_Bonus = nullptr;
    inline static cStatusData* rCombat_Magical_Defence_Weakness = nullptr;
    inline static cStatusData* rExperience_Bonus = nullptr;
    inline static cStatusData* rSkillExperience_Bonus = nullptr;
    inline static cStatusData* rMovementSpeed_Bonus = nullptr;
    inline static cStatusData* rMovementSpeed_Slowed = nullptr;
    inline static cStatusData* rMovementSpeed_Frozen = nullptr;
    inline static cStatusData* rConfusion = nullptr;
    inline static cStatusData* rLevelUp = nullptr;
    inline static cStatusData* rChampion = nullptr;
    // Made like the other rows, so it is null only before loading or after a reset.
    inline static cStatusData* rStealth_CanBeNull = nullptr;
    inline static cStatusData* rCreature_Charm = nullptr;
    inline static cStatusData* rCreature_Pacified = nullptr;
    // Stands among the buff rows but is a tick action: one tick of 4 seconds that gives back HP
    // with a factor of 1.0.
    inline static cStatusData* rCreature_LeveledUp = nullptr;
    inline static cStatusData* rHitFriendlyNPCs = nullptr;
    inline static cStatusData* rMovementSpeed_Stun = nullptr;

    DBStatusBH();
    // Needs the element table filled beforehand.
    void loadDatabase() override;

    // For rows with an action on each tick. It has no parameters for misc value, particle count or
    // permanence, as those are fixed inside.
    static cStatusData* crAction(cStatusData*& refIn, const std::string& prefabName, int ticks, float tickSeconds,
                                 std::shared_ptr<cAction> tickAction, bool beneficial, uint8_t emissionType,
                                 float alphaMod, float strengthCap);
    // For rows with buffs; an empty list is allowed. refIn must be the row's own static field,
    // because the row is reached through it afterwards.
    static cStatusData* crBuff(cStatusData*& refIn, const std::string& prefabName, std::vector<cBuff> buffs, int ticks,
                               float tickSeconds, bool beneficial, uint8_t emissionType, float alphaMod, float miscMax,
                               int maxParticles, bool permanent, float strengthCap);
    // The named row pointers back to none (tests).
    static void resetAllForTest();
};
