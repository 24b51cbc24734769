/*
 * Says one line when the door's switch is on; otherwise gives the intro and hands a fixed table of
 * digits to the shared riddle builder.
 */
#include "story/scripts/TeaAndRiddles/cDia__HouseOfRy_Ghost1.h"

#include "story/scripts/TeaAndRiddles/cHouseOfRyRiddle.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;

const cHouseOfRyRiddle::Riddle& riddle() {
    // Each step pairs the digits picked so far with those offered next. Nothing picked offers 9,
    // then {9} offers 1, then {9, 1} offers 3, which makes the answer.
    static const cHouseOfRyRiddle::Riddle r{
        .prefix = "Ghost1",
        .depth = 3,
        .steps = {{{}, {7, 6, 9}},
                  {{7}, {2, 8}},
                  {{6}, {7, 2}},
                  {{9}, {1, 6}},
                  {{7, 2}, {6, 5}},
                  {{7, 8}, {2, 5}},
                  {{6, 7}, {2, 8}},
                  {{6, 2}, {4, 5}},
                  {{9, 1}, {7, 3}},
                  {{9, 6}, {4, 5}}},
        .answer = {9, 1, 3},
        .doorSwitch = cDia__HouseOfRy_Ghost1::SWITCH_DOOR,
    };
    return r;
}
} // namespace

void cDia__HouseOfRy_Ghost1::diaConstruct_Entry() {
    if (switchCheck(SWITCH_DOOR)) {
        P::say(*this, "Ghost1.Silence");
        return;
    }
    P::says(*this, "Ghost1.Intro", 1, 3);
    cHouseOfRyRiddle::build(*this, riddle());
}
