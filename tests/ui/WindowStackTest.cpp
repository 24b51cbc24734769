#include "GUIFixture.h"
#include "core/cColor.h"

#include "input/cInputManager.h"
#include "platform/Input.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cFadeManager.h"

// Centre of the screen on the 1280 x 720 test screen, in screen pixels (origin bottom left).
static const pf::Vec2 CENTRE{640, 360};

using WindowStack = GUIFixture;

TEST_F(WindowStack, OpeningPutsOnTopAndAClaimedClickBringsAWindowUp) {
    TestWindow* a = window("A");
    TestWindow* b = window("B");
    TestWindow* c = window("C");
    for (TestWindow* w : {a, b, c})
        w->setActive(true, false);
    EXPECT_EQ(stack(), (std::vector<cWindow*>{c, b, a}));
    // Moved aside so the click reaches only A's close button.
    a->mPositionAnchorX = 0.15f;
    a->windowPosition_Set();
    a->buttons_RecalcAllPixelSizes();
    cGUIButton* close = a->mContainer_Buttons[0].get();
    const pf::Rectf r = close->isInBounds_Sub_GetRect();
    EXPECT_TRUE(cGUIManager::clicks_RouteMouseOrTouch(&click(mSeat1.get(), {r.x + r.w / 2, r.y + r.h / 2})));
    EXPECT_EQ(stack(), (std::vector<cWindow*>{a, c, b}));
}

TEST_F(WindowStack, ReopeningOnlyPushesToTopAndClosingAClosedWindowRecomputesTheFlags) {
    TestWindow* a = window("A");
    TestWindow* b = window("B");
    a->setActive(true, false);
    b->setActive(true, false);
    a->setActive(true, false);
    EXPECT_EQ(a->mActivated, 1);
    EXPECT_EQ(stack(), (std::vector<cWindow*>{a, b}));
    a->setActive(false, false);
    b->setActive(false, false);
    cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen = true;
    b->setActive(false, false);
    EXPECT_FALSE(cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen);
    EXPECT_FALSE(b->object()->activeSelf());
}

TEST_F(WindowStack, FlagsFollowTheClassesOfTheOpenWindows) {
    struct Step {
        int window;
        bool open;
        bool nonCritical, critical;
    };
    // Windows: 0 passive, 1 and 2 critical, 3 non-critical.
    const Step steps[] = {{0, true, false, false}, {0, false, false, false}, {1, true, false, true},
                          {2, true, false, true},  {3, true, true, true},    {1, false, true, true},
                          {2, false, true, false}, {3, false, false, false}};
    TestWindow* w[] = {window("P", cWindow::WINDOWTYPE_PASSIVE), window("C1", cWindow::WINDOWTYPE_CRITICAL),
                       window("C2", cWindow::WINDOWTYPE_CRITICAL), window("N", cWindow::WINDOWTYPE_NONCRITICAL)};
    for (const Step& s : steps) {
        w[s.window]->setActive(s.open, false);
        EXPECT_EQ(cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen, s.nonCritical) << s.window << s.open;
        EXPECT_EQ(cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen, s.critical) << s.window << s.open;
    }
}

TEST_F(WindowStack, TheFortyFirstWindowGrowsTheStackByTen) {
    std::vector<cWindow*> opened;
    for (int i = 0; i < 41; i++) {
        TestWindow* w = window("W" + std::to_string(i), cWindow::WINDOWTYPE_PASSIVE);
        w->setActive(true, false);
        opened.insert(opened.begin(), w);
    }
    EXPECT_EQ(cGUIManager::mWindowContainer.size(), 50u);
    EXPECT_EQ(stack(), opened);
}

TEST_F(WindowStack, LeavingTheGameEmptiesTheStackWithoutClosingWindows) {
    TestWindow* a = window("A", cWindow::WINDOWTYPE_CRITICAL);
    a->setActive(true, false);
    cGUIManager::resetAllFromGameExit();
    EXPECT_EQ(cGUIManager::mWindowContainer_Total, 0);
    EXPECT_FALSE(cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen);
    EXPECT_TRUE(a->mIsActive);
}

TEST_F(WindowStack, ACriticalWindowTakesClicksAloneAndABarrierStopsOnlyItsOwnSeat) {
    // Every window covers the screen centre with its backdrop.
    TestWindow* below = window("Below");
    below->setActive(true, false);
    TestWindow* critical = window("Critical", cWindow::WINDOWTYPE_CRITICAL, nullptr, {100, 100});
    critical->mPositionAnchorX = 0.1f;
    critical->setActive(true, false);
    EXPECT_FALSE(cGUIManager::clicks_RouteMouseOrTouch(&click(mSeat1.get(), CENTRE)));
    EXPECT_EQ(below->mBackdropClicks, 0);
    critical->setActive(false, false);

    TestWindow* barrier = window("Barrier", cWindow::WINDOWTYPE_NONCRITICAL, nullptr, {100, 100});
    barrier->mDontAllowButtonClicksPastThis = true;
    barrier->mPositionAnchorX = 0.1f;
    barrier->setActive(true, false);
    EXPECT_FALSE(cGUIManager::clicks_RouteMouseOrTouch(&click(mSeat1.get(), CENTRE)));
    EXPECT_EQ(below->mBackdropClicks, 0);
    // The other seat's click passes on, and is refused by the first seat's window below.
    TestWindow* seat2Window = window("Seat2", cWindow::WINDOWTYPE_NONCRITICAL, mSeat2.get());
    seat2Window->setActive(true, false);
    cGUIManager::window_PushToTop(barrier, -1);
    EXPECT_TRUE(cGUIManager::clicks_RouteMouseOrTouch(&click(mSeat2.get(), CENTRE)));
    EXPECT_EQ(seat2Window->mBackdropClicks, 1);
    EXPECT_EQ(below->mBackdropClicks, 0);
}

TEST_F(WindowStack, AWindowTakesOnlyItsOwnSeatsClicks) {
    TestWindow* w = window("Mine");
    w->setActive(true, false);
    EXPECT_FALSE(w->button_CheckClicks(&click(mSeat2.get(), CENTRE)));
    w->mLinkedPlayer = nullptr;
    EXPECT_FALSE(w->button_CheckClicks(&click(mSeat1.get(), CENTRE)));
    // A record without a seat (none is routed so) is not refused for the seat.
    w->mLinkedPlayer = mSeat1.get();
    EXPECT_TRUE(w->button_CheckClicks(&click(nullptr, CENTRE)));
    cClickInfo& dead = click(mSeat1.get(), CENTRE);
    dead.mIsPlayerDead = true;
    EXPECT_FALSE(w->button_CheckClicks(&dead));
    w->mCanBeClickedWhenPlayerIsDead = true;
    EXPECT_TRUE(w->button_CheckClicks(&dead));
}

TEST_F(WindowStack, ARefusingButtonHasRunItsActionAndTheClickGoesOn) {
    TestWindow* w = window("W");
    w->setActive(true, false);
    cGUIButton* first = addButton(w, "first", {0, 0}, {100, 100}, 7101);
    cGUIButton* second = addButton(w, "second", {0, 0}, {60, 60}, 7102);
    w->mRefuse = first;
    EXPECT_TRUE(w->button_CheckClicks(&click(mSeat1.get(), CENTRE)));
    EXPECT_EQ(mActions.mSeen, (std::vector<int>{7101, 7102}));
    EXPECT_EQ(w->mHandled, (std::vector<cGUIButton*>{first, second}));
    // Nobody claims: the backdrop does, after both actions.
    mActions.mSeen.clear();
    w->mClaim = false;
    EXPECT_TRUE(w->button_CheckClicks(&click(mSeat1.get(), CENTRE)));
    EXPECT_EQ(mActions.mSeen, (std::vector<int>{7101, 7102}));
    EXPECT_EQ(w->mBackdropClicks, 1);
}

TEST_F(WindowStack, ASlidingWindowIgnoresButtonClicksButItsBackdropTakesThem) {
    TestWindow* w = window("Slide");
    w->setActive(true, false);
    cGUIButton* b = addButton(w, "b", {0, 0}, {100, 100}, 7);
    w->windowPosition_SetAutoMove_FromOffscreenToOnScreen();
    EXPECT_FALSE(w->mAutoMove_ClickEnabled);
    // Off screen to the right (the window sat on the centre line), beyond the width of the screen.
    EXPECT_GT(w->getWorldPosition().x, 1280.0f);
    w->setWorldPosition(CENTRE + pf::Vec2{30, 0});
    EXPECT_TRUE(w->button_CheckClicks(&click(mSeat1.get(), CENTRE + pf::Vec2{30, 0})));
    EXPECT_TRUE(mActions.mSeen.empty());
    EXPECT_EQ(w->mBackdropClicks, 1);
    // A joypad submit runs the action but reports the click as not handled.
    cClickInfo pad(mSeat1.get());
    pad.setAsJoypad__(nullptr, CENTRE, true, false, false, false, false, false);
    EXPECT_FALSE(w->button_ProcessClickFromJoypad(b, &pad));
    EXPECT_EQ(mActions.mSeen, (std::vector<int>{7}));
    // Within 25 pixels the buttons take clicks again; at 2 it lands exactly.
    int frames = 0;
    while (!w->mAutoMove_ClickEnabled && frames++ < 600)
        w->windowPosition_AutoMoveUpdate();
    EXPECT_LT((w->getWorldPosition() - w->mAutoMove_TargetPosition).length(), 25.0f);
    while (w->mAutoMove_Active && frames++ < 600)
        w->windowPosition_AutoMoveUpdate();
    EXPECT_EQ(w->getWorldPosition(), w->mAutoMove_TargetPosition);
    EXPECT_TRUE(w->button_ProcessClickFromJoypad(b, &pad));
}

TEST_F(WindowStack, TheSlideComesInFromTheNearerEdgeAndLandsWithinASecond) {
    for (float anchorX : {0.0f, 1.0f}) {
        TestWindow* w = window("Edge");
        w->mPositionAnchorX = anchorX;
        w->setActive(true, false);
        const pf::Vec2 home = w->getWorldPosition();
        w->windowPosition_SetAutoMove_FromOffscreenToOnScreen();
        const float start = w->getWorldPosition().x;
        EXPECT_EQ(start < 0.0f, anchorX == 0.0f) << anchorX;
        int frames = 0;
        while (w->mAutoMove_Active && frames < 600) {
            w->windowPosition_AutoMoveUpdate();
            frames++;
        }
        EXPECT_LE(frames, 60) << anchorX;
        EXPECT_EQ(w->getWorldPosition(), home);
        w->setActive(false, false);
    }
}

TEST_F(WindowStack, AnchorsPlaceWindowsOnScreenAndTheUserScaleKeepsTheirEdges) {
    struct Case {
        float ax, ay, userScale;
        pf::Vec2 want;
    };
    const Case cases[] = {{0.5f, 0.5f, 1.0f, {640, 360}},
                          {0.0f, 0.0f, 1.0f, {0, 720}},
                          {1.0f, 1.0f, 1.0f, {1280, 0}},
                          {1.0f, 0.5f, 0.59f, {1280, 360}},
                          {0.0f, 1.0f, 0.8f, {0, 0}}};
    for (const Case& c : cases) {
        cGUI_UserScale::setTargetScale(c.userScale);
        TestWindow* w = window("Placed");
        w->mPositionAnchorX = c.ax;
        w->mPositionAnchorY = c.ay;
        w->setActive(true, false);
        EXPECT_NEAR(w->getWorldPosition().x, c.want.x, 0.01f) << c.ax << "," << c.ay << " at " << c.userScale;
        EXPECT_NEAR(w->getWorldPosition().y, c.want.y, 0.01f) << c.ax << "," << c.ay << " at " << c.userScale;
        w->setActive(false, false);
    }
}

TEST_F(WindowStack, AChangedUserScaleReplacesOpenWindowsInTheirNextFrame) {
    TestWindow* w = window("Right");
    w->mPositionAnchorX = 1.0f;
    w->setActive(true, false);
    cGUI_UserScale::setTargetScale(0.6f);
    w->update();
    EXPECT_NEAR(w->getWorldPosition().x, 1280.0f, 0.01f);
    EXPECT_FLOAT_EQ(w->mLastSyncedUserTargetScale, 0.6f);
}

TEST_F(WindowStack, ASplitScreenSetPlacesItsWindowsInItsHalf) {
    cPlayerWindowCollection set;
    set.mMSplitScreenScaling_CalculatedScreenWToUseMult = 0.5f;
    set.mSplitScreenScaling_ScalePercChanger.mTarget = 1.0f;
    struct Case {
        float offset, anchorX, wantX;
    };
    // The main seat's half is the left one, the second seat's the right one.
    for (const Case& c : {Case{1, 0.5f, 320}, Case{1, 1.0f, 640}, Case{-1, 0.5f, 960}, Case{-1, 0.0f, 640}}) {
        set.mMSplitScreenScaling_OffsetMultForPlayer = c.offset;
        TestWindow* w = window("Half");
        w->mUsePlayerWindowCollectionScaling = &set;
        w->mPositionAnchorX = c.anchorX;
        w->setActive(true, false);
        EXPECT_NEAR(w->getWorldPosition().x, c.wantX, 0.01f) << c.offset << " " << c.anchorX;
        w->setActive(false, false);
    }
}

TEST_F(WindowStack, AResizedScreenReplacesTheOpenWindows) {
    TestWindow* w = window("Right");
    w->mPositionAnchorX = 1.0f;
    w->mPositionAnchorY = 0.0f;
    w->setActive(true, false);
    pf::Input::setScreenSize(1280, 720);
    cGUIManager::mInstance->update();
    pf::Input::setScreenSize(1600, 900);
    pf::Renderer::resize(1600, 900);
    cGUIManager::mInstance->update();
    EXPECT_TRUE(cGUIManager::SCREENRESCHANGE_RECALC_WINDOW_POSITIONS);
    EXPECT_NEAR(w->getWorldPosition().x, 1600.0f, 0.01f);
    EXPECT_NEAR(w->getWorldPosition().y, 900.0f, 0.01f);
    // The close button's box follows the new pixels per GUI unit.
    EXPECT_NEAR(w->mContainer_Buttons[0]->mPixelSizeHalf.x, 24.0f * 0.9f, 1e-3f);
    pf::Renderer::resize(1280, 720);
    pf::Input::setScreenSize(1280, 720);
}

TEST_F(WindowStack, WithTheMessageBoxOpenOnlyItIsOfferedTheClick) {
    TestWindow* options = window("Options", cWindow::WINDOWTYPE_CRITICAL);
    options->setActive(true, false);
    cWindow_Message box;
    box.mLinkedPlayer = mSeat1.get();
    cGUIManager::window_SetActive(&box, true, true, false);
    EXPECT_EQ(stack(), (std::vector<cWindow*>{&box, options}));
    EXPECT_FALSE(cGUIManager::clicks_RouteMouseOrTouch(&click(mSeat1.get(), CENTRE)));
    EXPECT_EQ(options->mBackdropClicks, 0);
    cGUIManager::window_SetActive(&box, false, true, false);
    EXPECT_TRUE(cGUIManager::clicks_RouteMouseOrTouch(&click(mSeat1.get(), CENTRE)));
    EXPECT_EQ(options->mBackdropClicks, 1);
}

TEST_F(WindowStack, OnlyDetailPanelsMayLieAboveTheTopWindow) {
    TestWindow* inventory = window("Inventory");
    inventory->setActive(true, false);
    cWindow_SmartBoxModular_Main panel;
    cGUIManager::window_SetActive(&panel, true, true, false);
    EXPECT_TRUE(cGUIManager::window_IsAtTop_NotSmartbox(inventory));
    // The comparison panel opens above the main one: the inventory still counts as on top, so a phone's tap on
    // it keeps the main panel open.
    cWindow_SmartBoxModular_Comparison comparison;
    cGUIManager::window_SetActive(&comparison, true, true, false);
    EXPECT_TRUE(cGUIManager::window_IsAtTop_NotSmartbox(inventory));
    cGUIManager::window_SetActive(&comparison, false, true, false);
    TestWindow* message = window("MessageBox", cWindow::WINDOWTYPE_CRITICAL);
    message->setActive(true, false);
    mLog.lines.clear();
    EXPECT_FALSE(cGUIManager::window_IsAtTop_NotSmartbox(inventory));
    ASSERT_FALSE(mLog.lines.empty());
    EXPECT_NE(mLog.lines.back().second.find("No, found window at top is MessageBox"), std::string::npos);
    cGUIManager::window_SetActive(&panel, false, true, false);
    inventory->setActive(false, false);
    EXPECT_FALSE(cGUIManager::window_IsAtTop_NotSmartbox(inventory));
}

TEST_F(WindowStack, AMapChangeClosesEachSeatsMenuWindowsButNotSharedOnes) {
    cPlayer::staticContainer_Init();
    cPlayer* seats[] = {cPlayer::mStaticContainer_Array[0], cPlayer::mStaticContainer_Array[1]};
    std::vector<TestWindow*> menus;
    for (cPlayer* p : seats) {
        p->mPlayerWindow = cPlayerWindowCollection::staticContainer_GetForPlayer(p);
        TestWindow* w = window("Menu", cWindow::WINDOWTYPE_NONCRITICAL, p);
        p->mPlayerWindow->mWindowArray_PlayerMenuType.push_back(w);
        w->setActive(true, false);
        menus.push_back(w);
    }
    TestWindow* shared = window("Minimap", cWindow::WINDOWTYPE_PASSIVE);
    shared->setActive(true, false);
    // A drag in progress on the old map ends with it.
    seats[1]->mDragAndDropManager->mCurrentState = cDragAndDropManager::STATE_DRAGGINGFROM_INVENTORY;
    cGUIManager::closeAllFromMapChange();
    EXPECT_EQ(seats[1]->mDragAndDropManager->mCurrentState, cDragAndDropManager::STATE_INACTIVE);
    EXPECT_FALSE(menus[0]->mIsActive);
    EXPECT_FALSE(menus[1]->mIsActive);
    EXPECT_TRUE(shared->mIsActive);
    EXPECT_EQ(stack(), (std::vector<cWindow*>{shared}));
    for (cPlayer* p : seats)
        p->mPlayerWindow = nullptr;
    cPlayerWindowCollection::staticContainer_Reset();
    cPlayer::staticContainer_Clear();
}

TEST_F(WindowStack, TheClickWalkRereadsTheStackAfterEveryWindow) {
    // B lies under A; A's refusing handler opens C, which pushes A down to where the walk looks next.
    TestWindow* b = window("B");
    b->setActive(true, false);
    TestWindow* a = window("A");
    a->setActive(true, false);
    TestWindow* c = window("C", cWindow::WINDOWTYPE_NONCRITICAL, nullptr, {50, 50});
    c->mPositionAnchorX = 0.05f;
    a->mClaim = false;
    cGUIButton* button = addButton(a, "b", {0, 0}, {60, 60}, 0);
    a->mOnHandle = [&] {
        if (!c->mIsActive) c->setActive(true, false);
    };
    a->mButton_Backdrop->setClickEnabled(false);
    EXPECT_TRUE(cGUIManager::clicks_RouteMouseOrTouch(&click(mSeat1.get(), CENTRE)));
    // A was offered the click twice, then B's backdrop took it.
    EXPECT_EQ(a->mHandled, (std::vector<cGUIButton*>{button, button}));
    EXPECT_EQ(b->mBackdropClicks, 1);
}

TEST_F(WindowStack, AFrameWithoutItsCloseButtonIsLoggedAndStillOpens) {
    pf::Object* o = cGUITemplates::buildWindowFrame(cGUITemplates::windowParent(), "Broken", {300, 200});
    pf::Object::destroy(o->findChild(cGUITemplates::CHILD_CLOSE));
    pf::Object::sweepDestroyed();
    auto* w = o->addComponent<TestWindow>();
    w->mLinkedPlayer = mSeat1.get();
    mLog.lines.clear();
    EXPECT_EQ(cGUITemplates::wrapFrame(w, "Broken"), nullptr);
    bool logged = false;
    for (auto& l : mLog.lines)
        logged |= l.second.find("window Broken has no child buttonClose") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_NE(w->mButton_Backdrop, nullptr);
    w->mHasFullyInit = true;
    w->setActive(true, false);
    EXPECT_TRUE(w->mIsActive);
}

TEST_F(WindowStack, HoverTestsOnlyTheSeatsWindowsAndStopsAtABarrier) {
    TestWindow* below = window("Below");
    below->setActive(true, false);
    cGUIButton* belowButton = addButton(below, "b", {0, 0}, {60, 60}, 0);
    TestWindow* other = window("Other", cWindow::WINDOWTYPE_NONCRITICAL, mSeat2.get());
    other->setActive(true, false);
    cWindow* w = nullptr;
    cGUIButton* b = nullptr;
    const std::vector<cWindow*> none;
    cClickInfo& mouse = click(mSeat1.get(), CENTRE);
    // The other seat's window on top is passed over; the seat's own button is found.
    EXPECT_TRUE(cGUIManager::hovering_GetIsOverWindow(mSeat1.get(), &mouse, CENTRE, w, b, none, 1.0f));
    EXPECT_EQ(w, below);
    EXPECT_EQ(b, belowButton);
    // Excluded, the window is not tested.
    EXPECT_FALSE(cGUIManager::hovering_GetIsOverWindow(mSeat1.get(), &mouse, CENTRE, w, b, {below}, 1.0f));
    // A barrier of the seat that misses the point ends the search.
    TestWindow* barrier = window("Barrier", cWindow::WINDOWTYPE_NONCRITICAL, nullptr, {50, 50});
    barrier->mDontAllowButtonClicksPastThis = true;
    barrier->mPositionAnchorX = 0.05f;
    barrier->setActive(true, false);
    EXPECT_FALSE(cGUIManager::hovering_GetIsOverWindow(mSeat1.get(), &mouse, CENTRE, w, b, none, 1.0f));
    // With a critical window open only critical windows are tested, past any barrier.
    TestWindow* critical = window("Critical", cWindow::WINDOWTYPE_CRITICAL, nullptr, {50, 50});
    critical->mPositionAnchorX = 0.95f;
    critical->setActive(true, false);
    cGUIManager::window_PushToTop(barrier, -1);
    EXPECT_FALSE(cGUIManager::hovering_GetIsOverWindow(mSeat1.get(), &mouse, CENTRE, w, b, none, 1.0f));
    EXPECT_TRUE(
        cGUIManager::hovering_GetIsOverWindow(mSeat1.get(), &mouse, critical->getWorldPosition(), w, b, none, 1.0f));
    EXPECT_EQ(w, critical);
    // A joypad-driven test takes the seat's focused button.
    cJoypadWrapper* pad = mSeat1->mInputManager_Mem->mJoypadWrapper.get();
    pad->mIsUsingJoypad = true;
    pad->mGUINav_CurrentWindow = below;
    pad->mGUINav_CurrentButton = belowButton;
    EXPECT_TRUE(cGUIManager::hovering_GetIsOverWindow(mSeat1.get(), nullptr, {0, 0}, w, b, none, 1.0f));
    EXPECT_EQ(b, belowButton);
    pad->mGUINav_CurrentWindow = nullptr;
    pad->mGUINav_CurrentButton = nullptr;
    pad->mIsUsingJoypad = false;
}

// A set-up clears what the last click said (device, buttons, dead flag) but keeps seat and place; a
// drag's copy takes the seat, place and device only.
TEST(ClickRecords, SetUpsStartCleanAndACopyTakesOnlyWhoWhereAndHow) {
    cPlayer seat1(0);
    cPlayer seat2(1);
    cClickInfo a(&seat1);
    a.setAsJoypad__(nullptr, {3, 4}, true, true, true, true, true, true);
    a.mIsPlayerDead = true;
    cClickInfo copy(&seat2);
    copy.copyClickInfo(a);
    EXPECT_EQ(copy.mSourcePlayer, &seat1);
    EXPECT_EQ(copy.mScreenPixelPosition, pf::Vec2(3, 4));
    EXPECT_FALSE(copy.mJoypad_Submit);
    EXPECT_FALSE(copy.mJoypad_R1);
    EXPECT_FALSE(copy.mIsPlayerDead);
    a.reset();
    EXPECT_EQ(a.mSourcePlayer, &seat1);
    EXPECT_EQ(a.mScreenPixelPosition, pf::Vec2(3, 4));
    EXPECT_FALSE(a.mJoypad_Drag);
    a.mIsPlayerDead = true;
    a.setAsMouse_RightClick({1, 1});
    EXPECT_FALSE(a.mIsPlayerDead);
    EXPECT_TRUE(a.mMouse_RightClick);
    EXPECT_FALSE(a.mMouse_LeftClick);
}

// A window either seat may use is relinked and opened only when its state or its seat changes; an
// open window passed to the other seat does not open a second time.
TEST_F(WindowStack, ASharedWindowChangesHandsWithoutOpeningAgain) {
    TestWindow* w = window("shared");
    w->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(false, mSeat1.get());
    EXPECT_FALSE(w->mIsActive);
    w->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, mSeat2.get());
    EXPECT_TRUE(w->mIsActive);
    EXPECT_EQ(w->mLinkedPlayer, mSeat2.get());
    w->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, mSeat1.get());
    EXPECT_EQ(w->mLinkedPlayer, mSeat1.get());
    EXPECT_EQ(w->mActivated, 1);
    EXPECT_EQ(stack(), std::vector<cWindow*>{w});
}

// The joypad cursor belongs to its seat: a submit needs no seat or hit test and does not raise the
// window, but a dead seat's submit is refused before the button's action runs.
TEST_F(WindowStack, AJoypadSubmitSkipsTheSeatTestButNotTheDeadTest) {
    TestWindow* a = window("A");
    TestWindow* b = window("B");
    a->setActive(true, false);
    cGUIButton* button = addButton(a, "ok", {0, 0}, {50, 50}, 7);
    b->setActive(true, false);
    cClickInfo pad(mSeat2.get());
    pad.setAsJoypad__(nullptr, {0, 0}, true, false, false, false, false, false);
    pad.mIsPlayerDead = true;
    EXPECT_FALSE(a->button_ProcessClickFromJoypad(button, &pad));
    EXPECT_TRUE(mActions.mSeen.empty());
    pad.mIsPlayerDead = false;
    EXPECT_TRUE(a->button_ProcessClickFromJoypad(button, &pad));
    EXPECT_EQ(mActions.mSeen, std::vector<int>{7});
    EXPECT_EQ(stack()[0], b);
}

// Greyed out but still clickable (for an error sound or message) keeps taking clicks; greyed out
// alone does not.
TEST_F(WindowStack, AGreyedButtonTakesClicksOnlyWhenAskedTo) {
    TestWindow* w = window("A");
    w->setActive(true, false);
    cGUIButton* button = addButton(w, "ok", {0, 0}, {50, 50}, 7);
    const pf::Vec2 at = button->screenPosition();
    button->setClickEnabled(false, cColor(0.5f, 0.5f, 0.5f, 0.25f), true);
    EXPECT_TRUE(w->button_CheckClicks(&click(mSeat1.get(), at)));
    button->setClickEnabled(false, cColor(0.5f, 0.5f, 0.5f, 0.25f), false);
    mActions.mSeen.clear();
    w->button_CheckClicks(&click(mSeat1.get(), at));
    EXPECT_TRUE(mActions.mSeen.empty());
}

// The opening variants: a class stored before the opening sets the stack's flags, a toggle closes and opens
// again, and a missing list holds no window.
TEST_F(WindowStack, OpeningVariantsSetTheClassAndTheOpenState) {
    TestWindow* w = window("Cards");
    w->setActive_OverrideWindowType(true, false, cWindow::WINDOWTYPE_CRITICAL);
    EXPECT_TRUE(cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen);
    EXPECT_FALSE(cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen);
    w->toggleActive();
    EXPECT_FALSE(w->mIsActive);
    EXPECT_FALSE(cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen);
    w->toggleActive();
    EXPECT_TRUE(w->mIsActive);
    const std::vector<cWindow*>* none = nullptr;
    EXPECT_FALSE(w->isInArray(none));
    const std::vector<cWindow*> with{w};
    EXPECT_TRUE(w->isInArray(&with));
}

// Hovering finds a button before the backdrop, the backdrop as "no button", and does so during a slide too.
TEST_F(WindowStack, TheHoverTestFallsBackToTheBackdropAndIgnoresASlide) {
    TestWindow* w = window("W");
    w->setActive(true, false);
    cGUIButton* b = addButton(w, "b", {0, 0}, {50, 50}, 0);
    w->windowPosition_SetAutoMove(w->getWorldPosition());
    struct Case {
        pf::Vec2 at;
        bool over;
        cGUIButton* button;
    };
    for (const Case& c :
         {Case{CENTRE, true, b}, Case{CENTRE + pf::Vec2{100, 0}, true, nullptr}, Case{{5, 5}, false, nullptr}}) {
        cWindow* wr = nullptr;
        cGUIButton* br = b;
        EXPECT_EQ(w->button_GetIsOver(c.at, wr, br, 1.0f), c.over) << c.at.x;
        if (!c.over) continue;
        EXPECT_EQ(wr, w);
        EXPECT_EQ(br, c.button) << c.at.x;
    }
}

// A window kept out of the safe-zone fitting keeps its scene size however the sub-scale shrinks the GUI;
// a detail panel's placement leaves its position to the panel.
TEST_F(WindowStack, AWindowOutsideTheSafeZoneKeepsItsSceneSizeAndPanelsPlaceThemselves) {
    TestWindow* w = window("Corners");
    w->mEnsureWithinSafeZone = false;
    w->mOriginalLocalScale = {1.5f, 1.5f};
    cGameSettings::GUI_SUBSCALE = 0.5f;
    w->setActive(true, false);
    EXPECT_FLOAT_EQ(w->object()->localScale().x, 3.0f);
    cGameSettings::GUI_SUBSCALE = 1.0f;
    pf::Object* po = cGUITemplates::buildWindowFrame(cGUITemplates::windowParent(), "Panel", {100, 100});
    auto* panel = po->addComponent<cWindow_SmartBoxModular_Main>();
    po->getComponent<pf::RectTransform>()->setLocalPosition({123, 45});
    panel->mPositionAnchorX = 0.0f;
    panel->windowPosition_Set();
    EXPECT_EQ(po->getComponent<pf::RectTransform>()->localPosition(), pf::Vec2(123, 45));
}

// A window that raises itself every frame (the purchase confirmation) stays below an open critical window.
TEST_F(WindowStack, ASelfRaisingWindowRisesEachFrameUnlessACriticalWindowIsOpen) {
    TestWindow* confirm = window("Confirm");
    confirm->mAutoPushToTop = true;
    confirm->setActive(true, false);
    TestWindow* inventory = window("Inventory");
    inventory->setActive(true, false);
    EXPECT_EQ(stack()[0], inventory);
    confirm->update();
    EXPECT_EQ(stack()[0], confirm);
    TestWindow* box = window("Box", cWindow::WINDOWTYPE_CRITICAL);
    box->setActive(true, false);
    confirm->update();
    EXPECT_EQ(stack()[0], box);
}

// A window that keeps its place between openings is placed again on opening only once the screen has
// changed size, and then only when its height differs from the last placement's.
TEST_F(WindowStack, AWindowThatKeepsItsPlaceIsPlacedAgainOnlyAfterTheScreenChanged) {
    TestWindow* w = window("Kept");
    w->setActive(true, false);
    w->mResetPositionEverytimeSetActive = false;
    const pf::Vec2 moved{100, 100};
    struct Step {
        bool resolutionChanged;
        int screenH;
        bool placedAgain;
    };
    for (const Step& s : {Step{false, 720, false}, Step{true, 720, false}, Step{true, 800, true}}) {
        w->setWorldPosition(moved);
        w->setActive(false, false);
        cGUIManager::SCREENRESCHANGE_RECALC_WINDOW_POSITIONS = s.resolutionChanged;
        setScreen(1280, s.screenH);
        w->setActive(true, false);
        EXPECT_EQ(w->getWorldPosition() != moved, s.placedAgain) << s.resolutionChanged << " " << s.screenH;
        EXPECT_EQ(w->mWindowPositionSet_FromScreenResolutionChange_LastSyncedH, s.placedAgain ? s.screenH : 720);
    }
}

// A detail panel follows its target but keeps clear of the window it describes, on the side that window
// asks for, and within the screen's height when asked.
TEST_F(WindowStack, AFollowingPanelKeepsBesideTheOtherWindowAndWithinTheScreen) {
    for (bool toTheLeft : {false, true}) {
        TestWindow* other = window("Other", cWindow::WINDOWTYPE_NONCRITICAL, nullptr, {200, 200});
        other->mSmartBox_ShouldBeToTheLeft = toTheLeft;
        other->setActive(true, false);
        TestWindow* panel = window("Panel", cWindow::WINDOWTYPE_PASSIVE, nullptr, {100, 100});
        panel->setActive(true, false);
        const pf::Rectf r = other->mButton_Backdrop->isInBounds_Sub_GetRect();
        const float h = panel->mButton_Backdrop->mPixelSizeHalf.x;
        for (int i = 0; i < 300; i++)
            panel->windowPosition_MoveTo_EnsureBetween_LeftAndRight(CENTRE, other, false, 0, 0);
        EXPECT_NEAR(panel->getWorldPosition().x, toTheLeft ? r.x - h : r.x + r.w + h, 0.5f) << toTheLeft;
        EXPECT_NEAR(panel->getWorldPosition().y, CENTRE.y, 0.5f);
        // Asked for a place below the screen's bottom margin: it stops at the margin.
        for (int i = 0; i < 300; i++)
            panel->windowPosition_MoveTo_EnsureBetween_LeftAndRight({640, 10}, other, true, 0, 100);
        EXPECT_NEAR(panel->getWorldPosition().y, 100 * cGameSettings::GUI_SCREENSIZESCALE_1OVER, 0.5f);
        other->setActive(false, false);
        panel->setActive(false, false);
    }
}

// Every detail panel registers itself as the scene makes it and is ticked from the registry; leaving the
// game forgets them all.
TEST_F(WindowStack, TheDetailPanelRegistryFillsAsPanelsAreMadeAndGoesWithTheGame) {
    EXPECT_EQ(cGUIManager::smartBox_GetWindows(), nullptr);
    pf::Object* po = cGUITemplates::buildWindowFrame(cGUITemplates::windowParent(), "Panel", {100, 100});
    auto* panel = po->addComponent<cWindow_SmartBoxModular_Main>();
    ASSERT_NE(cGUIManager::smartBox_GetWindows(), nullptr);
    EXPECT_EQ(cGUIManager::smartBox_GetWindows()->back(), panel);
    cGUIManager::smartBox_UpdateWindows();
    cGUIManager::resetAllFromGameExit();
    EXPECT_EQ(cGUIManager::smartBox_GetWindows(), nullptr);
    EXPECT_EQ(cGUIManager::mSmartBox_Window_Main, nullptr);
}

// The game dims behind a critical window while one is in the stack and clears once the last one closes; a
// non-critical window dims nothing.
TEST_F(WindowStack, TheGameDimsBehindCriticalWindowsOnly) {
    cFadeManager::resetAllForTest();
    const auto alphaAfter = [](float secondsIn) {
        for (int i = 0; i < static_cast<int>(secondsIn * 10); i++)
            cFadeManager::updateManualWithDelta(0.1f);
        // The dimming drawn over the game: none while the fade's image is hidden.
        return cFadeManager::mImageShown ? cFadeManager::mWorkingColor.a() : 0.0f;
    };
    TestWindow* menu = window("Menu");
    menu->setActive(true, false);
    EXPECT_FLOAT_EQ(alphaAfter(0.5f), 0.0f);
    TestWindow* a = window("A", cWindow::WINDOWTYPE_CRITICAL);
    TestWindow* b = window("B", cWindow::WINDOWTYPE_CRITICAL);
    a->setActive(true, false);
    b->setActive(true, false);
    EXPECT_NEAR(alphaAfter(0.5f), 0.8f, 1e-5f);
    a->setActive(false, false);
    EXPECT_NEAR(alphaAfter(0.5f), 0.8f, 1e-5f) << "one critical window is still open";
    b->setActive(false, false);
    EXPECT_FLOAT_EQ(alphaAfter(0.5f), 0.0f);
    cFadeManager::resetAllForTest();
}

// A click a window takes is the GUI's for this frame, so it does not also act in the world; the seat's
// death rides on the click and a window that refuses the dead leaves the click to the world.
TEST_F(WindowStack, AClaimedClickIsTheGUIsForTheFrame) {
    TestWindow* w = window("Menu");
    w->setActive(true, false);
    cInputManager* input = mSeat1->mInputManager_Mem.get();
    ASSERT_NE(input, nullptr);
    struct Case {
        bool dead, deadClicksAllowed, claimed;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        w->mCanBeClickedWhenPlayerIsDead = c.deadClicksAllowed;
        input->mGUIClickedThisFrame = false;
        EXPECT_EQ(input->inputFlow_Update_GUIClicks_Sub(&click(mSeat1.get(), CENTRE), c.dead), c.claimed);
        EXPECT_EQ(input->mGUIClickedThisFrame, c.claimed) << c.dead << c.deadClicksAllowed;
    }
    input->mGUIClickedThisFrame = false;
}

// With the full map open (and no message box) only the map is offered a click, even where another critical
// window lies above it.
TEST_F(WindowStack, WithTheFullMapOpenOnlyItIsOfferedTheClick) {
    cWindow_Fullmap* map = cWindow_Fullmap::createInScene();
    ASSERT_NE(map, nullptr);
    map->mLinkedPlayer = mSeat1.get();
    map->setActive(true, false);
    TestWindow* options = window("Options", cWindow::WINDOWTYPE_CRITICAL);
    options->setActive(true, false);
    ASSERT_EQ(stack()[0], options);
    cGUIManager::clicks_RouteMouseOrTouch(&click(mSeat1.get(), CENTRE));
    EXPECT_EQ(options->mBackdropClicks, 0);
    map->setActive(false, false);
    EXPECT_TRUE(cGUIManager::clicks_RouteMouseOrTouch(&click(mSeat1.get(), CENTRE)));
    EXPECT_EQ(options->mBackdropClicks, 1);
}
