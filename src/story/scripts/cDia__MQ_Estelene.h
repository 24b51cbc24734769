#pragma once

#include "story/cDia.h"

// Registry row 22, spoken by rFirlun_Estelene.
class cDia__MQ_Estelene : public cDia {
public:
    void diaConstruct_Entry() override;
};
