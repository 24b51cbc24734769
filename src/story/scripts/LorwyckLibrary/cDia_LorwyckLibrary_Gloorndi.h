#pragma once

#include "story/cDia.h"

// Gloorndi, a guard of the library who loves books more than he reads them, and hails whoever read them all.
class cDia_LorwyckLibrary_Gloorndi : public cDia {
public:
    void diaConstruct_Entry() override;
};
