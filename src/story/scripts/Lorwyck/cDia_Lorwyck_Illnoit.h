#pragma once

#include "story/cDia.h"

// Illnoit, a castle guard who calls himself a legend.
class cDia_Lorwyck_Illnoit : public cDia {
public:
    void diaConstruct_Entry() override;
};
