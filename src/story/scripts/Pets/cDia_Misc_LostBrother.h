#pragma once

#include "story/cDia.h"

// The ghost of Esrell's brother, who lingers in the mine where he died until his story has been told.
class cDia_Misc_LostBrother : public cDia {
public:
    void diaConstruct_Entry() override;
};
