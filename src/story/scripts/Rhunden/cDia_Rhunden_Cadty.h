#pragma once

#include "story/cDia.h"

// Cadty, one partner of Rhunden's reward programme for adventurers: weapons for a player skilled in melee.
class cDia_Rhunden_Cadty : public cDia {
public:
    void diaConstruct_Entry() override;

private:
    static bool specialCheck_SkillCheck();
};
