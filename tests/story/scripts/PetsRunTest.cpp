// Max in the running game: found while Steeph's search waits for him, the interact key opens his talk, the
// event makes him follow as it plays, and he keeps up with the player walking away afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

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
