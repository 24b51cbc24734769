#pragma once

#include "story/cDia.h"

// Registry row 15, spoken by rAshwick_WizardessJimeah.
class cDia_Ashwick_WizardessJimeah : public cDia {
public:
    void diaConstruct_Entry() override;
};
