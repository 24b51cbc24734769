#pragma once

#include "combat/DBFaction.h"

// The game's faction table, built in code.
class DBFactionBH : public DBFaction {
public:
    inline static cFactionData* rFriendlyCharacter = nullptr;
    // LATER(content): the faction of the players' creatures.
    inline static cFactionData* rCreatureSameTeam = nullptr;

    DBFactionBH();
    void loadDatabase() override;
};
