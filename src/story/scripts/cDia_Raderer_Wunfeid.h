#pragma once

#include "story/cDia.h"

// Registry row 74, spoken by rRaderer_Wunfeid.
class cDia_Raderer_Wunfeid : public cDia {
public:
    void diaConstruct_Entry() override;
};
