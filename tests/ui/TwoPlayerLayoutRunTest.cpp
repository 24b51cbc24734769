// Two players on one screen, joined with their pads like players do: each seat's bars, hotbar and the minimap
// keep to their own places, the second seat's two hotbar banks rest side by side as one bar, and nothing on the
// screen is a bare white block.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "entities/cPlayer.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "support/ScreenProbe.h"
#include "ui/cGUIButton.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/hud/cWindow_Minimap.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "ui/input/cGUIButton_InvSlot.h"

namespace {

std::string padPress(int frame, int pad, const char* button) {
    const std::string p = " pad " + std::to_string(pad) + " button ";
    return std::to_string(frame) + p + "down " + button + "\n" + std::to_string(frame + 2) + p + "up " + button + "\n";
}

pf::Rectf rectOf(const pf::Object* o) {
    const auto* rt = o ? o->getComponent<pf::RectTransform>() : nullptr;
    return rt ? rt->screenRect() : pf::Rectf{};
}

TEST(TwoPlayerLayoutRun, EachSeatsBarsHotbarAndTheMinimapKeepToTheirPlaces) {
    // The pads connect and join through the assignment window; the second seat plays with its pad, so its hotbar
    // shows the two joypad banks.
    constexpr int SHOT = 500;
    const std::string script = testsupport::menuRoad_ThenInGame(
        "200 pad 0 connect PadA\n200 pad 1 connect PadB\n" + padPress(210, 0, "start") + padPress(220, 0, "dpleft") +
        padPress(235, 0, "start") + padPress(250, 1, "start") + padPress(260, 1, "dpright") +
        padPress(290, 1, "start"));
    TempFolder data;
    const std::string shot = testsupport::runShotPath("two_player_layout.png");
    std::filesystem::remove(shot);
    const int64_t at = SHOT + testsupport::MENU_ROAD_SHIFT;
    bool joined = false;
    pf::Rectf stats2{}, minimap{}, region{}, hotbar1{}, hotbar2{};
    std::vector<pf::Rectf> bankSlots;
    const testsupport::GameRun game{data.path, script, static_cast<int>(at + 2), "", -1, 200.5f, 174.5f};
    testsupport::runGame(game, [&](int64_t frame) {
        if (frame != at) return;
        joined = cPlayer::m2PlayerModeActive;
        pf::Renderer::saveScreenshot(shot);
        if (auto* s = cWindow_PlayerStats::mSpecificClassInstance_Player2)
            stats2 = testsupport::drawnBounds(s->object());
        if (auto* m = cWindow_Minimap::mSpecificClassInstance) {
            minimap = rectOf(m->object()->findChild(cWindow_Minimap::CHILD_BUTTON));
            region = rectOf(m->object()->findChild(cWindow_Minimap::CHILD_REGION));
        }
        if (auto* h = cWindow_Hotbar::mSpecificClassInstance) hotbar1 = testsupport::drawnBounds(h->object());
        if (auto* h = cWindow_Hotbar::mSpecificClassInstance_Player2) {
            hotbar2 = testsupport::drawnBounds(h->object());
            for (const char* bank : {"L1", "R1"})
                if (pf::Object* slots = h->object()->findChild(std::string(cWindow_Hotbar::CHILD_JOYPAD) + "/" + bank +
                                                               "/" + cGUIModule_HotbarSubContainer::CHILD_SLOTS))
                    for (const pf::Object* slot : slots->children())
                        if (slot->activeInHierarchy()) bankSlots.push_back(rectOf(slot));
        }
    });
    ASSERT_TRUE(joined) << "the second pad's confirm brings the second player in";
    ASSERT_GT(stats2.w, 0);
    ASSERT_GT(minimap.w, 0);
    EXPECT_EQ(testsupport::overlapArea(stats2, minimap), 0) << "the second seat's bars stand above the minimap";
    EXPECT_EQ(testsupport::overlapArea(stats2, region), 0) << "and above the minimap's place banner";
    ASSERT_GT(hotbar1.w, 0);
    ASSERT_GT(hotbar2.w, 0);
    EXPECT_EQ(testsupport::overlapArea(hotbar1, hotbar2), 0) << "each seat's hotbar in its own half";
    // The banks' slots in a row: none covers another, and no hole in the row is wider than a slot.
    ASSERT_EQ(bankSlots.size(), 16u);
    std::sort(bankSlots.begin(), bankSlots.end(), [](const pf::Rectf& a, const pf::Rectf& b) { return a.x < b.x; });
    for (size_t i = 1; i < bankSlots.size(); ++i) {
        const pf::Rectf& a = bankSlots[i - 1];
        const pf::Rectf& b = bankSlots[i];
        EXPECT_LE(a.x + a.w, b.x + 0.5f) << "slot " << i << " covers the one before";
        EXPECT_LT(b.x - (a.x + a.w), a.w) << "a hole before slot " << i;
    }
    auto picture = testsupport::loadShot(shot);
    ASSERT_TRUE(picture);
    EXPECT_LT(testsupport::pureWhiteBlockArea(*picture), testsupport::onePercentOf(*picture))
        << "no bare white block on the two-player screen";
    EXPECT_EQ(testsupport::pureWhiteBlockArea(*picture, hotbar2), 0) << "every key place of the banks has its picture";
}

} // namespace
