#pragma once

#include <cstdint>
#include <string>

#include "entities/cEntityPlaceholder.h"

// LATER(entities): the rest of the named character record (positions, body, schedule, dialogue)
// The record of a named non-player character: one row of DBCharacter. This holds what the rule hub
// and the console read so far.
class cCharacterData {
public:
    int mIndexInDatabase = -1;
    std::string mName;
    // The cEntityPlaceholder state constants.
    int32_t mEntityState_Current = cEntityPlaceholder::STATE_ALIVE;
    // The per-map record while the character is on the loaded map, else none.
    cEntityPlaceholder* mLinkedPlaceholder = nullptr;

    cCharacterData() = default;
    explicit cCharacterData(std::string nameIn) : mName(std::move(nameIn)) {}
};
