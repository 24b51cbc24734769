#pragma once

#include "story/cDia.h"

// Wolten, who lives in a tent and recommends one.
class cDia_Ashwick_Wolten : public cDia {
public:
    void diaConstruct_Entry() override;
};
