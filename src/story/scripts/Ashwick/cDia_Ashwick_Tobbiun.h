#pragma once

#include "story/cDia.h"

// Tobbiun, a regular of Ashwick's tavern, who misses its food until the tavern is restocked.
class cDia_Ashwick_Tobbiun : public cDia {
public:
    void diaConstruct_Entry() override;
};
