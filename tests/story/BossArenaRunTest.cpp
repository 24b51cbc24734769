// The boss confrontations in the running game: the player walks up the corridor below each arena onto its event
// tile; the entry gate opens, the player is walked through it to the stand tile in front of the boss, the gate shuts
// behind and the boss's talk opens there. Read to its end, the talk starts the fight. A screenshot of each arrival is
// left for a person to look at. Beaten, the boss opens both gates: Rudira's death moves the quest on and the player
// walks back out; the Sire's opens the tunnel to Rudira's spirit, whose farewell ends the game with its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "app/cCore.h"
#include "content/DBCharacterBH.h"
#include "content/DBQuestBH.h"
#include "entities/cAIManager.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "story/DBSwitch.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cWindow_Dialogue.h"
#include "support/ArrowKeys.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "support/QuestStage.h"
#include "tools/respack/StandInMap_BossArenas.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"
#include "world/cMapManager.h"
#include "world/cMapObjectPlaceholder.h"

namespace {

using testsupport::holdOnly;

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

// A new game on the arena's map that walks up the corridor from its south end onto the event tile. The boss is
// taken from the character table once the run's start-up has built it (the main menu comes before the new game
// places everyone), set in his arena when the turn would have put him there, and given his own place back after.
struct ArenaRun {
    TempFolder dir;
    testsupport::GameRun run;
    cCharacterData** bossRow;
    bool placedByTheTurn;
    BossArena arena;
    cCharacterData* boss = nullptr;
    cMapPosition bossDefault{};

    ArenaRun(const BossArena& a, cCharacterData** bossRowIn, bool placedByTheTurnIn, int framesIn)
        : run{dir / "data",
              testsupport::newGame_ThenInGame("400 key down Up\n560 key up Up\n"),
              framesIn + testsupport::NEW_GAME_SHIFT,
              "",
              -1,
              a.gateX(),
              a.corridorEndY()},
          bossRow(bossRowIn), placedByTheTurn(placedByTheTurnIn), arena(a) {
        run.startMap = a.map;
        std::filesystem::create_directories(run.dataDir);
    }
    // The run's exit code.
    int play(const std::function<void(int64_t)>& onGameFrame) {
        const int rc = testsupport::runGame(run, onGameFrame, [&](int64_t) {
            if (boss || !*bossRow) return;
            boss = *bossRow;
            bossDefault = boss->mMapPosition_NewGameDefault;
            if (placedByTheTurn) boss->mMapPosition_NewGameDefault.set(arena.bossX, arena.bossY, arena.map);
        });
        if (boss) boss->mMapPosition_NewGameDefault = bossDefault;
        return rc;
    }
};

class BossArenaRun : public ::testing::TestWithParam<ArenaCase> {};

TEST_P(BossArenaRun, TheEventTileWalksThePlayerThroughTheGateToFaceTheBoss) {
    const ArenaCase& c = GetParam();
    const BossArena& a = c.arena;
    ArenaRun arena(a, c.boss, c.placedByTheTurn, 3000);
    bool gateOpenedOnTheWay = false, gateClosedBefore = false, talkedWithTheBoss = false, shot = false;
    bool ended = false;
    float atTalkX = -1, atTalkY = -1;
    int entryGateAtTalk = -1, exitGateAtTalk = -1, map = -1;
    int64_t lastStep = 0;
    const int rc = arena.play([&](int64_t frame) {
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
    });
    ASSERT_NE(arena.boss, nullptr);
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
    EXPECT_EQ(arena.boss->mResolvedAIType, cAIManager::AITYPE_ENEMY_BOSS_GENERIC) << "the fight never began";
}

INSTANTIATE_TEST_SUITE_P(
    Arenas, BossArenaRun,
    ::testing::Values(ArenaCase{"Rudira", respack::BOSSARENA_RUDIRA, &DBCharacterBH::rRudira, false},
                      ArenaCase{"SireOfDeath", respack::BOSSARENA_SIREOFDEATH, &DBCharacterBH::rSireOfDeath, true}),
    [](const ::testing::TestParamInfo<ArenaCase>& i) { return std::string(i.param.name); });

// Past the fight: the boss beaten, both gates stand open and the road goes on, back down the corridor from Rudira's
// arena, on north through the Sire's exit gate to Rudira's spirit, whose farewell ends the game.
struct BeatenCase {
    const char* name;
    BossArena arena;
    cCharacterData** boss;
    bool placedByTheTurn;
    int stageBefore, stageAfter;
    // Where the road goes on: (x, y) on the arena's map, and the character to talk to there, if any.
    float onX, onY;
    cCharacterData** onTo;
};

class BossBeatenRun : public ::testing::TestWithParam<BeatenCase> {};

TEST_P(BossBeatenRun, TheBeatenBossOpensBothGatesAndTheRoadGoesOn) {
    const BeatenCase& c = GetParam();
    const BossArena& a = c.arena;
    ArenaRun arena(a, c.boss, c.placedByTheTurn, 9000);
    cCharacterData*& boss = arena.boss;
    cQuestData*& q = DBQuestBH::rMainQuest;
    int64_t lastStep = 0, beatenAt = -1, tappedAt = -1, endAt = -1;
    bool fought = false, stageAtDeath = false, endedAtDeath = true, entryOpen = false, exitOpen = false,
         arrived = false, talked = false;
    float closest = 1e9f;
    std::string endBox;
    const int rc = arena.play([&](int64_t frame) {
        cPlayer* pl = cPlayer::getMainPlayer();
        cEntity* e = pl ? pl->mCurrentlyControllingEntity : nullptr;
        if (!cCore::mAppState_QuickBool_IsInGame || !e || !e->mMapPosition) return;
        const int64_t f = frame - testsupport::NEW_GAME_SHIFT;
        if (f == 390) testsupport::questAt(q, c.stageBefore);
        if (f < 390) return;
        testsupport::dialogue_StepTowardAnswer(f, lastStep, "\x01", 12);
        if (beatenAt >= 0 && c.onTo && cDialogueManager::isActive())
            talked = talked || cDialogueManager::mSource_TalkingToCharacter == *c.onTo;
        if (const cWindow_Message_Entry* m = cWindow_Message::getCurrent(); m && endBox.empty())
            if (m->mDescription.find("Vellmoor") != std::string::npos) {
                endBox = m->mDescription;
                endAt = f;
            }
        if (!endBox.empty()) {
            if (f == endAt + 20) pf::Renderer::saveScreenshot(testsupport::runShotPath("game_complete_box.png"));
            if (f > endAt + 20) pf::App::quit(0);
            return;
        }
        // The fight has begun: the boss falls (the fight itself is the hero's own affair).
        if (!fought) {
            fought =
                boss && boss->mResolvedAIType == cAIManager::AITYPE_ENEMY_BOSS_GENERIC && !cDialogueManager::isActive();
            cEntity* b = boss && boss->mLinkedPlaceholder ? boss->mLinkedPlaceholder->mLinkedEntity : nullptr;
            if (!fought || !b) {
                fought = false;
                return;
            }
            cGameChanger::death_ForceKill_UsuallyForEnemyOnly(b, true);
            beatenAt = f;
            return;
        }
        if (f == beatenAt + 30) {
            stageAtDeath = cDia::questCheck(q, c.stageAfter);
            endedAtDeath = cDia::questCheck(q, 10);
            entryOpen = DBSwitch::hasBeenActivatedSafe(a.entrySwitch);
            exitOpen = DBSwitch::hasBeenActivatedSafe(a.exitSwitch);
        }
        if (f < beatenAt + 60 || cDialogueManager::isActive()) {
            holdOnly(0);
            return;
        }
        const float dy = c.onY - e->mMapPosition->mY;
        closest = std::min(closest, std::hypot(c.onX - e->mMapPosition->mX, dy));
        if (!arrived && std::fabs(dy) > 0.3f && f < beatenAt + 1500) {
            holdOnly(dy < 0 ? pf::keys::Up : pf::keys::Down);
            return;
        }
        holdOnly(0);
        arrived = true;
        if (!c.onTo) {
            pf::App::quit(0);
            return;
        }
        if (!talked && (tappedAt < 0 || f >= tappedAt + 60)) {
            std::string error;
            pf::App::setInputScript(std::to_string(frame + 1) + " key down e\n" + std::to_string(frame + 3) +
                                        " key up e\n",
                                    "interact", error);
            tappedAt = f;
        }
    });
    holdOnly(0);
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(rc, 0);
    ASSERT_TRUE(fought) << "the boss's talk never started the fight";
    EXPECT_TRUE(stageAtDeath) << "the boss's death left the quest short of stage " << c.stageAfter;
    EXPECT_FALSE(endedAtDeath) << "the game ended before the spirit's farewell";
    EXPECT_TRUE(entryOpen);
    EXPECT_TRUE(exitOpen);
    EXPECT_LT(closest, 1.6f) << "the way on from the arena is shut";
    if (c.onTo) {
        EXPECT_TRUE(talked) << "the interact key on the way on found no one";
        EXPECT_EQ(endBox, "You have completed Vellmoor III!\nThank you so much for playing!");
        EXPECT_TRUE(cDia::questCheck(q, 10));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arenas, BossBeatenRun,
    ::testing::Values(
        // Rudira's death is stage 8; the player walks back out the way he came.
        BeatenCase{"Rudira", respack::BOSSARENA_RUDIRA, &DBCharacterBH::rRudira, false, 7, 8,
                   respack::BOSSARENA_RUDIRA.gateX(), respack::BOSSARENA_RUDIRA.corridorEndY(), nullptr},
        // The Sire's opens the tunnel north to Rudira's spirit, just below her.
        BeatenCase{"SireOfDeath", respack::BOSSARENA_SIREOFDEATH, &DBCharacterBH::rSireOfDeath, true, 9, 9,
                   respack::BOSSARENA_SIREOFDEATH.gateX(), 246.3f, &DBCharacterBH::rRudira_Spirit_GhostAtEndgame}),
    [](const ::testing::TestParamInfo<BeatenCase>& i) { return std::string(i.param.name); });

} // namespace
