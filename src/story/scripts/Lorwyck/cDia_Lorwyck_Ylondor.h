#pragma once

#include "story/cDia.h"

// Ylondor, a castle archer who tells of the great gate that shuts off the north.
class cDia_Lorwyck_Ylondor : public cDia {
public:
    void diaConstruct_Entry() override;
};
