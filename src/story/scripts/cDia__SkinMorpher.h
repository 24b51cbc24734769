#pragma once

#include "story/cDia.h"

// Registry row 144, spoken by rMirrorKeeper.
class cDia__SkinMorpher : public cDia {
public:
    void diaConstruct_Entry() override;
};
