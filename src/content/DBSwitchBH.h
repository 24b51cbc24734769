#pragma once

#include "story/DBSwitch.h"

// The game's switch table, built in code.
class DBSwitchBH : public DBSwitch {
public:
    DBSwitchBH();
    void loadDatabase() override;
};
