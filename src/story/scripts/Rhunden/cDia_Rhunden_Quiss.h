#pragma once

#include "story/cDia.h"

// Quiss, the other partner of the reward programme: items for a player skilled in destruction magic.
class cDia_Rhunden_Quiss : public cDia {
public:
    void diaConstruct_Entry() override;

private:
    static bool specialCheck_SkillCheck();
};
