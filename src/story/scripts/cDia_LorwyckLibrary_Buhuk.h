#pragma once

#include "story/cDia.h"

// Registry row 110, spoken by rLorwyckLib_Buhuk.
class cDia_LorwyckLibrary_Buhuk : public cDia {
public:
    void diaConstruct_Entry() override;
};
