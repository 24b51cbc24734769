/*
 * Gives a merchant his talk by schedule state: the entry calls the shared dispatcher, which runs
 * one of the private builders, and that one adds its numbered lines. The work talk ends in the
 * merchant choice.
 */
#include "story/scripts/Rhunden/cDia_Rhunden_Poudlah.h"

#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Rhunden_Poudlah::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Rhunden_Poudlah::diaConstruct_Revived() {
    P::say(*this, "Poudlah.Revived.1");
}

void cDia_Rhunden_Poudlah::diaConstruct_AtWork() {
    P::says(*this, "Poudlah.Work", 1, 2);
    // The null takes the place of a quest builder, so no quest talk joins this choice.
    P::merchant_Choice(*this, "Poudlah.Work.Question", nullptr, "Poudlah.Work.Goodbye", "Poudlah.Work.Farewell");
}

void cDia_Rhunden_Poudlah::diaConstruct_AtHome() {
    P::says(*this, "Poudlah.Home", 1, 3);
}

void cDia_Rhunden_Poudlah::diaConstruct_AtLeisure() {
    P::says(*this, "Poudlah.Leisure", 1, 3);
}

void cDia_Rhunden_Poudlah::diaConstruct_WalkingToWork() {
    P::says(*this, "Poudlah.ToWork", 1, 2);
}

void cDia_Rhunden_Poudlah::diaConstruct_WalkingToHome() {
    P::say(*this, "Poudlah.ToHome.1");
}

void cDia_Rhunden_Poudlah::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Poudlah.ToLeisure.1");
}
