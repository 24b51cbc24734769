#pragma once

#include "story/cDia.h"

// Saussy, a Rhunden archer: horns of the beasts of Torjunn as proof of a hunt.
class cDia_Rhunden_Saussy : public cDia {
public:
    void diaConstruct_Entry() override;
};
