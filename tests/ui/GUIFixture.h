#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "support/LogCapture.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/cWindow.h"

// Records the actions that reached the game layer, in order.
class RecordingActions : public cActionManager {
public:
    std::vector<int> mSeen;
    RecordingActions() { mInstance = this; }
    ~RecordingActions() override {
        if (mInstance == this) mInstance = nullptr;
    }
    bool processAction_GameSpecific(const cAction* a, cEntity*, cPlayer*) override {
        mSeen.push_back(a->mActionIndex);
        return true;
    }
};

inline std::shared_ptr<cAction> act(int index) {
    return std::make_shared<cAction>(index, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
}

// A framed window built like the game's stand-ins: backdrop, title and close button, plus the
// buttons a test adds. Its click handler answers what the test tells it to.
class TestWindow : public cWindow {
public:
    int mActivated = 0;
    int mBackdropClicks = 0;
    std::vector<cGUIButton*> mHandled;
    bool mClaim = true;
    cGUIButton* mRefuse = nullptr;

    void fullyInit() override {
        if (mHasFullyInit) return;
        mHasFullyInit = true;
        backdrop_Create(object()->findChild(cGUITemplates::CHILD_BACKDROP), nullptr);
        button_CreateFromUIImageTransform(object()->findChild(cGUITemplates::CHILD_CLOSE), nullptr, -1, AUDIOTYPE_BACK);
        buttons_RecalcAllPixelSizes();
    }
    void onActivated() override { mActivated++; }
    // Runs inside the click handler, before the answer (a click that opens another window).
    std::function<void()> mOnHandle;

    bool button_HandleClick(cGUIButton* b, cClickInfo*) override {
        mHandled.push_back(b);
        if (mOnHandle) mOnHandle();
        return mClaim && b != mRefuse;
    }
    void onBackdropClicked(cClickInfo*) override { mBackdropClicks++; }
};

// A GUI root on a 1280 x 720 screen with two seats.
class GUIFixture : public ::testing::Test {
protected:
    testsupport::LogCapture mLog;
    RecordingActions mActions;
    std::unique_ptr<cPlayer> mSeat1 = std::make_unique<cPlayer>(0);
    std::unique_ptr<cPlayer> mSeat2 = std::make_unique<cPlayer>(1);
    pf::Object* mRoot = nullptr;

    void SetUp() override {
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        setScreen(1280, 720);
        cGameSettings::GUI_SUBSCALE_ORIGINAL = 1.0f;
        mRoot = cGUITemplates::createGUIRoot();
        cGUIManager::recalcGUIScale();
        // The camera shows the GUI once it is ready.
        cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
        pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1);
    }
    void TearDown() override {
        pf::Object::destroyAllNow();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        setScreen(1280, 720);
        cGameSettings::GUI_SUBSCALE_ORIGINAL = 1.0f;
        cGameSettings::GUI_SUBSCALE = 1.0f;
        cGameSettings::GUI_SCREENSIZESCALE = 1.0f;
        cGameSettings::GUI_SCREENSIZESCALE_1OVER = 1.0f;
    }

    // The game's screen rectangle; the canvas keeps drawing at the renderer's 1280 x 720.
    static void setScreen(int w, int h) {
        cUtil::mScreenRect = cRect(0, 0, w, h);
        cUtil::mScreenRect_SafeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    }

    TestWindow* window(const std::string& name, int type = cWindow::WINDOWTYPE_NONCRITICAL, cPlayer* seat = nullptr,
                       pf::Vec2 size = {400, 300}) {
        pf::Object* o = cGUITemplates::buildWindowFrame(cGUITemplates::windowParent(), name, size);
        auto* w = o->addComponent<TestWindow>();
        w->mWindowType = type;
        w->mLinkedPlayer = seat ? seat : mSeat1.get();
        o->setActive(false);
        return w;
    }

    // A button of the given size (GUI units) placed at a local position of the window.
    static cGUIButton* addButton(cWindow* w, const std::string& name, pf::Vec2 local, pf::Vec2 size, int action) {
        pf::Object* o = pf::Object::create(name, w->object());
        auto* rt = o->addComponent<pf::RectTransform>();
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(local);
        cGUIButton* b = w->button_CreateFromUIImageTransform(o, action ? act(action) : nullptr, -1, 1);
        b->recalcPixelSize();
        return b;
    }

    std::vector<cWindow*> stack() const {
        return {cGUIManager::mWindowContainer.begin(),
                cGUIManager::mWindowContainer.begin() + cGUIManager::mWindowContainer_Total};
    }

    cClickInfo& click(cPlayer* seat, pf::Vec2 at) {
        static std::unique_ptr<cClickInfo> record;
        record = std::make_unique<cClickInfo>(seat);
        record->setAsMouse_LeftClick(at);
        return *record;
    }
};
