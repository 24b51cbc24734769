#pragma once

#include "story/cDia.h"

// Ahd Visse, the king's adviser: he keeps the player from the king until the king is gone.
class cDia_Lorwyck_AhdVisse : public cDia {
public:
    void diaConstruct_Entry() override;
};
