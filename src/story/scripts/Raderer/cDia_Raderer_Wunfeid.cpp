/*
 * Builds the whole talk in one method, with a revival line that ends it early and otherwise a
 * branch picked by quest state: offer, check at stage 0, or thanks. The offer starts the quest and
 * the hand-over option sets stage 1, so each finished step moves the next talk to a later branch.
 */
#include "story/scripts/Raderer/cDia_Raderer_Wunfeid.h"

#include "content/DBItemBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

constexpr int64_t SKULLS = 25;
} // namespace

void cDia_Raderer_Wunfeid::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Wunfeid.Revived.1");
        return;
    }
    const cItemData* skull = DBItemBH::rLichSkull;
    const std::string skullsText = skull ? skull->getName_WithQuantity(SKULLS) : std::string();
    // fmt::arg keeps a reference, so skullsText has to be a named local that outlives each use of
    // skulls.
    const auto skulls = arg("skulls", skullsText);
    if (questNotStarted()) {
        P::says(*this, "Wunfeid.Offer", 1, 4);
        hideDialogueBox();
        P::says(*this, "Wunfeid.Offer", 5, 7, skulls);
        P::say(*this, "Wunfeid.Offer.8")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        P::say(*this, "Wunfeid.Check.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Wunfeid.Check.Question", skulls), false, nullptr);
        // The hand-over option exists only if the 25 are held while the talk is built; otherwise
        // the player sees just the not-yet answer, which leaves the quest at stage 0.
        if (item_HasGot(skull, SKULLS)) {
            addChoice(choice, P::line("Wunfeid.Check.HandOver"));
            P::says(*this, "Wunfeid.Done", 1, 2);
            P::say(*this, "Wunfeid.Done.3", skulls);
            P::says(*this, "Wunfeid.Done", 4, 5);
            // He is lost for words: the box goes and comes back between each wow.
            hideDialogueBox();
            P::say(*this, "Wunfeid.Done.Wow");
            hideDialogueBox();
            P::say(*this, "Wunfeid.Done.Wow");
            hideDialogueBox();
            P::says(*this, "Wunfeid.Done", 6, 9);
            P::say(*this, "Wunfeid.Done.10")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        addChoice(choice, P::line("Wunfeid.Check.NotYet"));
        P::say(*this, "Wunfeid.NotYet.1");
        P::say(*this, "Wunfeid.NotYet.2", skulls);
        P::says(*this, "Wunfeid.NotYet", 3, 4);
    } else {
        P::says(*this, "Wunfeid.Thanks", 1, 3);
    }
}
