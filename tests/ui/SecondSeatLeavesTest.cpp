// The window manager when the second player leaves: its questions go, its own windows close and the shared
// ones pass to the main seat, whatever window each case has open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GUIFixture.h"
#include "items/trade/cWindow_Rewards.h"
#include "menus/cWindow_Literature.h"
#include "menus/cWindow_Respawn_CrystalBean.h"
#include "saves/cWindow_Options.h"
#include "story/cWindow_Dialogue.h"
#include "support/MessageQueue.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/messages/cWindow_Message.h"

namespace {

// Makes the first seat the main player, so the windows that outlive the second seat have someone
// to pass to, and creates the message window that shows the queued questions.
class SecondSeatLeaves : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        cPlayer::mMainPlayer = mSeat1.get();
        cWindow_Message::createInScene();
    }
    void TearDown() override {
        // The message queue and the main player are reached through statics, so both are cleared
        // before the base fixture goes; a later test would otherwise begin with this test's
        // questions and a pointer to its seat.
        cWindow_Message::resetAll();
        cPlayer::mMainPlayer = nullptr;
        GUIFixture::TearDown();
    }
};

TEST_F(SecondSeatLeaves, EachWindowKindClosesOrPassesToTheMainSeat) {
    struct Case {
        const char* name;
        std::function<cWindow*()> make;
        // True for a window handed over to the main seat, false for one that has to close and
        // leave the window manager's list.
        bool staysOpen;
    };
    const std::vector<Case> cases = {
        {"rewards", [] { return static_cast<cWindow*>(cWindow_Rewards::createInScene()); }, false},
        {"respawn offer", [] { return static_cast<cWindow*>(cWindow_Respawn_CrystalBean::createInScene()); }, false},
        {"options", [] { return static_cast<cWindow*>(cWindow_Options::createInScene()); }, true},
        {"book", [] { return static_cast<cWindow*>(cWindow_Literature::createInScene()); }, true},
        {"dialogue box", [] { return static_cast<cWindow*>(cWindow_Dialogue::createInScene()); }, true},
        {"full map", [] { return static_cast<cWindow*>(cWindow_Fullmap::createInScene()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cWindow* w = c.make();
        ASSERT_NE(w, nullptr);
        // The link is set before the window opens, so that it belongs to the leaving seat when the
        // notification arrives.
        w->mLinkedPlayer = mSeat2.get();
        cGUIManager::window_SetActive(w, true, true, false);
        ASSERT_TRUE(w->mIsActive);
        cGUIManager::notifyPlayer2LeftGame(mSeat2.get());
        EXPECT_EQ(w->mIsActive, c.staysOpen);
        if (c.staysOpen) {
            EXPECT_EQ(w->mLinkedPlayer, mSeat1.get());
        }
        // Nothing the leaving seat opened keeps the game behind a critical window it cannot answer.
        if (!c.staysOpen) {
            EXPECT_EQ(cGUIManager::window_IndexOf(w), -1);
        }
        // All cases share one window manager, so a window that survived is closed before the next
        // one opens.
        if (w->mIsActive) cGUIManager::window_SetActive(w, false, true, false);
    }
}

TEST_F(SecondSeatLeaves, OnlyTheLeavingSeatsQuestionsAreDropped) {
    // Three questions are queued, two of them from the second seat, so exactly one may remain. The
    // main seat's question was asked first and must still be the current one afterwards.
    cWindow_Message::reqNew_OK(mSeat1.get(), "main first", nullptr, "");
    cWindow_Message::reqNew_OK(mSeat2.get(), "second", nullptr, "");
    cWindow_Message::reqNew_OK(mSeat2.get(), "second again", nullptr, "");
    ASSERT_EQ(testsupport::queuedMessages().size(), 3u);
    cGUIManager::notifyPlayer2LeftGame(mSeat2.get());
    const auto left = testsupport::queuedMessages();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->mSourcePlayer, mSeat1.get());
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, "main first");
    // A seat that is not there changes nothing.
    cGUIManager::notifyPlayer2LeftGame(nullptr);
    EXPECT_EQ(testsupport::queuedMessages().size(), 1u);
}

} // namespace
