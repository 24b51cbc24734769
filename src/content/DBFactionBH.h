#pragma once

#include "combat/DBFaction.h"

// The game's faction table, built in code.
class DBFactionBH : public DBFaction {
public:
    inline static cFactionData* rFriendlyCharacter = nullptr;

    DBFactionBH();
    void loadDatabase() override;
};
