#pragma once

#include "story/cDia.h"

// Prylo, who waits in Raderer for the dishes he ordered from Rhunden's cook.
class cDia_Raderer_Prylo : public cDia {
public:
    void diaConstruct_Entry() override;
};
