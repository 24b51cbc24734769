#include "story/scripts/Rhunden/cDia_Rhunden_Freeis.h"

#include <string>

#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

constexpr int GOLD_CARDS = 15;
} // namespace

void cDia_Rhunden_Freeis::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::says(*this, "Freeis.Revived", 1, 2);
        return;
    }
    const std::string game = cLanguage::CARDGAME_NAME.mNameWithColor;
    const auto g = arg("game", game);
    const auto n = arg("count", GOLD_CARDS);
    if (questNotStarted()) {
        P::says(*this, "Freeis.Offer", 1, 6, g, n)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        // Families are counted, not cards: two copies of one gold card are one.
        const bool enough = card_HasPlayerGotShinyCards(GOLD_CARDS);
        P::says(*this, "Freeis.Check", 1, 2, n);
        P::pause(*this, 0.2f);
        if (enough)
            P::says(*this, "Freeis.Won", 1, 6, g, n)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        else
            P::says(*this, "Freeis.NotYet", 1, 3, g, n);
    } else {
        P::says(*this, "Freeis.Done", 1, 3, g);
    }
}

bool cDia_Rhunden_Freeis::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    if (questComplete()) return false;
    // Through the virtual entry, so a challenge before his quest is done is his quest talk, with no match.
    diaConstruct_Entry();
    return true;
}
