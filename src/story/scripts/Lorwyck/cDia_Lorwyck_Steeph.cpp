/*
 * Builds the talk with Steeph from the state of her quest and of the cat she has lost. A revival
 * line comes before everything else, then the offer, the check on the search, and the thanks once
 * the quest has moved past stages 0 and 1. The handover answer is added only when the nearness
 * test passes while the talk is being built. The card game hook refuses a match until the quest is
 * complete.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Steeph.h"

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBPOIBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"
#include "world/cCamera.h"
#include "world/cMapManager.h"
#include "world/cMapPosition.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

bool cDia_Lorwyck_Steeph::specialCheck_IsMaxNear() const {
    // Before he has been told to follow, the cat is never brought home, wherever he stands.
    if (!questCheck(1)) return false;
    const cCharacterData* max = DBCharacterBH::rPet_Cat_Max;
    // A missing cat record or placeholder gives a null entity here, so the test ends in false
    // instead of following a null pointer.
    const cEntity* e = max && max->mLinkedPlaceholder ? max->mLinkedPlaceholder->mLinkedEntity : nullptr;
    if (!e || !e->mIsActive || !e->mMapPosition) return false;
    const cMapPosition& at = *e->mMapPosition;
    if (!at.isInRange(cCamera::mMapPosition, NEAR_TILES_X, NEAR_TILES_Y)) return false;
    // The casts drop the fraction to get a tile, so 12.7 and 8.2 look up tile 12, 8. A black tile
    // makes the result false even when the cat is in range.
    return !cMapManager::getTileSafe_IsLOSBlack(static_cast<int>(at.mX), static_cast<int>(at.mY));
}

void cDia_Lorwyck_Steeph::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Steeph.Revived.1");
        return;
    }
    // The names are kept in locals because fmt::arg stores a reference, and the text must live as
    // long as the arguments reused below.
    const std::string maxText = P::name(DBCharacterBH::rPet_Cat_Max);
    const auto max = arg("max", maxText);
    const std::string forestText = P::name(DBPOIBH::rDungeon_VlaksForrest);
    const auto forest = arg("forest", forestText);
    if (questNotStarted()) {
        P::says(*this, "Steeph.Offer", 1, 4);
        P::reply(*this, "Steeph.Offer.Player.1");
        P::say(*this, "Steeph.Offer.5", max);
        P::says(*this, "Steeph.Offer", 6, 7);
        P::reply(*this, "Steeph.Offer.Player.2");
        P::say(*this, "Steeph.Offer.8");
        P::say(*this, "Steeph.Offer.9", forest);
        P::say(*this, "Steeph.Offer.10");
        P::reply(*this, "Steeph.Offer.Player.3")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        return;
    }
    // Both stages share the question, but at stage 0 the nearness test fails on its quest check,
    // so only the not-yet answer is added.
    if (questCheck(0) || questCheck(1)) {
        P::say(*this, "Steeph.Check.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Steeph.Check.Question", max), false, nullptr);
        if (specialCheck_IsMaxNear()) {
            addChoice(choice, P::line("Steeph.Check.HereHeIs"));
            P::say(*this, "Steeph.Home.1", max);
            P::say(*this, "Steeph.Home.2");
            P::say(*this, "Steeph.Home.3", max);
            P::says(*this, "Steeph.Home", 4, 7);
            P::pause(*this, 1.0f);
            P::say(*this, "Steeph.Home.8", max);
            P::says(*this, "Steeph.Home", 9, 10);
            // The event sends the cat home and completes the quest as it plays, not at the end of the talk.
            addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___LORWYCK_STEEPHCAT_MAX_STAY);
        }
        addChoice(choice, P::line("Steeph.Check.NotYet"));
        P::says(*this, "Steeph.NotYet", 1, 2);
        P::say(*this, "Steeph.NotYet.3", max);
        P::say(*this, "Steeph.NotYet.4", forest);
        return;
    }
    // Reached once the quest is started and at neither stage 0 nor 1.
    P::says(*this, "Steeph.Done", 1, 2);
    P::say(*this, "Steeph.Done.3", arg("player", playerName()));
    P::says(*this, "Steeph.Done", 4, 5);
}

bool cDia_Lorwyck_Steeph::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    if (questComplete()) return false;
    P::say(*this, "Steeph.Cards.Refuse.1", arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
    P::say(*this, "Steeph.Cards.Refuse.2", arg("max", P::name(DBCharacterBH::rPet_Cat_Max)));
    P::say(*this, "Steeph.Cards.Refuse.3");
    return true;
}
