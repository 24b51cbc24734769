#pragma once

#include "story/cDia.h"

// Registry row 111, spoken by rLorwyckLib_Paarchmehnt.
class cDia_LorwyckLibrary_Paarchmehnt : public cDia {
public:
    void diaConstruct_Entry() override;
};
