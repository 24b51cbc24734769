#pragma once

#include "story/cDia.h"

// Registry row 88, spoken by rLorwyck_KingLorwyck.
class cDia__MQ_KingLorwyck : public cDia {
public:
    void diaConstruct_Entry() override;
};
