#pragma once

#include "story/cDia.h"

// Wruen, a castle guard who wants to be left alone.
class cDia_Lorwyck_Wruen : public cDia {
public:
    void diaConstruct_Entry() override;
};
