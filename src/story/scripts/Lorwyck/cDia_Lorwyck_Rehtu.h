#pragma once

#include "story/cDia.h"

// Rehtu, the archer at the north gate: nobody passes while the gate is shut.
class cDia_Lorwyck_Rehtu : public cDia {
public:
    void diaConstruct_Entry() override;
};
