/*
 * Runs a scholar's collecting quest as a straight talk without choices, and keeps his card game
 * closed until it is complete. diaConstruct_Entry picks the lines by quest stage and by the scales
 * carried, and sets the start and the completion as actions on the last line of their talks. The
 * card hook reads the same quest.
 */
#include "story/scripts/CardNPC/cDIa_CardNPC_Flonyrin.h"

#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "entities/cEntityData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
// Stage 1 completes the quest; its reward is the quest table's and the scales stay with the player.
constexpr int64_t SCALES = 15;

// The creature's name for the dialogue, or an empty text when the entity pointer is null.
std::string naric() {
    return DBEntityBH::de_Naric ? DBEntityBH::de_Naric->mName : std::string();
}
std::string scales() {
    return DBItemBH::rNaricScale ? DBItemBH::rNaricScale->getName_WithQuantity(SCALES) : std::string();
}
} // namespace

void cDIa_CardNPC_Flonyrin::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::says(*this, "Flonyrin.Revived", 1, 2);
        return;
    }
    const std::string creature = naric(), wanted = scales();
    if (questNotStarted()) {
        P::says(*this, "Flonyrin.Offer", 1, 4, arg("naric", creature));
        hideDialogueBox();
        P::say(*this, "Flonyrin.Offer.5", arg("scales", wanted));
        P::say(*this, "Flonyrin.Offer.6")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        return;
    }
    // Comes before the plain stage 0 test, which would otherwise return first and hide the
    // hand-in. With fifteen scales the quest moves on without a question; with fourteen the
    // waiting lines follow.
    if (questCheck(0) && item_HasGot(DBItemBH::rNaricScale, SCALES)) {
        P::say(*this, "Flonyrin.HandIn.1", arg("naric", creature));
        P::say(*this, "Flonyrin.HandIn.2", arg("scales", wanted));
        P::reply(*this, "Flonyrin.HandIn.Player.1");
        P::says(*this, "Flonyrin.HandIn", 3, 5);
        P::say(*this, "Flonyrin.HandIn.6", arg("currency", currency()))
            ->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        return;
    }
    if (questCheck(0)) {
        P::say(*this, "Flonyrin.Waiting.1", arg("naric", creature));
        P::say(*this, "Flonyrin.Waiting.2");
        P::say(*this, "Flonyrin.Waiting.3", arg("scales", wanted));
        return;
    }
    // Reached once the quest is neither unstarted nor at stage 0.
    P::says(*this, "Flonyrin.Thanks", 1, 2);
}

bool cDIa_CardNPC_Flonyrin::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    // Returning false lets the generic challenge go ahead.
    if (questComplete()) return false;
    P::say(*this, "Flonyrin.Cards.Refuse.1", arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
    P::say(*this, "Flonyrin.Cards.Refuse.2");
    return true;
}
