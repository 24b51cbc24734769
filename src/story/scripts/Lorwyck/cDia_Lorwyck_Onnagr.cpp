/*
 * Runs a merchant with a talk for each part of his schedule and one after a revival. The entry
 * only calls the shared dispatch; the work talk alone opens a choice.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Onnagr.h"

#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Lorwyck_Onnagr::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Lorwyck_Onnagr::diaConstruct_Revived() {
    P::say(*this, "Onnagr.Revived.1");
}

void cDia_Lorwyck_Onnagr::diaConstruct_AtWork() {
    P::say(*this, "Onnagr.Work.1");
    // The null stands where a merchant with a quest passes its delegate, so no quest builder is
    // supplied here.
    P::merchant_Choice(*this, "Onnagr.Work.Question", nullptr, "Onnagr.Work.Goodbye", "Onnagr.Work.Farewell");
}

void cDia_Lorwyck_Onnagr::diaConstruct_AtHome() {
    P::says(*this, "Onnagr.Home", 1, 4);
}

void cDia_Lorwyck_Onnagr::diaConstruct_AtLeisure() {
    P::says(*this, "Onnagr.Leisure", 1, 6);
}

void cDia_Lorwyck_Onnagr::diaConstruct_WalkingToWork() {
    P::say(*this, "Onnagr.ToWork.1");
}

void cDia_Lorwyck_Onnagr::diaConstruct_WalkingToHome() {
    P::say(*this, "Onnagr.ToHome.1");
}

void cDia_Lorwyck_Onnagr::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Onnagr.ToLeisure.1");
}
