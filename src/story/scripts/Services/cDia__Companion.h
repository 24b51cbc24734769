#pragma once

#include "story/cDia.h"

// The companion trapped in Fort Hinuol, started by a story event with no one talked to: asks to be freed, and
// joins once the door (switch 648) is open.
class cDia__Companion : public cDia {
public:
    void diaConstruct_Entry() override;
};
