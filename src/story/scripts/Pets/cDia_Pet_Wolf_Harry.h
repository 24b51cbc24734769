#pragma once

#include "story/cDia.h"

// Harry, Flundy's lost wolf: shown the toy his owner gave the player, he follows the player back.
class cDia_Pet_Wolf_Harry : public cDia {
public:
    void diaConstruct_Entry() override;
};
