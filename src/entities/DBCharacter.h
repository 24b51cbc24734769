#pragma once

#include <memory>
#include <string>
#include <vector>

#include "entities/cCharacterData.h"

// LATER(content): character rows
// The named characters' table: who they are, where their schedules put them, and their block of the save game.
// The game layer's subclass is the single instance and builds the rows in loadDatabase.
class DBCharacter {
public:
    // Places the named characters whose position is on the map. LATER(entities)
    static void spawn_CharactersOnMap(int /*mapIndexIn*/) {}
    // Moves the placed characters to where their schedules put them now. LATER(entities)
    static void setCharactersWhereTheyAreSupposedToBeInSchedule() {}
    // Keeps the characters' positions from their placeholders before a map goes. LATER(entities)
    static void setCharacterMapPositionsBasedOnPlaceholders_FromAboutToBeUnloaded_OrGameSave() {}

    inline static DBCharacter* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cCharacterData>> mData;
    inline static int mTotal = 0;

    DBCharacter() = default;
    virtual ~DBCharacter();

    virtual void loadDatabase() {}

    // Appends a row at the next id.
    static cCharacterData* cr(const std::string& nameIn);
    static cCharacterData* getSafe(int indexIn);
    static std::string getNameSafe(int indexIn);
    static void resetAllForTest();
};
