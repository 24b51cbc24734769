// Max in the running game: found while Steeph's search waits for him, the interact key opens his talk, the
// event makes him follow as it plays, and he keeps up with the player walking away afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "../../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "content/DBQuestBH.h"
#include "entities/cAIManager.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "support/ScriptWalk.h"

namespace {

TEST(PetsRun, MaxFollowsThePlayerOnceSteephsSearchHasFoundHim) {
    // Just south of Max (261, 374); once the talk is over the player walks east for a while.
    const std::string inputs = "400 key down E\n404 key up E\n1500 key down Right\n1700 key up Right\n";
    bool talked = false, followingAtEnd = false, endedBeforeWalk = false;
    int64_t ended = -1;
    float walkedTiles = 0, maxBehind = 1e9f, startX = 0;
    int64_t lastStep = 0;
    const int rc = testsupport::runNewGameAt(261.5f, 375.3f, 2000, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        cCharacterData* max = DBCharacterBH::rPet_Cat_Max;
        if (f == 380) testsupport::ScriptWorld::quest(DBQuestBH::rLorwyck_Steeph, 0);
        if (f < 400 || !max) return;
        if (cDialogueManager::isActive()) {
            talked = true;
            testsupport::dialogue_StepTowardAnswer(f, lastStep, "", 12);
            return;
        }
        if (talked && ended < 0 && !cDialogueManager::mDia_Current) {
            ended = f;
            endedBeforeWalk = f < 1500;
            followingAtEnd = max->mResolvedAIType == cAIManager::AITYPE_NPC_FOLLOWPLAYERALWAYS &&
                             cDia::questCheck(DBQuestBH::rLorwyck_Steeph, 1);
        }
        if (f == 1499) startX = e->mMapPosition->mX;
        if (f == 1990) {
            walkedTiles = e->mMapPosition->mX - startX;
            const cEntity* cat = max->mLinkedPlaceholder ? max->mLinkedPlaceholder->mLinkedEntity : nullptr;
            if (cat && cat->mMapPosition)
                maxBehind = std::hypot(cat->mMapPosition->mX - e->mMapPosition->mX,
                                       cat->mMapPosition->mY - e->mMapPosition->mY);
        }
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the interact press by Max opened no dialogue";
    EXPECT_TRUE(endedBeforeWalk) << "the talk ended at frame " << ended;
    EXPECT_TRUE(followingAtEnd);
    EXPECT_GT(walkedTiles, 3.0f) << "the player did not walk away";
    EXPECT_LT(maxBehind, 3.0f) << "Max did not keep up with the player";
}

} // namespace

namespace {

TEST(PetsRun, TheLostBrotherVanishesDuringHisStoryAndEsrellsQuestMovesOnAtItsEnd) {
    // Just south of the brother's ghost (441, 699) in the mine, map 8.
    TempFolder dir;
    testsupport::GameRun game{dir / "data", testsupport::newGame_ThenInGame("400 key down E\n404 key up E\n"),
                              2600 + testsupport::NEW_GAME_SHIFT};
    game.startX = 441.5f;
    game.startY = 700.3f;
    game.startMap = 8;
    bool talked = false, liveBefore = false, goneBeforeEnd = false, stageOneBeforeEnd = true, stageOne = false,
         spokenTo = false;
    int64_t lastStep = 0;
    const int rc = testsupport::runGame(game, [&](int64_t frameIn) {
        const int64_t f = frameIn - testsupport::NEW_GAME_SHIFT;
        cCharacterData* b = DBCharacterBH::rLostBrother;
        if (!b) return;
        const cEntity* live = b->mLinkedPlaceholder ? b->mLinkedPlaceholder->mLinkedEntity : nullptr;
        if (f == 380) {
            testsupport::ScriptWorld::quest(DBQuestBH::rElmson_Esrell, 0);
            liveBefore = live != nullptr;
        }
        if (f < 400) return;
        if (cDialogueManager::isActive()) {
            talked = true;
            // Out of the player's sight once his event has played, while the talk still runs.
            const bool gone = !live || !live->mMapPosition || live->mMapPosition->mX < 5.0f;
            goneBeforeEnd = goneBeforeEnd || gone;
            // The talk ends when its script lets go; the box closes after that.
            if (cDialogueManager::mDia_Current)
                stageOneBeforeEnd = stageOneBeforeEnd && !cDia::questCheck(DBQuestBH::rElmson_Esrell, 1);
            testsupport::dialogue_StepTowardAnswer(f, lastStep, "", 12);
            return;
        }
        if (talked && !stageOne && !cDialogueManager::mDia_Current) {
            stageOne = cDia::questCheck(DBQuestBH::rElmson_Esrell, 1);
            spokenTo = b->mHasSpokenTo_Once;
        }
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(liveBefore) << "the brother's ghost was not in the mine";
    EXPECT_TRUE(talked) << "the interact press by the ghost opened no dialogue";
    EXPECT_TRUE(goneBeforeEnd) << "he did not vanish while the talk ran";
    EXPECT_TRUE(stageOneBeforeEnd) << "the quest moved on before the talk ended";
    EXPECT_TRUE(stageOne);
    EXPECT_TRUE(spokenTo);
}

} // namespace
