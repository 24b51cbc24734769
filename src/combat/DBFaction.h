#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/cFactionData.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The faction table, loaded in stage 2. Relationships are not part of the save game: a new game
// rebuilds them from the defaults and loading a save leaves them alone.
class DBFaction {
public:
    inline static DBFaction* mInstance = nullptr;
    // As many slots as setArraySize gave; rows fill them from 0.
    inline static std::vector<std::unique_ptr<cFactionData>> mData;
    inline static int mTotal = 0;
    inline static cFactionData* mFactionData_Player = nullptr;

    DBFaction() = default;
    virtual ~DBFaction();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Factions are never saved: these write and read nothing.
    virtual void toSaveString(std::string&) {}
    virtual bool parseFromSaveString_(std::string&) { return true; }
    virtual void toSaveString(pf::BinaryWriter&) {}
    virtual bool parseFromSaveString_(pf::BinaryReader&) { return true; }

    // Makes the slots once; a second call keeps the first slots and their rows.
    static void setArraySize(int sizeIn);
    // The row at the next id, neutral-friendly to every slot and itself at 1. Past the capacity
    // nothing is made (none, one log line).
    static cFactionData* cr(cFactionData*& refIn, std::string_view nameIn, std::string_view descriptionIn);
    // The row at a valid id.
    static cFactionData* get(int indexIn);
    // The row, or none out of range or in an empty slot.
    static cFactionData* getSafe(int indexIn);
    // Every row's relationships back to the new-game defaults.
    static void resetToEmpty_ForNewGame();
    // Drops every row and slot (a new run of the loading stages, tests).
    static void resetAllForTest();
};
