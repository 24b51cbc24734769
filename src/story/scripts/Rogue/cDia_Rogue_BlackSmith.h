#pragma once

#include "story/cDia.h"

// The roguelike hub's blacksmith: talking to them is opening their shop, with no word said, whatever their state.
class cDia_Rogue_BlackSmith : public cDia {
public:
    void diaConstruct_Entry() override;
};
