/*
 * Checks the pixel boxes, clicks, fades and slides of buttons, the fader that drives a canvas
 * group, and the scale factors laid over the whole GUI. A button test opens a window, adds a
 * button and reads the button's fields right after calling its methods, stepping slides and fades
 * by hand. User scale, sub scale and screen-size scale are static state, so they outlive a single
 * window. On a screen 720 pixels high one GUI unit is 0.72 pixels, the factor behind the expected
 * pixel sizes.
 */
#include "GUIFixture.h"

#include "core/cColor.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "ui/cGUIModule_CanvasGroupFader.h"

using Buttons = GUIFixture;

// The half size is half the size delta times the local, window and user scales and 0.72, with
// signs dropped. The fourth case gives 50 * 0.5 * 0.8 * 0.72 = 14.4 by 20 * 0.5 * 0.8 * 0.72 =
// 5.76.
TEST_F(Buttons, HitBoxesFollowScalesPivotsAndMirroring) {
    struct Case {
        pf::Vec2 localScale, pivot;
        float userScale, windowScale;
        // The offset leads from the pivot to the box centre, and its sign follows the pivot, not
        // the mirroring. In the last case pivot x 1 gives (0.5 - 1) * 100 * 0.72 = -36 although
        // the window scale is -1.
        pf::Vec2 wantHalf, wantOffset;
    };
    // 720 pixels high: 0.72 pixels per GUI unit.
    const Case cases[] = {
        {{1, 1}, {0.5f, 0.5f}, 1.0f, 1.0f, {36, 14.4f}, {0, 0}},
        {{-1, 1}, {0.5f, 0.5f}, 1.0f, 1.0f, {36, 14.4f}, {0, 0}},
        {{1, 1}, {0, 1}, 1.0f, 1.0f, {36, 14.4f}, {36, -14.4f}},
        {{1, 1}, {0.5f, 0.5f}, 0.8f, 0.5f, {14.4f, 5.76f}, {0, 0}},
        {{1, -2}, {1, 0}, 1.0f, -1.0f, {36, 28.8f}, {-36, 28.8f}},
    };
    for (const Case& c : cases) {
        cGUI_UserScale::setTargetScale(c.userScale);
        TestWindow* w = window("W");
        w->setActive(true, false);
        w->object()->setLocalScale({c.windowScale, c.windowScale});
        pf::Object* o = pf::Object::create("b", w->object());
        auto* rt = o->addComponent<pf::RectTransform>();
        rt->setSizeDelta({100, 40});
        rt->setPivot(c.pivot);
        o->setLocalScale(c.localScale);
        cGUIButton* b = w->button_CreateFromUIImageTransform(o, nullptr, -1, 1);
        // Half size and offset are stored results, so they are worked out again after all scales
        // and the pivot are set.
        b->recalcPixelSize();
        EXPECT_NEAR(b->mPixelSizeHalf.x, c.wantHalf.x, 1e-3f);
        EXPECT_NEAR(b->mPixelSizeHalf.y, c.wantHalf.y, 1e-3f);
        EXPECT_NEAR(b->mScaledPivotOffset.x, c.wantOffset.x, 1e-3f);
        EXPECT_NEAR(b->mScaledPivotOffset.y, c.wantOffset.y, 1e-3f);
        w->setActive(false, false);
    }
}

TEST_F(Buttons, TheEnlargedBoxIncludesItsEdgeAndHiddenOrDisabledButtonsMiss) {
    TestWindow* w = window("W");
    w->setActive(true, false);
    cGUIButton* b = addButton(w, "b", {0, 0}, {100, 40}, 0);
    const pf::Vec2 p = b->screenPosition();
    // The factor widens the half size around the centre: a half width of 36 reaches to 39.24,
    // where a point still hits, while one 0.01 further out misses.
    const float edge = b->mPixelSizeHalf.x * 1.09f;
    EXPECT_TRUE(b->isInBounds(p + pf::Vec2{edge, 0}, 1.09f));
    EXPECT_FALSE(b->isInBounds(p + pf::Vec2{edge + 0.01f, 0}, 1.09f));
    b->setClickEnabled(false);
    EXPECT_FALSE(b->isInBounds(p, 1.09f));
    // Clicks are enabled again before the button is hidden, so the last miss is caused by the
    // hidden state alone.
    b->setClickEnabled(true);
    b->setActive(false);
    EXPECT_FALSE(b->isInBounds(p, 1.09f));
}

TEST_F(Buttons, FadingOutStopsClicksAtOnceAndTheFadeRunsOnTheFrameTime) {
    TestWindow* w = window("W");
    w->setActive(true, false);
    cGUIButton* b = addButton(w, "b", {0, 0}, {100, 40}, 0);
    b->alphaChanger_Set(0.0f, 1.0f, 1.0f);
    // No update has run yet: asking for a target of 0 disables clicks at the request, not when the
    // fade ends.
    EXPECT_FALSE(b->mClickEnabled);
    EXPECT_FLOAT_EQ(b->mPercChanger_AlphaChanger->mCurrent, 1.0f);
    // 2.4 alpha per second: gone after a little more than 0.4 s.
    int frames = 0;
    while (b->alphaChanger_Update())
        frames++;
    EXPECT_EQ(b->mPercChanger_AlphaChanger->mCurrent, 0.0f);
    // At 60 frames per second each update takes off 2.4 / 60 = 0.04, so 1.0 lasts 25 frames. The
    // update that reports the end is not counted, hence the tolerance of one.
    EXPECT_NEAR(frames, 25, 1);
    b->alphaChanger_Set(1.0f, 1.0f);
    EXPECT_TRUE(b->mClickEnabled);
}

TEST_F(Buttons, ASlideWithDoubleSpeedUsesHalfTheSmoothingTimeAndEndsOnTarget) {
    TestWindow* w = window("W");
    w->setActive(true, false);
    cGUIButton* b = addButton(w, "b", {0, 0}, {100, 40}, 0);
    b->movement_MoveTo_LocalPosition(120, -40, 2.0f);
    EXPECT_FLOAT_EQ(b->mExtension_Move->mResolvedSmoothDampSpeed, 0.065f);
    // The cap of 120 updates turns a slide that never settles into a failed check below instead of
    // an endless loop.
    for (int i = 0; i < 120 && b->mExtension_Move->mIsActive; i++)
        b->movement_Update();
    EXPECT_FALSE(b->mExtension_Move->mIsActive);
    // An exact comparison: smoothing by itself only draws near its target, so the slide has to set
    // the final position when it stops.
    EXPECT_EQ(b->mRectTransform->localPosition(), pf::Vec2(120, -40));
    b->movement_MoveTo_OriginalPosition(1.0f);
    for (int i = 0; i < 240 && b->mExtension_Move->mIsActive; i++)
        b->movement_Update();
    EXPECT_EQ(b->mRectTransform->localPosition(), pf::Vec2(0, 0));
}

TEST_F(Buttons, AMissingChildMakesNoButton) {
    TestWindow* w = window("W");
    EXPECT_EQ(w->button_CreateFromUIImageTransform(nullptr, act(1), 0, 1), nullptr);
    EXPECT_EQ(w->backdrop_Create(nullptr, nullptr), nullptr);
    // This window was never activated, so the list does not even hold the close button that an
    // opened window counts further down.
    EXPECT_TRUE(w->mContainer_Buttons.empty());
}

TEST_F(Buttons, EveryFramedWindowHasTheChildrenItsWindowLooksUp) {
    pf::Object* frame = cGUITemplates::buildWindowFrame(nullptr, "frame", {300, 200});
    EXPECT_EQ(cGUITemplates::findMissingFrameChild(frame), "");
    pf::Object::destroyAllNow();
    pf::Object* broken = cGUITemplates::buildWindowFrame(nullptr, "frame", {300, 200});
    pf::Object::destroy(broken->findChild("imgNamebar"));
    pf::Object::sweepDestroyed();
    // The result is the path of a missing child, not of its lost parent: without imgNamebar, the
    // label looked up beneath it is what gets reported.
    EXPECT_EQ(cGUITemplates::findMissingFrameChild(broken), "imgNamebar/text");
}

namespace {
// One request and the alpha expected afterwards. The times count from the request and must rise
// within a case, because the clock of the loop runs on from one sample to the next.
struct FaderCase {
    const char* name;
    std::function<void(cGUIModule_CanvasGroupFader&)> request;
    float startAlpha;
    std::vector<std::pair<float, float>> alphaAt; // seconds, alpha
};
} // namespace

// At speed 1 the alpha moves by 3 per second. A fade in from 0.1 is therefore at 0.1 + 0.2 * 3 =
// 0.7 after 0.2 s and is held at 1 by 0.4 s.
TEST_F(Buttons, FadersWaitTheirDelayThenMoveLinearly) {
    const FaderCase cases[] = {
        {"visible at once, then a pause",
         [](auto& f) { f.requestVisible(true, 5.0f, 0.5f); },
         0.0f,
         {{0.0f, 1.0f}, {0.5f, 1.0f}}},
        {"hide after a pending delay",
         [](auto& f) {
             // Set before the request, which keeps it: nothing moves for 2 s, then 0.1 s at 3 per
             // second brings 1.0 down to 0.7.
             f.mDelayTime = 2.0f;
             f.requestHidden(false, 1.0f);
         },
         1.0f,
         {{1.9f, 1.0f}, {2.1f, 0.7f}, {2.34f, 0.0f}}},
        {"fade in from 0.1", [](auto& f) { f.requestFade(); }, 0.5f, {{0.0f, 0.1f}, {0.2f, 0.7f}, {0.4f, 1.0f}}},
        {"fade out from half",
         [](auto& f) { f.requestFadeOutToInvisible(0.5f, 2.0f); },
         1.0f,
         {{0.0f, 0.5f}, {0.05f, 0.2f}, {0.1f, 0.0f}}},
        {"fade in from a start after a delay",
         [](auto& f) { f.requestFade(0.4f, 0.3f); },
         1.0f,
         {{0.0f, 0.4f}, {0.29f, 0.4f}, {0.4f, 0.7f}, {0.6f, 1.0f}}},
        {"a new target keeps the value and the pending delay",
         [](auto& f) {
             // Speed 0.5 means 1.5 per second. After the 0.2 s wait, another 0.2 s takes off 0.3
             // and gives 0.7 at 0.4 s; by 0.8 s the value has stopped at the target 0.4.
             f.mDelayTime = 0.2f;
             f.setTarget(0.4f, 0.5f);
         },
         1.0f,
         {{0.0f, 1.0f}, {0.19f, 1.0f}, {0.4f, 0.7f}, {0.8f, 0.4f}}},
    };
    for (const FaderCase& c : cases) {
        pf::Object* o = pf::Object::create("page");
        auto* group = o->addComponent<pf::CanvasGroup>();
        auto* fader = o->addComponent<cGUIModule_CanvasGroupFader>();
        // Fader and group both begin at the start alpha, since a request without a start of its
        // own moves on from the fader's current value.
        fader->mPercChanger_PageOpacity.setCurrentAndTarget_AsSame(c.startAlpha);
        group->alpha = c.startAlpha;
        c.request(*fader);
        float t = 0.0f;
        for (auto [at, want] : c.alphaAt) {
            // The small slack absorbs the rounding error of adding 0.01 many times, which could
            // otherwise cost one step too many.
            while (t < at - 1e-4f) {
                fader->step(0.01f);
                t += 0.01f;
            }
            // The tolerance covers one step of 0.01 s at 3 per second, which is 0.03.
            EXPECT_NEAR(group->alpha, want, 0.035f) << c.name << " at " << at;
        }
    }
}

// A fader set to fade in on activation starts over from 0.1 every time its object is shown; one without a
// canvas group never moves.
TEST_F(Buttons, AFaderFadesInOnEveryActivationAndStandsStillWithoutAGroup) {
    pf::Object* o = pf::Object::create("page", cGUITemplates::windowParent());
    auto* group = o->addComponent<pf::CanvasGroup>();
    auto* fader = o->addComponent<cGUIModule_CanvasGroupFader>();
    ASSERT_EQ(fader->mCanvasGroup, group);
    fader->mAutomaticallyRequestFadeOnInit = true;
    // Full visibility first, so that the 0.1 read after the object is shown again can only come
    // from the activation.
    fader->requestVisible(true, 1.0f, 0.0f);
    o->setActive(false);
    o->setActive(true);
    EXPECT_FLOAT_EQ(group->alpha, 0.1f);
    EXPECT_FLOAT_EQ(fader->mDelayTime, 0.0f);
    pf::Object* bare = pf::Object::create("bare", cGUITemplates::windowParent());
    auto* lone = bare->addComponent<cGUIModule_CanvasGroupFader>();
    lone->requestFadeOutToInvisible(1.0f, 1.0f);
    // With a group, 0.1 s at 3 per second would have lowered the alpha to 0.7.
    lone->step(0.1f);
    EXPECT_FLOAT_EQ(lone->getAlpha(), 1.0f);
}

// The window binds a button's label by child index when asked; greying a button tints its image and only
// fades its label, whose own colour stays; a fade then scales the label's first alpha.
TEST_F(Buttons, ALabelIsBoundByChildIndexAndGreyingKeepsItsColour) {
    TestWindow* w = window("W");
    w->setActive(true, false);
    pf::Object* o = pf::Object::create("b", w->object());
    o->addComponent<pf::RectTransform>()->setSizeDelta({50, 50});
    o->addComponent<pf::Image>();
    pf::Object* text = pf::Object::create("text", o);
    text->addComponent<pf::RectTransform>();
    auto* label = text->addComponent<pf::Label>();
    label->setColor({10, 20, 30, 128});
    struct Case {
        int childIndex;
        bool bound;
    };
    cGUIButton* b = nullptr;
    // Index -1 asks for no label and 3 lies past the single child; both leave the label null. The
    // bound case must stay last, because the checks below use the button it leaves in b.
    for (const Case& c : {Case{-1, false}, Case{3, false}, Case{0, true}}) {
        b = w->button_CreateFromUIImageTransform(o, nullptr, c.childIndex, cWindow::AUDIOTYPE_NORMALCLICK);
        EXPECT_EQ(b->mTMP, c.bound ? label : nullptr) << c.childIndex;
    }
    EXPECT_NEAR(b->mText_InitialAlpha, 128 / 255.0f, 1e-4f);
    // Creation without its object registers nothing.
    EXPECT_EQ(w->button_CreateFromUIImageTransform(nullptr, nullptr, 0, 1), nullptr);
    EXPECT_EQ(w->backdrop_Create(nullptr, nullptr), nullptr);
    EXPECT_EQ(w->mContainer_Buttons.size(), 4u) << "the close button and the three above";
    b->setClickEnabled(false, cColor(0.2f, 0.4f, 0.6f, 0.5f), false);
    EXPECT_FALSE(b->mClickEnabled);
    // Colour parts are rounded to bytes: 0.2 * 255 = 51, and 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ(b->mImage->color().r, 51);
    EXPECT_EQ(b->mImage->color().a, 128);
    EXPECT_EQ(label->color().r, 10) << "the label keeps its colour";
    EXPECT_EQ(label->color().a, 128);
    b->alphaChanger_Set(1.0f, 0.5f, 1.0f);
    EXPECT_TRUE(b->mClickEnabled);
    EXPECT_NEAR(b->mImage->color().a, 128, 1);
    // The fade starts at 0.5, and the label multiplies it with the 128 it had when it was bound,
    // giving 64. The image shows 0.5 itself, about 128, not a product with the grey tint's 0.5.
    EXPECT_NEAR(label->color().a, 64, 1) << "half of the label's first alpha";
    EXPECT_FLOAT_EQ(b->mPercChanger_AlphaChanger->mSpeed, 2.4f);
    o->setLocalScale({2, 3});
    // The size is in GUI units, 50 * 2 by 50 * 3, without the 0.72 of the pixel sizes.
    EXPECT_EQ(b->getRectSize_Slow_ForManualButtonPlacement(), pf::Vec2(100, 150));
}

// A box kept clear of another button moves its x to the nearer side the caller asks for and never claims
// anything; a hidden or disabled box leaves x alone.
TEST_F(Buttons, KeepingClearOfAnotherBoxMovesXToTheAskedSide) {
    TestWindow* w = window("W");
    w->setActive(true, false);
    cGUIButton* other = addButton(w, "other", {0, 0}, {100, 100}, 0);
    cGUIButton* me = addButton(w, "me", {0, 0}, {40, 40}, 0);
    const pf::Rectf r = other->isInBounds_Sub_GetRect();
    const float h = me->mPixelSizeHalf.x;
    struct Case {
        float x;
        bool toTheRight, enabled;
        float want;
    };
    // If the other box spans 604 to 676 and h is 14.4, an x of 640 becomes 690.4 on the right or
    // 589.6 on the left. At 1000 and 100 the boxes are already apart, so x stays.
    for (const Case& c : {Case{640, true, true, r.x + r.w + h}, Case{640, false, true, r.x - h},
                          Case{1000, true, true, 1000}, Case{100, false, true, 100}, Case{640, true, false, 640}}) {
        me->setClickEnabled(c.enabled);
        float x = c.x;
        // The answer comes back through x, which is passed by reference; the return value is false
        // even when x was moved.
        EXPECT_FALSE(me->isInBounds_WindowMove_X(other, x, c.toTheRight));
        EXPECT_FLOAT_EQ(x, c.want) << c.x << " " << c.toTheRight << " " << c.enabled;
    }
}

using GUIScale = GUIFixture;

TEST_F(GUIScale, NarrowScreensShrinkTheGUIOnceFromTheTemplateScale) {
    struct Case {
        int w, h;
        float want;
    };
    // The aspect ratio decides, not the pixel count: 16:10 still runs at full size, 4:3 and square
    // screens shrink.
    const Case cases[] = {{1280, 720, 1.0f}, {1920, 1200, 1.0f}, {1024, 768, 0.8647f}, {720, 720, 0.6148f}};
    for (const Case& c : cases) {
        setScreen(c.w, c.h);
        // Twice: a second recalculation must not shrink again.
        cGUIManager::recalcGUIScale();
        // Shrinking from the current scale instead of the template's would give 0.8647 * 0.8647 =
        // 0.748 at 1024x768.
        cGUIManager::recalcGUIScale();
        EXPECT_NEAR(cGameSettings::GUI_SUBSCALE, c.want, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(cGUIManager::mTransform_CurrentSubScaleObject->localScale().x, c.want, 1e-3f);
    }
    // The screen-size scale comes from the engine's screen height, 720 here.
    setScreen(1280, 720);
    cGUIManager::recalcGUIScale();
    // The screen height stands for 1000 GUI units: 1000 / 720 = 1.3889 units per pixel, and 0.72
    // the other way round.
    EXPECT_NEAR(cGameSettings::GUI_SCREENSIZESCALE, 1.3889f, 1e-4f);
    EXPECT_NEAR(cGameSettings::GUI_SCREENSIZESCALE_1OVER, 0.72f, 1e-5f);
}

TEST_F(GUIScale, ARootWithoutTheSubScaleObjectRunsAtOne) {
    pf::Object::destroyAllNow();
    cGUIManager::resetAllForTest();
    // A leftover value other than 1, so the check below proves that the new manager wrote the
    // scale itself.
    cGameSettings::GUI_SUBSCALE = 0.5f;
    pf::Object* bare = pf::Object::create("bare");
    bare->addComponent<pf::RectTransform>();
    bare->addComponent<cGUIManager>();
    EXPECT_EQ(cGUIManager::mTransform_CurrentSubScaleObject, nullptr);
    EXPECT_EQ(cGameSettings::GUI_SUBSCALE, 1.0f);
}

TEST_F(GUIScale, TheInterfaceScaleButtonCyclesAndStoredValuesAreClamped) {
    cGUI_UserScale::setTargetScale(1.0f);
    std::vector<float> seen;
    for (int i = 0; i < 9; i++) {
        cGUI_UserScale::changeToNextTargetScale();
        seen.push_back(cGUI_UserScale::mTargetScale);
    }
    // The eighth press reaches the smallest size and the ninth wraps round to exactly 1.0.
    EXPECT_NEAR(seen[7], 0.6f, 1e-5f);
    EXPECT_EQ(seen[8], 1.0f);
    EXPECT_EQ(cGUI_UserScale::mInstance->object()->localScale().x, 1.0f);
    // Stored values are held between 0.59 and 1.0, so the cycle's smallest step of 0.6 passes
    // unchanged.
    for (auto [stored, applied] : std::vector<std::pair<float, float>>{{0.5f, 0.59f}, {3.0f, 1.0f}, {0.75f, 0.75f}}) {
        cGUI_UserScale::setTargetScale(stored);
        EXPECT_FLOAT_EQ(cGUI_UserScale::mTargetScale, applied);
        EXPECT_FLOAT_EQ(cGUI_UserScale::mInstance->object()->localScale().x, applied);
    }
}

TEST_F(GUIScale, AnExemptOverlayKeepsItsSizeWhenTheUserScaleChanges) {
    pf::Object* overlay = pf::Object::create("overlay", cGUITemplates::windowParent());
    overlay->addComponent<pf::RectTransform>()->setSizeDelta({200, 100});
    auto* ignore = overlay->addComponent<cGUI_UserScale_Ignore>();
    cGUI_UserScale::setTargetScale(0.6f);
    ignore->doTheThing();
    // The overlay takes the inverse of the user scale, 1 / 0.6 = 1.667, and the two cancel out:
    // 200 units stay 144 pixels wide.
    EXPECT_NEAR(overlay->localScale().x, 1.0f / 0.6f, 1e-4f);
    EXPECT_NEAR(overlay->getComponent<pf::RectTransform>()->worldRect().w, 200.0f * 0.72f, 0.01f);
}

// The scale steps write the log lines the developers look for; a changed safe area places the open windows
// again; without a user-scale object the exempt overlay stays as it is.
TEST_F(GUIScale, TheScaleStepsLogAndASafeAreaChangePlacesOpenWindowsAgain) {
    mLog.lines.clear();
    pf::Object::destroyAllNow();
    cGUIManager::resetAllForTest();
    setScreen(960, 720);
    mRoot = cGUITemplates::createGUIRoot();
    const auto logged = [&](const std::string& line) {
        for (auto& l : mLog.lines)
            if (l.second.find(line) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("guimanager awake"));
    cGUIManager::recalcGUIScale();
    EXPECT_TRUE(logged("mTransform_CurrentSubScaleObject exists=True")) << "a 4:3 screen shrinks the GUI";
    cGUIManager::notifyScreenResolutionChanged();
    EXPECT_TRUE(logged("Screen resolution has changed"));
    EXPECT_TRUE(cGUIManager::SCREENRESCHANGE_RECALC_BUTTONPIXELSIZES);
    EXPECT_TRUE(cGUIManager::SCREENRESCHANGE_RECALC_WINDOW_POSITIONS);
    cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
    TestWindow* w = window("W");
    w->setActive(true, false);
    const pf::Vec2 home = w->getWorldPosition();
    // Moved off its place first, so that being back at home proves the window was placed again.
    w->setWorldPosition({1, 1});
    cGUIManager::notifyPlatformSafeAreaChanged();
    EXPECT_EQ(w->getWorldPosition(), home);
    pf::Object* overlay = pf::Object::create("overlay", cGUITemplates::windowParent());
    auto* ignore = overlay->addComponent<cGUI_UserScale_Ignore>();
    cGUI_UserScale::mInstance = nullptr;
    // Written directly, past the setter. With a user-scale object the overlay would now go to 1 /
    // 0.7 = 1.43.
    cGUI_UserScale::mTargetScale = 0.7f;
    ignore->doTheThing();
    EXPECT_FLOAT_EQ(ignore->mLastsyncedScale, 1.0f);
    EXPECT_FLOAT_EQ(overlay->localScale().x, 1.0f);
}
