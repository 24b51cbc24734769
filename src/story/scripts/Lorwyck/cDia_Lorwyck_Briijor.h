#pragma once

#include "story/cDia.h"

// Big Briijor, a castle guard who thinks his size says it all.
class cDia_Lorwyck_Briijor : public cDia {
public:
    void diaConstruct_Entry() override;
};
