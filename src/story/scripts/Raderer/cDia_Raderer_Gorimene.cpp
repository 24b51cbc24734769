/*
 * Builds two talks: the ordinary one, which follows the quest from offer to praise, and the one
 * before a card game. At stage 0 the ordinary talk looks up whether the wanted match has been won,
 * and if so sets stage 1 on its closing line. The card talk depends on that same quest being
 * complete.
 */
#include "story/scripts/Raderer/cDia_Raderer_Gorimene.h"

#include "content/DBCharacterBH.h"
#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Raderer_Gorimene::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Gorimene.Revived.1");
        return;
    }
    const auto game = arg("game", cLanguage::CARDGAME_NAME.mNameWithColor);
    // The town names are kept in locals because fmt::arg stores a reference; the game's name is a
    // lasting member and needs none.
    const std::string radererText = P::name(DBPOIBH::rSettlement_Raderer);
    const auto raderer = arg("raderer", radererText);
    const std::string regionText = P::name(DBPOIBH::rSettlement_Rhunden);
    const auto region = arg("region", regionText);
    if (questNotStarted()) {
        P::says(*this, "Gorimene.Offer", 1, 4, game, raderer);
        P::reply(*this, "Gorimene.Offer.Player");
        P::says(*this, "Gorimene.Offer", 5, 7);
        P::say(*this, "Gorimene.Offer.8", game, region)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        P::says(*this, "Gorimene.Check", 1, 3, game);
        // Rhunden's John brother is no player of that town's circle: he plays elsewhere in the brothers' chain.
        if (card_HasBeaten(DBPOIBH::rSettlement_Rhunden, DBCharacterBH::rRhunden_SizeableJohn)) {
            P::says(*this, "Gorimene.Beaten", 1, 4, game, region);
            // The stage moves with this line, so the player has to talk to him after the win.
            P::say(*this, "Gorimene.Beaten.5")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        } else {
            P::says(*this, "Gorimene.NotYet", 1, 4, game, region,
                    arg("john", P::name(DBCharacterBH::rRhunden_SizeableJohn)));
        }
    } else {
        P::says(*this, "Gorimene.Champion", 1, 3, game, raderer);
    }
}

bool cDia_Raderer_Gorimene::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    // Returns before adding a line, leaving the talk to the generic challenge.
    if (questComplete()) return false;
    P::says(*this, "Gorimene.Cards.Refuse", 1, 3, arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
    return true;
}
