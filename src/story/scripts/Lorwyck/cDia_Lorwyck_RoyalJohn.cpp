/*
 * Gives a card player his ordinary talk and his own answer to a challenge. The challenge passes
 * two gates in order, the win over his brother and then what a match requires, before the shared
 * card challenge is built.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_RoyalJohn.h"

#include "content/DBCharacterBH.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

void cDia_Lorwyck_RoyalJohn::diaConstruct_Entry() {
    using P = cDiaPattern;
    if (character_HasJustBeenRevived()) {
        P::says(*this, "RoyalJohn.Revived", 1, 2);
        return;
    }
    P::says(*this, "RoyalJohn", 1, 2);
    P::say(*this, "RoyalJohn.3", fmt::arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
    P::says(*this, "RoyalJohn", 4, 5);
}

bool cDia_Lorwyck_RoyalJohn::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    using P = cDiaPattern;
    const auto game = fmt::arg("game", cLanguage::CARDGAME_NAME.mNameWithColor);
    const std::string brother = P::name(DBCharacterBH::rCoulstell_SmallJohn);
    // True here ends the matter with the refusal: no challenge is built and no generic talk
    // follows.
    if (!card_HasBeaten(DBCharacterBH::rCoulstell_SmallJohn)) {
        P::say(*this, "RoyalJohn.Cards.Refuse.1", game);
        P::says(*this, "RoyalJohn.Cards.Refuse", 2, 3);
        P::say(*this, "RoyalJohn.Cards.Refuse.4", fmt::arg("brother", brother));
        return true;
    }
    P::say(*this, "RoyalJohn.Cards.1", fmt::arg("brother", brother));
    P::say(*this, "RoyalJohn.Cards.2");
    // Checked before the challenge lines, so a player who falls short hears why and is not asked
    // to play.
    if (!P::card_PlayerHasEnoughForMatch()) {
        P::say(*this, "RoyalJohn.Cards.Short", game);
        return true;
    }
    // The result of the shared challenge is passed on as this method's own answer about the
    // generic talk.
    return P::card_Challenge(*this, {"RoyalJohn.Cards.3", "RoyalJohn.Cards.4"}, "RoyalJohn.Cards.Gold",
                             "RoyalJohn.Cards.Won", "RoyalJohn.Cards.Short");
}
