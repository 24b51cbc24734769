#pragma once

#include "story/cDia.h"

// Registry row 81, spoken by rLorwyck_Onnagr.
class cDia_Lorwyck_Onnagr : public cDia {
public:
    void diaConstruct_Entry() override;
};
