#pragma once

#include "story/cDia.h"

// Esrell, whose brother vanished in the mine: the player brings back the brother's story, told as it was or as
// a hero's.
class cDia_Elmson_Esrell : public cDia {
public:
    void diaConstruct_Entry() override;
};
