#pragma once

#include "story/cDia.h"

// Uunndal, a castle guard who laughs at the player's chances of bringing him 50 eyes from Oryn's Fortress.
class cDia_Lorwyck_Uunndal : public cDia {
public:
    static constexpr int64_t EYES = 50;

    void diaConstruct_Entry() override;
};
