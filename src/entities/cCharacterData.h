#pragma once

#include <string>

// LATER(entities): the rest of the named character record
// The record of a named non-player character. Actions and saves name a character by its row id.
class cCharacterData {
public:
    int mIndexInDatabase = -1;
    std::string mName;
};
