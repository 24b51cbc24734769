// The real game, headless and in process, with controllers: pads join through the joypad assignment window and
// open their seats' menus. Two seats' window sets shrink into their halves of the screen, and one seat's joypad
// cursor walks along its inventory's slots. Each run leaves a screenshot for a person to
// look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "menus/cWindow_AppearanceEdit.h"
#include "menus/cWindow_Inventory_Player.h"
#include "menus/cWindow_Literature.h"
#include "menus/cWindow_Literature_Context.h"
#include "menus/cWindow_PlayerMenu.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadWrapper.h"

namespace {

int64_t raw(int inGameFrame) {
    return inGameFrame + testsupport::MENU_ROAD_SHIFT;
}

std::string padPress(int frame, int pad, const char* button) {
    const std::string p = " pad " + std::to_string(pad) + " button ";
    return std::to_string(frame) + p + "down " + button + "\n" + std::to_string(frame + 2) + p + "up " + button + "\n";
}

// The first pad confirms in the main player's column of the assignment window; a second one, when asked, in the
// second player's column.
std::string joinLines(bool secondPadIn) {
    std::string s = "200 pad 0 connect PadA\n";
    if (secondPadIn) s += "200 pad 1 connect PadB\n";
    s += padPress(210, 0, "start") + padPress(220, 0, "dpleft") + padPress(235, 0, "start");
    if (secondPadIn) s += padPress(250, 1, "start") + padPress(260, 1, "dpright") + padPress(290, 1, "start");
    return s;
}

struct SeatSeen {
    bool menuOpen = false;
    bool inventoryOpen = false;
    bool small = false;
    float hubX = 0, inventoryX = 0;
};

SeatSeen seatSeen(cPlayer* seatIn) {
    SeatSeen s;
    cPlayerWindowCollection* set = seatIn ? seatIn->mPlayerWindow : nullptr;
    if (!set || !set->mWindow_PlayerMenu || !set->mWindow_Inventory_Player) return s;
    s.menuOpen = set->mWindow_PlayerMenu->mIsActive;
    s.inventoryOpen = set->mWindow_Inventory_Player->mIsActive;
    s.small = !set->mMSplitScreenScaling_IsFullscreen;
    // The middle of each window: their pivots sit on the edges they are anchored to.
    const auto middleX = [](const cWindow* w) {
        return w->mButton_Backdrop ? w->mButton_Backdrop->screenPosition().x : w->getWorldPosition().x;
    };
    s.hubX = middleX(set->mWindow_PlayerMenu);
    s.inventoryX = middleX(set->mWindow_Inventory_Player);
    return s;
}

TEST(PadMenusRun, BothSeatsOpenTheirMenusAndEachWindowSetShrinksIntoItsHalf) {
    constexpr int SHOT = 410;
    const std::string script =
        testsupport::menuRoad_ThenInGame(joinLines(true) + padPress(330, 0, "b") + padPress(360, 1, "b"));
    TempFolder data;
    const std::string shot = testsupport::runShotPath("split_screen_menus.png");
    std::filesystem::remove(shot);
    bool twoSeats = false;
    SeatSeen first, second;
    const testsupport::GameRun game{
        data.path, script, static_cast<int>(raw(SHOT) + 2), shot, static_cast<int>(raw(SHOT)), 200.5f,
        174.5f,    false,  testsupport::GameStart::MenuRoad};
    bool editorOpenedForTheSecondSeat = false;
    testsupport::runGame(game, [&](int64_t frame) {
        // The second seat's first join shows its new character in the appearance editor; the player closes it.
        if (frame == raw(320))
            if (cWindow_AppearanceEdit* e = cWindow_AppearanceEdit::mSpecificClassInstance; e && e->mIsActive) {
                editorOpenedForTheSecondSeat = e->mLinkedPlayer == cPlayer::getPlayer2();
                e->button_HandleCancelOrBackRequest(nullptr);
            }
        if (frame != raw(SHOT)) return;
        cPlayer* seat2 = cPlayer::getPlayer2();
        twoSeats = cPlayer::m2PlayerModeActive && seat2 && seat2->mCurrentlyControllingEntity;
        first = seatSeen(cPlayer::getMainPlayer());
        second = seatSeen(seat2);
    });
    ASSERT_TRUE(twoSeats) << "the second pad's confirm brings the second player in";
    EXPECT_TRUE(editorOpenedForTheSecondSeat);
    for (const SeatSeen* s : {&first, &second}) {
        EXPECT_TRUE(s->menuOpen && s->inventoryOpen) << "each pad's menu button opens its seat's hub and inventory";
        EXPECT_TRUE(s->small) << "with both seats in their menus, neither set keeps the full screen";
    }
    const float half = static_cast<float>(pf::Renderer::width()) / 2.0f;
    EXPECT_LT(std::max(first.hubX, first.inventoryX), half) << "the main seat's windows stay in the left half";
    EXPECT_GT(std::min(second.hubX, second.inventoryX), half) << "the second seat's windows stay in the right half";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// Where the seat's joypad cursor is in its inventory's grid, as (column, row); (-1, -1) off the grid.
struct Slot {
    int x = -1, y = -1;
    bool operator==(const Slot&) const = default;
};

Slot cursorSlot() {
    cPlayer* seat = cPlayer::getMainPlayer();
    cPlayerWindowCollection* set = seat ? seat->mPlayerWindow : nullptr;
    if (!set || !set->mWindow_Inventory_Player || !seat->mInputManager_Mem) return {};
    const cWindow_Inventory_Player* inv = set->mWindow_Inventory_Player;
    const cGUIButton* at = seat->mInputManager_Mem->mJoypadWrapper->mGUINav_CurrentButton;
    const auto& slots = inv->mButton_InventorySlot;
    const auto it = std::find(slots.begin(), slots.end(), at);
    if (it == slots.end()) return {};
    const int i = static_cast<int>(it - slots.begin());
    return {i % inv->mSlots_X, i / inv->mSlots_X};
}

TEST(PadMenusRun, TheJoypadCursorWalksTheInventoryWithTheDPadAndTheStick) {
    // Right once; right held for 0.8 s (a move at once, then after 0.4 s and every 0.2 s); the
    // stick pushed down; left once.
    constexpr int RIGHT = 330, HOLD = 350, HOLD_END = 398, STICK = 410, LEFT = 430, SHOT = 460;
    const std::string script = testsupport::menuRoad_ThenInGame(
        joinLines(false) + padPress(300, 0, "b") + padPress(RIGHT, 0, "dpright") + std::to_string(HOLD) +
        " pad 0 button down dpright\n" + std::to_string(HOLD_END) + " pad 0 button up dpright\n" +
        std::to_string(STICK) + " pad 0 axis lefty 0.9\n" + std::to_string(STICK + 2) + " pad 0 axis lefty 0\n" +
        padPress(LEFT, 0, "dpleft"));
    TempFolder data;
    const std::string shot = testsupport::runShotPath("joypad_cursor.png");
    std::filesystem::remove(shot);
    bool hubOpen = false;
    Slot onHub, intoInventory, afterHold, afterStick, afterLeft;
    const testsupport::GameRun game{
        data.path, script, static_cast<int>(raw(SHOT) + 2), shot, static_cast<int>(raw(SHOT)), 200.5f,
        174.5f,    false,  testsupport::GameStart::MenuRoad};
    testsupport::runGame(game, [&](int64_t frame) {
        if (frame == raw(RIGHT) - 2) {
            const SeatSeen s = seatSeen(cPlayer::getMainPlayer());
            hubOpen = s.menuOpen && s.inventoryOpen && !s.small;
            onHub = cursorSlot();
        }
        if (frame == raw(HOLD) - 2) intoInventory = cursorSlot();
        if (frame == raw(STICK) - 2) afterHold = cursorSlot();
        if (frame == raw(LEFT) - 2) afterStick = cursorSlot();
        if (frame == raw(SHOT)) afterLeft = cursorSlot();
    });
    ASSERT_TRUE(hubOpen) << "the pad's menu button opens the hub beside the inventory, full size for one seat";
    // The hub opens with the cursor on the inventory's first slot; the held press moves three times in its
    // 0.8 s (at once, after 0.4 s, after 0.6 s; the release comes with the fourth).
    const struct {
        const char* step;
        Slot seen, want;
    } steps[] = {{"opened", onHub, {0, 0}},
                 {"right once", intoInventory, {1, 0}},
                 {"right held", afterHold, {4, 0}},
                 {"stick down", afterStick, {4, 1}},
                 {"left once", afterLeft, {3, 1}}};
    for (const auto& s : steps)
        EXPECT_EQ(s.seen, s.want) << s.step << ": (" << s.seen.x << ", " << s.seen.y << ")";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// A pad player opening a book lands on its next-page button, and the pad's confirm there, past the opening's
// 0.6 s, turns the spread.
TEST(PadMenusRun, APadReaderStartsOnTheBooksNextPageAndItsConfirmTurnsIt) {
    constexpr int OPEN = 300, PRESS = 345, SHOT = 375;
    const std::string script = testsupport::menuRoad_ThenInGame(joinLines(false) + padPress(PRESS, 0, "a"));
    TempFolder data;
    const std::string shot = testsupport::runShotPath("pad_book.png");
    std::filesystem::remove(shot);
    bool opened = false, onNext = false;
    int spreadBefore = -1, spreadAfter = -1;
    const testsupport::GameRun game{
        data.path, script, static_cast<int>(raw(SHOT) + 2), shot, static_cast<int>(raw(SHOT)), 200.5f,
        174.5f,    false,  testsupport::GameStart::MenuRoad};
    testsupport::runGame(game, [&](int64_t frame) {
        cPlayer* seat = cPlayer::getMainPlayer();
        cWindow_Literature* book = cWindow_Literature::mSpecificClassInstance;
        if (!seat || !book) return;
        // Book 52 has seven pages.
        if (frame == raw(OPEN)) cGameChanger::literature_Request(seat, 52, false);
        if (frame == raw(PRESS) - 2) {
            opened = book->mIsActive;
            onNext = book->mContext_Book && seat->mInputManager_Mem->mJoypadWrapper->mGUINav_CurrentButton ==
                                                book->mContext_Book->mButton_PageNext;
            spreadBefore = book->mPage_Current;
        }
        if (frame == raw(SHOT)) spreadAfter = book->mPage_Current;
    });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(onNext) << "the cursor starts on the next-page button";
    EXPECT_EQ(spreadBefore, 0);
    EXPECT_EQ(spreadAfter, 1) << "the confirm on the next-page button turns the spread";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
