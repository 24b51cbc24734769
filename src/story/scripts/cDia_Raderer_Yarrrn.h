#pragma once

#include "story/cDia.h"

// Registry row 66, spoken by rRaderer_Yarrrn.
class cDia_Raderer_Yarrrn : public cDia {
public:
    void diaConstruct_Entry() override;
};
