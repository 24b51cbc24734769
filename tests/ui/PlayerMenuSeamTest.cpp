#include "../input/InputTestFixture.h"

#include "menus/cWindow_Inventory_Player.h"
#include "menus/cWindow_PlayerMenu.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/cPlayerWindowCollection.h"

// The real input flow, the real stack and the seat's window set: the player-menu key opens the hub
// and the inventory, clicks wait for the slide, and closing the hub closes the inventory beside it.
class PlayerMenuSeam : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        cGUI_UserScale::resetAllForTest();
        cUtil::mScreenRect = cRect(0, 0, 1280, 720);
        cGUITemplates::createGUIRoot();
        cGUIManager::recalcGUIScale();
        cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
        cPlayerWindowCollection::buildSet(cGUITemplates::windowParent(), false);
        cPlayer::mMainPlayer->initFromEnterGame();
    }
    void TearDown() override {
        cPlayerWindowCollection::staticContainer_Reset();
        InputTest::TearDown();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
    }
    // The close button's centre in the script's top-left pixel space.
    static std::pair<int, int> closeOf(cWindow* w) {
        const pf::Rectf r = static_cast<cWindow_PlayerMenu*>(w)->mButton_Close->isInBounds_Sub_GetRect();
        return {static_cast<int>(r.x + r.w / 2), static_cast<int>(720 - (r.y + r.h / 2))};
    }
};

TEST_F(PlayerMenuSeam, TheKeyOpensBothWindowsAndTheCloseButtonClosesOne) {
    cWindow_PlayerMenu* hub = cWindow_PlayerMenu::mSpecificClassInstance;
    cWindow_Inventory_Player* inv = cWindow_Inventory_Player::mSpecificClassInstance;
    script("2 key down c\n3 key up c\n");
    pf::App::runFrames(5);
    ASSERT_TRUE(hub->mIsActive);
    ASSERT_TRUE(inv->mIsActive);
    EXPECT_EQ(cGUIManager::mWindowContainer[0], inv);
    EXPECT_TRUE(cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen);
    // Sliding in from the left, the hub is still far away and takes no click on its buttons.
    EXPECT_FALSE(hub->mAutoMove_ClickEnabled);
    pf::App::runFrames(60);
    EXPECT_FALSE(hub->mAutoMove_Active);
    EXPECT_LT(hub->getWorldPosition().x, 640.0f);
    EXPECT_GT(inv->getWorldPosition().x, 640.0f);
    auto [x, y] = closeOf(hub);
    script(fmt::format("2 mouse move {} {}\n3 mouse down left\n4 mouse up left\n", x, y));
    pf::App::runFrames(6);
    EXPECT_FALSE(hub->mIsActive);
    EXPECT_FALSE(inv->mIsActive) << "closing the hub closes the inventory";
    script("2 key down c\n3 key up c\n");
    pf::App::runFrames(6);
    ASSERT_TRUE(inv->mIsActive);
    // With the inventory open the key closes the seat's menu windows.
    script("2 key down c\n3 key up c\n");
    pf::App::runFrames(6);
    EXPECT_FALSE(inv->mIsActive);
    EXPECT_EQ(cGUIManager::mWindowContainer_Total, 0);
    EXPECT_FALSE(cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen);
}
