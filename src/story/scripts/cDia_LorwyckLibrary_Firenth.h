#pragma once

#include "story/cDia.h"

// Registry row 114, spoken by rLorwyckLib_Firenth.
class cDia_LorwyckLibrary_Firenth : public cDia {
public:
    void diaConstruct_Entry() override;
};
