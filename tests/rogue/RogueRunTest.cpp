// A roguelike game played through the real game, headless: the creation panel's roguelike mode starts on floor 1,
// ladders lead down, a floor's portal leads to the hub, the hub's arena portal to the arena whose gate opens when
// its boss is gone, and a save made on floor 3 comes back on floor 3 with its explored blocks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/cUniquePrefabData.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/Texture32.h"
#include "rogue/cRogueFogOfWar.h"
#include "rogue/cRogueManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "story/DBSwitch.h"
#include "support/GameRun.h"
#include "support/ResetAll.h"
#include "world/cCamera.h"
#include "world/cMapManager.h"

namespace {
using namespace testsupport;

// Ticks the creation panel's roguelike mode while the menu runs, as a player would before entering the game.
void chooseRoguelike(int64_t) {
    // The window and its creation panel are both checked, so a call before either exists changes
    // nothing. Setting the same flag again on later calls is harmless.
    auto* w = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
    if (w && w->mPlayerCreationModule) w->mPlayerCreationModule->mModeButton_RogueLike.mModeEnabled = true;
}

// Null while there is no main player. heroAt copes with that, but heroHere and moveHeroTo
// dereference the result at once, so call them when a player is in control of an entity.
cEntity* hero() {
    return cPlayer::getMainPlayer() ? cPlayer::getMainPlayer()->mCurrentlyControllingEntity : nullptr;
}

// The tolerance holds for each axis on its own: for a target of (10, 20), a hero at (10.5, 19.5)
// counts as there and one at (10.7, 20) does not. The map index is not compared, so a caller that
// cares which map it is must check that as well.
bool heroAt(const cMapPosition& p) {
    const cEntity* e = hero();
    return e && e->mMapPosition && std::abs(e->mMapPosition->mX - p.mX) < 0.6f &&
           std::abs(e->mMapPosition->mY - p.mY) < 0.6f;
}

// The process id keeps test processes that run side by side out of each other's saves. Whatever an
// earlier call left under the name is deleted, so a test that wants to load its own save must keep
// the returned path and not call this again.
std::string freshDir(const std::string& name) {
    const std::string dir =
        std::filesystem::temp_directory_path().string() + "/lorwyck-" + name + "-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    return dir;
}

// Frames after the first game frame at which each step is asked for; a faded change takes well under 60 frames.
constexpr int64_t STEP = 90;

// The arena's boss falls: every live enemy is dead.
void killEveryEnemy() {
    // Entities are reached by two routes, the static array and the presenters of each unique
    // prefab, and both must be walked to leave no enemy alive. Anything with player data is passed
    // over, or the players would fall with the boss. This sets the flag and nothing else; the gate
    // reacts later.
    for (int i = 0; i < cEntity::mStaticArrayTotal; ++i)
        if (cEntity* e = cEntity::mStaticArray[static_cast<size_t>(i)]; e && !e->mPlayerData) e->mIsDead = true;
    for (int u = 0; u < DBEntity::mUniquePrefabData_Total; ++u)
        if (cUniquePrefabData* d = DBEntity::mUniquePrefabData[static_cast<size_t>(u)])
            for (int i = 0; i < d->mMapPresenterTotal; ++i)
                if (cEntity* e = d->mMapPresenter_Entity[static_cast<size_t>(i)]; e && !e->mPlayerData)
                    e->mIsDead = true;
}

// One step of the road: how it is asked for, and where the players must stand one step later.
struct Hop {
    const char* name;
    std::function<void()> go;
    // Both numbers are needed to tell the places apart: the hub and the arena share floor 0 and
    // differ in map index.
    int floor, mapIndex;
    bool arena;
    // A function rather than a position, because the entry, end and boss spots are statics that
    // belong to the current map. They have to be read after the change, when the arrival is
    // checked.
    std::function<cMapPosition()> arrival;
};

cMapPosition heroHere() {
    return *hero()->mMapPosition;
}

TEST(RogueRun, FromFloorOneDownTheLadderToTheHubTheArenaAndBack) {
    using R = cRogueManager;
    const auto entry = [] { return R::mMapPosition_EntryPoint; };
    const auto hubEntry = [] { return R::mHubWorld_MapEntryPos; };
    const auto portal = [](int flag) {
        // The hero's position is taken when the step runs. Reading it while the road is being
        // built would dereference a hero that does not exist yet.
        return [flag] { R::portal_Process(flag, cPlayer::getMainPlayer(), true, heroHere(), false); };
    };
    const auto request = [](int index) { return [index] { cMapManager::loadMap_RequestWithFade(0, 0, index, 1.0f); }; };
    const auto ladderDown = [] { cGameChanger::ladder_GoDown(R::mMapPosition_EndPoint, R::mMapPosition_EndPoint); };
    const auto ladderUp = [] { cGameChanger::ladder_GoUp(R::mMapPosition_EntryPoint, R::mMapPosition_EntryPoint); };
    // The hops form one chain, each starting where the one before it ended, so their order
    // matters. Floor 100's ladder, for instance, can be taken because the hop before it went to
    // floor 100.
    const std::vector<Hop> road = {
        {"ladder down", ladderDown, 2, 2, false, entry},
        {"ladder up, to the end of the floor above", ladderUp, 1, 1, false, [] { return R::mMapPosition_EndPoint; }},
        {"a floor's portal, whatever its flag", portal(7), 0, R::HUBWORLD_MAPINDEX, false, hubEntry},
        {"the hub's portal with flag 200", portal(200), 0, R::BOSSARENA_MAPINDEX, true, [] { return R::mBossPos; }},
        {"the arena's portal", portal(0), 0, R::HUBWORLD_MAPINDEX, false, hubEntry},
        {"floor 100 from the hub", request(100), 100, 100, false, entry},
        {"floor 100's ladder down", ladderDown, 0, R::HUBWORLD_MAPINDEX, false, [] { return R::mHubWorld_BossPos; }},
        {"a floor below 0", request(-1), 0, R::HUBWORLD_MAPINDEX, false, hubEntry},
        {"the hub by its request index", request(250), 0, R::HUBWORLD_MAPINDEX, false, hubEntry},
        {"floor 1 again, from above", request(1), 1, 1, false, entry},
    };
    GameRun run;
    run.dataDir = freshDir("rogue-road");
    run.keepNewGameStart = true;
    // With 10 hops this allows 13 x 90 = 1170 frames from the first game frame. The last arrival
    // is checked at step 11, frame 990, which leaves two steps to spare.
    run.frames = static_cast<int>(NEW_GAME_FIRST_GAME_FRAME + STEP * (road.size() + 3));
    run.screenshotFile = runShotPath("rogue_floor1.png");
    // Frame 60 comes before the first hop is asked for at frame 90, so the picture still shows
    // floor 1.
    run.screenshotFrame = NEW_GAME_FIRST_GAME_FRAME + 60;
    int64_t first = -1, arenaSince = -1;
    bool onFloor1 = false, gateShutWithTheBoss = false, gateOpened = false, spawnKeptBelowLastFloor = false;
    std::vector<std::string> arrived;
    runGame(
        run,
        [&](int64_t f) {
            if (first < 0) {
                first = f;
                // Taken on the first frame of the callback, before a hop has been asked for.
                onFloor1 = R::mCurrentFloor == 1 && cMapManager::mCurrentMapIndex == 1 && heroAt(entry());
            }
            const int64_t t = f - first;
            // In the arena: the boss falls a moment after the players arrive; the gate opens at the next tick.
            if (R::isOnBossMap()) {
                if (arenaSince < 0) arenaSince = f;
                // The shut gate has to be sampled before the enemies die, as their death is what
                // opens it. Twenty frames after arrival also leaves time for it to open before the
                // next step asks to leave the arena.
                if (f - arenaSince == 20) {
                    gateShutWithTheBoss = !DBSwitch::hasBeenActivatedSafe(R::SWITCH_BOSSGATE);
                    killEveryEnemy();
                }
                // The result is latched, because the switch is looked at just while the players
                // are on the boss map and they have left it by the end of the run.
                if (f - arenaSince > 20 && DBSwitch::hasBeenActivatedSafe(R::SWITCH_BOSSGATE)) gateOpened = true;
            }
            if (t <= 0 || t % STEP != 0) return;
            const size_t step = static_cast<size_t>(t / STEP);
            // A step first checks the hop asked for one step earlier and then asks for the next.
            // At t = 180 the step is 2: road[0] is checked here, then road[1] is started below.
            // Checking after the new request could see a map already changing. The lower bounds
            // also keep the unsigned subtractions from wrapping.
            if (step >= 2 && step - 2 < road.size()) {
                const Hop& h = road[step - 2];
                const bool there = R::mCurrentFloor == h.floor && cMapManager::mCurrentMapIndex == h.mapIndex &&
                                   R::isOnBossMap() == h.arena && heroAt(h.arrival());
                if (there) arrived.push_back(h.name);
                // The hero now stands in the hub, yet the spawn position must still name map 100.
                if (std::string(h.name) == "floor 100's ladder down")
                    spawnKeptBelowLastFloor = hero()->mPlayerData->mSpawnPosition.mMapIndex == 100;
            }
            if (step >= 1 && step - 1 < road.size()) road[step - 1].go();
        },
        chooseRoguelike);
    ASSERT_GE(first, 0) << "the game was reached";
    EXPECT_TRUE(onFloor1) << "a roguelike game starts at floor 1's entry";
    std::vector<std::string> want;
    for (const Hop& h : road)
        want.push_back(h.name);
    // Comparing names in order makes a failure show which hop was missed.
    EXPECT_EQ(arrived, want);
    EXPECT_TRUE(gateShutWithTheBoss);
    EXPECT_TRUE(gateOpened) << "the gate opens at a half-second tick once no enemy is left";
    EXPECT_TRUE(spawnKeptBelowLastFloor) << "the hub's boss spot leaves the spawn at floor 100's start";
    // The road ends on floor 1, so this also shows that going back up does not lower the record.
    EXPECT_EQ(R::mHighestFloorFound, 100);
}

// The floor picture's pixel of a tile (rows run upwards).
pf::Color32 pictureAt(int x, int y) {
    // One pixel stands for one tile. Tile row 0 is read from the last pixel row, TEXTURESIZE - 1.
    return cRogueManager::mMapTexture->getPixel(x, cRogueManager::TEXTURESIZE - 1 - y);
}

void moveHeroTo(const cMapPosition& p) {
    cEntity* e = hero();
    // The tile position is set first because the world position on the next line is computed from
    // it. The camera comes last so that it jumps to the new place.
    e->mMapPosition->set(p.mX, p.mY, cMapManager::mCurrentMapIndex);
    e->setOrmetPosition(e->mMapPosition->getOrmetPosition());
    cCamera::followTarget_TeleportToInstantly(false);
}

int seenBlocks(int floorIn) {
    int n = 0;
    // Each uncovered block adds one, so the result tells how many blocks are seen but not which.
    for (const auto& column : cRogueFogOfWar::mFloor[static_cast<size_t>(floorIn)].mVisible)
        for (bool b : column)
            n += b;
    return n;
}

TEST(RogueRun, ASaveOnFloorThreeComesBackOnFloorThreeWithItsExploredBlocks) {
    const std::string dir = freshDir("rogue-save");
    GameRun first;
    first.dataDir = dir;
    first.keepNewGameStart = true;
    // The save is made 3 x 90 + 30 = 300 frames after the game's first frame. If the run ended
    // before that, saved would stay false and the test would stop at its first assertion.
    first.frames = 520;
    int64_t start = -1;
    cMapPosition savedAt, end;
    int savedSeen = 0;
    bool liftedInHalfASecond = false, saved = false;
    runGame(
        first,
        [&](int64_t f) {
            if (start < 0) start = f;
            const int64_t t = f - start;
            // Two ladders, at frames 90 and 180, lead from floor 1 to floor 3.
            if (t == STEP || t == 2 * STEP) {
                const cMapPosition down = cRogueManager::mMapPosition_EndPoint;
                cGameChanger::ladder_GoDown(down, down);
            } else if (t == 3 * STEP) {
                // Off to the far end of floor 3: the camera uncovers the blocks round it.
                end = cRogueManager::mMapPosition_EndPoint;
                moveHeroTo(end);
            } else if (t == 3 * STEP + 30) {
                // Opaque black is a pixel still under fog, so another colour at the hero's tile
                // means its block has been uncovered.
                liftedInHalfASecond =
                    cRogueManager::mCurrentFloor == 3 &&
                    pictureAt(static_cast<int>(end.mX), static_cast<int>(end.mY)) != pf::Color32{0, 0, 0, 255};
                // Place and block count are noted in the same frame as the save, so they match
                // what is written. Both are copies, as they are compared after the reset and a
                // second game.
                savedAt = *hero()->mMapPosition;
                savedSeen = seenBlocks(3);
                saved = cGameSaveManager::saveCurrentGame_Immediately();
            }
        },
        chooseRoguelike);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(liftedInHalfASecond) << "the block round the camera shows within half a second";
    EXPECT_GE(savedSeen, 2) << "the entry block and the far end's";

    // The same slot again, as after quitting: the menu loads it.
    testsupport::resetAll();
    GameRun second;
    second.dataDir = dir;
    second.keepNewGameStart = true;
    second.frames = 200;
    second.screenshotFile = runShotPath("rogue_floor3_loaded.png");
    second.screenshotFrame = 180;
    bool sameFloor = false, samePlace = false, sameBlocks = false, shownOnMap = false;
    int64_t loadedFirst = -1;
    // No menu callback is passed this time, so nothing here ticks the roguelike mode: it has to
    // come back from the save.
    runGame(second, [&](int64_t f) {
        // Everything is compared on one frame, the first of the loaded game, before walking or the
        // camera could uncover more blocks and change the count.
        if (loadedFirst >= 0 || f < 0) return;
        loadedFirst = f;
        sameFloor = cRogueManager::mCurrentFloor == 3 && cMapManager::mCurrentMapIndex == 3;
        samePlace = heroAt(savedAt);
        sameBlocks = seenBlocks(3) == savedSeen;
        shownOnMap = cRogueManager::mMapTexture &&
                     pictureAt(static_cast<int>(savedAt.mX), static_cast<int>(savedAt.mY)) != pf::Color32{0, 0, 0, 255};
    });
    ASSERT_GE(loadedFirst, 0);
    EXPECT_TRUE(sameFloor);
    EXPECT_TRUE(samePlace) << "the players keep their saved place on the rebuilt floor";
    EXPECT_TRUE(sameBlocks);
    EXPECT_TRUE(shownOnMap) << "the explored blocks are on the floor picture";
}

// Floor 5 as the floor chooser would start it: the same floor picture on every run (the screenshot is for a person to
// look at; its flickering lights are not the floor's).
TEST(RogueRun, FloorFiveLooksTheSameOnEveryRun) {
    std::vector<pf::Color32> pictures[2];
    for (int i = 0; i < 2; ++i) {
        // The second run must start from cleared statics, or what the first left behind could
        // change its floor.
        if (i > 0) testsupport::resetAll();
        GameRun run;
        run.dataDir = freshDir("rogue-floor5");
        run.keepNewGameStart = true;
        run.frames = 330;
        // Both runs get the same seed, and freshDir empties their directory, so equal pictures are
        // to be expected.
        run.seed = 7;
        run.screenshotFile = runShotPath(i == 0 ? "rogue_floor5.png" : "rogue_floor5_again.png");
        run.screenshotFrame = NEW_GAME_FIRST_GAME_FRAME + STEP + 100;
        int64_t start = -1;
        bool onFive = false;
        runGame(
            run,
            [&](int64_t f) {
                if (start < 0) start = f;
                if (f - start == STEP) cMapManager::loadMap_RequestWithFade(0, 0, 5, 1.0f);
                if (f - start == STEP + 90) {
                    onFive = cRogueManager::mCurrentFloor == 5 && heroAt(cRogueManager::mMapPosition_EntryPoint);
                    // The pixels are copied out during the run because they are compared after
                    // both games have ended. Without a texture the picture stays empty, which the
                    // size check below catches.
                    if (cRogueManager::mMapTexture) pictures[i] = cRogueManager::mMapTexture->storage();
                }
            },
            chooseRoguelike);
        EXPECT_TRUE(onFive);
    }
    // Two empty pictures would compare equal, so the size is settled first.
    ASSERT_EQ(pictures[0].size(), size_t(cRogueManager::TEXTURESIZE) * cRogueManager::TEXTURESIZE);
    EXPECT_TRUE(pictures[0] == pictures[1]);
    size_t shown = 0;
    // Two wholly black pictures would be equal as well; at least one uncovered pixel rules that
    // out.
    for (const pf::Color32& c : pictures[0])
        shown += c != pf::Color32{0, 0, 0, 255};
    EXPECT_GT(shown, 0u) << "the entry block shows its floor";
}

} // namespace
