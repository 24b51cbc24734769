#pragma once

#include "story/cDia.h"

// Paarchmehnt, the library's book seller, who greets in his own book word; his shop sells only books the player has
// found before, and he praises the player once every book is read.
class cDia_LorwyckLibrary_Paarchmehnt : public cDia {
public:
    void diaConstruct_Entry() override;
};
