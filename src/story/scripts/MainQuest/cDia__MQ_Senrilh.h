#pragma once

#include "story/cDia.h"

// Registry row 52, spoken by rRhunden_Senrilh.
class cDia__MQ_Senrilh : public cDia {
public:
    void diaConstruct_Entry() override;
};
