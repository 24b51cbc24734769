// The real game, headless and in process. A new game starting by the companion's cell on map 0 pulls the cell's
// lever and walks up to the opened gate: the companion, not met yet, calls out and joins at the end of its talk. A
// second run gives the hero a party creature through the console's road, lets both fall and watches the respawn
// bring the creature back to its feet beside the hero. Each run keeps a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "content/DBDialogueBH.h"
#include "content/DBSwitchBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/Renderer.h"
#include "rules/cCommandManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "story/DBSwitch.h"
#include "story/cDialogueManager.h"
#include "story/cWindow_Dialogue.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "tools/respack/StandInMap0_Services.h"

namespace {

constexpr int SHIFT = testsupport::MENU_ROAD_SHIFT;

cEntity* hero() {
    cPlayer* p = cPlayer::mMainPlayer;
    return p ? p->mCurrentlyControllingEntity : nullptr;
}

cEntity* companion() {
    return cGameSaveManager::playerEntity_GetFromPlayerType(cPlayerData::TYPE_AI_COMPANION);
}

} // namespace

TEST(JoinedPlayRun, ANewGameWalksUpToTheCompanionWaitingOnMapZero) {
    TempFolder data;
    // North of the cell's lever: the interact key pulls it, then a walk north up to the opened gate steps on the
    // tile in front of it, where the companion calls out; its talk is read to the end.
    const std::string walk = "200 key down E\n204 key up E\n300 key down Up\n420 key up Up\n";
    const std::string shot = testsupport::runShotPath("joined_companion.png");
    const testsupport::GameRun game{data.path,
                                    testsupport::menuRoad_ThenInGame(walk),
                                    1400 + SHIFT,
                                    "",
                                    -1,
                                    respack::COMPANION_LEVER_X,
                                    respack::COMPANION_LEVER_Y - 0.9f};
    bool liveAtStart = false, openBeforeLever = true, openAfterLever = false, talked = false, shotTaken = false;
    int stateWhenTalking = -1, stateAtEnd = -1;
    float atTileWhenTalking = 100;
    int64_t lastStep = 0;
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* h = hero();
        cEntity* c = companion();
        if (!h || !c || !h->mPlayerData) return;
        const bool open = DBSwitch::hasBeenActivatedSafe(DBSwitchBH::SWITCH_COMPANION);
        if (frame == 190 + SHIFT) {
            liveAtStart = c->mIsActive;
            openBeforeLever = open;
        }
        if (frame == 290 + SHIFT) openAfterLever = open;
        if (!talked && cDialogueManager::isActive() && cDialogueManager::mDia_Current == DBDialogueBH::rCompanion) {
            talked = true;
            stateWhenTalking = c->mPlayerData->mPlayerState;
            atTileWhenTalking = std::hypot(respack::COMPANION_EVENT_X - h->mMapPosition->mX,
                                           respack::COMPANION_EVENT_Y - h->mMapPosition->mY);
        }
        if (talked && !shotTaken && cWindow_Dialogue::mSpecificClassInstance &&
            cWindow_Dialogue::mSpecificClassInstance->mCurrentState ==
                cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT) {
            pf::Renderer::saveScreenshot(shot);
            shotTaken = true;
        }
        if (talked) testsupport::dialogue_StepTowardAnswer(frame, lastStep, "", 20);
        stateAtEnd = c->mPlayerData->mPlayerState;
    });
    EXPECT_TRUE(liveAtStart) << "the companion waiting to be met is on the map";
    EXPECT_FALSE(openBeforeLever) << "a new game's cell is shut";
    EXPECT_TRUE(openAfterLever) << "the lever opened the cell's gate";
    EXPECT_TRUE(talked) << "the tile in front of the open gate called no companion";
    EXPECT_EQ(stateWhenTalking, cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET);
    EXPECT_LT(atTileWhenTalking, 1.5f) << "the companion called once the walk reached the tile before the gate";
    EXPECT_EQ(stateAtEnd, cPlayerData::STATE_ACTIVE_IN_PARTY) << "the companion joined at the end of its talk";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(JoinedPlayRun, APartyCreatureFallsWithTheHeroAndStandsBesideHimAfterTheRespawn) {
    TempFolder data;
    const std::string shot = testsupport::runShotPath("joined_party_respawn.png");
    const testsupport::GameRun game{data.path, testsupport::menuRoad_NewGame(), 1000 + SHIFT, shot, 980 + SHIFT, 200.5f,
                                    174.5f};
    cEntity* creature = nullptr;
    bool joined = false, fellWithHero = false, aliveAtEnd = false;
    float gapAtEnd = 100;
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* h = hero();
        if (!h || !h->mPlayerData) return;
        if (frame == 220 + SHIFT) {
            cCommandManager::requestProcess(cPlayer::mMainPlayer, "ratty");
            creature = h->mPlayerData->creatureParty_GetSafe(0);
            joined = creature && creature->mIsActive;
        }
        if (frame == 300 + SHIFT && creature) {
            cGameChanger::modifyHP(h, -10 * h->mStatTHP, nullptr, false, true);
            fellWithHero = h->mIsDead && creature->mIsDead;
        }
        if (frame == 990 + SHIFT && creature) {
            aliveAtEnd = !h->mIsDead && !creature->mIsDead && creature->mStatHP_ > 0;
            gapAtEnd = std::hypot(creature->mMapPosition->mX - h->mMapPosition->mX,
                                  creature->mMapPosition->mY - h->mMapPosition->mY);
        }
    });
    EXPECT_TRUE(joined) << "the console's creature joined the party";
    EXPECT_TRUE(fellWithHero);
    EXPECT_TRUE(aliveAtEnd) << "the respawn revived the party";
    EXPECT_LT(gapAtEnd, 3.0f);
    EXPECT_TRUE(std::filesystem::exists(shot));
}
