/*
 * Says one line when the door's switch is on, else the intro and a two-digit riddle from a fixed
 * table.
 */
#include "story/scripts/TeaAndRiddles/cDia__HouseOfRy_Ghost2.h"

#include "story/scripts/TeaAndRiddles/cHouseOfRyRiddle.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;

// The first step offers 4, 1 and 3; after 1 the choice is 4 or 5, so 1 then 4 gives the answer.
const cHouseOfRyRiddle::Riddle& riddle() {
    static const cHouseOfRyRiddle::Riddle r{
        .prefix = "Ghost2",
        .depth = 2,
        .steps = {{{}, {4, 1, 3}}, {{4}, {7, 3}}, {{1}, {4, 5}}, {{3}, {2, 8}}},
        .answer = {1, 4},
        .doorSwitch = cDia__HouseOfRy_Ghost2::SWITCH_DOOR,
    };
    return r;
}
} // namespace

void cDia__HouseOfRy_Ghost2::diaConstruct_Entry() {
    if (switchCheck(SWITCH_DOOR)) {
        P::say(*this, "Ghost2.Silence");
        return;
    }
    P::says(*this, "Ghost2.Intro", 1, 3);
    cHouseOfRyRiddle::build(*this, riddle());
}
