// The saving sign in the running game: it spins above the hotbar, clear of its slots and its mouse marker.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "saves/cWindow_SaveAnimation.h"
#include "support/GameRun.h"
#include "support/ScreenProbe.h"
#include "ui/hud/cWindow_Hotbar.h"

namespace {

TEST(SaveSignRun, TheSignSpinsAboveTheHotbar) {
    TempFolder data;
    const std::string shot = testsupport::runShotPath("save_sign_over_hotbar.png");
    // A picture left by an earlier run must not pass for this one's.
    std::filesystem::remove(shot);
    testsupport::GameRun game;
    game.dataDir = data.path;
    game.frames = testsupport::NEW_GAME_FIRST_GAME_FRAME + 60;
    game.startX = 386.5f;
    game.startY = 612.5f;
    int64_t first = -1;
    bool shown = false;
    // These stay empty if a window isn't found. The width checks after the run catch that, since
    // an empty rectangle would overlap nothing and pass.
    pf::Rectf sign{}, hotbar{};
    testsupport::runGame(game, [&](int64_t frame) {
        // Times count from the first frame the callback receives: the sign is requested at 10 and
        // measured at 40, which gives it 30 frames to fade in.
        if (first < 0) first = frame;
        const int64_t t = frame - first;
        if (t == 10) cWindow_SaveAnimation::setShouldBeVisible(true);
        if (t != 40) return;
        const cWindow_SaveAnimation* w = cWindow_SaveAnimation::mSpecificClassInstance;
        shown = w && w->object()->activeInHierarchy() && w->getAlpha() > 0.5f;
        if (pf::Object* s = w ? w->object()->findChild("saveSign") : nullptr)
            sign = s->getComponent<pf::RectTransform>()->screenRect();
        if (cWindow_Hotbar* h = cWindow_Hotbar::mSpecificClassInstance) hotbar = testsupport::drawnBounds(h->object());
        pf::Renderer::saveScreenshot(shot);
    });
    // Checked after the run, because the callback only records what it saw.
    ASSERT_TRUE(shown) << "a save shows the sign";
    ASSERT_GT(sign.w, 0);
    ASSERT_GT(hotbar.w, 0);
    EXPECT_EQ(testsupport::overlapArea(sign, hotbar), 0) << "the sign stands clear of the hotbar";
    // Screen y grows downwards, so the sign's bottom edge must not pass the hotbar's top, with
    // half a pixel allowed for rounding.
    EXPECT_LE(sign.y + sign.h, hotbar.y + 0.5f) << "above it";
    EXPECT_GE(sign.y, 0) << "and on the screen";
}

} // namespace
