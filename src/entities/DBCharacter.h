#pragma once

// LATER(content): character rows
// The named characters' table: who they are, where their schedules put them, and their block of the save game.
// The game layer's subclass is the single instance and builds the rows in loadDatabase; the rows
// themselves arrive with the character rules. Until then the map operations below place and move nobody.
class DBCharacter {
public:
    // Places the named characters whose position is on the map. LATER(entities)
    static void spawn_CharactersOnMap(int /*mapIndexIn*/) {}
    // Moves the placed characters to where their schedules put them now. LATER(entities)
    static void setCharactersWhereTheyAreSupposedToBeInSchedule() {}
    // Keeps the characters' positions from their placeholders before a map goes. LATER(entities)
    static void setCharacterMapPositionsBasedOnPlaceholders_FromAboutToBeUnloaded_OrGameSave() {}

    inline static DBCharacter* mInstance = nullptr;
    inline static int mTotal = 0;

    DBCharacter() = default;
    virtual ~DBCharacter();

    virtual void loadDatabase() {}
};
