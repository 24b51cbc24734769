#pragma once

#include "minigames/cards/DBCard.h"

// The game's card table, built in code.
class DBCardBH : public DBCard {
public:
    DBCardBH();
    void loadDatabase() override;
};
