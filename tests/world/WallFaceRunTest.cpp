// The real game, headless and in process: the hero walks north until a wall stops him, and the run's picture shows
// him in front of the wall's face. The face reaches down to his feet, and from there up to the top of the wall
// cell the wall is face, not the floor he stands on: the figure, taller than a tile, stands against a wall rather
// than over the wall's top. Played against the wooden south wall of a house in Ashwick and the brick top wall of
// the new game's cellar (two tiles west of the start, clear of the ladder).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "../platform/TempFolder.h"
#include "ambience/cCloud_2DRPG.h"
#include "ambience/cWeatherManager.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "platform/Camera.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "saves/cNewGameManagerBH.h"
#include "support/ArrowKeys.h"
#include "support/GameRun.h"
#include "support/ScreenProbe.h"
#include "world/DBTerrain.h"
#include "world/cMapManager.h"
#include "world/cMapPosition.h"
#include "world/cTerrainData.h"
#include "world/cTile.h"

namespace {

struct Wall {
    const char* name;
    float x, y;
    int map;
};

// Where the run stood when its picture was taken, in output pixels (top-left origin).
struct Seen {
    float feetX = 0, feetY = 0, tilePixels = 0;
    float mapY = 0;
    bool wallNorth = false;
};

// The most common colour of a box of the picture.
pf::Color32 commonColour(const pf::Texture32& shot, int x0, int y0, int w, int h) {
    std::map<uint32_t, int> n;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const pf::Color32 c = testsupport::shotPixel(shot, x, y);
            ++n[(uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b];
        }
    uint32_t best = 0;
    int most = -1;
    for (auto [k, count] : n)
        if (count > most) best = k, most = count;
    return {uint8_t(best >> 16), uint8_t(best >> 8), uint8_t(best), 255};
}

// The share of a box's pixels within a tolerance of a colour.
float shareOf(const pf::Texture32& shot, int x0, int y0, int w, int h, pf::Color32 c, int tolerance) {
    int near = 0, all = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x, ++all) {
            const pf::Color32 p = testsupport::shotPixel(shot, x, y);
            near += std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
                    std::abs(p.b - c.b) <= tolerance;
        }
    return all ? float(near) / float(all) : 0.0f;
}

class WallFaceRun : public ::testing::TestWithParam<Wall> {};

TEST_P(WallFaceRun, AHeroStoppedByAWallStandsInFrontOfItsFace) {
    const Wall wall = GetParam();
    TempFolder dir;
    constexpr int SHOT = 480; // game frames: up to seven seconds to walk up, the rest standing against the wall
    constexpr int FIRST = testsupport::NEW_GAME_FIRST_GAME_FRAME;
    const std::string shot = testsupport::runShotPath(std::string("wall_face_") + wall.name + ".png");
    testsupport::GameRun game{dir / "data", "", FIRST + SHOT + 2, shot, FIRST + SHOT, wall.x, wall.y};
    game.startMap = wall.map;
    Seen seen;
    bool clearSky = false;
    testsupport::runGame(game, [&](int64_t frame) {
        const int64_t f = frame - FIRST;
        cPlayer* pl = cPlayer::getMainPlayer();
        cEntity* e = pl ? pl->mCurrentlyControllingEntity : nullptr;
        if (!cCore::mAppState_QuickBool_IsInGame || !e || !e->mMapPosition) return;
        // The probes read the wall's own colours: snow and the clouds' shadows drifting over it would be a
        // new game's draw of the weather, not the wall.
        if (!clearSky) cWeatherManager::state_SetWeather(cWeatherManager::STATE_NORMAL, 0.0f, true, true, false, true);
        clearSky = true;
        cCloud_2DRPG::container_ClearAll();
        testsupport::holdOnly(f < SHOT - 40 ? pf::keys::Up : 0);
        if (f != SHOT) return;
        const pf::Camera* cam = pf::Camera::main();
        if (!cam) return;
        const pf::Vec2 feet = cam->worldToScreenPoint(e->object()->position());
        seen.feetX = feet.x;
        seen.feetY = static_cast<float>(pf::Renderer::height()) - feet.y;
        seen.tilePixels = cam->pixelsPerUnit() * cGameSettings::ORMET_TILEH;
        seen.mapY = e->mMapPosition->mY;
        const cTile* north =
            cMapManager::getTileSafe(static_cast<int>(e->mMapPosition->mX), static_cast<int>(e->mMapPosition->mY) - 1);
        seen.wallNorth = north && north->mTerrainData && north->mTerrainData->mBaseType == DBTerrain::BASETYPE_WALL;
    });
    ASSERT_TRUE(seen.wallNorth) << "the walk north did not end against a wall";
    // Stopped by the wall: the feet as close to its cell as the collider lets them.
    EXPECT_LT(seen.mapY - std::floor(seen.mapY), 0.45f) << "the hero stopped short of the wall, at y " << seen.mapY;
    const auto pic = testsupport::loadShot(shot);
    ASSERT_TRUE(pic);
    const float t = seen.tilePixels;
    ASSERT_GT(t, 8.0f);
    // Beside the hero (a tile to his west, the same wall row), so his own figure is not what is probed.
    const int x0 = static_cast<int>(seen.feetX - 1.4f * t), w = static_cast<int>(0.8f * t);
    // The face's colour: the middle of the wall's cell, a tile above the feet.
    const pf::Color32 face =
        commonColour(*pic, x0, static_cast<int>(seen.feetY - 1.0f * t), w, static_cast<int>(0.2f * t));
    const pf::Color32 floor =
        commonColour(*pic, x0, static_cast<int>(seen.feetY + 0.6f * t), w, static_cast<int>(0.3f * t));
    constexpr int TOLERANCE = 10;
    ASSERT_GT(std::abs(face.r - floor.r) + std::abs(face.g - floor.g) + std::abs(face.b - floor.b), 3 * TOLERANCE)
        << "the wall and the floor are not told apart";
    // Just above the feet, where the figure's legs are, the hero stands in front of the wall's face: neither the
    // floor nor the shadow the wall casts on it.
    for (const float above : {0.1f, 0.2f}) {
        const int y = static_cast<int>(seen.feetY - (above + 0.05f) * t), h = static_cast<int>(0.1f * t);
        EXPECT_GT(shareOf(*pic, x0, y, w, h, face, TOLERANCE), 0.5f)
            << wall.name << ": " << above << " of a tile above the hero's feet is not the wall's face";
        EXPECT_LT(shareOf(*pic, x0, y, w, h, floor, TOLERANCE), 0.1f)
            << wall.name << ": " << above << " of a tile above the hero's feet is the floor";
    }
}

INSTANTIATE_TEST_SUITE_P(Walls, WallFaceRun,
                         ::testing::Values(Wall{"ashwick_house", 401.5f, 591.5f, 0},
                                           Wall{"cellar", cNewGameManagerBH::NEWGAME_STARTINGPOSITION_DEFAULT.mX - 2.0f,
                                                cNewGameManagerBH::NEWGAME_STARTINGPOSITION_DEFAULT.mY,
                                                cNewGameManagerBH::NEWGAME_STARTINGPOSITION_DEFAULT.mMapIndex}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
