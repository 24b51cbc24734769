/*
 * Runs a guard's talk and card match, with one switch marking that his defeat has been rewarded. A
 * first win reopens the talk, whose beaten lines carry the action that flips the switch; after
 * that only a short line is left.
 */
#include "story/scripts/CardNPC/cDia_CardNPC_BigJohn.h"

#include "content/DBCharacterBH.h"
#include "content/DBSwitchBH.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
constexpr int REWARDED = DBSwitchBH::SWITCH_BIGJOHN_DEFEATED;
} // namespace

bool cDia_CardNPC_BigJohn::autoOpenDialogueAfterCardGameFinished() {
    return card_HasBeaten(DBCharacterBH::rCardNPC_BigJohn) && !switchCheck(REWARDED);
}

void cDia_CardNPC_BigJohn::diaConstruct_Entry() {
    const std::string game = cLanguage::CARDGAME_NAME.mNameWithColor;
    // Tested before the win, as both can hold at once. This way the toggle below is set only while
    // the switch is off.
    if (switchCheck(REWARDED)) {
        P::say(*this, "BigJohn.Rewarded.1");
        return;
    }
    if (card_HasBeaten(DBCharacterBH::rCardNPC_BigJohn)) {
        // The switch opens the secret room; off while this line is built, so the toggle turns it on.
        P::says(*this, "BigJohn.Beaten", 1, 9)->action_Set(cAction::crSwitchProcess(REWARDED, nullptr));
        return;
    }
    P::says(*this, "BigJohn.Guard", 1, 7, arg("game", game));
}

bool cDia_CardNPC_BigJohn::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    const std::string game = cLanguage::CARDGAME_NAME.mNameWithColor;
    // A player short of cards gets two lines and no challenge, and true keeps the generic talk
    // away too.
    if (!P::card_PlayerHasEnoughForMatch()) {
        P::says(*this, "BigJohn.Cards.Short", 1, 2, arg("game", game));
        return true;
    }
    P::says(*this, "BigJohn.Cards", 1, 3);
    return P::card_Challenge(*this, {}, "BigJohn.Cards.Gold", "BigJohn.Cards.Won", "BigJohn.Cards.Short.1");
}
