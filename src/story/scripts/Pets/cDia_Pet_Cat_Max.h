#pragma once

#include "story/cDia.h"

// Max, Steeph's lost cat: found while his owner's quest waits for him, he follows the player home.
class cDia_Pet_Cat_Max : public cDia {
public:
    void diaConstruct_Entry() override;
};
