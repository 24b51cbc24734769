// The discovery notice in the running game: entering Ashwick writes "你发现了 …" into the log under the
// statistics panel, the player walks on with the keyboard, and the notice fades away after its time while the
// log keeps the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "core/cVisualLogManager.h"
#include "entities/cPlayer.h"
#include "platform/App.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "support/GameRun.h"
#include "support/ScreenProbe.h"
#include "ui/hud/cWindow_PlayerStats.h"

namespace {

// Text pixels in the log's place: bright, or the yellow of a place's name.
int brightPixels(const pf::Texture32& shotIn, pf::Rectf r) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
            if (x < 0 || y < 0 || x >= shotIn.width() || y >= shotIn.height()) continue;
            const pf::Color32 c = testsupport::shotPixel(shotIn, x, y);
            n += c.r + c.g + c.b > 3 * 200 || (c.r > 200 && c.g > 180 && c.b < 120);
        }
    return n;
}

TEST(DiscoveryNoticeRun, TheDiscoveryNoticeFadesAfterItsTimeAndTheLogKeepsIt) {
    TempFolder data;
    const std::string early = testsupport::runShotPath("discovery_notice_shown.png");
    const std::string late = testsupport::runShotPath("discovery_notice_gone.png");
    std::filesystem::remove(early);
    std::filesystem::remove(late);
    // Frames from the first game frame; 60 a second. The notice is up within the first second.
    constexpr int64_t SHOWN = 90, WALK = 120, GONE = SHOWN + 60 * 10;
    testsupport::GameRun game;
    game.dataDir = data.path;
    game.frames = static_cast<int>(testsupport::NEW_GAME_FIRST_GAME_FRAME + GONE + 5);
    game.startX = 386.5f;
    game.startY = 612.5f;
    int64_t first = -1;
    std::string error, textShown, textLater;
    bool logKeepsIt = false;
    int alphaLater = -1;
    pf::Rectf logRect{};
    testsupport::runGame(game, [&](int64_t frame) {
        if (first < 0) first = frame;
        const int64_t t = frame - first;
        cWindow_PlayerStats* stats = cWindow_PlayerStats::mSpecificClassInstance;
        if (!stats || !stats->mTMP_VisualLog) return;
        if (t == SHOWN) {
            textShown = stats->mTMP_VisualLog->text();
            // The log's left end, where its lines start: the townsfolk's name plates stand further right.
            logRect = stats->mTMP_VisualLog->object()->getComponent<pf::RectTransform>()->screenRect();
            logRect.w = std::min(logRect.w, 130.0f);
            pf::Renderer::saveScreenshot(early);
        }
        if (t == WALK)
            pf::App::setInputScript(std::to_string(frame + 2) + " key down d\n" + std::to_string(frame + 40) +
                                        " key up d\n",
                                    "walk", error);
        if (t == GONE) {
            textLater = stats->mTMP_VisualLog->text();
            alphaLater = stats->mTMP_VisualLog->color().a;
            logKeepsIt = !cVisualLogManager::mData.empty() &&
                         cVisualLogManager::mData[0].mText.find("你发现了") != std::string::npos;
            pf::Renderer::saveScreenshot(late);
        }
    });
    ASSERT_NE(textShown.find("你发现了"), std::string::npos) << textShown;
    EXPECT_TRUE(logKeepsIt) << "the log keeps the line";
    EXPECT_EQ(textLater, textShown) << "no line came in between";
    EXPECT_EQ(alphaLater, 0) << "the log's label has faded out";
    auto shown = testsupport::loadShot(early);
    auto gone = testsupport::loadShot(late);
    ASSERT_TRUE(shown && gone);
    ASSERT_GT(logRect.h, 0);
    EXPECT_GT(brightPixels(*shown, logRect), 20) << "the notice is drawn at first";
    EXPECT_EQ(brightPixels(*gone, logRect), 0) << "and gone after its time";
}

} // namespace
