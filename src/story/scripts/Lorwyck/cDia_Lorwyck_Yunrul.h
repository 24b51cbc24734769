#pragma once

#include "story/cDia.h"

// Yunrul, a townsman deep in debt: he hands the player his mother's broken brooch and thanks them once the
// jeweller has repaired it. His talk follows his quest, not a schedule.
class cDia_Lorwyck_Yunrul : public cDia {
public:
    void diaConstruct_Entry() override;

private:
    void diaConstruct_Offer();
    void diaConstruct_Asking();
    void diaConstruct_Thanks();
};
