// The attributes window in the running game, reached and used with the mouse like a player: a pending point
// lights its buttons in their own pictures with their labels, and the level line keeps its margin under the
// title bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "menus/cWindow_Attributes.h"
#include "menus/cWindow_PlayerMenu.h"
#include "platform/App.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "support/ButtonClick.h"
#include "support/GameRun.h"
#include "support/ScreenProbe.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"

namespace {

// Plays the game from scripted input and checks the attributes window by its screenshot, its
// rectangles and the player data. Each test passes runGame a callback that counts frames from the
// first one it sees and acts at fixed offsets, leaving frames between the steps for each input to
// take effect. What it finds is kept in locals captured by reference and asserted after the run.
// rectOf gives an all-zero rectangle when an object or its transform is missing, so the size
// checks on buttons and title bar also catch a missing one.
pf::Rectf rectOf(const pf::Object* o) {
    const auto* rt = o ? o->getComponent<pf::RectTransform>() : nullptr;
    return rt ? rt->screenRect() : pf::Rectf{};
}

TEST(AttributesWindowRun, APendingPointShowsTheButtonsInTheirPicturesWithTheirLabels) {
    TempFolder data;
    const std::string shot = testsupport::runShotPath("attributes_point_pending.png");
    // A picture left by an earlier run could otherwise pass for this one's when the run takes
    // none.
    std::filesystem::remove(shot);
    testsupport::GameRun game;
    game.dataDir = data.path;
    // The run has to outlast the callback's last step, at offset 130.
    game.frames = testsupport::NEW_GAME_FIRST_GAME_FRAME + 150;
    game.startX = 386.5f;
    game.startY = 612.5f;
    int64_t first = -1;
    std::string error;
    bool opened = false, pending = false;
    pf::Rectf window{}, titleBar{}, level{}, confirm{}, plus{};
    testsupport::runGame(game, [&](int64_t frame) {
        if (first < 0) first = frame;
        const int64_t t = frame - first;
        cPlayer* seat = cPlayer::getMainPlayer();
        cEntity* hero = seat ? seat->mCurrentlyControllingEntity : nullptr;
        cPlayerWindowCollection* set = seat ? seat->mPlayerWindow : nullptr;
        // Steps are matched by exact frame, so one that falls on a frame without hero or window
        // set is skipped for good. The flags then stay false and the asserts after the run report
        // it.
        if (!hero || !set) return;
        cWindow_Attributes* w = set->mWindow_Attributes;
        if (t == 10) {
            // Three levels of points to spend; the player menu's key opens the hub.
            hero->mPlayerData->mLevel = 3;
            // Setting the level alone gives no points; this call works them out from it.
            hero->mPlayerData->attribute_RecalcPointsLeft();
            pf::App::setInputScript(std::to_string(frame + 10) + " key down c\n" + std::to_string(frame + 12) +
                                        " key up c\n",
                                    "hub", error);
        }
        if (t == 60) {
            auto* row = set->mWindow_PlayerMenu->getVisibleButton_FromContext(
                cWindow_PlayerMenu::BUTTON_CONTEXT_PLAYER_ATTRIBUTES);
            // Without a visible row no click is scripted, and opened stays false.
            if (row) pf::App::setInputScript(testsupport::clickButton(frame + 2, row->mButton), "attributes", error);
        }
        if (t == 100 && w && w->mIsActive) {
            opened = true;
            pf::App::setInputScript(testsupport::clickButton(frame + 2, w->mAttributesSubData[0].mButton_Plus), "plus",
                                    error);
        }
        if (t == 130 && w) {
            // Confirm and cancel can be clicked only while a point is pending, so together they
            // show that the plus took effect.
            pending = w->mButton_Confirm->mClickEnabled && w->mButton_Cancel->mClickEnabled;
            // Picture and rectangles are taken in the same frame, so the areas probed later match
            // what was drawn.
            pf::Renderer::saveScreenshot(shot);
            window = rectOf(w->object());
            titleBar = rectOf(w->object()->findChild("imgNamebar"));
            level = rectOf(w->object()->findChild(cWindow_Attributes::CHILD_LEVEL));
            confirm = rectOf(w->mButton_Confirm->mGameObject);
            // The plus of row 1, not the clicked one. Three levels give more points than the one
            // spent, so it is still enabled.
            plus = rectOf(w->mAttributesSubData[1].mButton_Plus->mGameObject);
        }
    });
    ASSERT_TRUE(opened) << "the hub's attributes row opens the window";
    ASSERT_TRUE(pending) << "the click on plus leaves a point pending";
    auto picture = testsupport::loadShot(shot);
    ASSERT_TRUE(picture);
    EXPECT_LT(testsupport::pureWhiteBlockArea(*picture, window), testsupport::onePercentOf(*picture))
        << "enabled buttons are drawn in their pictures, not as white blocks";
    // Each enabled button's middle: its picture's colour under a label in the label's colour, neither pure white.
    for (const pf::Rectf& b : {confirm, plus}) {
        // An empty rectangle would pass the white check below without a single pixel looked at.
        ASSERT_GT(b.w, 0);
        EXPECT_EQ(testsupport::pureWhiteBlockArea(*picture, b), 0);
        // Three pixels in from the corner lies on the button's picture, away from the label in the
        // middle.
        const pf::Color32 edge = testsupport::shotPixel(*picture, static_cast<int>(b.x + 3), static_cast<int>(b.y + 3));
        // The channels have to average under 200: pure white sums to 765 and fails the limit of
        // 600.
        EXPECT_LT(int(edge.r) + edge.g + edge.b, 3 * 200) << "the picture's own colour at its corner";
        // Counts light pixels over the middle half of the width. For a button at x 100 and 80
        // wide, that is 120 to 159, which leaves out the side edges.
        int bright = 0;
        for (int y = static_cast<int>(b.y); y < static_cast<int>(b.y + b.h); ++y)
            for (int x = static_cast<int>(b.x + b.w * 0.25f); x < static_cast<int>(b.x + b.w * 0.75f); ++x) {
                const pf::Color32 c = testsupport::shotPixel(*picture, x, y);
                bright += c.r + c.g + c.b > 3 * 200;
            }
        EXPECT_GT(bright, 4) << "the label is drawn in the button's middle";
    }
    // The level line stands wholly below the title bar.
    ASSERT_GT(titleBar.h, 0);
    // y grows downwards here: a title bar at y 100 with a height of 30 needs the level line at 130
    // or lower on the screen.
    EXPECT_GE(level.y, titleBar.y + titleBar.h) << "the level line is clear of the title bar";
}

// On a phone a tap on an attribute's name makes the detail panel explain that attribute and changes nothing.
TEST(AttributesWindowRun, OnAPhoneATouchedNameShowsItsAttributeInTheDetailPanel) {
    TempFolder data;
    testsupport::GameRun game;
    game.dataDir = data.path;
    game.frames = testsupport::NEW_GAME_FIRST_GAME_FRAME + 200;
    game.startX = 386.5f;
    game.startY = 612.5f;
    game.phone = true;
    int64_t first = -1;
    std::string error;
    bool opened = false, hovered = false, panelShown = false, unchanged = false;
    int pointsBefore = -1;
    // Scripts a tap: finger 1 goes down and comes up at the same spot two frames later. The script
    // counts y from the top and screenPosition from the bottom, so y is flipped: at a height of
    // 1000, a button at 300 is touched at 700. dxIn moves the spot sideways.
    const auto touch = [&](int64_t frameIn, const cGUIButton* b, int dxIn, const char* nameIn) {
        const pf::Vec2 p = b->screenPosition();
        const std::string at = std::to_string(static_cast<int>(p.x) + dxIn) + " " +
                               std::to_string(static_cast<int>(static_cast<float>(pf::Renderer::height()) - p.y));
        pf::App::setInputScript(std::to_string(frameIn) + " touch 1 down " + at + "\n" + std::to_string(frameIn + 2) +
                                    " touch 1 up " + at + "\n",
                                nameIn, error);
    };
    testsupport::runGame(game, [&](int64_t frame) {
        if (first < 0) first = frame;
        const int64_t t = frame - first;
        cPlayer* seat = cPlayer::getMainPlayer();
        cEntity* hero = seat ? seat->mCurrentlyControllingEntity : nullptr;
        cPlayerWindowCollection* set = seat ? seat->mPlayerWindow : nullptr;
        if (!hero || !set) return;
        cWindow_Attributes* w = set->mWindow_Attributes;
        if (t == 10) {
            hero->mPlayerData->mLevel = 3;
            hero->mPlayerData->attribute_RecalcPointsLeft();
            // Opened by request, as this run is played by touch and presses no key.
            set->requestWindow_PlayerMenu();
        }
        if (t == 40) {
            auto* row = set->mWindow_PlayerMenu->getVisibleButton_FromContext(
                cWindow_PlayerMenu::BUTTON_CONTEXT_PLAYER_ATTRIBUTES);
            if (row) touch(frame + 2, row->mButton, 0, "attributes");
        }
        if (t == 90 && w && w->mIsActive) {
            opened = true;
            // Read before the tap is scripted, so the later comparison covers all that the tap
            // could spend.
            pointsBefore = hero->mPlayerData->mAttribute_PointsToSpend;
            // The name's middle, left of the value and the buttons.
            touch(frame + 2, w->mAttributesSubData[2].mButton_Label, -100, "name");
        }
        if (t == 120 && w) {
            cWindow_SmartBoxModular_Main* panel = set->mWindow_SmartBoxMain;
            // Compared with the very button that was tapped, so a panel showing for something else
            // doesn't count.
            hovered = panel && panel->mCurrentHoverOnButton == w->mAttributesSubData[2].mButton_Label;
            panelShown = panel && panel->mIsActive;
            // Three things have to hold: the same points to spend, none pending on the tapped row,
            // and the window still open.
            unchanged = hero->mPlayerData->mAttribute_PointsToSpend == pointsBefore &&
                        hero->mPlayerData->mAttribute_CurrentlyEditing_PendingConfirm[2] == 0 && w->mIsActive;
        }
    });
    // Platform and touch setting are static and outlive the run. They are put back ahead of the
    // asserts, because a failed ASSERT leaves the test at once and later tests would run as on a
    // phone.
    cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
    cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE = false;
    ASSERT_TRUE(opened) << "a touch on the hub's attributes row opens the window";
    EXPECT_TRUE(hovered) << "the detail panel hovers the touched name";
    EXPECT_TRUE(panelShown) << "and shows";
    EXPECT_TRUE(unchanged) << "the touch spends nothing and leaves the window open";
}

} // namespace
