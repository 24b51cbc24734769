#pragma once

#include "story/cDia.h"

// Registry row 3, a shared service script.
class cDia__FastTravel : public cDia {
public:
    static constexpr int FASTTRAVEL_ACTIONINDEX = 760;
    void diaConstruct_Entry() override;
};
