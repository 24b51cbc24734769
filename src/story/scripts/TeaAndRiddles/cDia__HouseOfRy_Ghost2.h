#pragma once

#include "story/cDia.h"

// The second ghost of the House of Ry guards a door with a riddle of the mirrors in the room: two digits, and only
// 1, 4 opens it. Once open, the ghost only keeps silent.
class cDia__HouseOfRy_Ghost2 : public cDia {
public:
    void diaConstruct_Entry() override;

    static constexpr int SWITCH_DOOR = 188;
};
