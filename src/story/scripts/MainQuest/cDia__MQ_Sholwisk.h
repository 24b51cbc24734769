#pragma once

#include "story/cDia.h"

// Registry row 122, spoken by rCoulstell_Sholwisk.
class cDia__MQ_Sholwisk : public cDia {
public:
    void diaConstruct_Entry() override;
};
