/*
 * Builds a merchant's talk for work, home, leisure and the walks between them, with the shared
 * schedule dispatch choosing the builder. None of these talks reads or changes a quest.
 */
#include "story/scripts/Coulstell/cDia_Coulstell_Feelidne.h"

#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Coulstell_Feelidne::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Coulstell_Feelidne::diaConstruct_Revived() {
    P::say(*this, "Feelidne.Revived.1");
}

void cDia_Coulstell_Feelidne::diaConstruct_AtWork() {
    P::says(*this, "Feelidne.Work", 1, 2);
    // The empty argument stands where a quest delegate could go, so this menu is built without a
    // quest talk.
    P::merchant_Choice(*this, "Feelidne.Work.Question", {}, "Feelidne.Work.Goodbye", "Feelidne.Work.Farewell");
}

void cDia_Coulstell_Feelidne::diaConstruct_AtHome() {
    P::says(*this, "Feelidne.Home", 1, 3);
}

void cDia_Coulstell_Feelidne::diaConstruct_AtLeisure() {
    P::says(*this, "Feelidne.Leisure", 1, 3);
}

void cDia_Coulstell_Feelidne::diaConstruct_WalkingToWork() {
    P::say(*this, "Feelidne.ToWork.1");
}

void cDia_Coulstell_Feelidne::diaConstruct_WalkingToHome() {
    P::say(*this, "Feelidne.ToHome.1");
}

void cDia_Coulstell_Feelidne::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Feelidne.ToLeisure.1");
}
