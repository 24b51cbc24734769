#pragma once

// LATER(content): character rows
// The named characters' table: who they are, where their schedules put them, and their block of the save game.
// The game layer's subclass is the single instance and builds the rows in loadDatabase; the rows
// themselves arrive with the character rules.
class DBCharacter {
public:
    inline static DBCharacter* mInstance = nullptr;
    inline static int mTotal = 0;

    DBCharacter() = default;
    virtual ~DBCharacter();

    virtual void loadDatabase() {}
};
