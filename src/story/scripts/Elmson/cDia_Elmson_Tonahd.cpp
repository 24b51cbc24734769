/*
 * Builds a collector's talk from the state of his quest: an offer with a yes or no, a check at
 * stage 0, and closing words at any later stage. Each answer is added to the choice first and its
 * lines right after, so the order of the calls decides which lines belong to which answer.
 */
#include "story/scripts/Elmson/cDia_Elmson_Tonahd.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

void cDia_Elmson_Tonahd::diaConstruct_Entry() {
    using P = cDiaPattern;
    const std::string relic = P::name(DBItemBH::rQuestItem_SinrockArtifact);
    const std::string sinrock = P::name(DBPOIBH::rDungeon_Sinrock);
    const auto r = fmt::arg("relic", relic);
    const auto s = fmt::arg("sinrock", sinrock);
    if (character_HasJustBeenRevived()) {
        P::says(*this, "Tonahd.Revived", 1, 2);
    } else if (questNotStarted()) {
        P::says(*this, "Tonahd.Offer", 1, 4, r, s);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Tonahd.Offer.Question", r), false, nullptr);
        addChoice(choice, P::line("Tonahd.Offer.Help"));
        P::says(*this, "Tonahd.Help", 1, 6, r, s);
        P::reply(*this, "Tonahd.Help.Player");
        P::say(*this, "Tonahd.Help.7")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        // Refusing sets no action, so the quest stays unstarted and the next talk makes the same
        // offer.
        addChoice(choice, P::line("Tonahd.Offer.NotNow"));
        P::says(*this, "Tonahd.NotNow", 1, 2);
    } else if (questCheck(0)) {
        P::say(*this, "Tonahd.Check.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Tonahd.Check.Question", r), false, nullptr);
        // The relic changes hands through the completing stage, not here.
        if (item_HasGot(DBItemBH::rQuestItem_SinrockArtifact, 1)) {
            addChoice(choice, P::line("Tonahd.Check.Found", r));
            P::says(*this, "Tonahd.Found", 1, 3, r);
            P::say(*this, "Tonahd.Found.4")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        // Added with or without the relic, so the question has an answer even when the one above
        // is left out.
        addChoice(choice, P::line("Tonahd.Check.NotYet"));
        P::says(*this, "Tonahd.NotYet", 1, 3, r, s);
    } else {
        P::says(*this, "Tonahd.Done", 1, 3, r);
    }
}
