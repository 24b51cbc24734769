#pragma once

#include "story/cDia.h"

// Registry row 62, spoken by rRaderer_Pepyun.
class cDia_Raderer_Pepyun : public cDia {
public:
    void diaConstruct_Entry() override;
};
