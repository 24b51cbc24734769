/*
 * Turns a shopkeeper's schedule state into talk: the entry hands over to the shared dispatcher,
 * which picks among the private builders, and each of those adds its lines by text key and number
 * range. Only the work talk goes on to a merchant choice.
 */
#include "story/scripts/Raderer/cDia_Raderer_Slahsh.h"

#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Raderer_Slahsh::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Raderer_Slahsh::diaConstruct_Revived() {
    P::say(*this, "Slahsh.Revived.1");
}

void cDia_Raderer_Slahsh::diaConstruct_AtWork() {
    P::says(*this, "Slahsh.Work", 1, 2);
    // The empty braces fill the place of a quest builder, so this choice carries no quest talk.
    P::merchant_Choice(*this, "Slahsh.Work.Question", {}, "Slahsh.Work.Goodbye", "Slahsh.Work.Farewell");
}

void cDia_Raderer_Slahsh::diaConstruct_AtHome() {
    P::says(*this, "Slahsh.Home", 1, 5);
}

void cDia_Raderer_Slahsh::diaConstruct_AtLeisure() {
    P::says(*this, "Slahsh.Leisure", 1, 2);
}

void cDia_Raderer_Slahsh::diaConstruct_WalkingToWork() {
    P::say(*this, "Slahsh.ToWork.1", fmt::arg("currency", currency()));
}

void cDia_Raderer_Slahsh::diaConstruct_WalkingToHome() {
    P::says(*this, "Slahsh.ToHome", 1, 2);
}

void cDia_Raderer_Slahsh::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Slahsh.ToLeisure", 1, 2);
}
