#pragma once

#include "story/cDia.h"

// Loppeni, a Rhunden braggart who sells his crystal bean at a price he makes up each time.
class cDia_Rhunden_Loppeni : public cDia {
public:
    void diaConstruct_Entry() override;
};
