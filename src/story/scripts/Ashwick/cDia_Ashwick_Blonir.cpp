#include "story/scripts/Ashwick/cDia_Ashwick_Blonir.h"

#include "content/DBCutsceneBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBTutorialBH.h"
#include "core/cUtil.h"
#include "items/cItemData.h"
#include "story/cTutorialData.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

constexpr int64_t SKINS = 10;

std::string skins() {
    return DBItemBH::rSnakeSkin_Green ? DBItemBH::rSnakeSkin_Green->getName_WithQuantity(SKINS) : std::string();
}
} // namespace

void cDia_Ashwick_Blonir::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Blonir.Revived.1");
        return;
    }
    P::says(*this, "Blonir.Warn", 1, 2);
    if (questNotStarted()) {
        diaConstruct_Task();
        cDia::mDiaNode_CurrentConstruct->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questComplete()) {
        // The warning is all he has left to say.
    } else if (item_HasGot(DBItemBH::rSnakeSkin_Green, SKINS)) {
        P::say(*this, "Blonir.Done.1", arg("skins", skins()));
        P::say(*this, "Blonir.Done.2");
        // Stage 1 completes the quest; the reward, and the skins, are its action.
        P::say(*this, "Blonir.Done.3")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    } else {
        diaConstruct_Task();
    }
}

void cDia_Ashwick_Blonir::diaConstruct_Task() {
    P::say(*this, "Blonir.Task.1");
    P::say(*this, "Blonir.Task.2", arg("skins", skins()));
    P::say(*this, "Blonir.Task.3", arg("pit", P::name(DBPOIBH::rDungeon_SerpentPit)));
}

bool cDia_Ashwick_Blonir::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    cTutorialData* tutorial = DBTutorialBH::mCardAshwick;
    cUtil::log("DBTutorialBH.mCardAshwick.mState = " + std::to_string(tutorial ? tutorial->mState : -1));
    if (!tutorial || tutorial->mState == DBTutorialBH::CARDASHWICK_DONE) return false;
    // Marked at once, so that walking away from the table still leaves the tutorial behind.
    tutorial->setState(DBTutorialBH::CARDASHWICK_DONE);
    const std::string game = cLanguage::CARDGAME_NAME.mNameWithColor;
    P::say(*this, "Blonir.Cards.1", arg("game", game));
    P::say(*this, "Blonir.Cards.2");
    if (!P::card_PlayerHasEnoughForMatch()) {
        P::says(*this, "Blonir.Cards.Short", 1, 2);
        // The starter cards arrive when the dialogue ends, before the card game opens.
        P::say(*this, "Blonir.Cards.Short.3", arg("game", game))
            ->action_Set(cAction::crCardGame_GiveStarterCards(nullptr));
    }
    addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___CARD_GAME);
    return true;
}
