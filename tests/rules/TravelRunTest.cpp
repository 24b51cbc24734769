// The real game, headless and in process, from a new game in the travel yard east of Ashwick: a portal trip to
// the castle and back through the portal beside its arrival; the personal portal from a stone on the hotbar, there
// to the spawn and back, after which it is gone; sleeping in the bed; and the spawn point, which saves the game and
// is where a death brings the hero back. The walks and presses come from the input script; the run only watches,
// hurts the hero before the bed, hands over the stone and kills the hero after the spawn point. Each walk keeps a
// screenshot for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "../platform/TempFolder.h"
#include "ambience/cTimeOfDayManager.h"
#include "content/DBItemBH.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_PortalPersonal.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "items/cInventory.h"
#include "platform/AnimationState.h"
#include "platform/Files.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "tools/respack/StandInMap0_Travel.h"
#include "ui/hud/cHotbar.h"
#include "world/DBMapObject.h"
#include "world/cChunk.h"
#include "world/cChunkManager.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"

namespace {

constexpr int SHIFT = testsupport::NEW_GAME_SHIFT;

cEntity* hero() {
    cPlayer* p = cPlayer::mMainPlayer;
    return p ? p->mCurrentlyControllingEntity : nullptr;
}

float distanceTo(const cMapPosition& at, float x, float y) {
    return std::hypot(at.mX - x, at.mY - y);
}

// Runs a new game from the start tile with the in-game script lines, calling onFrame with the in-game frame
// number (the script's own numbering) once a frame inside the game state.
void runFromYard(float startX, float startY, const std::string& inGameLines, int lastInGameFrame, int shotInGameFrame,
                 const std::string& shotName, const std::function<void(int64_t, cEntity*)>& onFrame,
                 const std::string& dataDirIn = {}) {
    TempFolder data;
    const std::string dir = dataDirIn.empty() ? data.path : dataDirIn;
    const testsupport::GameRun game{dir,
                                    testsupport::newGame_ThenInGame(inGameLines),
                                    lastInGameFrame + SHIFT,
                                    testsupport::runShotPath(shotName),
                                    shotInGameFrame + SHIFT,
                                    startX,
                                    startY};
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* e = hero();
        if (e && e->mMapPosition && e->mPlayerData) onFrame(frame - SHIFT, e);
    });
    EXPECT_TRUE(std::filesystem::exists(testsupport::runShotPath(shotName))) << shotName;
}

// The personal portal's map objects still standing (not deleted) at that position of the loaded map.
int personalPortalsAt(const cMapPosition& p) {
    cChunk* chunk = cChunkManager::getSafe(p.getChunkX(), p.getChunkY());
    if (!chunk) return 0;
    int n = 0;
    for (int i = 0; i < chunk->mMapObjectPlaceholderTotal; ++i) {
        const cMapObjectPlaceholder* o = chunk->mMapObjectPlaceholderData[static_cast<size_t>(i)];
        n += o && o->mMapObjectData == DBMapObject::mDefaultPortalPersonal && o->mMapPosition.isSameAs(p) &&
             o->mCurrentState != cMapObjectPlaceholder::STATE_DELETED;
    }
    return n;
}

// The clip the live personal portal at that position of the loaded map plays on its track 0 ("" for none).
std::string personalPortalClipAt(const cMapPosition& p) {
    cChunk* chunk = cChunkManager::getSafe(p.getChunkX(), p.getChunkY());
    if (!chunk) return "";
    for (int i = 0; i < chunk->mMapObjectPlaceholderTotal; ++i) {
        const cMapObjectPlaceholder* o = chunk->mMapObjectPlaceholderData[static_cast<size_t>(i)];
        if (!o || o->mMapObjectData != DBMapObject::mDefaultPortalPersonal || !o->mMapPosition.isSameAs(p)) continue;
        const cMapObject* mo = o->mLinkedMapObject;
        const pf::TrackEntry* t = mo && mo->mSpineHelper ? mo->mSpineHelper->current(0) : nullptr;
        return t ? t->name() : "";
    }
    return "";
}

} // namespace

TEST(TravelRun, TheYardPortalLeadsToTheCastleAndThePortalBesideItsArrivalLeadsBackToTown) {
    // South of the yard's portal: a step north against it and interact; at the castle, two steps north against
    // the portal beside the arrival and interact again.
    constexpr float CASTLE_X = 210, CASTLE_Y = 566, TOWN_EAST_X = 231, TOWN_EAST_Y = 178;
    const std::string script = "200 key down Up\n260 key up Up\n300 key down e\n302 key up e\n"
                               "800 key down Up\n900 key up Up\n940 key down e\n942 key up e\n";
    int arrivedAtCastle = -1, arrivedInTown = -1, mapAtEnd = -1;
    float nearestBeforeFirstPress = 1e9f, nearestToReturnPortal = 1e9f;
    cMapPosition end;
    runFromYard(respack::TRAVEL_PORTAL_X, respack::TRAVEL_PORTAL_Y + 1, script, 1400, 790, "travel_portal_castle.png",
                [&](int64_t frame, cEntity* e) {
                    const cMapPosition& at = *e->mMapPosition;
                    if (frame < 300)
                        nearestBeforeFirstPress =
                            std::min(nearestBeforeFirstPress,
                                     distanceTo(at, respack::TRAVEL_PORTAL_X, respack::TRAVEL_PORTAL_Y));
                    if (arrivedAtCastle < 0 && distanceTo(at, CASTLE_X, CASTLE_Y) < 1.5f)
                        arrivedAtCastle = static_cast<int>(frame);
                    if (frame > 800 && frame < 940)
                        nearestToReturnPortal =
                            std::min(nearestToReturnPortal,
                                     distanceTo(at, respack::CASTLE_RETURN_PORTAL_X, respack::CASTLE_RETURN_PORTAL_Y));
                    if (arrivedInTown < 0 && distanceTo(at, TOWN_EAST_X, TOWN_EAST_Y) < 1.5f)
                        arrivedInTown = static_cast<int>(frame);
                    end = at;
                    mapAtEnd = cMapManager::mCurrentMapIndex;
                });
    EXPECT_LT(nearestBeforeFirstPress, 1.2f) << "the walk reaches the yard's portal";
    // The trip waits for the press and for the fade.
    EXPECT_GT(arrivedAtCastle, 300);
    EXPECT_LT(arrivedAtCastle, 800) << "at the castle before the walk to the way back";
    EXPECT_LT(nearestToReturnPortal, 1.2f) << "the portal beside the castle's arrival is walked up to";
    EXPECT_GT(arrivedInTown, 940);
    EXPECT_EQ(mapAtEnd, 0);
    EXPECT_LT(distanceTo(end, TOWN_EAST_X, TOWN_EAST_Y), 1.5f) << end.mX << "," << end.mY;
}

TEST(TravelRun, ThePersonalPortalLeadsTwoTilesNorthOfTheSpawnAndBackThenIsGone) {
    // The new game's spawn is its start. Four steps east, the stone on hotbar slot 1 opens the portal and steps
    // the hero off it; interact goes to the spawn's end, interact there comes back.
    constexpr float START_X = respack::TRAVEL_CARAVAN_X, START_Y = respack::TRAVEL_CARAVAN_Y + 5;
    const std::string script = "200 key down Right\n380 key up Right\n420 key down 1\n422 key up 1\n"
                               "480 key down e\n482 key up e\n800 key down e\n802 key up e\n";
    cMapPosition source, target, atFarEnd, end;
    bool opened = false, goneAtEnd = false;
    std::string clipWhenOpened, clipLater;
    int openedAt = -1;
    int stonesBefore = -1, stonesAfter = -1, portalsAtSourceAtEnd = -1, portalsAtTargetAtEnd = -1;
    runFromYard(START_X, START_Y, script, 1200, 700, "travel_portal_personal.png", [&](int64_t frame, cEntity* e) {
        if (stonesBefore < 0) {
            e->mInventory->addItem(DBItemBH::rSpawnPortalStone, 1, false, true);
            e->mPlayerData->mHotbarMain->getHotbarSlot(0)->set(DBItemBH::rSpawnPortalStone);
            stonesBefore = static_cast<int>(e->mInventory->getQuantity(DBItemBH::rSpawnPortalStone));
        }
        if (!opened && e->mExtension_PortalPersonal && e->mExtension_PortalPersonal->mIsActive_) {
            opened = true;
            source = e->mExtension_PortalPersonal->mMapPosition_Source;
            target = e->mExtension_PortalPersonal->mMapPosition_Target;
            stonesAfter = static_cast<int>(e->mInventory->getQuantity(DBItemBH::rSpawnPortalStone));
            clipWhenOpened = personalPortalClipAt(source);
            openedAt = static_cast<int>(frame);
        }
        if (opened && frame == openedAt + 45) clipLater = personalPortalClipAt(source);
        if (frame == 780) atFarEnd = *e->mMapPosition;
        if (frame == 1150) {
            end = *e->mMapPosition;
            goneAtEnd = e->mExtension_PortalPersonal == nullptr;
            portalsAtSourceAtEnd = personalPortalsAt(source);
            portalsAtTargetAtEnd = personalPortalsAt(target);
        }
    });
    ASSERT_TRUE(opened) << "the hotbar stone opened a portal";
    EXPECT_EQ(stonesAfter, stonesBefore - 1) << "the stone is used up";
    EXPECT_EQ(clipWhenOpened, cEntityExtension_PortalPersonal::ANIM_JUSTCREATED) << "made in view, it opens up";
    EXPECT_EQ(clipLater, cEntityExtension_PortalPersonal::ANIM_IDLE) << "then it stands";
    // The source stands where the hero used the stone, four steps east of the start.
    EXPECT_GT(source.mX, START_X + 2);
    EXPECT_NEAR(source.mY, START_Y - 0.01f, 0.3f);
    EXPECT_EQ(target.mMapIndex, 0);
    EXPECT_FLOAT_EQ(target.mX, START_X);
    EXPECT_FLOAT_EQ(target.mY, START_Y - 2);
    EXPECT_LT(distanceTo(atFarEnd, target.mX, target.mY), 0.6f) << atFarEnd.mX << "," << atFarEnd.mY;
    EXPECT_LT(distanceTo(end, source.mX, source.mY), 0.8f) << end.mX << "," << end.mY;
    EXPECT_TRUE(goneAtEnd) << "used back from the far end, the pair closed";
    EXPECT_EQ(portalsAtSourceAtEnd, 0);
    EXPECT_EQ(portalsAtTargetAtEnd, 0);
}

TEST(TravelRun, SleepingInTheBedHealsAHurtHeroAndFlipsTheTimeOfDay) {
    // South of the bed: hurt, a step north against it, interact.
    const std::string script = "200 key down Up\n260 key up Up\n300 key down e\n302 key up e\n";
    float hpHurt = -1, hpAfter = -1, hpMax = -1;
    bool dayBefore = false, dayAfter = false;
    runFromYard(respack::TRAVEL_BED_X, respack::TRAVEL_BED_Y + 2.5f, script, 760, 740, "travel_bed.png",
                [&](int64_t frame, cEntity* e) {
                    if (hpHurt < 0) {
                        cGameChanger::modifyHP(e, -0.6f * e->mStatTHP, nullptr, false, true);
                        hpHurt = e->mStatHP_;
                    }
                    if (frame == 290) dayBefore = cTimeOfDayManager::isDaytime();
                    if (frame == 740) {
                        hpAfter = e->mStatHP_;
                        hpMax = e->mStatTHP;
                        dayAfter = cTimeOfDayManager::isDaytime();
                    }
                });
    ASSERT_GT(hpMax, 0);
    EXPECT_GT(hpHurt, 0);
    EXPECT_LT(hpHurt, hpMax * 0.5f);
    EXPECT_FLOAT_EQ(hpAfter, hpMax);
    EXPECT_NE(dayAfter, dayBefore);
}

TEST(TravelRun, TouchingTheSpawnPointSavesTheGameAndADeathComesBackThere) {
    // South of the spawn point: a step north onto it and interact; then four steps south, where the hero dies.
    constexpr float SPAWN_X = respack::TRAVEL_SPAWN_X, SPAWN_Y = respack::TRAVEL_SPAWN_Y;
    const std::string script = "200 key down Up\n275 key up Up\n300 key down e\n302 key up e\n"
                               "360 key down Down\n540 key up Down\n";
    TempFolder data;
    const std::string save = data / "SaveData/gameBin5_0.txt";
    std::filesystem::file_time_type writtenBefore{}, writtenAfter{};
    cMapPosition spawnBefore, spawnAfter, diedAt, end;
    bool deadAfterKill = false, aliveAtEnd = false;
    runFromYard(
        SPAWN_X, SPAWN_Y + 2, script, 1100, 1060, "travel_spawn.png",
        [&](int64_t frame, cEntity* e) {
            if (frame == 290) {
                spawnBefore = e->mPlayerData->mSpawnPosition;
                if (std::filesystem::exists(save)) writtenBefore = std::filesystem::last_write_time(save);
            }
            if (frame == 340) {
                spawnAfter = e->mPlayerData->mSpawnPosition;
                if (std::filesystem::exists(save)) writtenAfter = std::filesystem::last_write_time(save);
            }
            if (frame == 580) {
                diedAt = *e->mMapPosition;
                cGameChanger::modifyHP(e, -10 * e->mStatTHP, nullptr, false, true);
                deadAfterKill = e->mIsDead;
            }
            if (frame == 1080) {
                end = *e->mMapPosition;
                aliveAtEnd = !e->mIsDead;
            }
        },
        data.path);
    EXPECT_FLOAT_EQ(spawnBefore.mY, SPAWN_Y + 2) << "a new game's spawn is its start";
    EXPECT_TRUE(spawnAfter.isSameAs(cMapPosition{SPAWN_X, SPAWN_Y, 0})) << spawnAfter.mX << "," << spawnAfter.mY;
    EXPECT_GT(writtenAfter, writtenBefore) << "the touch saved the game";
    EXPECT_GT(diedAt.mY, SPAWN_Y + 3);
    EXPECT_TRUE(deadAfterKill);
    EXPECT_TRUE(aliveAtEnd);
    EXPECT_LT(distanceTo(end, SPAWN_X, SPAWN_Y), 0.8f) << end.mX << "," << end.mY;
    // The file on disk, read back by the real loader, brings the hero back to the spawn point.
    pf::Files::setDataDir(data.path);
    cGameSaveManager::setCurrentGameSaveIndex(0);
    ASSERT_TRUE(cGameSaveManager::load_CurrentGameFully());
    cEntity* loaded = cGameSaveManager::playerEntity_GetSafe(0, false);
    ASSERT_TRUE(loaded && loaded->mPlayerData);
    EXPECT_TRUE(loaded->mPlayerData->mSpawnPosition.isSameAs(cMapPosition{SPAWN_X, SPAWN_Y, 0}));
}

TEST(TravelRun, TheYardsLadderLeadsDownIntoItsDungeonAndBackUpWithAnAutosaveEachWay) {
    // Just south of the ladder, within the finder's reach: interact climbs down; in the dungeon the ladder up
    // stands on the same tile, and interact there climbs back.
    const std::string script = "220 key down e\n222 key up e\n620 key down e\n622 key up e\n";
    TempFolder data;
    const std::string save = data / "SaveData/gameBin5_0.txt";
    std::filesystem::file_time_type beforeDown{}, inDungeon{}, backUp{};
    int mapBeforeDown = -1, mapInDungeon = -1, mapAtEnd = -1;
    cMapPosition downAt, end;
    const auto written = [&] {
        return std::filesystem::exists(save) ? std::filesystem::last_write_time(save)
                                             : std::filesystem::file_time_type{};
    };
    runFromYard(
        respack::TRAVEL_LADDER_X, respack::TRAVEL_LADDER_Y + 0.7f, script, 1000, 560, "travel_ladder_dungeon.png",
        [&](int64_t frame, cEntity* e) {
            if (frame == 215) {
                mapBeforeDown = cMapManager::mCurrentMapIndex;
                beforeDown = written();
            }
            if (frame == 600) {
                mapInDungeon = cMapManager::mCurrentMapIndex;
                downAt = *e->mMapPosition;
                inDungeon = written();
            }
            if (frame == 990) {
                mapAtEnd = cMapManager::mCurrentMapIndex;
                end = *e->mMapPosition;
                backUp = written();
            }
        },
        data.path);
    EXPECT_EQ(mapBeforeDown, 0);
    EXPECT_EQ(mapInDungeon, respack::TRAVEL_LADDER_DUNGEON);
    EXPECT_LT(distanceTo(downAt, respack::TRAVEL_LADDER_X, respack::TRAVEL_LADDER_Y), 1.5f)
        << downAt.mX << "," << downAt.mY;
    EXPECT_GT(inDungeon, beforeDown) << "the way down saved the game";
    EXPECT_EQ(mapAtEnd, 0);
    EXPECT_LT(distanceTo(end, respack::TRAVEL_LADDER_X, respack::TRAVEL_LADDER_Y), 1.5f) << end.mX << "," << end.mY;
    EXPECT_GT(backUp, inDungeon) << "the way up saved the game";
}
