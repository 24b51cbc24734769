#pragma once

#include "entities/DBCharacter.h"

// This game's character table.
class DBCharacterBH : public DBCharacter {
public:
    DBCharacterBH();
    void loadDatabase() override;
};
