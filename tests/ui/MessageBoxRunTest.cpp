#include "../input/InputTestFixture.h"
#include "../platform/RenderTestUtil.h"

#include <fmt/format.h>

#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Label.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/messages/cWindow_Message.h"

namespace {

// Records each answered action with the box on screen when it ran.
class BoxActions : public cActionManager {
public:
    std::vector<std::pair<int, std::string>> mSeen;
    BoxActions() { mInstance = this; }
    ~BoxActions() override {
        if (mInstance == this) mInstance = nullptr;
    }
    bool processAction_GameSpecific(const cAction* a, cEntity*, cPlayer*) override {
        const cWindow_Message_Entry* now = cWindow_Message::getCurrent();
        mSeen.emplace_back(a->mActionIndex, now ? now->mDescription : "");
        return true;
    }
};

std::shared_ptr<cAction> act(int index) {
    return std::make_shared<cAction>(index, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
}

// The real frame loop, input flow, stack and message box: three boxes answered by scripted clicks.
class MessageBoxRun : public InputTest {
protected:
    BoxActions mActions;
    cWindow_Message* mBox = nullptr;
    void SetUp() override {
        InputTest::SetUp();
        cGUI_UserScale::resetAllForTest();
        cWindow_Message_Entry::resetAllForTest();
        cUtil::mScreenRect = cRect(0, 0, 1280, 720);
        cGUITemplates::createGUIRoot();
        cGUIManager::recalcGUIScale();
        cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
        mBox = cWindow_Message::createInScene();
    }
    void TearDown() override {
        cWindow_Message::resetAll();
        InputTest::TearDown();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        cWindow_Message_Entry::resetAllForTest();
    }
    // A left click on the centre of a button of the box, in the script's top-left pixel space.
    void clickOn(const cGUIButton* b) {
        const pf::Rectf r = b->isInBounds_Sub_GetRect();
        const int x = static_cast<int>(r.x + r.w / 2), y = static_cast<int>(720 - (r.y + r.h / 2));
        script(fmt::format("2 mouse move {} {}\n3 mouse down left\n4 mouse up left\n", x, y));
        pf::App::runFrames(6);
    }
    static std::string shown() {
        const cWindow_Message_Entry* e = cWindow_Message::getCurrent();
        return e ? e->mDescription : "";
    }
};

} // namespace

TEST_F(MessageBoxRun, ThreeBoxesAnsweredByClicksNewestFirst) {
    cWindow_Message::reqNew_YES_NO(cPlayer::mMainPlayer, "Leave the village?", act(9001), act(9002), "", nullptr);
    cWindow_Message::reqNew_OK(cPlayer::mMainPlayer, "The gate is locked.", act(9003));
    cWindow_Message::reqNew_YES_NO(cPlayer::mMainPlayer, "Sell the old sword for 40 coins?", act(9004), act(9005),
                                   "Shop", nullptr);
    pf::App::runFrames(40);
    EXPECT_TRUE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_MESSAGEOPEN]);
    EXPECT_EQ(shown(), "Sell the old sword for 40 coins?");
    {
        // The frame drawn by the software renderer, for a person to look at.
        pf::RichText::setFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
        SoftwareTarget target(1280, 720, true);
        pf::Renderer::renderFrame();
        const std::string shot = ::testing::TempDir() + "message_box_three.png";
        EXPECT_TRUE(pf::Renderer::saveScreenshot(shot));
        pf::RichText::reset();
    }

    clickOn(mBox->mButton_Yes);
    EXPECT_EQ(shown(), "The gate is locked.");
    pf::App::runFrames(40);
    clickOn(mBox->mButton_OK);
    EXPECT_EQ(shown(), "Leave the village?");
    pf::App::runFrames(40);
    clickOn(mBox->mButton_No);
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(mBox->mIsActive);
    EXPECT_FALSE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_MESSAGEOPEN]);
    const std::vector<std::pair<int, std::string>> want = {
        {9004, "The gate is locked."}, {9003, "Leave the village?"}, {9002, ""}};
    EXPECT_EQ(mActions.mSeen, want) << "each action runs after the next box shows";
}

// An OK box shown without an entry over a queued question, answered by a click on its OK button: its action runs
// with the question back on screen, and the question is still answered by its own buttons.
TEST_F(MessageBoxRun, AnEntrylessOkBoxAnsweredByAClickBringsBackTheQueuedBox) {
    cWindow_Message::reqNew_YES_NO(cPlayer::mMainPlayer, "Leave the village?", act(9101), act(9102), "", nullptr);
    cWindow_Message::request_OK_Titled(cPlayer::mMainPlayer, "Profile", "You were signed out.", act(9103));
    pf::App::runFrames(40);
    ASSERT_TRUE(mBox->mIsActive);
    EXPECT_EQ(mBox->mTMP_Title->text(), "Profile");
    clickOn(mBox->mButton_OK);
    EXPECT_EQ(shown(), "Leave the village?");
    EXPECT_TRUE(mBox->mIsActive);
    pf::App::runFrames(40);
    clickOn(mBox->mButton_No);
    EXPECT_FALSE(mBox->mIsActive);
    const std::vector<std::pair<int, std::string>> want = {{9103, "Leave the village?"}, {9102, ""}};
    EXPECT_EQ(mActions.mSeen, want);
}

// The input flow asks the box whether it waits: while the console notice shows, the seat counts as waiting; once its
// requester ends it, no longer.
TEST_F(MessageBoxRun, TheInputFlowWaitsWhileTheConsoleNoticeShows) {
    cWindow_Message::request_SpecialXBOXONE(cPlayer::mMainPlayer, "Choose a profile");
    pf::App::runFrames(3);
    EXPECT_TRUE(cPlayer::mMainPlayer->mInputManager_Mem->mControl_IsWaitingForXboxOne);
    cWindow_Message::closeCurrentAndGetNext();
    EXPECT_FALSE(mBox->mIsActive);
    pf::App::runFrames(3);
    EXPECT_FALSE(cPlayer::mMainPlayer->mInputManager_Mem->mControl_IsWaitingForXboxOne);
}
