/*
 * Runs one fetch quest in a single builder: revival is handled first and returns, then the quest
 * is offered, checked at stage 0, or thanked for afterwards.
 */
#include "story/scripts/Raderer/cDia_Raderer_Crossi.h"

#include "content/DBItemBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// Feeds both the spoken amount and the check, so the two agree.
constexpr int64_t SAPS = 15;
} // namespace

void cDia_Raderer_Crossi::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Crossi.Revived.1");
        return;
    }
    const cItemData* sap = DBItemBH::rCactusSap;
    // The null check covers a missing item record: the amount text is then empty, and no member is
    // called on null.
    const std::string sapsText = sap ? sap->getName_WithQuantity(SAPS) : std::string();
    const auto saps = arg("saps", sapsText);
    if (questNotStarted()) {
        P::says(*this, "Crossi.Offer", 1, 7, saps);
        P::say(*this, "Crossi.Offer.8")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        P::say(*this, "Crossi.Check.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Crossi.Check.Question", saps), false, nullptr);
        if (item_HasGot(sap, SAPS)) {
            addChoice(choice, P::line("Crossi.Check.HandOver"));
            P::says(*this, "Crossi.Done", 1, 3);
            P::reply(*this, "Crossi.Done.Player");
            P::says(*this, "Crossi.Done", 4, 6, saps);
            P::say(*this, "Crossi.Done.7")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        // Offered with or without the sap, so the question has an answer in either case.
        addChoice(choice, P::line("Crossi.Check.NotYet"));
        P::says(*this, "Crossi.NotYet", 1, 2, arg("sap", P::name(sap)));
    } else {
        P::says(*this, "Crossi.Thanks", 1, 3, arg("sap", P::name(sap)));
    }
}
