#pragma once

#include "story/cDia.h"

class cEntity;

// Buhuk, the librarian, who speaks in book comparisons: he keeps the secret room shut to anyone who has not read
// every other book of the world, and opens it through the library quest's completion.
class cDia_LorwyckLibrary_Buhuk : public cDia {
public:
    void diaConstruct_Entry() override;

    // Every book with a reading reward, from the leisure book up to the secret book (which is not asked for), has
    // been read to its end by that player and its reward given. False without a player or soul-bind records.
    static bool specialCheck_HasGotAllOtherBooks(cEntity* e);
};
