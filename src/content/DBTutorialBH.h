#pragma once

#include "story/DBTutorial.h"

// The game's tutorial table, built in code.
class DBTutorialBH : public DBTutorial {
public:
    DBTutorialBH();
    void loadDatabase() override;

    // The first coin explains the talent menu once; the companion tutorial shows once.
    static void notify_Ability_GotCoin(cEntity* e);
    static void notify_Companion_Unlocked(cPlayer* p);
};
