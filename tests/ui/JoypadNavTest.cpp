/*
 * Tests how a seat's joypad cursor finds neighbouring buttons, moves focus between windows, turns
 * pad keys into clicks and draws itself. navWindow() makes a closed window for seat 1, at() places
 * buttons in it at chosen screen points, and frame() sets the pad's keys and runs one cursor
 * update. Opening a window with its second argument true tells the cursor, which then asks the
 * window for mDefault, so mDefault has to be set first. One pad, owned by the fixture, is lent to
 * the seat's wrapper for the whole test. Tables that reuse the seat close their windows and clear
 * the focus or release the keys after each row.
 */
#include "GUIFixture.h"

#include <optional>

#include "core/cSpawnManager.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "platform/Templates.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"
#include "ui/input/cJoypadWrapper.h"

namespace {

// A framed window whose cursor entry point the test chooses and which counts its back requests.
class NavWindow : public TestWindow {
public:
    // With none set the window can still become the cursor's current window, but the cursor has no
    // button to sit on and goes off.
    cGUIButton* mDefault = nullptr;
    int mCancels = 0;
    // Holds the hover calls in order, each with its button and cursor point. Tests clear it before
    // the frame they want to examine.
    std::vector<std::pair<cGUIButton*, pf::Vec2>> mHovers;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override { return mDefault; }
    void button_HandleNewHoverFromJoypad(cGUIButton* b, pf::Vec2 p) override { mHovers.emplace_back(b, p); }
    // Only counts, so a back request leaves the window open and the test has to close it.
    void button_HandleCancelOrBackRequest(cClickInfo*) override { mCancels++; }
};

constexpr float A = cGameSettings::INPUT_JOYPAD_DEFAULTANCHORX;
constexpr float B = cGameSettings::INPUT_JOYPAD_DEFAULTANCHORY;

} // namespace

class JoypadNav : public GUIFixture {
protected:
    std::unique_ptr<cJoypadDevice> mPad = std::make_unique<cJoypadDevice>(0);

    void SetUp() override {
        GUIFixture::SetUp();
        // The fields are written directly. Going through setIsUsingJoypad(true) would also mark
        // the pad as the seat's latest input method.
        cJoypadWrapper* j = pad();
        j->mJoypadDevice = mPad.get();
        j->mIsUsingJoypad = true;
    }
    void TearDown() override {
        // The wrapper borrows the pad by plain pointer. The fixture's own members are destroyed
        // before those of its base, so a pointer left here could outlive the pad.
        pad()->mJoypadDevice = nullptr;
        GUIFixture::TearDown();
    }

public:
    // The focus cases reach these from their case table.
    using GUIFixture::mSeat2;
    // Public because the case lambdas run inside test classes derived from this fixture but hold a
    // plain JoypadNav&, and C++ does not allow protected access through a base reference.
    cJoypadWrapper* pad() { return mSeat1->mInputManager_Mem->mJoypadWrapper.get(); }
    cJoypadDevice* device() { return mPad.get(); }

protected:
    // Returns the window closed, linked to seat 1 and without a default button. Several windows
    // may share a name, since the tests keep the returned pointers and do not look windows up by
    // name.
    NavWindow* navWindow(const std::string& name, int navType = cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED,
                         int type = cWindow::WINDOWTYPE_NONCRITICAL) {
        pf::Object* o = cGUITemplates::buildWindowFrame(cGUITemplates::windowParent(), name, {400, 300});
        auto* w = o->addComponent<NavWindow>();
        w->mWindowType = type;
        w->mLinkedPlayer = mSeat1.get();
        o->setActive(false);
        // A negative type leaves the window without a joypad extension, which the travel test uses
        // for a window the cursor must pass over.
        if (navType >= 0) w->joypad_CreateExtension(navType);
        return w;
    }

public:
    // A button drawn by its window at a screen point (pixels, y up), with a joypad extension.
    static cGUIButton* at(cWindow* w, pf::Vec2 p, bool withExtension = true) {
        // The window takes ownership of the button and the returned pointer is borrowed from it,
        // so it is valid only as long as the window keeps the button.
        auto* b = w->button_Register(std::make_unique<cGUIButton>(w, nullptr));
        // The size is half the box on each axis: a button at (500, 300) reaches from 480 to 520
        // across and from 290 to 310 up.
        b->setHitBox_WithoutObject(p, {20, 10});
        if (withExtension) b->joypad_CreateExtension(A, B);
        return b;
    }

protected:
    // One frame of the pad: the listed buttons are down, every other button is up.
    void frame(std::initializer_list<cInputManagerButton*> down, float dt = 0.125f) {
        // Static, so the frame number keeps rising across calls and tests and no two simulated
        // frames share one.
        static int64_t n = 1;
        pf::Time::setFrameTimesForTest(dt, ++n);
        // Every key gets a state on each call, so leaving a key out of the list releases it. A key
        // that stays listed is held, not freshly pressed, which the repeat and click tests rely
        // on.
        for (cInputManagerButton* b :
             {mPad->mButton_DPad_U, mPad->mButton_DPad_D, mPad->mButton_DPad_L, mPad->mButton_DPad_R,
              mPad->mButton_Analog_GUINAV_U, mPad->mButton_Analog_GUINAV_D, mPad->mButton_Analog_GUINAV_L,
              mPad->mButton_Analog_GUINAV_R, mPad->mButton_Cross, mPad->mButton_Circle, mPad->mButton_Square,
              mPad->mButton_Triangle, mPad->mButton_L1_, mPad->mButton_R1_, mPad->mButton_L2_, mPad->mButton_R2_})
            b->update_AsAlreadyCalculated(std::find(down.begin(), down.end(), b) != down.end());
        // Runs after the keys are set, so the cursor sees this frame's presses and not those of
        // the frame before.
        pad()->guiNav_Update();
    }
};

// ---- Button neighbours ----

TEST_F(JoypadNav, TheConeSearchWeighsSidewaysOffsetsAndKeepsTheFirstOfEqualCosts) {
    // The direction's y runs against the screen points' y: {0, -1} is up and looks for larger y
    // values.
    struct Case {
        const char* name;
        pf::Vec2 dir;
        std::vector<pf::Vec2> candidates;
        int want; // index into candidates, -1 for none
    };
    const pf::Vec2 o{500, 300};
    // The cost is the squared distance along the direction plus 2.4 times the squared sideways
    // offset. For (530, 310) and (530, 290) that is 30² + 10² x 2.4 = 1140 each, so only the order
    // of registration decides. In the last row both buttons are equally far along, and the 100
    // pixels sideways add 24000 to the second.
    const std::vector<Case> cases = {
        // 20 right and 30 up: 56 degrees, cost 30² x 2.4 + 20² = 2560.
        {"a row neighbour at 1600 beats the raised one", {1, 0}, {{520, 330}, {540, 300}}, 1},
        {"the raised one beats a row neighbour at 3600", {1, 0}, {{520, 330}, {560, 300}}, 0},
        {"equal costs keep the one registered first", {1, 0}, {{530, 310}, {530, 290}}, 0},
        {"equal costs, the other order", {1, 0}, {{530, 290}, {530, 310}}, 0},
        {"up looks at higher screen points", {0, -1}, {{500, 250}, {500, 360}}, 1},
        {"down looks at lower screen points", {0, 1}, {{500, 250}, {500, 360}}, 0},
        {"left takes the nearer of two", {-1, 0}, {{300, 300}, {420, 300}}, 1},
        // 80 degrees costs 8740, under the 10000 of the row neighbour, but lies outside the cone.
        {"a cheaper button outside the right cone loses", {1, 0}, {{510, 360}, {600, 300}}, 1},
        {"nothing in either window of a direction", {0, 1}, {}, -1},
        // Up from the top: the origin moves one screen height down, the bottom row is nearest.
        {"up wraps once to the bottom row near the same column", {0, -1}, {{700, 100}, {500, 100}, {500, 200}}, 1},
        {"right wraps to the left column", {1, 0}, {{100, 300}, {100, 200}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window holds just this row's buttons, so those of earlier rows cannot win. It is
        // never opened, which shows that the search works on a closed window too.
        NavWindow* w = navWindow("cone", cJoypadExtension_Window::NAVIGATIONTYPE_CALCULATENEAREST);
        cGUIButton* from = at(w, o);
        std::vector<cGUIButton*> made;
        // Registered in table order, which makes the want index fit and also decides between equal
        // costs.
        for (pf::Vec2 p : c.candidates)
            made.push_back(at(w, p));
        cGUIButton* got = from->mExtension_Joypad->getNewButtonFromDir(c.dir.x, c.dir.y);
        EXPECT_EQ(got, c.want < 0 ? nullptr : made[static_cast<size_t>(c.want)]);
    }
}

TEST_F(JoypadNav, ConesIncludeTheirBounds) {
    struct Case {
        pf::Vec2 dir;
        float angle;
        bool in;
    };
    // The angles are in degrees and the bounds belong to the cone: up takes 20 to 160, right takes
    // -70 to 70, and left takes 110 and beyond on either side. Neighbouring cones overlap, so a
    // button at 45 degrees can be reached by right as well as by up. A zero direction matches no
    // cone.
    const Case cases[] = {
        {{0, -1}, 20, true},      {{0, -1}, 19.9f, false}, {{0, -1}, 160, true},  {{0, -1}, 160.1f, false},
        {{0, 1}, -20, true},      {{0, 1}, -19.9f, false}, {{0, 1}, -160, true},  {{-1, 0}, 110, true},
        {{-1, 0}, 109.9f, false}, {{-1, 0}, 180, true},    {{-1, 0}, -110, true}, {{-1, 0}, -109.9f, false},
        {{1, 0}, 70, true},       {{1, 0}, 70.1f, false},  {{1, 0}, -70, true},   {{1, 0}, 45, true},
        {{0, 0}, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cJoypadExtension_Button::getNewButtonFromDir_DotCheck_AngleCheck(c.dir.x, c.dir.y, c.angle), c.in)
            << c.dir.x << "," << c.dir.y << " at " << c.angle;
}

TEST_F(JoypadNav, TheSearchPassesOverHiddenSkippedAndFadingButtons) {
    // The buttons that must be skipped all lie nearer than the one at 600, so dropping any single
    // check would make the search return the wrong button.
    NavWindow* w = navWindow("skip", cJoypadExtension_Window::NAVIGATIONTYPE_CALCULATENEAREST);
    cGUIButton* from = at(w, {500, 300});
    cGUIButton* noExtension = at(w, {520, 300}, false);
    cGUIButton* navOff = at(w, {530, 300});
    navOff->mExtension_Joypad->mGUINavEnabled = false;
    cGUIButton* fading = at(w, {540, 300});
    // The button stays active here; its alpha alone takes it out of the search.
    fading->alphaChanger_Set(0.0f, 1.0f);
    cGUIButton* hidden = at(w, {545, 300});
    hidden->setActive(false);
    cGUIButton* far = at(w, {600, 300});
    EXPECT_EQ(from->mExtension_Joypad->getNewButtonFromDir(1, 0), far);
    (void)noExtension;
}

TEST_F(JoypadNav, PrebakedLinksDecideAndTheirNoneIsFinal) {
    NavWindow* w = navWindow("baked");
    cGUIButton* a = at(w, {500, 300});
    cGUIButton* right = at(w, {600, 300});
    cGUIButton* up = at(w, {500, 400});
    cGUIButton* down = at(w, {500, 200});
    cJoypadExtension_Button* j = a->mExtension_Joypad;
    // No links at all: nothing moves, though buttons lie every way.
    for (pf::Vec2 d : {pf::Vec2{1, 0}, pf::Vec2{-1, 0}, pf::Vec2{0, 1}, pf::Vec2{0, -1}, pf::Vec2{0, 0}})
        EXPECT_EQ(j->getNewButtonFromDir(d.x, d.y), nullptr);
    // A hidden first candidate and a none entry pass to the next one.
    down->setActive(false);
    // Candidates are tried in list order: the none entry and the hidden button are passed over,
    // and the third entry is taken although it lies to the right and not below.
    j->setD(std::vector<cGUIButton*>{nullptr, down, right});
    EXPECT_EQ(j->getNewButtonFromDir(0, 1), right);
    // Only up searches; the other directions keep following their links.
    j->setU_AsCalcNearest()->setR(static_cast<cGUIButton*>(nullptr))->setL(up);
    EXPECT_EQ(j->getNewButtonFromDir(0, -1), up);
    // A button does lie to the right at (600, 300), but a direction that follows links does not
    // fall back to searching.
    EXPECT_EQ(j->getNewButtonFromDir(1, 0), nullptr);
    // Links ignore geometry: left leads to the button above because the link says so.
    EXPECT_EQ(j->getNewButtonFromDir(-1, 0), up);
    // setD(none) clears the list; setD(none window, none) clears both lists.
    j->setD(static_cast<cGUIButton*>(nullptr));
    EXPECT_TRUE(j->mButtonD.empty());
    // Fills both the travel window and the button list first, so that the empty results below come
    // from the call that clears them.
    j->setD(static_cast<cWindow*>(w), right);
    // The casts pick the overload, since a bare nullptr would fit several pointer parameters.
    j->setD(static_cast<cWindow*>(nullptr), static_cast<cGUIButton*>(nullptr));
    EXPECT_TRUE(j->mButtonD.empty());
    EXPECT_EQ(j->mTravelToWindowD, nullptr);
    EXPECT_EQ(j->getNewButtonFromDir(0, 1), nullptr);
}

TEST_F(JoypadNav, TravelWindowsComeFirstUnlessButtonsArePrioritised) {
    NavWindow* home = navWindow("home");
    NavWindow* closed = navWindow("closed");
    NavWindow* bare = navWindow("bare", -1); // no joypad extension
    NavWindow* noDefault = navWindow("noDefault");
    NavWindow* open = navWindow("open");
    cGUIButton* from = at(home, {500, 300});
    cGUIButton* wrap = at(home, {100, 300});
    closed->mDefault = at(closed, {700, 300});
    bare->mDefault = at(bare, {700, 300});
    open->mDefault = at(open, {800, 300});
    // The window named closed is left out on purpose. The false keeps the cursor out of it, as
    // this test asks the extension directly.
    for (NavWindow* w : {home, bare, noDefault, open})
        w->setActive(true, false);
    // The one usable window comes last, so the lookup has to reject each earlier entry for its own
    // reason before it gets there. The extension keeps a pointer to a travel list, so this local
    // has to outlive the lookups below.
    const std::vector<cWindow*> right = {nullptr, home, closed, bare, noDefault, open};
    cJoypadExtension_Button* j = from->mExtension_Joypad->setR(right, wrap);
    // None, its own window, closed, without extension, without default: passed over.
    EXPECT_EQ(j->getNewButtonFromDir(1, 0), open->mDefault);
    j->mPrioritiseButtonsOverWindows = true;
    EXPECT_EQ(j->getNewButtonFromDir(1, 0), wrap);
    wrap->setActive(false);
    // With buttons first, a hidden button still lets the travel windows have their turn.
    EXPECT_EQ(j->getNewButtonFromDir(1, 0), open->mDefault);
    open->setActive(false, false);
    j->mPrioritiseButtonsOverWindows = false;
    // The last usable window is closed and the wrap button is still hidden, so neither list has
    // anything to offer.
    EXPECT_EQ(j->getNewButtonFromDir(1, 0), nullptr);
}

// ---- The seat's cursor ----

TEST_F(JoypadNav, AHeldDirectionMovesAtOnceAfterFourTenthsThenEveryFifth) {
    NavWindow* w = navWindow("row");
    std::vector<cGUIButton*> row;
    for (int i = 0; i < 12; i++)
        row.push_back(at(w, {100.0f + 60.0f * static_cast<float>(i), 300}));
    // The last button gets no link to the right, so the cursor would stop there; the twelve
    // buttons leave room for the eight moves made below.
    for (size_t i = 0; i + 1 < row.size(); i++)
        row[i]->mExtension_Joypad->setR(row[i + 1]);
    w->mDefault = row[0];
    w->setActive(true, true);
    ASSERT_EQ(pad()->mGUINav_CurrentButton, row[0]);
    ASSERT_TRUE(pad()->guiNav_IsActive());
    // Gives the focused button's place in the row, or 12, the row's size, when the focus is on
    // none of them.
    const auto index = [&] {
        return static_cast<int>(std::find(row.begin(), row.end(), pad()->mGUINav_CurrentButton) - row.begin());
    };
    // Frames of 1/8 s: the press moves at once, the 0.4 s delay runs down in the fourth frame,
    // then the 0.2 s one every second frame.
    std::vector<int> seen;
    for (int f = 0; f < 10; f++) {
        frame({mPad->mButton_DPad_R});
        seen.push_back(index());
    }
    // The frame of the press counts towards the delay: three frames make 0.375 s, still under 0.4,
    // and the fourth makes 0.5, so the second move falls there. After that two frames make 0.25 s,
    // which covers the 0.2 s delay.
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 2, 2, 3, 3, 4, 4, 5}));
    // Released and pressed again: one move, then the full first delay again.
    frame({});
    seen.clear();
    for (int f = 0; f < 6; f++) {
        // The stick's direction key follows the same timing as the directional pad, going on from
        // button 5 where the first run ended.
        frame({mPad->mButton_Analog_GUINAV_R});
        seen.push_back(index());
    }
    EXPECT_EQ(seen, (std::vector<int>{6, 6, 6, 7, 7, 8}));
}

TEST_F(JoypadNav, DirectionsOfOneFrameRunDownUpLeftRightAndBankKeysStopThem) {
    NavWindow* w = navWindow("grid");
    cGUIButton* a = at(w, {100, 300});
    cGUIButton* below = at(w, {100, 200});
    cGUIButton* belowRight = at(w, {200, 200});
    cGUIButton* right = at(w, {200, 300});
    a->mExtension_Joypad->setD(below)->setR(right);
    below->mExtension_Joypad->setR(belowRight);
    w->mDefault = a;
    w->setActive(true, true);
    frame({mPad->mButton_DPad_R, mPad->mButton_DPad_D});
    // Down runs first and reaches the lower left button, whose link then leads right. Run the
    // other way round, right would come first and the cursor would stay at the upper right button,
    // which has no link down.
    EXPECT_EQ(pad()->mGUINav_CurrentButton, belowRight);
    // With a bank key held the pad chooses hotbar slots; the cursor stays.
    pad()->guiNav_SetCurrentButton(a);
    // Releases the two directions, so that the calls below are the only presses.
    frame({});
    pad()->mHotbar_IsHoldingBindButton_L2 = true;
    pad()->guiNav_ProcessDirectionPress(0, 1, true);
    EXPECT_EQ(pad()->mGUINav_CurrentButton, a);
    pad()->mHotbar_IsHoldingBindButton_L2 = false;
    pad()->guiNav_ProcessDirectionPress(0, 1, true);
    EXPECT_EQ(pad()->mGUINav_CurrentButton, below);
}

TEST_F(JoypadNav, FocusFollowsOpeningAndClosingWindowsOfTheSeat) {
    // run receives the fixture, the first and second window and the critical box, all closed.
    // wantOn tells whether the cursor shows, which can be false while a window is still the
    // current one.
    struct Case {
        const char* name;
        std::function<void(JoypadNav&, NavWindow*, NavWindow*, NavWindow*)> run;
        int wantWindow; // 0 none, 1 first, 2 second, 3 box
        bool wantOn;
    };
    const std::vector<Case> cases = {
        {"6a: an opened window takes focus on its default button",
         [](JoypadNav&, NavWindow* a, NavWindow*, NavWindow*) { a->setActive(true, true); }, 1, true},
        {"6a: opened without notifying the cursor, focus stays",
         [](JoypadNav&, NavWindow* a, NavWindow*, NavWindow*) { a->setActive(true, false); }, 0, false},
        {"6a: a default of none turns a visible cursor off",
         [](JoypadNav&, NavWindow* a, NavWindow* b, NavWindow*) {
             // The focus does move to the second window, but without a default button there is
             // nothing to sit on.
             a->setActive(true, true);
             b->mDefault = nullptr;
             b->setActive(true, true);
         },
         2, false},
        {"6a: a non-critical window under the open box does not take focus",
         [](JoypadNav&, NavWindow* a, NavWindow*, NavWindow* box) {
             // The box opens first and is critical, so the ordinary window opened after it must
             // leave the focus where it is.
             box->setActive(true, true);
             a->setActive(true, true);
         },
         3, true},
        {"6b: closing the focused window falls back to the topmost of the seat",
         [](JoypadNav&, NavWindow* a, NavWindow* b, NavWindow*) {
             a->setActive(true, true);
             b->setActive(true, true);
             b->setActive(false, true);
         },
         1, true},
        {"6b: closing another window leaves focus alone",
         [](JoypadNav&, NavWindow* a, NavWindow* b, NavWindow*) {
             a->setActive(true, true);
             b->setActive(true, true);
             a->setActive(false, true);
         },
         2, true},
        {"6b: the other seat's window is no fallback",
         [](JoypadNav& t, NavWindow* a, NavWindow* b, NavWindow*) {
             // Linked to the other seat before it opens, so that seat 1 has no window left to fall
             // back to once b closes.
             a->mLinkedPlayer = t.mSeat2.get();
             a->setActive(true, true);
             b->setActive(true, true);
             b->setActive(false, true);
         },
         0, false},
        {"6d: a forced look finds the top window of the seat",
         [](JoypadNav& t, NavWindow* a, NavWindow*, NavWindow*) {
             // Opened without telling the cursor, so only the forced look can have found it.
             a->setActive(true, false);
             t.pad()->guiNav_ProcessComeIntoScope_ForceLookForNew(false);
         },
         1, true},
        {"6e: a hidden focused button gives way to the window's default",
         [](JoypadNav& t, NavWindow* a, NavWindow*, NavWindow*) {
             a->setActive(true, true);
             // A second button takes the focus and is then hidden, while the window's default at
             // (300, 300) stays available.
             cGUIButton* other = t.at(a, {900, 100});
             t.pad()->guiNav_SetCurrentButton(other);
             other->setActive(false);
             t.pad()->guiNav_LookForNewOnSameWindow_IfCurrentButtonIsNoLongerActive();
         },
         1, true},
        {"6g: turning the cursor off forgets the button",
         [](JoypadNav& t, NavWindow* a, NavWindow*, NavWindow*) {
             a->setActive(true, true);
             t.pad()->guiNav_SetActive(false);
         },
         1, false},
        {"6h: stopping to use the joypad turns the cursor off",
         [](JoypadNav& t, NavWindow* a, NavWindow*, NavWindow*) {
             a->setActive(true, true);
             t.pad()->setIsUsingJoypad(false);
         },
         1, false},
        {"6a: not using the joypad, an opening changes nothing",
         [](JoypadNav& t, NavWindow* a, NavWindow*, NavWindow*) {
             t.pad()->setIsUsingJoypad(false);
             a->setActive(true, true);
         },
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavWindow* a = navWindow("A");
        NavWindow* b = navWindow("B");
        NavWindow* box =
            navWindow("box", cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED, cWindow::WINDOWTYPE_CRITICAL);
        a->mDefault = at(a, {300, 300});
        b->mDefault = at(b, {700, 300});
        box->mDefault = at(box, {640, 360});
        c.run(*this, a, b, box);
        const cWindow* want[] = {nullptr, a, b, box};
        EXPECT_EQ(pad()->mGUINav_CurrentWindow, want[c.wantWindow]);
        EXPECT_EQ(pad()->guiNav_IsActive(), c.wantOn);
        // The cursor's on state and its focused button have to agree in every row, even where a
        // current window remains.
        EXPECT_EQ(pad()->mGUINav_CurrentButton != nullptr, c.wantOn) << "on exactly when a button is focused";
        // Closed without telling the cursor, so that the focus does not wander from one closing
        // window to the next.
        for (NavWindow* w : {a, b, box})
            w->setActive(false, false);
        // Some rows stop using the joypad, and a cursor in that state ignores windows that open,
        // so it is turned back on for the next row.
        pad()->setIsUsingJoypad(true);
        // With all windows closed the look finds nothing and clears the current window, which the
        // rows that expect no window depend on.
        pad()->guiNav_ProcessComeIntoScope_ForceLookForNew(false);
    }
}

TEST_F(JoypadNav, FocusingAButtonRaisesItsWindowAndTheCursorSitsOnItsAnchor) {
    NavWindow* a = navWindow("A");
    NavWindow* b = navWindow("B");
    a->mDefault = at(a, {300, 300});
    cGUIButton* target = at(b, {700, 300});
    a->setActive(true, true);
    b->setActive(true, false);
    // Opening a window that is already open brings it to the front, so b has to be raised by the
    // focus call for the next check to hold.
    a->setActive(true, false); // a on top again
    pad()->guiNav_SetCurrentButton(target);
    EXPECT_EQ(stack().front(), b);
    EXPECT_EQ(pad()->mGUINav_CurrentWindow, b);
    // Half size (20, 10), anchor (0.8, 0.6): right of the centre and a little below it.
    EXPECT_NEAR(pad()->mGUINav_CurrentPosition.x, 700 + 20 * 0.6f, 1e-3);
    // The anchor runs from 0 to 1 across the box, so 0.6 is 0.2 of the half height past the
    // centre. It counts downwards while screen y counts upwards, hence 300 - 2 = 298.
    EXPECT_NEAR(pad()->mGUINav_CurrentPosition.y, 300 - 10 * 0.2f, 1e-3);
    ASSERT_NE(pad()->mGUINav_GameObject, nullptr);
    EXPECT_TRUE(pad()->mGUINav_GameObject->activeInHierarchy());
    // Hidden for touch: the object goes, the focus stays.
    pad()->guiNav_SetHiddenAndInactiveWhilstTouchIsBeingUsed(true);
    EXPECT_FALSE(pad()->mGUINav_GameObject->activeInHierarchy());
    EXPECT_TRUE(pad()->guiNav_IsActive());
    EXPECT_EQ(pad()->mGUINav_CurrentButton, target);
    pad()->guiNav_SetHiddenAndInactiveWhilstTouchIsBeingUsed(false);
    EXPECT_TRUE(pad()->mGUINav_GameObject->activeInHierarchy());
}

TEST_F(JoypadNav, FaceButtonsClickTheFocusedButton) {
    struct Case {
        const char* name;
        bool clickEnabled;
        // A pointer to a member, because the table is built without reference to a particular pad;
        // it is applied to the fixture's pad in the loop.
        cInputManagerButton* cJoypadDevice::*key;
        bool consumed;
        bool handled;
        bool stillFresh;
    };
    // consumed is the result of the click check, handled says whether the window heard a click,
    // and stillFresh whether the press is left for others to use. Circle separates the first two:
    // it uses up the press but reaches the window as a back request.
    const Case cases[] = {
        {"Cross submits", true, &cJoypadDevice::mButton_Cross, true, true, false},
        {"Cross on a disabled button leaves the press fresh", false, &cJoypadDevice::mButton_Cross, false, false, true},
        {"Square on a disabled button likewise", false, &cJoypadDevice::mButton_Square, false, false, true},
        {"L1 clicks whatever the button's state", false, &cJoypadDevice::mButton_L1_, true, true, false},
        {"Triangle clicks", true, &cJoypadDevice::mButton_Triangle, true, true, false},
        {"Circle is consumed though the window ignores it", true, &cJoypadDevice::mButton_Circle, true, false, false},
        {"Square drags", true, &cJoypadDevice::mButton_Square, true, true, false},
        {"R1 clicks whatever the button's state", false, &cJoypadDevice::mButton_R1_, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavWindow* w = navWindow("clicks");
        w->mDefault = at(w, {640, 360});
        w->mDefault->mClickEnabled = c.clickEnabled;
        w->setActive(true, true);
        cInputManagerButton* key = mPad.get()->*c.key;
        // The update itself leaves the press fresh, so the click check that follows can still find
        // it.
        frame({key});
        cClickInfo info(mSeat1.get());
        EXPECT_EQ(pad()->guiNav_CheckForClicks(&info), c.consumed);
        EXPECT_EQ(!w->mHandled.empty(), c.handled);
        EXPECT_EQ(key->mIsFreshPress, c.stillFresh);
        if (c.handled) {
            EXPECT_EQ(info.mJoypad, pad());
            // Each flag is compared with the pressed key, so the row also fails if a flag
            // belonging to another key is set.
            EXPECT_EQ(info.mJoypad_Submit, key == mPad->mButton_Cross);
            EXPECT_EQ(info.mJoypad_L1, key == mPad->mButton_L1_);
            EXPECT_EQ(info.mJoypad_R1, key == mPad->mButton_R1_);
            EXPECT_EQ(info.mJoypad_Drag, key == mPad->mButton_Square);
            EXPECT_EQ(info.mJoypad_Triangle, key == mPad->mButton_Triangle);
            EXPECT_EQ(info.mScreenPixelPosition, pad()->mGUINav_CurrentPosition);
        }
        if (key == mPad->mButton_Circle) {
            EXPECT_EQ(w->mCancels, 1);
        }
        w->setActive(false, true);
        // Releases the key. The first two rows both press Cross, and without this frame the second
        // would be a held key and not a fresh press.
        frame({});
    }
}

TEST_F(JoypadNav, ABrokenLinkLogsAndMovesNothing) {
    NavWindow* w = navWindow("broken");
    // A button without an extension can still be a default and take the focus; it is only moving
    // on from it that needs the extension.
    cGUIButton* bare = at(w, {640, 360}, false);
    w->mDefault = bare;
    w->setActive(true, true);
    ASSERT_EQ(pad()->mGUINav_CurrentButton, bare);
    frame({mPad->mButton_DPad_R});
    EXPECT_EQ(pad()->mGUINav_CurrentButton, bare);
    bool logged = false;
    // Searches every logged line for this exact text, so the spelling here has to match the logged
    // message letter for letter.
    for (const auto& [level, line] : mLog.lines)
        logged = logged || line.find("CURRENT BUTTON DOES NOT HAVE A JOYPAD EXTENSION!!! ERRROR!") != std::string::npos;
    EXPECT_TRUE(logged);
    // A window that goes away for good takes the cursor's focus with it.
    pf::Object::destroyAllNow();
    // Window, button and cursor object are all gone by now, so the wrapper must have dropped its
    // plain pointers to them.
    EXPECT_EQ(pad()->mGUINav_CurrentWindow, nullptr);
    EXPECT_EQ(pad()->mGUINav_CurrentButton, nullptr);
    EXPECT_EQ(pad()->mGUINav_GameObject, nullptr);
}

// A cursor that appears jumps onto its button's anchor, fades in shortly after, then trails its point; each frame
// the window hears which button the cursor is on, except while the touch screen hides it.
TEST_F(JoypadNav, AShownCursorJumpsToItsButtonFadesInAndTrailsItsPoint) {
    // Registered only when missing, because templates are kept outside the fixture and may already
    // hold this one.
    if (!pf::Templates::exists(cGUITemplates::TEMPLATE_JOYPADCURSOR))
        pf::Templates::registerTemplate(cGUITemplates::TEMPLATE_JOYPADCURSOR,
                                        [] { return cGUITemplates::buildJoypadCursor(); });
    cSpawnManager::mPrefab_GUI_JoypadCursor = cGUITemplates::TEMPLATE_JOYPADCURSOR;
    // Clears the static prefab name in a destructor, so that it also happens when a failed ASSERT
    // leaves the test early.
    struct Restore {
        ~Restore() { cSpawnManager::mPrefab_GUI_JoypadCursor.clear(); }
    } restore;
    NavWindow* w = navWindow("shown");
    w->mDefault = at(w, {300, 300});
    cGUIButton* far = at(w, {700, 200});
    w->setActive(true, true);
    pf::Object* cursor = pad()->mGUINav_GameObject;
    ASSERT_NE(cursor, nullptr);
    EXPECT_TRUE(cursor->activeInHierarchy());
    ASSERT_NE(cursor->parent(), nullptr);
    EXPECT_EQ(cursor->parent()->name(), cGUITemplates::JOYPADCURSOR_NAME);
    cGUIModule_CanvasGroupFader* fader = pad()->mGUINav_CanvasFader;
    ASSERT_NE(fader, nullptr);
    ASSERT_NE(pad()->mGUINav_Image, nullptr);
    // The fader starts at 0 with its target at 1, so opacity has to build up over later frames
    // once the delay has passed.
    EXPECT_FLOAT_EQ(fader->mPercChanger_PageOpacity.mCurrent, 0.0f) << "hidden at once";
    EXPECT_FLOAT_EQ(fader->mPercChanger_PageOpacity.mTarget, 1.0f);
    EXPECT_FLOAT_EQ(fader->mDelayTime, 0.15f);
    EXPECT_FLOAT_EQ(fader->mPercChanger_PageOpacity.mSpeed, cGameSettings::GUI_CANVASFADER_DEFAULT_SPEED * 0.7f);
    EXPECT_EQ(pad()->guiNav_GetDrawnPosition(), pad()->mGUINav_CurrentPosition) << "it jumps, it does not glide in";
    ASSERT_FALSE(w->mHovers.empty());
    EXPECT_EQ(w->mHovers.back().first, w->mDefault);

    const pf::Vec2 from = pad()->guiNav_GetDrawnPosition();
    // Focusing moves the cursor's target point at once, from x = 312 to x = 712, while the drawn
    // position stays behind until the next updates.
    pad()->guiNav_SetCurrentButton(far);
    const pf::Vec2 to = pad()->mGUINav_CurrentPosition;
    w->mHovers.clear();
    frame({}, 1.0f / 60.0f);
    const pf::Vec2 step = pad()->guiNav_GetDrawnPosition();
    EXPECT_GT(step.x, from.x);
    EXPECT_LT(step.x, to.x) << "one smoothing step covers part of the way";
    // Exactly one call: the window hears the hover once per frame, with the target point and not
    // the drawn one.
    ASSERT_EQ(w->mHovers.size(), 1u);
    EXPECT_EQ(w->mHovers[0].first, far);
    EXPECT_EQ(w->mHovers[0].second, to);
    // One second of frames, enough for the smoothing to bring the 400 pixels down to within half a
    // pixel.
    for (int f = 0; f < 60; f++)
        frame({}, 1.0f / 60.0f);
    EXPECT_NEAR(pad()->guiNav_GetDrawnPosition().x, to.x, 0.5f);
    EXPECT_NEAR(pad()->guiNav_GetDrawnPosition().y, to.y, 0.5f);

    pad()->guiNav_SetHiddenAndInactiveWhilstTouchIsBeingUsed(true);
    w->mHovers.clear();
    frame({}, 1.0f / 60.0f);
    EXPECT_TRUE(w->mHovers.empty()) << "no hover while the touch screen hides the cursor";
    pad()->guiNav_SetHiddenAndInactiveWhilstTouchIsBeingUsed(false);
}

// What the cursor does with no pad, a critical window, a scene change and the first touch of a pad.
TEST_F(JoypadNav, TheCursorGoesOffWithoutItsPadAndAcrossASceneChange) {
    struct Case {
        const char* name;
        std::function<void(JoypadNav&, NavWindow*, NavWindow*)> run;
        bool wantOn;
        int wantWindow; // 0 none, 1 a, 2 the box
    };
    const std::vector<Case> cases = {
        {"a pad taken away turns the cursor off at the next update",
         [](JoypadNav& t, NavWindow* a, NavWindow*) {
             a->setActive(true, true);
             // The pad is taken away only around the update and then put back, since the later
             // rows and the reset check need it.
             t.pad()->mJoypadDevice = nullptr;
             t.pad()->guiNav_Update();
             t.pad()->mJoypadDevice = t.device();
         },
         false, 1},
        {"the critical box opened over a window takes focus",
         [](JoypadNav&, NavWindow* a, NavWindow* box) {
             a->setActive(true, true);
             box->setActive(true, true);
         },
         true, 2},
        {"before a scene change the cursor goes off",
         [](JoypadNav& t, NavWindow* a, NavWindow*) {
             a->setActive(true, true);
             t.pad()->sceneChange_PrepareForSceneChange();
         },
         false, 1},
        {"a direction with no window focused looks for one",
         [](JoypadNav& t, NavWindow* a, NavWindow*) {
             // Opened without telling the cursor, so no window is focused when the direction
             // comes. The press then picks the window and sits on its default button.
             a->setActive(true, false);
             t.pad()->guiNav_ProcessDirectionPress(1, 0, true);
         },
         true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavWindow* a = navWindow("A");
        NavWindow* box =
            navWindow("box", cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED, cWindow::WINDOWTYPE_CRITICAL);
        a->mDefault = at(a, {300, 300});
        box->mDefault = at(box, {640, 360});
        c.run(*this, a, box);
        const cWindow* want[] = {nullptr, a, box};
        EXPECT_EQ(pad()->guiNav_IsActive(), c.wantOn);
        EXPECT_EQ(pad()->mGUINav_CurrentWindow, want[c.wantWindow]);
        for (NavWindow* w : {a, box})
            w->setActive(false, false);
        // Empties the focus left by the row; with both windows closed there is nothing to find.
        pad()->guiNav_ProcessComeIntoScope_ForceLookForNew(false);
    }
    // After the scene change the cursor sits, off and unscaled, in the new scene's container.
    pf::Object* container = pf::Object::find(cGUITemplates::JOYPADCURSOR_NAME);
    ASSERT_NE(container, nullptr);
    pad()->sceneChange_ResyncFromSceneChange();
    ASSERT_NE(pad()->mGUINav_GameObject, nullptr);
    // The container is found by name before the resync, so this compares the cursor's parent with
    // an object that was already in the scene.
    EXPECT_EQ(pad()->mGUINav_GameObject->parent(), container);
    EXPECT_FALSE(pad()->mGUINav_GameObject->activeSelf());
    EXPECT_FLOAT_EQ(pad()->mGUINav_GameObject->localScale().x, 1.0f);
    // A reset lets go of every button of the pad; without a pad it does nothing.
    frame({mPad->mButton_Cross, mPad->mButton_DPad_R});
    // Makes sure there is something to release; otherwise the checks after the reset would pass
    // without it.
    ASSERT_TRUE(mPad->mButton_Cross->mIsHeldDown);
    pad()->resetAll_(true);
    EXPECT_FALSE(mPad->mButton_Cross->mIsHeldDown);
    EXPECT_FALSE(mPad->mButton_DPad_R->mIsFreshPress);
    pad()->mJoypadDevice = nullptr;
    pad()->resetAll_(false);
    pad()->mJoypadDevice = mPad.get();
    // Any use of the pad makes it the seat's latest input method, every time.
    cInputManager* in = mSeat1->mInputManager_Mem.get();
    // Starting from true covers the case where the joypad is already in use: the call must still
    // set the latest input method and not return early.
    for (bool using_ : {true, false}) {
        pad()->mIsUsingJoypad = using_;
        // Put back to mouse and keyboard in each round, so the check cannot pass on the value left
        // by the round before.
        in->mMostRecentlyUsedInputMethod = cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB;
        pad()->setIsUsingJoypad(true);
        EXPECT_EQ(in->mMostRecentlyUsedInputMethod, cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD) << using_;
        EXPECT_TRUE(pad()->mIsUsingJoypad);
    }
}

// The extension a button or window already has is the one it keeps; the window's way of navigating and the
// button's own override choose between the links and the search.
TEST_F(JoypadNav, ANavigationTypeOrOverrideChoosesBetweenLinksAndSearch) {
    NavWindow* baked = navWindow("baked");
    cGUIButton* a = at(baked, {500, 300});
    cGUIButton* near = at(baked, {560, 300});
    cGUIButton* linked = at(baked, {900, 300});
    EXPECT_EQ(a->joypad_CreateExtension(0.1f, 0.2f), a->mExtension_Joypad);
    // The second call's 0.1 and 0.2 are ignored, since the existing extension is returned
    // unchanged.
    EXPECT_FLOAT_EQ(a->mExtension_Joypad->mAnchorX, A) << "a second create keeps the first anchor";
    EXPECT_EQ(baked->joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_CALCULATENEAREST),
              baked->mExtension_Joypad);
    EXPECT_EQ(baked->mExtension_Joypad->mNavigationType, cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED);
    cJoypadExtension_Button* j = a->mExtension_Joypad;
    // The order is up, down, left, right. Right leads to the far button at 900 while the search
    // would find the near one at 560, so each result tells which way was used.
    j->setButtons(near, near, near, linked);
    EXPECT_EQ(j->getNewButtonFromDir(1, 0), linked);
    j->mOverride_CalculateNearest = true;
    EXPECT_EQ(j->getNewButtonFromDir(1, 0), near) << "the button's own override always searches";
    j->mOverride_CalculateNearest = false;
    baked->mExtension_Joypad->mNavigationType = cJoypadExtension_Window::NAVIGATIONTYPE_CALCULATENEAREST;
    EXPECT_EQ(j->getNewButtonFromDir(1, 0), near) << "a calculate-nearest window ignores the links";
    // 7 matches neither navigation type, so neither the links nor the search is used.
    baked->mExtension_Joypad->mNavigationType = 7;
    EXPECT_EQ(j->getNewButtonFromDir(1, 0), nullptr) << "an unknown way of navigating finds nothing";
    baked->mExtension_Joypad->mNavigationType = cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED;
    // The two-button form with a travel list is none when its first button is none.
    const std::vector<cWindow*> right;
    // The none in first place drops the second button as well, although that one is valid.
    j->setR(right, static_cast<cGUIButton*>(nullptr), linked);
    EXPECT_TRUE(j->mButtonR.empty());
    EXPECT_EQ(j->mTravelToWindowR, &right) << "the list is kept, not copied";
    // Clears the up, down and left lists, which still held the near button from the earlier call.
    j->setButtons(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(j->mButtonU.empty() && j->mButtonD.empty() && j->mButtonL.empty());
}
