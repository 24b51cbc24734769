/*
 * Entry leaves the choice of situation to the shared schedule dispatcher, and the remaining
 * methods hold the lines for one situation apiece. Work is the only talk that ends in a merchant
 * choice; the others just speak one or two lines.
 */
#include "story/scripts/Ashwick/cDia_Ashwick_Henroth.h"

#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Ashwick_Henroth::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Ashwick_Henroth::diaConstruct_Revived() {
    P::say(*this, "Henroth.Revived.1");
}

void cDia_Ashwick_Henroth::diaConstruct_AtWork() {
    P::say(*this, "Henroth.Work.1");
    P::merchant_Choice(*this, "Henroth.Work.Question", nullptr, "Henroth.Work.Goodbye", "Henroth.Work.Farewell");
}

void cDia_Ashwick_Henroth::diaConstruct_AtHome() {
    P::says(*this, "Henroth.Home", 1, 2);
}

void cDia_Ashwick_Henroth::diaConstruct_AtLeisure() {
    P::says(*this, "Henroth.Leisure", 1, 2);
}

void cDia_Ashwick_Henroth::diaConstruct_WalkingToWork() {
    P::says(*this, "Henroth.ToWork", 1, 2);
}

void cDia_Ashwick_Henroth::diaConstruct_WalkingToHome() {
    P::say(*this, "Henroth.ToHome.1");
}

// Borrows both leisure lines, so changing them alters this walk too.
void cDia_Ashwick_Henroth::diaConstruct_WalkingToLeisure() {
    diaConstruct_AtLeisure();
}
