#pragma once

#include "story/cDia.h"

// The mirror keeper: access to the magic mirror for 10000 currency, paid by its event (switch 650).
class cDia__SkinMorpher : public cDia {
public:
    void diaConstruct_Entry() override;
};
