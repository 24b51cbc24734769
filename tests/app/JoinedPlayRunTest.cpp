// The real game, headless and in process. A new game starting a few steps west of the companion's waiting spot
// on map 0 walks east to it: the companion, not met yet, is on the map and still waiting when the hero stands by. A
// second run gives the hero a party creature through the console's road, lets both fall and watches the respawn
// bring the creature back to its feet beside the hero. Each run keeps a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "rules/cCommandManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "saves/cNewGameManagerBH.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"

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
    const cMapPosition at = cNewGameManagerBH::NEWGAME_COMPANION_STARTINGPOSITION;
    // East for about three seconds, then stand beside it.
    const std::string walk = "200 key down Right\n390 key up Right\n";
    const std::string shot = testsupport::runShotPath("joined_companion.png");
    const testsupport::GameRun game{
        data.path, testsupport::menuRoad_ThenInGame(walk), 460 + SHIFT, shot, 440 + SHIFT, at.mX - 5.0f, at.mY};
    bool liveAtStart = false;
    int stateAtEnd = -1;
    float closest = 100;
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* h = hero();
        cEntity* c = companion();
        if (!h || !c || !h->mPlayerData) return;
        if (frame == 190 + SHIFT) liveAtStart = c->mIsActive;
        if (frame > 200 + SHIFT)
            closest = std::min(closest, std::hypot(c->mMapPosition->mX - h->mMapPosition->mX,
                                                   c->mMapPosition->mY - h->mMapPosition->mY));
        if (frame == 450 + SHIFT) stateAtEnd = c->mPlayerData->mPlayerState;
    });
    EXPECT_TRUE(liveAtStart) << "the companion waiting to be met is on the map";
    EXPECT_EQ(stateAtEnd, cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET);
    EXPECT_LT(closest, 2.0f) << "the walk reached it";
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
