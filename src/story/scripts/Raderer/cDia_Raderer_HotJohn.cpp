/*
 * Builds a short shop talk and a separate talk for the card table. The card talk passes two gates
 * in order, the win over his brother and then enough cards, and each failure says its own lines
 * and returns true. Past both gates the shared challenge helper takes over and its result is
 * returned.
 */
#include "story/scripts/Raderer/cDia_Raderer_HotJohn.h"

#include "content/DBCharacterBH.h"
#include "minigames/cards/cCardGameManager.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Raderer_HotJohn::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "HotJohn.Revived.1");
        return;
    }
    P::say(*this, "HotJohn.Hello.1", arg("name", characterName()));
    P::say(*this, "HotJohn.Hello.2");
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("HotJohn.Hello.Question"), false, nullptr);
    // A null shop leaves goodbye as the sole answer.
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    addChoice(choice, P::line("HotJohn.Hello.Goodbye"));
    P::say(*this, "HotJohn.Hello.Farewell");
}

bool cDia_Raderer_HotJohn::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    const auto game = arg("game", cLanguage::CARDGAME_NAME.mNameWithColor);
    // A drawn match against Royal John counts for nothing: only a win marks him beaten.
    if (!card_HasBeaten(DBCharacterBH::rLorwyck_RoyalJohn)) {
        P::says(*this, "HotJohn.Cards.Refuse", 1, 2);
        P::say(*this, "HotJohn.Cards.Refuse.3", game, arg("brother", P::name(DBCharacterBH::rLorwyck_RoyalJohn)));
        P::say(*this, "HotJohn.Cards.Refuse.4");
        return true;
    }
    P::say(*this, "HotJohn.Cards.1", game);
    // Tested after the greeting line, so a player short of cards still hears that line, then the
    // count.
    if (!P::card_PlayerHasEnoughForMatch()) {
        P::say(*this, "HotJohn.Cards.Short", arg("count", cCardGameManager::MAX_CARDS_IN_DECK));
        return true;
    }
    return P::card_Challenge(*this, {"HotJohn.Cards.2"}, "HotJohn.Cards.Gold", "HotJohn.Cards.Won",
                             "HotJohn.Cards.Short");
}
