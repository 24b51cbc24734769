#pragma once

#include "story/cDia.h"

// Berrshin, a Coulstell guard who once worked in Elmson's mine and thanks the player, once, for what they told Esrell.
class cDia_Coulstell_Berrshin : public cDia {
public:
    void diaConstruct_Entry() override;
};
