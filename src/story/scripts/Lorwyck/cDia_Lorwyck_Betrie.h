#pragma once

#include "story/cDia.h"

// Betrie, who chants the town's name at anyone who will listen and mocks where the player comes from.
class cDia_Lorwyck_Betrie : public cDia {
public:
    void diaConstruct_Entry() override;
};
