#pragma once

#include "story/cDia.h"

// Grelson, a castle archer made jumpy by the monsters roaming about.
class cDia_Lorwyck_Grelson : public cDia {
public:
    void diaConstruct_Entry() override;
};
