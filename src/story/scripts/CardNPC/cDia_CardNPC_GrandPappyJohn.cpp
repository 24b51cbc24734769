/*
 * Runs a grandfather's talk and card match, with an achievement as the prize for the first win.
 * The reopened talk unlocks it and flips the switch in one chained action, and the switch then
 * leads diaConstruct_Entry to the closing talk.
 */
#include "story/scripts/CardNPC/cDia_CardNPC_GrandPappyJohn.h"

#include "content/DBAchievementBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBSwitchBH.h"
#include "core/cTextCol.h"
#include "minigames/cards/cCardGameManager.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using C = DBCharacterBH;
using fmt::arg;
constexpr int REWARDED = DBSwitchBH::SWITCH_GRANDPAPPYJOHN_DEFEATED;
} // namespace

bool cDia_CardNPC_GrandPappyJohn::autoOpenDialogueAfterCardGameFinished() {
    return card_HasBeaten(C::rCardNPC_GrandPappyJohn) && !switchCheck(REWARDED);
}

void cDia_CardNPC_GrandPappyJohn::diaConstruct_Entry() {
    const std::string game = cLanguage::CARDGAME_NAME.mNameWithColor;
    // Must come before the win test: after the reward both can hold, and the beaten lines would
    // set the achievement and the switch again.
    if (switchCheck(REWARDED)) {
        P::says(*this, "GrandPappyJohn.Rewarded", 1, 2);
        P::say(*this, "GrandPappyJohn.Rewarded.3", arg("small", P::name(C::rCoulstell_SmallJohn)),
               arg("medium", P::name(C::rAshwick_MediumJohn)), arg("big", P::name(C::rCardNPC_BigJohn)));
        P::say(*this, "GrandPappyJohn.Rewarded.4");
        return;
    }
    if (card_HasBeaten(C::rCardNPC_GrandPappyJohn)) {
        P::says(*this, "GrandPappyJohn.Beaten", 1, 5)
            ->action_Set(cAction::crUnlockAchievement(DBAchievementBH::aCard_BeatGrandpappyJohn,
                                                      cAction::crSwitchProcess(REWARDED, nullptr)));
        return;
    }
    P::says(*this, "GrandPappyJohn.Invite", 1, 4, arg("game", game));
}

bool cDia_CardNPC_GrandPappyJohn::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    // Tested before any line of the challenge, so a player short of cards hears only the shortage
    // line.
    if (!P::card_PlayerHasEnoughForMatch()) {
        P::say(*this, "GrandPappyJohn.Cards.Short.1", arg("count", cCardGameManager::MAX_CARDS_IN_DECK));
        return true;
    }
    // The first line is fetched, coloured and added directly, as the whole of it is tinted; the
    // plain lines therefore start at 2.
    add(cTextCol::goldOrange(std::string(P::line("GrandPappyJohn.Cards.1"))));
    P::says(*this, "GrandPappyJohn.Cards", 2, 3);
    return P::card_Challenge(*this, {}, "GrandPappyJohn.Cards.Gold", "GrandPappyJohn.Cards.Won",
                             "GrandPappyJohn.Cards.Short.1");
}
