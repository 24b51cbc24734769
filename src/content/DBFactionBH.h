#pragma once

#include "combat/DBFaction.h"

// The game's faction table, built in code: four friendly factions, three hostile ones, and the
// immortal faction that is friendly with everyone.
class DBFactionBH : public DBFaction {
public:
    static constexpr int CAPACITY = 40;

    inline static cFactionData* rPlayer = nullptr;
    inline static cFactionData* rFriendlyCharacter = nullptr;
    inline static cFactionData* rImmortalFaction = nullptr;
    inline static cFactionData* rAnimalsPassive = nullptr;
    inline static cFactionData* rAnimalsAggressive = nullptr;
    inline static cFactionData* rBeastMundane = nullptr;
    inline static cFactionData* rBeastMagical = nullptr;
    // The faction of the players' creatures.
    inline static cFactionData* rCreatureSameTeam = nullptr;

    DBFactionBH();
    void loadDatabase() override;
    // Empties the table and forgets the named rows with it, so nothing built later takes a freed faction.
    static void resetAllForTest();
};
