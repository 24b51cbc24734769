#pragma once

#include "story/cDia.h"

// Registry row 112, spoken by rLorwyckLib_Kwihl.
class cDia_LorwyckLibrary_Kwihl : public cDia {
public:
    void diaConstruct_Entry() override;
};
