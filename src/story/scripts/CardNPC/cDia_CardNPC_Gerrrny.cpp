/*
 * Runs a babbling creature's talk and card match, and pays one bean for the first win. The
 * reopening test and diaConstruct_Entry read the same switch, which is flipped together with the
 * gift.
 */
#include "story/scripts/CardNPC/cDia_CardNPC_Gerrrny.h"

#include "content/DBCharacterBH.h"
#include "items/DBItem.h"
#include "minigames/cards/cCardGameManager.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
constexpr int REWARDED = 668;
} // namespace

bool cDia_CardNPC_Gerrrny::autoOpenDialogueAfterCardGameFinished() {
    return card_HasBeaten(DBCharacterBH::rCardNPC_Gerrrny) && !switchCheck(REWARDED);
}

void cDia_CardNPC_Gerrrny::diaConstruct_Entry() {
    const std::string game = cLanguage::CARDGAME_NAME.mNameWithColor;
    // Past this test the player has won and the switch is off, the same state that reopens the
    // talk. Not beaten, or beaten and already paid, gives the babble.
    if (switchCheck(REWARDED) || !card_HasBeaten(DBCharacterBH::rCardNPC_Gerrrny)) {
        P::says(*this, "Gerrrny.Babble", 1, 3, arg("game", game));
        return;
    }
    P::say(*this, "Gerrrny.Beaten.1", arg("game", game));
    P::say(*this, "Gerrrny.Beaten.2", arg("bean", P::name(DBItem::mDefaultItemCrystalBean)));
    // The gift is chained to the switch in one action, so the bean and the mark that it was paid
    // hang on the same line.
    P::say(*this, "Gerrrny.Beaten.3")
        ->action_Set(
            cAction::crSwitchProcess(REWARDED, cAction::crItemGive(DBItem::mDefaultItemCrystalBean, 1, nullptr)));
}

bool cDia_CardNPC_Gerrrny::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    P::say(*this, "Gerrrny.Cards.1", arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
    P::say(*this, "Gerrrny.Cards.2");
    if (!P::card_PlayerHasEnoughForMatch()) {
        P::say(*this, "Gerrrny.Cards.Short.1", arg("count", cCardGameManager::MAX_CARDS_IN_DECK));
        return true;
    }
    P::say(*this, "Gerrrny.Cards.3");
    return P::card_Challenge(*this, {}, "Gerrrny.Cards.Gold", "Gerrrny.Cards.Won", "Gerrrny.Cards.Short.1");
}
