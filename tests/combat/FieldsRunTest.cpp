// The real game, headless and in process, with the input scripts of the field runs: into the field east of Ashwick's
// south road among the rats and the casters, into the poison marsh strip of the test map's hazard room, and
// the first walk east. Each run asserts what its picture is meant to show, watched frame by frame through the game
// state, and leaves that picture for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../platform/TempFolder.h"
#include "core/cUniquePrefabData.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "platform/Random.h"
#include "support/GameRun.h"
#include "tools/respack/StandInMap0_Casters.h"
#include "tools/respack/StandInMap_HazardRoom.h"
#include "world/cMapPosition.h"

namespace {

cEntity* hero() {
    return cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
}

// What the run saw: the hero's lowest health, the nearest other living body at the picture's frame, whether any
// other body took damage, and how far the hero went east.
struct Seen {
    bool inGame = false;
    float heroLowestHP = 0, heroTotalHP = 0;
    float nearestOtherAtShot = 1e9f;
    bool anOtherHurt = false;
    float startX = 0, endX = 0;
};

void watch(Seen& seenInOut, int64_t frameIn, int64_t shotIn) {
    cEntity* h = hero();
    if (!h || !h->mMapPosition) return;
    if (!seenInOut.inGame) {
        seenInOut.inGame = true;
        seenInOut.heroLowestHP = h->mStatHP_;
        seenInOut.startX = h->mMapPosition->mX;
    }
    seenInOut.heroLowestHP = std::min(seenInOut.heroLowestHP, h->mStatHP_);
    seenInOut.heroTotalHP = h->mStatTHP;
    if (frameIn <= shotIn) seenInOut.endX = h->mMapPosition->mX;
    const auto look = [&](const cEntity* e) {
        if (!e || e == h || !e->isOK(true) || e->isPlayer() || !e->mMapPosition) return;
        if (e->mStatHP_ < e->mStatTHP) seenInOut.anOtherHurt = true;
        if (frameIn == shotIn)
            seenInOut.nearestOtherAtShot =
                std::min(seenInOut.nearestOtherAtShot, std::hypot(e->mMapPosition->mX - h->mMapPosition->mX,
                                                                  e->mMapPosition->mY - h->mMapPosition->mY));
    };
    // The default pool and the pools of the bodies with templates of their own (the creatures).
    for (int i = 0; i < cEntity::mStaticArrayTotal; i++)
        look(cEntity::mStaticArray[static_cast<size_t>(i)]);
    for (const cUniquePrefabData* pool : DBEntity::mUniquePrefabData)
        if (pool)
            for (int i = 0; i < pool->mMapPresenterTotal; i++)
                look(pool->mMapPresenter_Entity[static_cast<size_t>(i)]);
}

struct FieldRun {
    const char* name;
    const char* script;
    int frames, shot;
    // Where the run starts: the field by the south road, the test map's hazard room, or the new game's own cellar.
    enum Start { FIELD, HAZARD_ROOM, CELLAR } from;
    bool heroHurt, otherHurt;
    // At the picture's frame: a living body at most this far from the hero (tiles; 0: not asked).
    float otherWithin;
    // Tiles walked east by the picture's frame (0: not asked).
    float eastAtLeast;
    // When 0 or more, the generator is seeded again at the first frame in the game, so what the bodies draw no
    // longer depends on what loading drew before.
    int32_t inGameSeed = -1;
};

const FieldRun RUNS[] = {
    // A rat in the fields turns and chases the hero: by the picture it is on his heels, within a few steps.
    {"rats_north_gate", "rats_north_gate.txt", 1131, 1130, FieldRun::FIELD, false, false, 2.5f, 0},
    // Beside a rat in the fields holding the attack towards it: the bare hands' blows hurt it.
    {"fight", "fight.txt", 1070, 970, FieldRun::FIELD, false, true, 0, 0},
    // The fire caster closes in and hurts the hero.
    {"casters_fields", "casters_fields.txt", 2330, 2320, FieldRun::FIELD, true, false, 0, 0, 1},
    // Into the poison marsh beside the lava strip of the hazard room: the poison takes health.
    {"poison_strip", "poison_strip.txt", 2070, 810, FieldRun::HAZARD_ROOM, true, false, 0, 0},
    // Walking east across tile after tile with the camera following.
    {"walk_game", "walk_right.txt", 770, 670, FieldRun::CELLAR, false, false, 0, 3.0f},
};

class FieldsRun : public testing::TestWithParam<FieldRun> {};

TEST_P(FieldsRun, ReachesTheStateItsPictureShows) {
    const FieldRun& r = GetParam();
    TempFolder data;
    const std::string shot = testsupport::runShotPath(std::string(r.name) + ".png");
    std::filesystem::remove(shot);
    testsupport::GameRun game{data.path, testsupport::readTestScript(r.script), r.frames, shot, r.shot, respack::FIELD_START_X, respack::FIELD_START_Y};
    // The scripts' frames count from a start through the main menu.
    game.start = testsupport::GameStart::MenuRoad;
    game.keepNewGameStart = r.from == FieldRun::CELLAR;
    if (r.from == FieldRun::FIELD) game.seed = 7;
    if (r.from == FieldRun::HAZARD_ROOM) {
        game.startX = respack::HAZARD_ROOM_START_X;
        game.startY = respack::HAZARD_ROOM_START_Y;
        game.startMap = respack::HAZARD_ROOM_MAP;
    }
    Seen seen;
    const int32_t inGameSeed = r.inGameSeed;
    testsupport::runGame(game, [&](int64_t frame) {
        const bool wasInGame = seen.inGame;
        watch(seen, frame, r.shot);
        if (!wasInGame && seen.inGame && inGameSeed >= 0) pf::Random::global().seed(inGameSeed);
    });
    ASSERT_TRUE(seen.inGame) << r.name;
    if (r.heroHurt) {
        EXPECT_LT(seen.heroLowestHP, seen.heroTotalHP) << r.name << ": the hero is never hurt";
    }
    if (r.otherHurt) {
        EXPECT_TRUE(seen.anOtherHurt) << r.name << ": nothing the hero fights takes damage";
    }
    if (r.otherWithin > 0) {
        EXPECT_LE(seen.nearestOtherAtShot, r.otherWithin) << r.name;
    }
    if (r.eastAtLeast > 0) {
        EXPECT_GE(seen.endX - seen.startX, r.eastAtLeast) << r.name;
    }
    EXPECT_TRUE(std::filesystem::exists(shot)) << r.name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, FieldsRun, testing::ValuesIn(RUNS),
                         [](const testing::TestParamInfo<FieldRun>& i) { return std::string(i.param.name); });

} // namespace
