#pragma once

#include "story/cDia.h"

// Yonndil, a camper who cannot sleep near the ghosts. The generic challenge plays his matches.
class cDia_CardNPC_Yonndil : public cDia {
public:
    void diaConstruct_Entry() override;
};
