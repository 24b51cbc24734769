/*
 * Entry passes the talk to the shared schedule dispatcher, and the other methods supply the lines
 * for one situation of the day apiece. Only the work talk goes beyond a single line, adding a
 * merchant choice.
 */
#include "story/scripts/Ashwick/cDia_Ashwick_AMourey.h"

#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Ashwick_AMourey::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Ashwick_AMourey::diaConstruct_Revived() {
    P::say(*this, "AMourey.Revived.1");
}

void cDia_Ashwick_AMourey::diaConstruct_AtWork() {
    P::say(*this, "AMourey.Work.1");
    P::merchant_Choice(*this, "AMourey.Work.Question", nullptr, "AMourey.Work.Goodbye", "AMourey.Work.Farewell");
}

void cDia_Ashwick_AMourey::diaConstruct_AtHome() {
    P::say(*this, "AMourey.Home.1");
}

void cDia_Ashwick_AMourey::diaConstruct_AtLeisure() {
    P::say(*this, "AMourey.Leisure.1");
}

void cDia_Ashwick_AMourey::diaConstruct_WalkingToWork() {
    P::say(*this, "AMourey.ToWork.1");
}

void cDia_Ashwick_AMourey::diaConstruct_WalkingToHome() {
    P::say(*this, "AMourey.ToHome.1");
}

// Reuses the leisure line, so an edit to it also changes what is said on the way there.
void cDia_Ashwick_AMourey::diaConstruct_WalkingToLeisure() {
    diaConstruct_AtLeisure();
}
