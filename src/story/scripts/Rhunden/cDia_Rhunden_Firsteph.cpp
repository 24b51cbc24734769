/*
 * Gives a merchant a separate talk for each schedule state: the entry leaves the choice to the
 * shared dispatcher, and the chosen builder adds its lines by text key. No builder reads or
 * changes a quest.
 */
#include "story/scripts/Rhunden/cDia_Rhunden_Firsteph.h"

#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Rhunden_Firsteph::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Rhunden_Firsteph::diaConstruct_Revived() {
    P::say(*this, "Firsteph.Revived.1");
}

void cDia_Rhunden_Firsteph::diaConstruct_AtWork() {
    P::says(*this, "Firsteph.Work", 1, 2);
    // A null quest builder leaves the merchant choice without a quest talk; only the question,
    // goodbye and farewell keys are passed.
    P::merchant_Choice(*this, "Firsteph.Work.Question", nullptr, "Firsteph.Work.Goodbye", "Firsteph.Work.Farewell");
}

void cDia_Rhunden_Firsteph::diaConstruct_AtHome() {
    P::says(*this, "Firsteph.Home", 1, 3);
}

void cDia_Rhunden_Firsteph::diaConstruct_AtLeisure() {
    P::says(*this, "Firsteph.Leisure", 1, 4);
    P::reply(*this, "Firsteph.Leisure.Player");
}

void cDia_Rhunden_Firsteph::diaConstruct_WalkingToWork() {
    P::says(*this, "Firsteph.ToWork", 1, 2);
}

void cDia_Rhunden_Firsteph::diaConstruct_WalkingToHome() {
    P::says(*this, "Firsteph.ToHome", 1, 2);
}

void cDia_Rhunden_Firsteph::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Firsteph.ToLeisure", 1, 2);
}
