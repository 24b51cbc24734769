// The main quest played the way a person plays it: a new game from press start, headless, with a fixed seed, and
// from there the autopilot at the keys and the mouse only, along the road the quest sends the hero. At each stage
// the test checks the stage the quest log shows, the log line that set it and a picture of the hero on the stage's
// map, and the autopilot saves with F5. On failure it says where the road stopped and keeps the last picture.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "content/DBQuestBH.h"
#include "core/cVisualLogManager.h"
#include "platform/Renderer.h"
#include "platform/Texture32.h"
#include "story/cQuestData.h"
#include "support/Autopilot.h"
#include "support/GameRun.h"
#include "support/LogCapture.h"
#include "support/MainQuestRoute.h"
#include "support/MenuRoad.h"
#include "text/cLanguage.h"
#include "tools/respack/StandInChests.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"
#include "world/cMapManager.h"

namespace {

using testsupport::Autopilot;
using testsupport::RoadStep;

// The last stage the road is open to from a new game today; the run stops once it is saved. At 10 the run plays on
// to the end box.
constexpr int ROAD_OPEN_TO_STAGE = 1;
constexpr const char* END_BOX = "You have completed Vellmoor III!\nThank you so much for playing!";

// A picture that shows a world: neither black nor one colour (a fade, a screen with nothing on it).
bool picturesAWorld(const std::string& fileIn) {
    std::ifstream in(fileIn, std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto t = pf::Texture32::fromPng(png);
    if (!t || t->width() < 64 || t->height() < 64) return false;
    int lit = 0, differ = 0;
    const pf::Color32 first = t->getPixel(t->width() / 2, t->height() / 2);
    for (int y = 8; y < t->height(); y += 16)
        for (int x = 8; x < t->width(); x += 16) {
            const pf::Color32 c = t->getPixel(x, y);
            lit += c.r + c.g + c.b > 60;
            differ += !(c == first);
        }
    return lit > 100 && differ > 100;
}

// The line that says the stage was set: the quest log's "quest started" line for the start, the quest's own
// setting line for every stage after it.
bool stageLogged(int stageIn, const testsupport::LogCapture& logIn) {
    const cQuestData* q = DBQuestBH::rMainQuest;
    if (!q) return false;
    if (stageIn == 0) {
        for (const cVisualLogEntry& e : cVisualLogManager::mData)
            if (e.mText == cLanguage::QUEST_STARTED + q->getName()) return true;
        return false;
    }
    return logIn.contains(fmt::format("Setting quest ID={}, to={}", q->mQuestIndexInDatabase, stageIn));
}

// The new game's first chest, the first weapon in it, then the quest's road.
std::vector<RoadStep> roadFromTheCellar() {
    std::vector<RoadStep> road;
    RoadStep chest;
    chest.kind = RoadStep::Kind::Loot;
    chest.what = "the cellar's first chest";
    chest.map = 1;
    chest.x = respack::NEW_GAME_CHEST_X;
    chest.y = respack::NEW_GAME_CHEST_Y;
    road.push_back(chest);
    for (RoadStep& s : testsupport::mainQuestRoad(0))
        if (s.stage <= ROAD_OPEN_TO_STAGE) road.push_back(std::move(s));
    return road;
}

TEST(Playthrough, ANewGameFromPressStartPlaysTheMainQuestThroughTheInputPathAlone) {
    TempFolder data;
    testsupport::LogCapture log;
    Autopilot pilot(roadFromTheCellar());
    const std::string lastShot = testsupport::runShotPath("playthrough_last.png");
    std::filesystem::remove(lastShot);
    struct Seen {
        int64_t frame = -1;
        int map = -1, level = -1;
        bool logged = false, picture = false;
        std::string shot;
    };
    std::vector<Seen> seen(size_t(ROAD_OPEN_TO_STAGE) + 1);
    std::string endBox, where = "the game never entered";
    int64_t gameFrames = 0;
    const auto started = std::chrono::steady_clock::now();
    testsupport::GameRun game{data.path, testsupport::menuRoad_NewGame(), 60 * 60 * 20};
    game.start = testsupport::GameStart::MenuRoad;
    game.keepNewGameStart = true;
    game.seed = 11;
    game.inputFeed = [&](int64_t f) { pilot.feed(f); };
    pilot.onStepDone = [&](size_t) {
        std::cout << fmt::format("[ playthrough ] {:.0f} s: {}\n", gameFrames / 60.0, where);
    };
    testsupport::runGame(game, [&](int64_t f) {
        const int stage = Autopilot::mainQuestStage();
        if (stage >= 0 && stage < int(seen.size()) && seen[size_t(stage)].frame < 0) {
            Seen& s = seen[size_t(stage)];
            s.frame = f;
            s.map = cMapManager::mCurrentMapIndex;
            s.level = Autopilot::heroLevel();
            s.logged = stageLogged(stage, log);
            s.shot = testsupport::runShotPath(fmt::format("playthrough_stage_{}.png", stage));
            s.picture = pf::Renderer::saveScreenshot(s.shot);
        }
        if (const cWindow_Message_Entry* box = cWindow_Message::getCurrent())
            if (box->mDescription.find("You have completed") != std::string::npos) endBox = box->mDescription;
        where = pilot.report();
        gameFrames = f;
        const bool done = pilot.finished() && (ROAD_OPEN_TO_STAGE < 10 || !endBox.empty());
        if (f % 600 == 0 || done || f + 1 >= game.frames) pf::Renderer::saveScreenshot(lastShot);
        if (done) pf::App::quit(0);
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << fmt::format("[ playthrough ] {}; wall {:.0f} s, game {:.0f} s\n", where, seconds,
                             double(gameFrames) / 60.0);
    const auto legs = testsupport::mainQuestRoute();
    for (const testsupport::RouteLeg& leg : legs) {
        if (leg.stage > ROAD_OPEN_TO_STAGE) break;
        const Seen& s = seen[size_t(leg.stage)];
        SCOPED_TRACE(fmt::format("stage {}", leg.stage));
        ASSERT_GE(s.frame, 0) << "never reached; " << where << "; last picture " << lastShot;
        std::cout << fmt::format("[ playthrough ] stage {} at game time {:.0f} s, hero level {}\n", leg.stage,
                                 double(s.frame) / 60.0, s.level);
        EXPECT_EQ(s.map, leg.mapWhenSet);
        EXPECT_TRUE(s.logged) << "no line that set it in the log";
        EXPECT_TRUE(s.picture && picturesAWorld(s.shot)) << s.shot;
    }
    EXPECT_TRUE(pilot.finished()) << where;
    if (ROAD_OPEN_TO_STAGE >= 10) {
        EXPECT_EQ(endBox, END_BOX);
    }
}

} // namespace
