#pragma once

#include "story/cDia.h"

// Firenth, a guard posted in the library who has no use for books, even once the player has read them all.
class cDia_LorwyckLibrary_Firenth : public cDia {
public:
    void diaConstruct_Entry() override;
};
