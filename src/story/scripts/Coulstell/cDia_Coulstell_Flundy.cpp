/*
 * Runs a quest about a lost wolf, from the offer through the search to a reunion played out in the
 * dialogue. The quest stage selects the talk, and while the search is open a check on the wolf's
 * entity decides between a reminder and the reunion. The reunion sets no stage itself but ends in
 * a cutscene event that finishes the quest.
 */
#include "story/scripts/Coulstell/cDia_Coulstell_Flundy.h"

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBPOIBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "story/scripts/cDiaPattern.h"
#include "world/cCamera.h"
#include "world/cMapManager.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Coulstell_Flundy::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Flundy.Revived.1");
        return;
    }
    cCharacterData* harry = DBCharacterBH::rPet_Wolf_Harry;
    // Named locals hold these texts because fmt::arg stores references, and the arguments are
    // reused in several lines below.
    const std::string wolfName = P::name(harry);
    const auto wolf = arg("wolf", wolfName);
    const std::string castleText = P::name(DBPOIBH::rDungeon_HalstormCastle);
    const auto castle = arg("castle", castleText);
    const std::string player = playerName();
    const auto p = arg("player", player);
    if (questNotStarted()) {
        P::say(*this, "Flundy.Offer.1");
        hideDialogueBox();
        P::says(*this, "Flundy.Offer", 2, 5, castle);
        P::reply(*this, "Flundy.Offer.Player.1");
        P::says(*this, "Flundy.Offer", 6, 10);
        P::reply(*this, "Flundy.Offer.Player.2");
        P::says(*this, "Flundy.Offer", 11, 13, wolf);
        P::reply(*this, "Flundy.Offer.Player.3", wolf, castle);
        // The quest's start gives the wolf's toy.
        P::say(*this, "Flundy.Offer.14")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        return;
    }
    // Stages 0 and 1 are the open search; a started quest at any other stage gets the thanks and
    // goes no further.
    if (!questCheck(0) && !questCheck(1)) {
        P::says(*this, "Flundy.Thanks", 1, 3, wolf, p);
        return;
    }
    P::say(*this, "Flundy.Check.1");
    // At stage 0 this is always false, so the player gets the reminder even if the wolf's entity
    // is close by.
    if (!specialCheck_IsWolfNear()) {
        P::says(*this, "Flundy.NotYet", 1, 3, wolf, castle);
        P::reply(*this, "Flundy.NotYet.Player");
        return;
    }
    P::says(*this, "Flundy.Reunion", 1, 3, wolf);
    P::pause(*this, 0.3f);
    P::says(*this, "Flundy.Reunion", 4, 5, wolf);
    P::sayAs(*this, harry, "Flundy.Reunion.Wolf.1");
    P::say(*this, "Flundy.Reunion.6");
    P::sayAs(*this, harry, "Flundy.Reunion.Wolf.2");
    P::says(*this, "Flundy.Reunion", 7, 9, wolf, p);
    // The event sets the wolf to wander by her and completes the quest the moment it plays.
    addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___COULSTELL_WOLF_STAY);
}

bool cDia_Coulstell_Flundy::specialCheck_IsWolfNear() const {
    // Only once the wolf follows the player (stage 1) can he be brought home.
    if (!questCheck(1)) return false;
    const cCharacterData* harry = DBCharacterBH::rPet_Wolf_Harry;
    // Walks from character to placeholder to live entity; a missing link at any step leaves e
    // null, and the wolf counts as not near.
    const cEntity* e = harry && harry->mLinkedPlaceholder ? harry->mLinkedPlaceholder->mLinkedEntity : nullptr;
    if (!e || !e->mIsActive || !e->mMapPosition) return false;
    const cMapPosition& at = *e->mMapPosition;
    // Range is measured from the camera's map position, not from this character or from the
    // player's entity.
    if (!cCamera::mMapPosition.isInRange(at, 4, 3)) return false;
    // Near but behind a line-of-sight shadow is not seen.
    return !cMapManager::getTileSafe_IsLOSBlack(static_cast<int>(at.mX), static_cast<int>(at.mY));
}
