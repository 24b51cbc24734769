#pragma once

#include "story/cDia.h"

// Fithswin, the guard locked out before Firlun's gate: the gate's story, and his thanks once it stands open
// (switch 16, thrown from the far side).
class cDia_Firlun_Fithswin : public cDia {
public:
    // The gate's switch, in the switch room behind it.
    static constexpr int SWITCH_GATE = 16;

    void diaConstruct_Entry() override;
};
