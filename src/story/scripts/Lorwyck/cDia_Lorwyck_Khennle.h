#pragma once

#include "story/cDia.h"

// Khennle, whose ancestors lived in the ruin of Donlin Pass: he hopes for something they left behind.
class cDia_Lorwyck_Khennle : public cDia {
public:
    void diaConstruct_Entry() override;
};
