#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/cGameTimer.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIManager.h"
#include "ui/cWindow_Message.h"

namespace {

// Records what reached the game layer, with what the box's keyboard held at that moment.
class RecordingActionManager : public cActionManager {
public:
    std::vector<int> mSeen;
    std::vector<std::string> mTyped;
    RecordingActionManager() { mInstance = this; }
    bool processAction_GameSpecific(const cAction* a, cEntity*, cPlayer*) override {
        mSeen.push_back(a->mActionIndex);
        mTyped.push_back(cWindow_Message::mSpecificClassInstance->mOnScreenKeyboardModule->getCurrentString_Final());
        return true;
    }
};

std::shared_ptr<cAction> act(int index) {
    return std::make_shared<cAction>(index, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
}

class MessageBox : public ::testing::Test {
protected:
    RecordingActionManager rec;
    std::unique_ptr<cWindow_Message> box;
    void SetUp() override {
        cGUIManager::resetAllFromGameExit();
        cWindow_Message::mQueue.clear();
        box = std::make_unique<cWindow_Message>();
    }
    void TearDown() override {
        cWindow_Message::resetAll();
        box.reset();
        cGUIManager::resetAllFromGameExit();
    }
    bool messagePause() const { return cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_MESSAGEOPEN]; }
};

} // namespace

TEST_F(MessageBox, NewestShowsAtOnceAndEarlierOnesReturnWhenItCloses) {
    cWindow_Message::reqNew_OK(nullptr, "first", act(8001));
    cWindow_Message::reqNew_YES_NO(nullptr, "second", act(8002), act(8003), "", nullptr);
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, "second");
    EXPECT_TRUE(box->mIsActive);
    EXPECT_TRUE(messagePause());
    EXPECT_TRUE(cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen);

    cWindow_Message::button_NoClicked();
    EXPECT_EQ(rec.mSeen, (std::vector<int>{8003}));
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, "first");
    EXPECT_TRUE(box->mIsActive);

    cWindow_Message::button_OKClicked();
    EXPECT_EQ(rec.mSeen, (std::vector<int>{8003, 8001}));
    EXPECT_EQ(cWindow_Message::getCurrent(), nullptr);
    EXPECT_FALSE(box->mIsActive);
    EXPECT_FALSE(messagePause());
    EXPECT_FALSE(cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen);
}

TEST_F(MessageBox, ButtonsRouteToYesAndNoAndOtherButtonsAreRefused) {
    cGUIButton yes(box.get(), nullptr), no(box.get(), nullptr), other(box.get(), nullptr);
    box->mButton_Yes = &yes;
    box->mButton_No = &no;
    cWindow_Message::reqNew_YES_NO(nullptr, "a", act(8101), act(8102), "", nullptr);
    EXPECT_FALSE(box->button_HandleClick(&other, nullptr));
    EXPECT_TRUE(box->button_HandleClick(&yes, nullptr));
    cWindow_Message::reqNew_YES_NO(nullptr, "b", act(8101), act(8102), "", nullptr);
    EXPECT_TRUE(box->button_HandleClick(&no, nullptr));
    EXPECT_EQ(rec.mSeen, (std::vector<int>{8101, 8102}));
}

TEST_F(MessageBox, TextEntryKeepsItsRulesAndTheYesActionReadsTheTypedText) {
    cWindow_Message::reqNew_STRING_INPUT(nullptr, "name?", act(8201), nullptr, "", "Ab 1",
                                         cGUIModule_OnScreenKeyboard::TYPE_TEXT_SPACES_NOT_ALLOWED, 5);
    cGUIModule_OnScreenKeyboard* kb = box->mOnScreenKeyboardModule.get();
    EXPECT_TRUE(kb->mIsActive);
    EXPECT_EQ(kb->getCurrentString_Final(), "Ab1");
    kb->modify_AddString("xyz");
    EXPECT_EQ(kb->getCurrentString_Final(), "Ab1xy");
    kb->modify_CursorPosition(-10);
    EXPECT_FALSE(kb->modify_Backspace());
    EXPECT_TRUE(kb->modify_Delete());
    EXPECT_EQ(kb->getCurrentString_Final(), "b1xy");

    cWindow_Message::button_OKClicked();
    EXPECT_FALSE(kb->mIsActive);
    ASSERT_EQ(rec.mTyped.size(), 1u);
    EXPECT_EQ(rec.mTyped[0], "b1xy");
}

TEST_F(MessageBox, WaitingTypesAreReportedOnlyWhileOpen) {
    EXPECT_FALSE(cWindow_Message::isWaiting_OrWaitingForXBOXOneSpecial());
    cWindow_Message::cEntry wait;
    wait.mType = cWindow_Message::TYPE_WAIT;
    cWindow_Message::reqNew(wait);
    EXPECT_TRUE(cWindow_Message::isWaiting_OrWaitingForXBOXOneSpecial());
    cWindow_Message::reqNew_OK(nullptr, "ok", nullptr);
    EXPECT_FALSE(cWindow_Message::isWaiting_OrWaitingForXBOXOneSpecial());
}
