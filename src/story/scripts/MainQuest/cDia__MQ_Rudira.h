#pragma once

#include "story/cDia.h"

// Registry row 5, spoken by rRudira.
class cDia__MQ_Rudira : public cDia {
public:
    void diaConstruct_Entry() override;
};
