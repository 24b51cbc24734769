#pragma once

#include "story/DBQuest.h"

// The game's quest table, built in code.
class DBQuestBH : public DBQuest {
public:
    // The quest that unlocks calling the camel mount.
    inline static cQuestData* r_CamelMount = nullptr;

    DBQuestBH();
    void loadDatabase() override;
};
