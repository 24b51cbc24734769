/*
 * Builds a merchant's talk for each part of the day, chosen by the shared schedule dispatch. It
 * keeps no state of its own and involves no quest, so the talks can be changed independently of
 * one another.
 */
#include "story/scripts/Coulstell/cDia_Coulstell_Tranglin.h"

#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Coulstell_Tranglin::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Coulstell_Tranglin::diaConstruct_Revived() {
    P::say(*this, "Tranglin.Revived.1");
}

void cDia_Coulstell_Tranglin::diaConstruct_AtWork() {
    P::says(*this, "Tranglin.Work", 1, 2);
    // The empty argument takes the place of a quest delegate; the menu gets only its question,
    // goodbye and farewell texts.
    P::merchant_Choice(*this, "Tranglin.Work.Question", {}, "Tranglin.Work.Goodbye", "Tranglin.Work.Farewell");
}

void cDia_Coulstell_Tranglin::diaConstruct_AtHome() {
    // The name is passed inline, which works because the argument is used within this same
    // statement; storing the argument for later would need a named string.
    P::says(*this, "Tranglin.Home", 1, 4, fmt::arg("coulstell", P::name(DBPOIBH::rSettlement_Coulstell)));
    P::reply(*this, "Tranglin.Home.Player");
}

void cDia_Coulstell_Tranglin::diaConstruct_AtLeisure() {
    P::says(*this, "Tranglin.Leisure", 1, 3, fmt::arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
}

void cDia_Coulstell_Tranglin::diaConstruct_WalkingToWork() {
    P::say(*this, "Tranglin.ToWork.1");
}

void cDia_Coulstell_Tranglin::diaConstruct_WalkingToHome() {
    P::say(*this, "Tranglin.ToHome.1");
}

void cDia_Coulstell_Tranglin::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Tranglin.ToLeisure.1");
}
