/*
 * Supplies the lines for each situation of a shopkeeper's day and leaves the choice between them
 * to the shared schedule pattern.
 */
#include "story/scripts/Raderer/cDia_Raderer_Dlenfin.h"

#include "content/DBPOIBH.h"
#include "content/DBSkillBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Raderer_Dlenfin::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Raderer_Dlenfin::diaConstruct_Revived() {
    P::says(*this, "Dlenfin.Revived", 1, 2);
}

void cDia_Raderer_Dlenfin::diaConstruct_AtWork() {
    P::says(*this, "Dlenfin.Work", 1, 2);
    // The empty braces stand where other merchants pass a quest delegate: this one has no quest
    // talk to open from the menu.
    P::merchant_Choice(*this, "Dlenfin.Work.Question", {}, "Dlenfin.Work.Goodbye", "Dlenfin.Work.Farewell");
}

void cDia_Raderer_Dlenfin::diaConstruct_AtHome() {
    // fmt::arg just refers to the name, a temporary that lives until this call has ended.
    P::says(*this, "Dlenfin.Home", 1, 3, arg("raderer", P::name(DBPOIBH::rSettlement_Raderer)));
}

void cDia_Raderer_Dlenfin::diaConstruct_AtLeisure() {
    P::says(*this, "Dlenfin.Leisure", 1, 3, arg("smelting", P::name(DBSkillBH::rCraft_Smelting)));
}

void cDia_Raderer_Dlenfin::diaConstruct_WalkingToWork() {
    P::say(*this, "Dlenfin.ToWork.1");
}

void cDia_Raderer_Dlenfin::diaConstruct_WalkingToHome() {
    P::say(*this, "Dlenfin.ToHome.1");
}

void cDia_Raderer_Dlenfin::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Dlenfin.ToLeisure.1");
}
