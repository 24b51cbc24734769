/*
 * Builds the talk of a card player whose quest hangs on the number of games the player has won.
 * Each case returns as soon as its lines are laid, so one visit gives one talk. A card challenge
 * runs the same builder until the quest is complete, so it can also start or finish the quest.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Ingirn.h"

#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Lorwyck_Ingirn::diaConstruct_Entry() {
    const auto game = arg("game", cLanguage::CARDGAME_NAME.mNameWithColor);
    const auto count = arg("count", WON_GAMES);
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Ingirn.Revived.1");
        return;
    }
    if (questNotStarted()) {
        P::say(*this, "Ingirn.Offer.1", game);
        P::says(*this, "Ingirn.Offer", 2, 4);
        P::say(*this, "Ingirn.Offer.5", count, game)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        return;
    }
    // Started but no longer at stage 0: the record was already accepted and is not tested again.
    if (!questCheck(0)) {
        P::say(*this, "Ingirn.Done.1", game);
        P::says(*this, "Ingirn.Done", 2, 3);
        return;
    }
    P::say(*this, "Ingirn.Check.1", game);
    P::say(*this, "Ingirn.Check.2", count);
    // The count is filled even when the test fails: the line below quotes the player's real record.
    int won = 0;
    // With 40 wins, say, the test fails and the talk below quotes 40.
    if (card_HasWonOverXGames(WON_GAMES, won)) {
        P::says(*this, "Ingirn.Proven", 1, 2, game);
        P::say(*this, "Ingirn.Proven.3");
        P::say(*this, "Ingirn.Proven.4")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        return;
    }
    P::say(*this, "Ingirn.NotYet.1", arg("won", won), game);
    P::says(*this, "Ingirn.NotYet", 2, 3);
}

bool cDia_Lorwyck_Ingirn::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    if (questComplete()) return false;
    diaConstruct_Entry();
    return true;
}
