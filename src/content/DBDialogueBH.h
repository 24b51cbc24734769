#pragma once

#include "story/DBDialogue.h"

// The game's dialogue table, built in code.
class DBDialogueBH : public DBDialogue {
public:
    DBDialogueBH();
    void loadDatabase() override;
};
