// The boss confrontations in the running game: the player walks up the corridor below each arena onto its event
// tile; the entry gate opens, the player is walked through it to the stand tile in front of the boss, the gate shuts
// behind and the boss's talk opens there. Read to its end, the talk starts the fight. A screenshot of each arrival is
// left for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "app/cCore.h"
#include "content/DBCharacterBH.h"
#include "entities/cAIManager.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "platform/Renderer.h"
#include "story/DBSwitch.h"
#include "story/cDialogueManager.h"
#include "story/cWindow_Dialogue.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "tools/respack/StandInMap_BossArenas.h"
#include "world/cMapManager.h"
#include "world/cMapObjectPlaceholder.h"

namespace {

using respack::BossArena;

cMapObjectPlaceholder* placedAt(float x, float y) {
    for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; i++) {
        cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
        if (p && p->mMapPosition.mX == x && p->mMapPosition.mY == y) return p;
    }
    return nullptr;
}

struct ArenaCase {
    const char* name;
    BossArena arena;
    cCharacterData** boss;
    // The Sire waits in his arena only once the king's turn has sent him there: the run starts with him placed.
    bool placedByTheTurn;
};

class BossArenaRun : public ::testing::TestWithParam<ArenaCase> {};

TEST_P(BossArenaRun, TheEventTileWalksThePlayerThroughTheGateToFaceTheBoss) {
    const ArenaCase& c = GetParam();
    const BossArena& a = c.arena;
    TempFolder dir;
    // Up the corridor from its south end onto the event tile.
    testsupport::GameRun run{dir / "data",
                             testsupport::newGame_ThenInGame("400 key down Up\n560 key up Up\n"),
                             3000 + testsupport::NEW_GAME_SHIFT,
                             "",
                             -1,
                             a.gateX(),
                             a.corridorEndY()};
    run.startMap = a.map;
    // The character table is built by the run's start-up; the main menu comes before the new game places everyone.
    cCharacterData* boss = nullptr;
    cMapPosition bossDefault;
    const auto onMenuFrame = [&](int64_t) {
        if (boss || !*c.boss) return;
        boss = *c.boss;
        bossDefault = boss->mMapPosition_NewGameDefault;
        if (c.placedByTheTurn) boss->mMapPosition_NewGameDefault.set(a.bossX, a.bossY, a.map);
    };
    std::filesystem::create_directories(run.dataDir);
    bool gateOpenedOnTheWay = false, gateClosedBefore = false, talkedWithTheBoss = false, shot = false;
    bool ended = false;
    float atTalkX = -1, atTalkY = -1;
    int entryGateAtTalk = -1, exitGateAtTalk = -1, map = -1;
    int64_t lastStep = 0;
    const int rc = testsupport::runGame(
        run,
        [&](int64_t frame) {
            cPlayer* pl = cPlayer::getMainPlayer();
            cEntity* e = pl ? pl->mCurrentlyControllingEntity : nullptr;
            if (!cCore::mAppState_QuickBool_IsInGame || !e || !e->mMapPosition) return;
            const int64_t f = frame - testsupport::NEW_GAME_SHIFT;
            map = cMapManager::mCurrentMapIndex;
            const bool gateOn = DBSwitch::hasBeenActivatedSafe(a.entrySwitch);
            if (f == 390) gateClosedBefore = !gateOn;
            if (f < 390) return;
            const bool active = cDialogueManager::isActive();
            if (!active && gateOn) gateOpenedOnTheWay = true;
            if (active && !talkedWithTheBoss) {
                talkedWithTheBoss = cDialogueManager::mSource_TalkingToCharacter == *c.boss;
                atTalkX = e->mMapPosition->mX;
                atTalkY = e->mMapPosition->mY;
                if (cMapObjectPlaceholder* g = placedAt(a.gateX(), a.entryGateY())) entryGateAtTalk = g->mCurrentState;
                if (cMapObjectPlaceholder* g = placedAt(a.gateX(), a.exitGateY())) exitGateAtTalk = g->mCurrentState;
            }
            const cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
            const bool typedOut = box && box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT;
            if (active && !shot && talkedWithTheBoss && typedOut) {
                pf::Renderer::saveScreenshot(testsupport::runShotPath(std::string("boss_arena_") + c.name + ".png"));
                shot = true;
            }
            testsupport::dialogue_StepTowardAnswer(f, lastStep, "\x01", 12);
            ended = ended || (talkedWithTheBoss && !active);
        },
        onMenuFrame);
    ASSERT_NE(boss, nullptr);
    boss->mMapPosition_NewGameDefault = bossDefault;
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(map, a.map);
    EXPECT_TRUE(gateClosedBefore);
    EXPECT_TRUE(gateOpenedOnTheWay) << "the event tile never opened the entry gate";
    ASSERT_TRUE(talkedWithTheBoss) << "the walk never ended in the boss's talk";
    EXPECT_NEAR(atTalkX, a.standX, 0.35f);
    EXPECT_NEAR(atTalkY, a.standY, 0.35f);
    // Shut behind the player, and the way out stays shut while the boss lives.
    EXPECT_FALSE(DBSwitch::hasBeenActivatedSafe(a.entrySwitch));
    EXPECT_EQ(entryGateAtTalk, cMapObjectPlaceholder::STATE_ALIVE);
    EXPECT_EQ(exitGateAtTalk, cMapObjectPlaceholder::STATE_ALIVE);
    EXPECT_TRUE(ended) << "the boss's talk never ended";
    EXPECT_EQ(boss->mResolvedAIType, cAIManager::AITYPE_ENEMY_BOSS_GENERIC) << "the fight never began";
}

INSTANTIATE_TEST_SUITE_P(
    Arenas, BossArenaRun,
    ::testing::Values(ArenaCase{"Rudira", respack::BOSSARENA_RUDIRA, &DBCharacterBH::rRudira, false},
                      ArenaCase{"SireOfDeath", respack::BOSSARENA_SIREOFDEATH, &DBCharacterBH::rSireOfDeath, true}),
    [](const ::testing::TestParamInfo<ArenaCase>& i) { return std::string(i.param.name); });

} // namespace
