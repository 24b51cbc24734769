/*
 * Builds a character's talk in three states, not beaten, beaten but unpaid, and paid, along with
 * his own card challenge. The win record and one switch together decide the state, and the same
 * pair decides whether the talk reopens after a match.
 */
#include "story/scripts/CardNPC/cDia_CardNPC_Trelnin.h"

#include "content/DBCharacterBH.h"
#include "items/DBItem.h"
#include "minigames/cards/cCardGameManager.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
constexpr int REWARDED = 669;
} // namespace

bool cDia_CardNPC_Trelnin::autoOpenDialogueAfterCardGameFinished() {
    return card_HasBeaten(DBCharacterBH::rCardNPC_Trelnin) && !switchCheck(REWARDED);
}

void cDia_CardNPC_Trelnin::diaConstruct_Entry() {
    const std::string game = cLanguage::CARDGAME_NAME.mNameWithColor;
    // The paid state comes first, since the win test below does not look at the switch and would
    // give the bean a second time.
    if (switchCheck(REWARDED)) {
        P::say(*this, "Trelnin.Rewarded.1", arg("game", game));
        return;
    }
    if (card_HasBeaten(DBCharacterBH::rCardNPC_Trelnin)) {
        P::says(*this, "Trelnin.Beaten", 1, 3, arg("game", game))
            ->action_Set(
                cAction::crSwitchProcess(REWARDED, cAction::crItemGive(DBItem::mDefaultItemCrystalBean, 1, nullptr)));
        return;
    }
    P::says(*this, "Trelnin.Invite", 1, 3, arg("game", game));
}

bool cDia_CardNPC_Trelnin::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    // The card count is checked before the greeting, so a player who is short hears just the
    // refusal, with the deck size filled in.
    if (!P::card_PlayerHasEnoughForMatch()) {
        P::say(*this, "Trelnin.Cards.Short.1", arg("count", cCardGameManager::MAX_CARDS_IN_DECK));
        return true;
    }
    P::say(*this, "Trelnin.Cards.1", arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
    return P::card_Challenge(*this, {}, "Trelnin.Cards.Gold", "Trelnin.Cards.Won", "Trelnin.Cards.Short.1");
}
