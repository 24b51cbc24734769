/*
 * Gives a merchant his talk by schedule state, with the shared dispatcher choosing the builder and
 * each builder adding lines under its own key prefix. Work is the one state that opens the
 * merchant choice, and no quest is touched.
 */
#include "story/scripts/Rhunden/cDia_Rhunden_Jheniver.h"

#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Rhunden_Jheniver::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Rhunden_Jheniver::diaConstruct_Revived() {
    P::says(*this, "Jheniver.Revived", 1, 2);
}

void cDia_Rhunden_Jheniver::diaConstruct_AtWork() {
    P::says(*this, "Jheniver.Work", 1, 2);
    // Null here means there is no quest builder to offer beside the shop.
    P::merchant_Choice(*this, "Jheniver.Work.Question", nullptr, "Jheniver.Work.Goodbye", "Jheniver.Work.Farewell");
}

void cDia_Rhunden_Jheniver::diaConstruct_AtHome() {
    P::says(*this, "Jheniver.Home", 1, 3);
}

void cDia_Rhunden_Jheniver::diaConstruct_AtLeisure() {
    P::says(*this, "Jheniver.Leisure", 1, 2);
}

void cDia_Rhunden_Jheniver::diaConstruct_WalkingToWork() {
    P::say(*this, "Jheniver.ToWork.1");
}

void cDia_Rhunden_Jheniver::diaConstruct_WalkingToHome() {
    P::say(*this, "Jheniver.ToHome.1");
}

void cDia_Rhunden_Jheniver::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Jheniver.ToLeisure.1");
}
