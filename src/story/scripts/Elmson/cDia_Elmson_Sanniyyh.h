#pragma once

#include "story/cDia.h"

// Sanniyyh, a guard who wants proof that the undead are rising at Sinrock.
class cDia_Elmson_Sanniyyh : public cDia {
public:
    void diaConstruct_Entry() override;
};
