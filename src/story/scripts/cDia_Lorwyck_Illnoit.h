#pragma once

#include "story/cDia.h"

// Registry row 101, spoken by rLorwyck_Illnoit.
class cDia_Lorwyck_Illnoit : public cDia {
public:
    void diaConstruct_Entry() override;
};
