#pragma once

#include "story/cDia.h"

// Registry row 113, spoken by rLorwyckLib_Gloorndi.
class cDia_LorwyckLibrary_Gloorndi : public cDia {
public:
    void diaConstruct_Entry() override;
};
