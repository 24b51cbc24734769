#pragma once

#include "story/cDia.h"

// Registry row 49, spoken by rRhunden_Poudlah.
class cDia_Rhunden_Poudlah : public cDia {
public:
    void diaConstruct_Entry() override;
};
