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

    DBStatusBH();
    void loadDatabase() override;
};
