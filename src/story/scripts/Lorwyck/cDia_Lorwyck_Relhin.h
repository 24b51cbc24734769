#pragma once

#include "story/cDia.h"

// Relhin, who points the player to the library beyond the north gate.
class cDia_Lorwyck_Relhin : public cDia {
public:
    void diaConstruct_Entry() override;
};
