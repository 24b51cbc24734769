#pragma once

#include "story/cDia.h"

// The ghost of the shadow guild's founder, met in the treasury once the Heron is dead: he reveals the guild's
// deceit and closes the guild quest on the first talk, whatever stage it stood at.
class cDia__ShadowGhost : public cDia {
public:
    void diaConstruct_Entry() override;
};
