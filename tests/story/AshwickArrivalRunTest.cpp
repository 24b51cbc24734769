// The real game, headless and in process, from a new game in the sewer's cellar, played only through its input
// script: up the ladder to the world map and north along the road into Ashwick's market, where the town's own
// residents stand at their work; and, met in the market, Flein's opening walks him to the village elder and sends
// the player along the way there. Each step keeps a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBPOIBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "platform/Renderer.h"
#include "story/cDialogueManager.h"
#include "story/cPOIData.h"
#include "story/cWindow_Dialogue.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "text/cLanguageDia.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "world/cMapManager.h"

namespace {

// The script's frames, in-game. Up the cellar to its ladder and climb it; on the world map keep north, a few
// steps east at first so the road's bend into the market is followed, until inside the town's south edge.
constexpr int CLIMB = 360;
constexpr int IN_THE_MARKET = 3408;
// Then east along the square's south side and a little north, until the cook at work by the market's fire is in
// view.
constexpr int EAST_UNTIL = IN_THE_MARKET + 200;
constexpr int NORTH_UNTIL = EAST_UNTIL + 80;
constexpr int LAST = NORTH_UNTIL + 60;

std::string script() {
    auto at = [](int f) { return std::to_string(f); };
    std::string s = "120 key down Up\n" + at(CLIMB) + " key down e\n" + at(CLIMB + 2) + " key up e\n" + at(CLIMB + 20) +
                    " key down Right\n" + at(CLIMB + 280) + " key up Right\n" + at(IN_THE_MARKET) + " key up Up\n" +
                    at(IN_THE_MARKET + 2) + " key down Right\n" + at(EAST_UNTIL) + " key up Right\n" +
                    at(EAST_UNTIL + 2) + " key down Up\n" + at(NORTH_UNTIL) + " key up Up\n";
    return testsupport::newGame_ThenInGame(s);
}

constexpr int SHIFT = testsupport::NEW_GAME_SHIFT;

cEntity* hero() {
    cPlayer* p = cPlayer::mMainPlayer;
    return p ? p->mCurrentlyControllingEntity : nullptr;
}

bool inAshwick(float x, float y) {
    return x >= 369 && x <= 403 && y >= 578 && y <= 635;
}

// The pictures kept, each at the in-game frame its step is seen at.
struct Shot {
    const char* name;
    int frame;
};
constexpr Shot SHOTS[] = {
    {"ashwick_arrival_1_up_from_the_sewer.png", CLIMB + 100},
    {"ashwick_arrival_2_market.png", LAST - 2},
};

struct Seen {
    int mapBeforeClimb = -1, mapAfterClimb = -1;
    float arrivalX = 0, arrivalY = 0;
    int64_t discoveredAt = -1;
    float endX = 0, endY = 0;
    // The cook at her work cell by the market's fire, as a live entity.
    float cookX = 0, cookY = 0;
};

cEntity* liveEntityOf(const cCharacterData* c) {
    return c && c->mLinkedPlaceholder ? c->mLinkedPlaceholder->mLinkedEntity : nullptr;
}

TEST(AshwickArrivalRun, ANewGameWalksFromTheSewerIntoAshwicksMarketAmongItsResidents) {
    TempFolder data;
    Seen s;
    for (const Shot& shot : SHOTS)
        std::filesystem::remove(testsupport::runShotPath(shot.name));
    testsupport::GameRun game{data.path, script(), LAST + SHIFT};
    game.keepNewGameStart = true;
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* e = hero();
        if (!e || !e->mMapPosition) return;
        for (const Shot& shot : SHOTS)
            if (frame == shot.frame + SHIFT) pf::Renderer::saveScreenshot(testsupport::runShotPath(shot.name));
        const float x = e->mMapPosition->mX, y = e->mMapPosition->mY;
        if (frame < CLIMB + SHIFT) s.mapBeforeClimb = cMapManager::mCurrentMapIndex;
        if (frame == CLIMB + SHIFT + 100) {
            s.mapAfterClimb = cMapManager::mCurrentMapIndex;
            s.arrivalX = x;
            s.arrivalY = y;
        }
        if (s.discoveredAt < 0 && DBPOIBH::rSettlement_Ashwick &&
            DBPOIBH::rSettlement_Ashwick->mDiscovery_HasDiscovered)
            s.discoveredAt = frame;
        s.endX = x;
        s.endY = y;
        if (const cEntity* cook = liveEntityOf(DBCharacterBH::rAshwick_Foddy); cook && cook->mMapPosition) {
            s.cookX = cook->mMapPosition->mX;
            s.cookY = cook->mMapPosition->mY;
        }
    });
    EXPECT_EQ(s.mapBeforeClimb, 1);
    EXPECT_EQ(s.mapAfterClimb, 0);
    EXPECT_LT(std::hypot(s.arrivalX - (respack::ASHWICK_SEWER_ARRIVAL_X + 0.5f),
                         s.arrivalY - (respack::ASHWICK_SEWER_ARRIVAL_Y + 0.5f)),
              1.5f)
        << s.arrivalX << "," << s.arrivalY;
    EXPECT_GT(s.discoveredAt, CLIMB + SHIFT) << "Ashwick was never reached";
    EXPECT_TRUE(inAshwick(s.endX, s.endY)) << s.endX << "," << s.endY;
    // Tuesday morning: the cook works by the market's fire, a short walk from her home.
    EXPECT_LT(
        std::hypot(s.cookX - (respack::ASHWICK_WORK_FODDY.x + 0.5f), s.cookY - (respack::ASHWICK_WORK_FODDY.y + 0.5f)),
        2.0f)
        << s.cookX << "," << s.cookY;
    for (const Shot& shot : SHOTS)
        EXPECT_TRUE(std::filesystem::exists(testsupport::runShotPath(shot.name))) << shot.name;
}

float gap(const cEntity* e, respack::AshwickCell c) {
    return e && e->mMapPosition ? std::hypot(e->mMapPosition->mX - (c.x + 0.5f), e->mMapPosition->mY - (c.y + 0.5f))
                                : 100.0f;
}

TEST(AshwickArrivalRun, FleinsOpeningWalksHimToTheElderAndSendsThePlayerAlongTheWay) {
    // A new game just below Flein where he waits at the start; the interact key, the training answer, then the
    // walks the opening's event sets both on. The picture shows them on the way.
    const std::string inputs = "400 key down E\n404 key up E\n";
    const std::string training(cLanguageDia::get("Flein.Opening.Yes"));
    const std::string shotName = "ashwick_flein_walk_to_the_elder.png";
    std::filesystem::remove(testsupport::runShotPath(shotName));
    int64_t lastStep = 0;
    bool fleinTalked = false, shot = false;
    float fleinStartGap = 100, fleinGapAtEnd = 100, heroGapAtTurn = 100, heroGapAtEnd = 100;
    bool ghenrilTalked = false;
    const int rc = testsupport::runNewGameAt(379.5f, 617.4f, 3200, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        const cEntity* flein = liveEntityOf(DBCharacterBH::rAshwick_Flein);
        if (f == 390)
            fleinStartGap = flein && flein->mMapPosition
                                ? std::hypot(flein->mMapPosition->mX - 379.5f, flein->mMapPosition->mY - 616.5f)
                                : 100.0f;
        const bool talking = cDialogueManager::isActive();
        if (talking && cDialogueManager::mSource_TalkingToCharacter == DBCharacterBH::rAshwick_Flein)
            fleinTalked = true;
        fleinGapAtEnd = gap(flein, respack::ASHWICK_INTRO_FLEIN_END);
        heroGapAtTurn = std::min(heroGapAtTurn, gap(e, respack::ASHWICK_INTRO_PLAYER_TURN));
        heroGapAtEnd = std::min(heroGapAtEnd, gap(e, respack::ASHWICK_INTRO_PLAYER_END));
        if (talking && cDialogueManager::mSource_TalkingToCharacter == DBCharacterBH::rAshwick_Ghenril)
            ghenrilTalked = true;
        if (f == 3000 && !shot) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath(shotName));
            shot = true;
        }
        // Flein's talk is read through.
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, training, 20);
    });
    ASSERT_EQ(rc, 0);
    EXPECT_LT(fleinStartGap, 1.0f) << "Flein waits at his place for the opening";
    EXPECT_TRUE(fleinTalked) << "the interact key below Flein opened no talk with him";
    EXPECT_LT(fleinGapAtEnd, 1.0f) << "Flein walks his way to the elder";
    EXPECT_LT(heroGapAtTurn, 1.0f) << "the player is sent along the way to the elder";
    EXPECT_LT(heroGapAtEnd, 1.0f) << "the player's walk reaches the elder";
    EXPECT_TRUE(ghenrilTalked) << "the walk's end has the elder speak";
}

} // namespace
