#pragma once

#include "story/cDia.h"

// Rudira's spirit, whose farewell after the Sire's defeat ends the ghost state and completes the game; it speaks
// once only, so the game is completed once.
class cDia__MQ_rRudira_Spirit : public cDia {
public:
    void diaConstruct_Entry() override;
};
