/*
 * Builds a villager's talk around a card win that pays one crystal bean. The reopening test and
 * diaConstruct_Entry share the switch that marks the bean as given.
 */
#include "story/scripts/CardNPC/cDia_CardNPC_Grylin.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
constexpr int REWARDED = 667;
} // namespace

bool cDia_CardNPC_Grylin::autoOpenDialogueAfterCardGameFinished() {
    return card_HasBeaten(DBCharacterBH::rCardNPC_Grylin) && !switchCheck(REWARDED);
}

void cDia_CardNPC_Grylin::diaConstruct_Entry() {
    const std::string game = cLanguage::CARDGAME_NAME.mNameWithColor;
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Grylin.Revived.1");
        return;
    }
    // Comes before the win test, so a player who has been paid does not reach the gift again.
    if (switchCheck(REWARDED)) {
        P::says(*this, "Grylin.Rewarded", 1, 2);
        return;
    }
    if (card_HasBeaten(DBCharacterBH::rCardNPC_Grylin)) {
        P::says(*this, "Grylin.Beaten", 1, 6, arg("game", game))
            ->action_Set(cAction::crItemGive(DBItemBH::rCrystalBean, 1, cAction::crSwitchProcess(REWARDED, nullptr)));
        return;
    }
    P::says(*this, "Grylin.Village", 1, 2);
    P::reply(*this, "Grylin.Village.Player.1");
    P::says(*this, "Grylin.Village", 3, 8, arg("game", game));
}
