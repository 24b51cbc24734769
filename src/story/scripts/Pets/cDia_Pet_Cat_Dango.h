#pragma once

#include "story/cDia.h"

// Dango, one of the cats of Lorwyck's square: only mews.
class cDia_Pet_Cat_Dango : public cDia {
public:
    void diaConstruct_Entry() override;
};
