// Ashwick's card players and Medium John's doors in the running game: Medium John, once beaten at cards, hands
// over the key to his brothers' house by the interact key's talk; Blonir's first challenge is the card tutorial,
// which gives a player without cards the starter set before the table opens; the tavern's sewer door opens to the
// sewer key and moves Foddy's quest on, and the brothers' door opens to the house key and moves its quest on.
// Each keeps a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBTutorialBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/Renderer.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cTutorialData.h"
#include "story/cWindow_Dialogue.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "world/cMapObjectPlaceholder.h"

namespace {

using testsupport::runNewGameAt;

TEST(AshwickScriptRun, MediumJohnBeatenAtCardsHandsOverHisBrothersHouseKey) {
    // Below Medium John at his home (398, 609); the match he lost is set just before the interact key.
    const std::string inputs = "400 key down E\n404 key up E\n";
    int64_t lastStep = 0;
    bool talked = false, shot = false;
    int64_t keyBefore = -1, key = -1;
    const int rc = runNewGameAt(398.5f, 610.3f, 2200, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        cCharacterData* john = DBCharacterBH::rAshwick_MediumJohn;
        if (f == 390 && john && john->mCardInventory) {
            john->mCardInventory->mHasBeenBeaten = true;
            keyBefore = e->mInventory->getQuantity(DBItemBH::rQuestItem_BigJohn_HouseKey);
        }
        talked = talked || (cDialogueManager::isActive() && cDialogueManager::mSource_TalkingToCharacter == john);
        const cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
        if (!shot && talked && f > 500 && box &&
            box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath("mediumjohn_housekey.png"));
            shot = true;
        }
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, "", 20);
        key = e->mInventory->getQuantity(DBItemBH::rQuestItem_BigJohn_HouseKey);
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the interact press below Medium John opened no dialogue with him";
    EXPECT_EQ(keyBefore, 0);
    EXPECT_EQ(key, 1) << "the house key comes with the end of his talk";
    EXPECT_TRUE(cDia::questStarted(DBQuestBH::rCardNPC_BigJohn_));
}

TEST(AshwickScriptRun, BlonirsFirstChallengeIsTheCardTutorialWithStarterCards) {
    // Below Blonir (382, 594): F challenges him with no cards.
    const std::string inputs = "400 key down F\n404 key up F\n";
    int64_t lastStep = 0;
    bool talked = false, tableOpened = false, shot = false;
    int cardsAtTable = -1;
    int tutorialBefore = -1;
    const int rc = runNewGameAt(382.5f, 595.3f, 1600, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        if (f == 390 && DBTutorialBH::mCardAshwick) tutorialBefore = DBTutorialBH::mCardAshwick->mState;
        talked = talked || (cDialogueManager::isActive() &&
                            cDialogueManager::mSource_TalkingToCharacter == DBCharacterBH::rAshwick_Blonir);
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, "", 20);
        if (!tableOpened && cCardGameManager::mState_Current >= cCardGameManager::STATE_SHOWGAMELOGO) {
            tableOpened = true;
            cardsAtTable = e->mPlayerData->mCardInventory->getTotalCards_UpTo(1000);
        }
        if (tableOpened && !shot && cCardGameManager::mState_Current >= cCardGameManager::STATE_PICK_CARDS___PLAYER_1) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath("blonir_tutorial_table.png"));
            shot = true;
        }
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the challenge key below Blonir opened no talk with him";
    EXPECT_NE(tutorialBefore, DBTutorialBH::CARDASHWICK_DONE);
    ASSERT_NE(DBTutorialBH::mCardAshwick, nullptr);
    EXPECT_EQ(DBTutorialBH::mCardAshwick->mState, DBTutorialBH::CARDASHWICK_DONE);
    EXPECT_TRUE(tableOpened) << "the card table never opened";
    EXPECT_EQ(cardsAtTable, 13) << "the tutorial's starter cards are in hand at the table";
}

// A new game below the door with its key in the bag and its quest at the stage the key was given at; the interact
// key opens it. The rows are the tables' named fields, read once the game has loaded them.
void doorOpensAndMovesTheQuest(float xIn, float yIn, cItemData*& keyIn, cQuestData*& questIn, int stageIn, int nextIn,
                               const std::string& shotIn) {
    const std::string inputs = "400 key down E\n404 key up E\n";
    int atEnd = -2;
    bool shot = false;
    const int rc = runNewGameAt(xIn, yIn + 0.9f, 700, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        if (f == 390) {
            ASSERT_NE(questIn, nullptr);
            ASSERT_NE(keyIn, nullptr);
            questIn->resetToEmpty_ForNewGame();
            questIn->mState = 1;
            questIn->mQuestCurrentlyAtNode = stageIn > 0 ? questIn->findChild(stageIn) : questIn;
            if (stageIn > 0) questIn->mQuestCurrentlyAtNode->mState = 1;
            e->mInventory->addItem(keyIn, 1, false, false);
        }
        if (f == 600 && !shot) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath(shotIn));
            shot = true;
        }
        if (f > 395) atEnd = cDia::questCheck(questIn, nextIn) ? nextIn : -1;
    });
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(atEnd, nextIn) << "the door did not move its quest on";
}

TEST(AshwickScriptRun, TheTavernsSewerDoorOpensToTheSewerKeyAndMovesFoddysQuestOn) {
    doorOpensAndMovesTheQuest(respack::ASHWICK_SEWER_DOOR_X, respack::ASHWICK_SEWER_DOOR_Y,
                              DBItemBH::rQuestItem_AshwickSewerKey, DBQuestBH::rAshwick_Foddy_Food, 1, 2,
                              "ashwick_sewer_door.png");
}

TEST(AshwickScriptRun, TheBrothersHouseDoorOpensToTheHouseKeyAndMovesItsQuestOn) {
    doorOpensAndMovesTheQuest(respack::ASHWICK_JOHNS_DOOR_X, respack::ASHWICK_JOHNS_DOOR_Y,
                              DBItemBH::rQuestItem_BigJohn_HouseKey, DBQuestBH::rCardNPC_BigJohn_, 0, 1,
                              "ashwick_johns_door.png");
}

} // namespace
