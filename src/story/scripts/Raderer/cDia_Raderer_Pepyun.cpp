/*
 * Gives a shopkeeper without a quest the lines for each situation, with the schedule pattern
 * choosing the builder and the merchant menu closing the talk at work.
 */
#include "story/scripts/Raderer/cDia_Raderer_Pepyun.h"

#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Raderer_Pepyun::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Raderer_Pepyun::diaConstruct_Revived() {
    P::say(*this, "Pepyun.Revived.1");
}

void cDia_Raderer_Pepyun::diaConstruct_AtWork() {
    P::says(*this, "Pepyun.Work", 1, 2);
    // The empty argument takes the place of a quest delegate, so the menu gets no quest talk.
    P::merchant_Choice(*this, "Pepyun.Work.Question", {}, "Pepyun.Work.Goodbye", "Pepyun.Work.Farewell");
}

void cDia_Raderer_Pepyun::diaConstruct_AtHome() {
    // The name is a temporary that lasts until the whole call ends.
    P::says(*this, "Pepyun.Home", 1, 3, fmt::arg("raderer", P::name(DBPOIBH::rSettlement_Raderer)));
}

void cDia_Raderer_Pepyun::diaConstruct_AtLeisure() {
    P::says(*this, "Pepyun.Leisure", 1, 4);
}

void cDia_Raderer_Pepyun::diaConstruct_WalkingToWork() {
    P::says(*this, "Pepyun.ToWork", 1, 2);
}

void cDia_Raderer_Pepyun::diaConstruct_WalkingToHome() {
    P::say(*this, "Pepyun.ToHome.1");
}

void cDia_Raderer_Pepyun::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Pepyun.ToLeisure.1");
}
