/*
 * Builds one character's talk and card challenge, and pays a single reward for beating him. After
 * a win the talk reopens, hands out the scrolls and sets a switch; that switch then stops the talk
 * from reopening or paying again.
 */
#include "story/scripts/CardNPC/cDia_CardNPC_Loviebun.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using I = DBItemBH;
using fmt::arg;
// Both the auto-open test and the entry talk read this switch, so they must agree on it, or the
// talk could reopen with nothing left to pay.
constexpr int REWARDED = 670;
} // namespace

bool cDia_CardNPC_Loviebun::autoOpenDialogueAfterCardGameFinished() {
    return card_HasBeaten(DBCharacterBH::rCardNPC_Loviebun) && !switchCheck(REWARDED);
}

void cDia_CardNPC_Loviebun::diaConstruct_Entry() {
    const std::string game = cLanguage::CARDGAME_NAME.mNameWithColor;
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Loviebun.Revived.1");
        return;
    }
    // Tested before the win: a paid player can still count as having beaten him, and would
    // otherwise reach the scrolls again.
    if (switchCheck(REWARDED)) {
        P::says(*this, "Loviebun.Rewarded", 1, 2, arg("game", game));
        return;
    }
    if (card_HasBeaten(DBCharacterBH::rCardNPC_Loviebun)) {
        // One scroll of each attribute, the switch first in the chain.
        cAction::Ptr scrolls = cAction::crItemGive(
            I::rScroll_Str, 1,
            cAction::crItemGive(
                I::rScroll_Dex, 1,
                cAction::crItemGive(
                    I::rScroll_End, 1,
                    cAction::crItemGive(I::rScroll_Itl, 1, cAction::crItemGive(I::rScroll_Wis, 1, nullptr)))));
        P::says(*this, "Loviebun.Beaten", 1, 2)->action_Set(cAction::crSwitchProcess(REWARDED, scrolls));
        return;
    }
    P::says(*this, "Loviebun.Invite", 1, 3, arg("game", game));
}

bool cDia_CardNPC_Loviebun::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    P::say(*this, "Loviebun.Cards.1");
    // Returning true here ends the challenge after the refusal, so no match is offered to a player
    // short of cards.
    if (!P::card_PlayerHasEnoughForMatch()) {
        P::say(*this, "Loviebun.Cards.Short.1", arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
        return true;
    }
    P::says(*this, "Loviebun.Cards", 2, 3);
    return P::card_Challenge(*this, {}, "Loviebun.Cards.Gold", "Loviebun.Cards.Won", "Loviebun.Cards.Short.1");
}
