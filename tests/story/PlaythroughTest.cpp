// The main quest played the way a person plays it: a new game from press start, headless, with a fixed seed, and
// from there the autopilot at the keys and the mouse only, along the road the quest sends the hero. At each stage
// the test checks the stage the quest log shows, the log line that set it and a picture of the hero on the stage's
// map, and the autopilot saves with F5. On failure it says where the road stopped and keeps the last picture.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"
#include "world/cMapManager.h"

namespace {

using testsupport::Autopilot;
using testsupport::RoadStep;

// The last stage the road is open to from a new game today; the run stops once it is saved. At 10 the run plays on
// to the end box.
constexpr int ROAD_OPEN_TO_STAGE = 5;
// The quest is played in two parts, each a process of its own: a new game to the save of this stage, then that save
// continued to the end.
constexpr int HALFWAY_STAGE = 5;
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
    road.push_back(testsupport::cellarChestStep());
    for (RoadStep& s : testsupport::mainQuestRoad(0))
        if (s.stage <= std::min(ROAD_OPEN_TO_STAGE, HALFWAY_STAGE)) road.push_back(std::move(s));
    return road;
}

// The road after a stage's save: the legs of the stages after it.
std::vector<RoadStep> roadAfter(int stageIn) {
    std::vector<RoadStep> road;
    for (RoadStep& s : testsupport::mainQuestRoad(stageIn + 1))
        if (s.stage <= ROAD_OPEN_TO_STAGE) road.push_back(std::move(s));
    return road;
}

// Where each stage's F5 save is kept once written: the data folder as it stood, for the run that goes on from it.
std::filesystem::path keptSave(int stageIn) {
    return testsupport::runShotPath(fmt::format("playthrough_saves/stage_{}", stageIn));
}

// A step that takes longer than this in game time has lost its way (a gate that stays shut, a place out of reach);
// a hero who falls more often than this meets a fight the road cannot win.
constexpr int64_t STEP_BUDGET_FRAMES = 60 * 60 * 12;
constexpr int MAX_FALLS = 3;

struct PlayedStage {
    int64_t frame = -1;
    int map = -1, level = -1;
    bool logged = false, picture = false;
    std::string shot;
};

struct Played {
    // By stage; frame -1 where the stage was never seen.
    std::vector<PlayedStage> stages = std::vector<PlayedStage>(11);
    std::string endBox, where = "the game never entered", lastShot;
    bool finished = false;
    double wallSeconds = 0, gameSeconds = 0;
};

// Plays the road from the script's way into the game and keeps what each stage showed when it was first seen.
Played play(const std::string& dataIn, const std::string& scriptIn, std::vector<RoadStep> roadIn,
            const std::string& nameIn, bool toTheEndIn) {
    testsupport::LogCapture log;
    Autopilot pilot(std::move(roadIn));
    Played out;
    out.lastShot = testsupport::runShotPath(fmt::format("playthrough_{}_last.png", nameIn));
    std::filesystem::remove(out.lastShot);
    int64_t gameFrames = 0, stepSince = 0;
    const auto started = std::chrono::steady_clock::now();
    testsupport::GameRun game{dataIn, scriptIn, 60 * 60 * 150};
    game.start = testsupport::GameStart::MenuRoad;
    game.keepNewGameStart = true;
    game.seed = 11;
    game.inputFeed = [&](int64_t f) { pilot.feed(f); };
    pilot.onStepDone = [&](size_t i) {
        std::cout << fmt::format("[ playthrough ] {:.0f} s: done {}\n", gameFrames / 60.0, out.where);
        stepSince = gameFrames;
        const RoadStep& step = pilot.road()[i];
        if (step.kind != RoadStep::Kind::Save) return;
        std::error_code ec;
        std::filesystem::remove_all(keptSave(step.stage), ec);
        std::filesystem::create_directories(keptSave(step.stage), ec);
        std::filesystem::copy(dataIn, keptSave(step.stage), std::filesystem::copy_options::recursive, ec);
    };
    testsupport::runGame(game, [&](int64_t f) {
        const int stage = Autopilot::mainQuestStage();
        if (stage >= 0 && stage < int(out.stages.size()) && out.stages[size_t(stage)].frame < 0) {
            PlayedStage& s = out.stages[size_t(stage)];
            s.frame = f;
            s.map = cMapManager::mCurrentMapIndex;
            s.level = Autopilot::heroLevel();
            s.logged = stageLogged(stage, log);
            s.shot = testsupport::runShotPath(fmt::format("playthrough_{}_stage_{}.png", nameIn, stage));
            s.picture = pf::Renderer::saveScreenshot(s.shot);
        }
        if (const cWindow_Message_Entry* box = cWindow_Message::getCurrent())
            if (box->mDescription.find("You have completed") != std::string::npos) out.endBox = box->mDescription;
        out.where = pilot.report();
        if (gameFrames == 0) stepSince = f;
        gameFrames = f;
        const bool done = pilot.finished() && (!toTheEndIn || ROAD_OPEN_TO_STAGE < 10 || !out.endBox.empty());
        const bool lost = f - stepSince > STEP_BUDGET_FRAMES || pilot.deaths() > MAX_FALLS;
        if (f % 600 == 0 || done || lost || f + 1 >= game.frames) pf::Renderer::saveScreenshot(out.lastShot);
        if (done || lost) pf::App::quit(0);
    });
    out.finished = pilot.finished();
    out.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    out.gameSeconds = double(gameFrames) / 60.0;
    std::cout << fmt::format("[ playthrough ] {}; wall {:.0f} s, game {:.0f} s\n", out.where, out.wallSeconds,
                             out.gameSeconds);
    return out;
}

// Each stage from the first to the last the road is open to: seen, on its map, its line logged, its picture a
// world; then the road played out and, at the end of the quest, the end box.
void expectStages(const Played& pIn, int firstIn, int lastIn) {
    for (const testsupport::RouteLeg& leg : testsupport::mainQuestRoute()) {
        if (leg.stage < firstIn || leg.stage > std::min(lastIn, ROAD_OPEN_TO_STAGE)) continue;
        const PlayedStage& s = pIn.stages[size_t(leg.stage)];
        SCOPED_TRACE(fmt::format("stage {}", leg.stage));
        ASSERT_GE(s.frame, 0) << "never reached; " << pIn.where << "; last picture " << pIn.lastShot;
        std::cout << fmt::format("[ playthrough ] stage {} at game time {:.0f} s, hero level {}\n", leg.stage,
                                 double(s.frame) / 60.0, s.level);
        EXPECT_EQ(s.map, leg.mapWhenSet);
        EXPECT_TRUE(s.logged) << "no line that set it in the log";
        EXPECT_TRUE(s.picture && picturesAWorld(s.shot)) << s.shot;
    }
    EXPECT_TRUE(pIn.finished) << pIn.where;
    if (lastIn >= 10 && ROAD_OPEN_TO_STAGE >= 10) {
        EXPECT_EQ(pIn.endBox, END_BOX);
    }
}

// The first part: press start, a new game, and the road to the halfway stage's save. The saves it keeps are its
// own: none left from an earlier run can stand in for one it failed to write.
TEST(Playthrough, ANewGameFromPressStartPlaysToTheHalfwaySaveThroughTheInputPathAlone) {
    std::error_code ec;
    std::filesystem::remove_all(keptSave(0).parent_path(), ec);
    TempFolder data;
    const Played p = play(data.path, testsupport::menuRoad_NewGame(), roadFromTheCellar(), "new_game", false);
    expectStages(p, 0, HALFWAY_STAGE);
    EXPECT_TRUE(std::filesystem::exists(keptSave(std::min(ROAD_OPEN_TO_STAGE, HALFWAY_STAGE))));
}

// The second part, in a process of its own: the save the first part wrote at the halfway stage, continued from the
// press-start screen; the hero comes back at that stage and plays on to the end box.
TEST(Playthrough, TheHalfwaySaveContinuedInAFreshProcessPlaysOnToTheEnd) {
    const std::filesystem::path kept = keptSave(HALFWAY_STAGE);
    ASSERT_TRUE(std::filesystem::exists(kept)) << "no save kept at stage " << HALFWAY_STAGE << " in " << kept
                                               << ": the new game's part runs first and writes it";
    TempFolder data;
    std::filesystem::copy(kept, data.path,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    const Played p = play(data.path, testsupport::menuRoad_ContinueFirstSlot(), roadAfter(HALFWAY_STAGE),
                          fmt::format("stage_{}_save", HALFWAY_STAGE), true);
    const PlayedStage& back = p.stages[size_t(HALFWAY_STAGE)];
    ASSERT_GE(back.frame, 0) << "the continued game is not at stage " << HALFWAY_STAGE << "; " << p.where;
    EXPECT_EQ(back.map, testsupport::mainQuestRouteLeg(HALFWAY_STAGE)->mapWhenSet);
    for (int earlier = 0; earlier < HALFWAY_STAGE; earlier++)
        EXPECT_LT(p.stages[size_t(earlier)].frame, 0) << "the load passed through stage " << earlier;
    expectStages(p, HALFWAY_STAGE + 1, 10);
}

} // namespace
