#pragma once

#include "story/cDia.h"

// Registry row 102, spoken by rLorwyck_Dheson.
class cDia_Lorwyck_Dheson : public cDia {
public:
    void diaConstruct_Entry() override;
};
