#pragma once

#include "story/cDia.h"

// Registry row 6, spoken by rRudirasCommander.
class cDia__MQ_RudirasCommander : public cDia {
public:
    void diaConstruct_Entry() override;
};
