#pragma once

#include "story/cDia.h"

// Grollt, a guard who keeps his watch and will not chat.
class cDia_Elmson_Grollt : public cDia {
public:
    void diaConstruct_Entry() override;
};
