#pragma once

#include "story/cDia.h"

// Wunfeid, a Raderer veteran who bets the player cannot bring him the skulls of liches.
class cDia_Raderer_Wunfeid : public cDia {
public:
    void diaConstruct_Entry() override;
};
