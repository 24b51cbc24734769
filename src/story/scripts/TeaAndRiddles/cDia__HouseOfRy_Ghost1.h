#pragma once

#include "story/cDia.h"

// The first ghost of the House of Ry guards a door with a riddle of fiery floors and a number: three digits, and only
// 9, 1, 3 opens it. Once open, the ghost only keeps silent.
class cDia__HouseOfRy_Ghost1 : public cDia {
public:
    void diaConstruct_Entry() override;

    static constexpr int SWITCH_DOOR = 186;
};
