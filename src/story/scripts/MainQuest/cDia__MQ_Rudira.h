#pragma once

#include "story/cDia.h"

// Rudira, met before his fight; a second talk is short, and both end in the fight's start.
class cDia__MQ_Rudira : public cDia {
public:
    void diaConstruct_Entry() override;
};
