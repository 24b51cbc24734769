#pragma once

#include "story/DBDialogue.h"

class cDia;

// The game's dialogue table, built in code.
class DBDialogueBH : public DBDialogue {
public:
    // LATER(story): the registry's scripts; none until the scripts are built, so no character plays cards
    // through the finder's alternative and no unfriendly character offers fast travel.
    inline static cDia* rCardGame = nullptr;
    inline static cDia* rFastTravel = nullptr;

    DBDialogueBH();
    void loadDatabase() override;
};
