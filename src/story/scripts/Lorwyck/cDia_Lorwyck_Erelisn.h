#pragma once

#include "story/cDia.h"

// Erelisn, a castle archer who has heard a rumour of a tea-making ghost.
class cDia_Lorwyck_Erelisn : public cDia {
public:
    void diaConstruct_Entry() override;
};
