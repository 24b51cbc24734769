/*
 * Builds a card collector's talk and ties his willingness to play to his quest. The quest stage
 * selects the offer, the count of shiny cards or the closing talk. A card challenge reuses that
 * same talk until the quest is complete, and afterwards goes on to the generic challenge.
 */
#include "story/scripts/Coulstell/cDia_Coulstell_Vennbel.h"

#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Coulstell_Vennbel::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Vennbel.Revived.1");
        return;
    }
    const auto game = arg("game", cLanguage::CARDGAME_NAME.mNameWithColor);
    const auto wanted = arg("count", SHINY_CARDS_WANTED);
    if (questNotStarted()) {
        P::says(*this, "Vennbel.Offer", 1, 5, game, wanted);
        P::say(*this, "Vennbel.Offer.6")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        P::says(*this, "Vennbel.Check", 1, 3, wanted);
        P::pause(*this, 0.2f);
        // Filled in by the check below and quoted in the "not yet" lines, so it has to be declared
        // ahead of the test.
        int found = 0;
        if (card_HasPlayerGotShinyCards(SHINY_CARDS_WANTED, found)) {
            P::says(*this, "Vennbel.Done", 1, 4, game, wanted);
            P::say(*this, "Vennbel.Done.5")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        } else {
            P::say(*this, "Vennbel.NotYet.1");
            P::say(*this, "Vennbel.NotYet.2", arg("found", found));
            P::says(*this, "Vennbel.NotYet", 3, 4, game, wanted);
        }
    } else {
        P::says(*this, "Vennbel.Done.Again", 1, 2, game);
    }
}

bool cDia_Coulstell_Vennbel::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    // Returning false lets the generic challenge run; the true below holds it back, even if the
    // talk has just completed the quest.
    if (questComplete()) return false;
    // Before he has seen the collection, a challenge is answered with his own talk, which may move the quest on.
    diaConstruct_Entry();
    return true;
}
