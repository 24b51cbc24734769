#pragma once

#include "story/cDia.h"

// Tonahd, a collector who sends the player into Sinrock's ruins for a relic.
class cDia_Elmson_Tonahd : public cDia {
public:
    void diaConstruct_Entry() override;
};
