#pragma once

#include "combat/DBStatus.h"

// The game's status table, built in code.
class DBStatusBH : public DBStatus {
public:
    inline static cStatusData* rMovementSpeed_Stun = nullptr;
    inline static cStatusData* rDeplete_HP_Poison_ToPlayer = nullptr;
    inline static cStatusData* rCreature_Charm = nullptr;
    inline static cStatusData* rCreature_Pacified = nullptr;

    DBStatusBH();
    void loadDatabase() override;
};
