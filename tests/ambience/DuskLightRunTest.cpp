// The real game, headless, in Ashwick: one run each for six, half past eight and eleven in the evening, each first
// at noon. The dusk and the night tint the world towards their colour, and the HUD over it (the health bar, the
// hotbar) is drawn as it was at noon. The screenshots are left for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "ambience/cLightManager.h"
#include "ambience/cTimeOfDayManager.h"
#include "core/cColor.h"
#include "platform/Lights.h"
#include "platform/Renderer.h"
#include "support/GameRun.h"

namespace {

struct Moment {
    const char* name;
    int hour, minute;
};

struct Shot {
    std::vector<uint32_t> bar, potion, ground;
    float darkness = 0;
};

// The health bar, the middle of the potion's icon in the fourth hotbar slot (the slots' own backs let the world
// through), and a patch of ground away from the hero (window pixels).
Shot take(const std::string& fileIn) {
    Shot s;
    pf::Renderer::readOutputPixels(80, 28, 230, 10, s.bar);
    pf::Renderer::readOutputPixels(560, 650, 6, 6, s.potion);
    pf::Renderer::readOutputPixels(100, 420, 160, 120, s.ground);
    if (pf::LightOverlay* o = pf::LightOverlay::instance()) s.darkness = o->darkness().a;
    pf::Renderer::saveScreenshot(fileIn);
    return s;
}
// How far the patch's mean colour lies from the hour's light colour. The evening's light is not always darker than
// the day (half past eight is an orange at half strength, which lifts the red of brown dirt): what every evening
// hour does is pull the world's colours towards its own.
double distanceTo(const std::vector<uint32_t>& px, const cColor& c) {
    double r = 0, g = 0, b = 0;
    for (uint32_t p : px) {
        r += (p >> 16) & 0xff;
        g += (p >> 8) & 0xff;
        b += p & 0xff;
    }
    const double n = px.empty() ? 1.0 : double(px.size());
    const double dr = r / n - c.r() * 255.0, dg = g / n - c.g() * 255.0, db = b / n - c.b() * 255.0;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

class DuskLightRun : public testing::TestWithParam<Moment> {};

TEST_P(DuskLightRun, TheEveningTintsTheWorldAndLeavesTheHudAlone) {
    const Moment m = GetParam();
    TempFolder data;
    const std::string stem = "dusk_" + std::to_string(m.hour) + "_" + std::to_string(m.minute);
    const std::string noonFile = testsupport::runShotPath(stem + "_noon.png");
    const std::string file = testsupport::runShotPath(stem + ".png");
    std::filesystem::remove(noonFile);
    std::filesystem::remove(file);
    testsupport::GameRun game;
    game.dataDir = data.path;
    game.frames = 400;
    game.startX = 386.5f;
    game.startY = 612.5f;
    Shot noon, evening;
    int64_t first = -1;
    testsupport::runGame(game, [&](int64_t frame) {
        if (first < 0) first = frame;
        const int64_t t = frame - first;
        // The clock is held at each moment, and the light set at once, so each shot sees its hour's light.
        const bool atNoon = t < 160;
        cTimeOfDayManager::set(cTimeOfDayManager::mDayOfWeek, atNoon ? 12 : m.hour, atNoon ? 0 : m.minute);
        if (t == 120 || t == 260) {
            cTimeOfDayManager::syncLightingColor();
            cLightManager::syncColor_IfInGame(true);
        }
        if (t == 130) noon = take(noonFile);
        if (t == 270) evening = take(file);
    });
    ASSERT_FALSE(noon.bar.empty());
    ASSERT_FALSE(evening.bar.empty());
    EXPECT_EQ(evening.bar, noon.bar) << "the health bar is drawn as at noon";
    EXPECT_EQ(evening.potion, noon.potion) << "the hotbar's icons are drawn as at noon";
    EXPECT_GT(evening.darkness, noon.darkness);
    cColor light;
    ASSERT_TRUE(cTimeOfDayManager::lightingColorForHour(m.hour, light));
    EXPECT_LT(distanceTo(evening.ground, light), distanceTo(noon.ground, light) - 10.0)
        << "the ground takes the evening's colour";
    EXPECT_TRUE(std::filesystem::exists(file));
}

INSTANTIATE_TEST_SUITE_P(Evening, DuskLightRun,
                         testing::Values(Moment{"six", 18, 0}, Moment{"halfPastEight", 20, 30},
                                         Moment{"eleven", 23, 0}),
                         [](const testing::TestParamInfo<Moment>& i) { return std::string(i.param.name); });

} // namespace
