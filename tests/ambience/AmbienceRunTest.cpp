// The real game, headless and in process, through a day and two places: Ashwick's south gate street at noon, after a
// sleep at night with its torches cutting the dark (a barrel broken at noon bursts into debris), at dawn, in a midday
// downpour, then Coulstell's snow and a dungeon's own colour with its fog. Each scene keeps a screenshot for a person
// to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "ambience/cCloud_2DRPG.h"
#include "ambience/cLightManager.h"
#include "ambience/cQuickEffect_DebrisBurst.h"
#include "ambience/cTimeOfDayManager.h"
#include "ambience/cWeatherManager.h"
#include "platform/Lights.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "saves/cNewGameManagerBH.h"
#include "support/GameRun.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "world/cMapData.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"

namespace {

// Ashwick's south gate street between its torches, and a tile inside Coulstell.
constexpr float STREET_X = respack::ASHWICK_STREET_X, STREET_Y = respack::ASHWICK_STREET_Y;
constexpr float BARREL_X = respack::ASHWICK_STREET_BARREL_X, BARREL_Y = respack::ASHWICK_STREET_BARREL_Y;
constexpr float COULSTELL_X = 455.5f, COULSTELL_Y = 106.5f;

// Frames counted from the first game frame.
constexpr int64_t NOON = 20, BREAK = 34, NOON_SHOT = 40, SLEEP = 41, NIGHT_SHOT = 120, DAWN = 121, DAWN_SHOT = 420,
                  RAIN = 421, RAIN_SHOT = 480, TO_SNOW = 481, SNOW_SHOT = 620, TO_DUNGEON = 621, LAST = 960;

struct Seen {
    pf::ColorF noon{}, night{}, dawn{}, rain{}, dungeonFirstFrame{}, dungeonLater{};
    int nightLightsCut = 0, noonLightsCut = -1;
    bool nightAfterSleep = false, barrelFound = false;
    int debrisAtNoon = 0;
    int snowState = -1;
    bool snowPinned = false;
    int dungeonFrames = 0, fogBehaviour = -1, fogClouds = 0;
    cColor dungeonColour{};
    std::vector<std::string> shots;
};

pf::ColorF darkness() {
    const pf::LightOverlay* o = cLightManager::overlay();
    return o ? o->darkness() : pf::ColorF{};
}

// The live barrel on the street's west side, by the gate.
cMapObject* streetBarrel() {
    for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; ++i) {
        cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
        if (!p || !p->mLinkedMapObject || p->mMapPosition.mMapIndex != 0) continue;
        if (std::abs(p->mMapPosition.mX - BARREL_X) < 0.1f && std::abs(p->mMapPosition.mY - BARREL_Y) < 0.1f)
            return p->mLinkedMapObject;
    }
    return nullptr;
}

int activeDebris() {
    int n = 0;
    for (int i = 0; i < cQuickEffect_DebrisBurst::mStatic_Container_Total; ++i) {
        const auto* e = cQuickEffect_DebrisBurst::mStatic_Container[static_cast<size_t>(i)];
        n += e && e->mIsActive;
    }
    return n;
}

int lightsCut() {
    const pf::LightOverlay* o = cLightManager::overlay();
    return o ? o->lightsCut() : -1;
}

TEST(AmbienceRun, NoonNightDawnSnowAndADungeonsFog) {
    TempFolder data;
    Seen s;
    testsupport::GameRun game{data.path, "", 0, "", -1, STREET_X, STREET_Y};
    game.frames = static_cast<int>(testsupport::NEW_GAME_FIRST_GAME_FRAME + LAST + 200);
    const auto shot = [&](const char* name) {
        const std::string path = testsupport::runShotPath(name);
        std::filesystem::remove(path);
        if (pf::Renderer::saveScreenshot(path)) s.shots.push_back(path);
    };
    testsupport::runGame(game, [&](int64_t frame) {
        const int64_t t = frame - game.firstGameFrame;
        // Clear skies, so the scenes show the clock's own light (the weather rolls at random).
        const auto clearSkies = [] {
            cWeatherManager::state_SetWeather(cWeatherManager::STATE_NORMAL, 0, true, true, false, true);
        };
        if (t == NOON) {
            clearSkies();
            cTimeOfDayManager::set(cTimeOfDayManager::DAY_TUE, 12, 0);
            cTimeOfDayManager::syncLightingColor();
            cLightManager::syncColor_IfInGame(true);
        }
        if (t == BREAK) {
            cMapObject* barrel = streetBarrel();
            s.barrelFound = barrel != nullptr;
            if (barrel) barrel->collision_DoMapObjectDeath(nullptr);
        }
        if (t == NOON_SHOT) {
            s.debrisAtNoon = activeDebris();
            s.noon = darkness();
            s.noonLightsCut = lightsCut();
            shot("ambience_noon.png");
        }
        // What the bed's fade runs at full black: the clock jumps to the evening and the light follows at once.
        if (t == SLEEP) {
            cGameChanger::sleep_Fulfil();
            clearSkies();
            cLightManager::syncColor_IfInGame(true);
            s.nightAfterSleep = !cTimeOfDayManager::isDaytime();
        }
        if (t == NIGHT_SHOT) {
            s.night = darkness();
            s.nightLightsCut = lightsCut();
            shot("ambience_night.png");
        }
        if (t == DAWN) {
            cTimeOfDayManager::set(cTimeOfDayManager::DAY_WED, 6, 0);
            cTimeOfDayManager::syncLightingColor();
            cLightManager::syncColor_IfInGame(false);
        }
        if (t == DAWN_SHOT) {
            s.dawn = darkness();
            shot("ambience_dawn.png");
        }
        // A downpour at one in the afternoon darkens the day by the rain's own share.
        if (t == RAIN) {
            cTimeOfDayManager::set(cTimeOfDayManager::DAY_WED, 13, 0);
            cTimeOfDayManager::syncLightingColor();
            cWeatherManager::state_SetWeather(cWeatherManager::STATE_RAINING, 1, true, true, false, true);
            cLightManager::syncColor_IfInGame(true);
        }
        if (t == RAIN_SHOT) {
            s.rain = darkness();
            shot("ambience_rain.png");
        }
        if (t == TO_SNOW)
            cGameChanger::teleport_SendAllPlayerEntitiesTo(COULSTELL_X, COULSTELL_Y, 0, nullptr, false, false, false, 1,
                                                           false, 1, 0, 0, false, true);
        if (t == SNOW_SHOT) {
            s.snowState = cWeatherManager::mCurrentState_Static;
            s.snowPinned = cWeatherManager::mCurrentState_WasSetByRegion;
            shot("ambience_snow.png");
        }
        if (t == TO_DUNGEON) {
            const cMapPosition& cellar = cNewGameManagerBH::NEWGAME_STARTINGPOSITION;
            cGameChanger::teleport_SendAllPlayerEntitiesTo(cellar.mX, cellar.mY, 1, nullptr, true, false, false, 1,
                                                           false, 1, 0, 0, false, true);
        }
        if (t > TO_DUNGEON && cMapManager::mCurrentMapIndex == 1) {
            if (++s.dungeonFrames == 1) {
                s.dungeonFirstFrame = darkness();
                if (const cMapData* m = cMapManager::mCurrentMapData) s.dungeonColour = m->mLightingColor;
                s.fogBehaviour = cCloud_2DRPG::mCurrentBehaviour;
                s.fogClouds = cCloud_2DRPG::mStaticArrayTotalInUse;
            }
            if (s.dungeonFrames == 120) {
                s.dungeonLater = darkness();
                shot("ambience_dungeon.png");
            }
        }
    });
    ASSERT_GE(game.firstGameFrame, 0) << "the game was never reached";
    EXPECT_FLOAT_EQ(s.noon.a, 0.0f) << "no darkness at noon";
    ASSERT_TRUE(s.barrelFound);
    EXPECT_GT(s.debrisAtNoon, 0) << "a broken barrel bursts into debris";
    EXPECT_TRUE(s.nightAfterSleep);
    EXPECT_GT(s.night.a, 0.5f) << "night is dark at once after a sleep";
    EXPECT_GE(s.nightLightsCut, 8) << "the street's eight torches light the night";
    EXPECT_GT(s.dawn.a, 0.0f);
    EXPECT_LT(s.dawn.a, s.night.a) << "dawn is lighter than the night";
    EXPECT_NEAR(s.rain.a, 0.288f, 0.01f) << "full rain at midday";
    EXPECT_NEAR(s.rain.r, 0.52f, 0.01f);
    EXPECT_EQ(s.snowState, cWeatherManager::STATE_SNOWING);
    EXPECT_TRUE(s.snowPinned) << "Coulstell pins its snow";
    ASSERT_GT(s.dungeonFrames, 120) << "the dungeon was never reached";
    // A map load sets the dungeon's colour at once, not by easing from the overworld's dawn.
    EXPECT_FLOAT_EQ(s.dungeonFirstFrame.a, s.dungeonColour.a());
    EXPECT_FLOAT_EQ(s.dungeonLater.a, s.dungeonColour.a());
    EXPECT_EQ(s.fogBehaviour, cCloud_2DRPG::BEHAVIOUR_DUNGEONFOG);
    EXPECT_GT(s.fogClouds, 0) << "the dungeon's fog drifts from its first frame";
    EXPECT_EQ(s.shots.size(), 6u);
}

} // namespace
