#pragma once

#include "story/cDia.h"

// Flundy, who lost her wolf Harry near the castle of the north and is reunited with him in sight of the player.
class cDia_Coulstell_Flundy : public cDia {
public:
    void diaConstruct_Entry() override;

private:
    bool specialCheck_IsWolfNear() const;
};
