#pragma once

#include "story/cDia.h"

// Registry row 76, spoken by rRaderer_Mundurl.
class cDia_Raderer_Mundurl : public cDia {
public:
    void diaConstruct_Entry() override;
};
