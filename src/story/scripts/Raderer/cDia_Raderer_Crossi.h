#pragma once

#include "story/cDia.h"

// Crossi, a frail Raderer scholar who wants sap from the desert's moving cacti.
class cDia_Raderer_Crossi : public cDia {
public:
    void diaConstruct_Entry() override;
};
