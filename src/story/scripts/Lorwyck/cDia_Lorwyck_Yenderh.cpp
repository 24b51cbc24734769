/*
 * Builds Yenderh's talk by quest state: revival, offer, thanks once stage 0 is past, and otherwise
 * the check for shiny cards. The cards are tested while the talk is built, and passing ends in the
 * action that sets stage 1. Card challenges are refused until the quest is complete.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Yenderh.h"

#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Lorwyck_Yenderh::diaConstruct_Entry() {
    const auto game = arg("game", cLanguage::CARDGAME_NAME.mNameWithColor);
    const auto count = arg("count", SHINY_CARDS);
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Yenderh.Revived.1");
        return;
    }
    if (questNotStarted()) {
        P::say(*this, "Yenderh.Offer.1", game);
        P::says(*this, "Yenderh.Offer", 2, 3);
        P::say(*this, "Yenderh.Offer.4", count)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        return;
    }
    // Handled before the card check, so that the cards are not asked for again once stage 0 is
    // past.
    if (!questCheck(0)) {
        P::says(*this, "Yenderh.Done", 1, 2);
        P::say(*this, "Yenderh.Done.3", game);
        return;
    }
    P::say(*this, "Yenderh.Check.1", game);
    P::say(*this, "Yenderh.Check.2", count);
    P::pause(*this, 0.1f);
    // With 69 shiny cards the talk ends here and the quest stays at stage 0.
    if (!card_HasPlayerGotShinyCards(SHINY_CARDS)) {
        P::say(*this, "Yenderh.NotYet.1");
        P::say(*this, "Yenderh.NotYet.2", count);
        P::say(*this, "Yenderh.NotYet.3");
        return;
    }
    P::says(*this, "Yenderh.Shown", 1, 3);
    P::say(*this, "Yenderh.Shown.4", game)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
}

bool cDia_Lorwyck_Yenderh::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    if (questComplete()) return false;
    P::says(*this, "Yenderh.Cards.Refuse", 1, 2);
    return true;
}
