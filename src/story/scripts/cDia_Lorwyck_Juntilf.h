#pragma once

#include "story/cDia.h"

// Registry row 82, spoken by rLorwyck_Juntilf.
class cDia_Lorwyck_Juntilf : public cDia {
public:
    void diaConstruct_Entry() override;
};
