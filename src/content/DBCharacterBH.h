#pragma once

#include "entities/DBCharacter.h"

// This game's character table.
class DBCharacterBH : public DBCharacter {
public:
    // LATER(content): the camel mount's character row.
    inline static cCharacterData* rCamel = nullptr;

    DBCharacterBH();
    void loadDatabase() override;
};
