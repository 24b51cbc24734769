#include "GUIFixture.h"

#include "platform/CanvasGroup.h"
#include "ui/cGUIModule_CanvasGroupFader.h"

using Buttons = GUIFixture;

TEST_F(Buttons, HitBoxesFollowScalesPivotsAndMirroring) {
    struct Case {
        pf::Vec2 localScale, pivot;
        float userScale, windowScale;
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
    const float edge = b->mPixelSizeHalf.x * 1.09f;
    EXPECT_TRUE(b->isInBounds(p + pf::Vec2{edge, 0}, 1.09f));
    EXPECT_FALSE(b->isInBounds(p + pf::Vec2{edge + 0.01f, 0}, 1.09f));
    b->setClickEnabled(false);
    EXPECT_FALSE(b->isInBounds(p, 1.09f));
    b->setClickEnabled(true);
    b->setActive(false);
    EXPECT_FALSE(b->isInBounds(p, 1.09f));
}

TEST_F(Buttons, FadingOutStopsClicksAtOnceAndTheFadeRunsOnTheFrameTime) {
    TestWindow* w = window("W");
    w->setActive(true, false);
    cGUIButton* b = addButton(w, "b", {0, 0}, {100, 40}, 0);
    b->alphaChanger_Set(0.0f, 1.0f, 1.0f);
    EXPECT_FALSE(b->mClickEnabled);
    EXPECT_FLOAT_EQ(b->mPercChanger_AlphaChanger->mCurrent, 1.0f);
    // 2.4 alpha per second: gone after a little more than 0.4 s.
    int frames = 0;
    while (b->alphaChanger_Update())
        frames++;
    EXPECT_EQ(b->mPercChanger_AlphaChanger->mCurrent, 0.0f);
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
    for (int i = 0; i < 120 && b->mExtension_Move->mIsActive; i++)
        b->movement_Update();
    EXPECT_FALSE(b->mExtension_Move->mIsActive);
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
    EXPECT_TRUE(w->mContainer_Buttons.empty());
}

TEST_F(Buttons, EveryFramedWindowHasTheChildrenItsWindowLooksUp) {
    pf::Object* frame = cGUITemplates::buildWindowFrame(nullptr, "frame", {300, 200});
    EXPECT_EQ(cGUITemplates::findMissingFrameChild(frame), "");
    pf::Object::destroyAllNow();
    pf::Object* broken = cGUITemplates::buildWindowFrame(nullptr, "frame", {300, 200});
    pf::Object::destroy(broken->findChild("imgNamebar"));
    pf::Object::sweepDestroyed();
    EXPECT_EQ(cGUITemplates::findMissingFrameChild(broken), "imgNamebar/text");
}

namespace {
struct FaderCase {
    const char* name;
    std::function<void(cGUIModule_CanvasGroupFader&)> request;
    float startAlpha;
    std::vector<std::pair<float, float>> alphaAt; // seconds, alpha
};
} // namespace

TEST_F(Buttons, FadersWaitTheirDelayThenMoveLinearly) {
    const FaderCase cases[] = {
        {"visible at once, then a pause",
         [](auto& f) { f.requestVisible(true, 5.0f, 0.5f); },
         0.0f,
         {{0.0f, 1.0f}, {0.5f, 1.0f}}},
        {"hide after a pending delay",
         [](auto& f) {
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
    };
    for (const FaderCase& c : cases) {
        pf::Object* o = pf::Object::create("page");
        auto* group = o->addComponent<pf::CanvasGroup>();
        auto* fader = o->addComponent<cGUIModule_CanvasGroupFader>();
        fader->mPercChanger_PageOpacity.setCurrentAndTarget_AsSame(c.startAlpha);
        group->alpha = c.startAlpha;
        c.request(*fader);
        float t = 0.0f;
        for (auto [at, want] : c.alphaAt) {
            while (t < at - 1e-4f) {
                fader->step(0.01f);
                t += 0.01f;
            }
            EXPECT_NEAR(group->alpha, want, 0.035f) << c.name << " at " << at;
        }
    }
}

using GUIScale = GUIFixture;

TEST_F(GUIScale, NarrowScreensShrinkTheGUIOnceFromTheTemplateScale) {
    struct Case {
        int w, h;
        float want;
    };
    const Case cases[] = {{1280, 720, 1.0f}, {1920, 1200, 1.0f}, {1024, 768, 0.8647f}, {720, 720, 0.6148f}};
    for (const Case& c : cases) {
        setScreen(c.w, c.h);
        // Twice: a second recalculation must not shrink again.
        cGUIManager::recalcGUIScale();
        cGUIManager::recalcGUIScale();
        EXPECT_NEAR(cGameSettings::GUI_SUBSCALE, c.want, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(cGUIManager::mTransform_CurrentSubScaleObject->localScale().x, c.want, 1e-3f);
    }
    // The screen-size scale comes from the engine's screen height, 720 here.
    setScreen(1280, 720);
    cGUIManager::recalcGUIScale();
    EXPECT_NEAR(cGameSettings::GUI_SCREENSIZESCALE, 1.3889f, 1e-4f);
    EXPECT_NEAR(cGameSettings::GUI_SCREENSIZESCALE_1OVER, 0.72f, 1e-5f);
}

TEST_F(GUIScale, ARootWithoutTheSubScaleObjectRunsAtOne) {
    pf::Object::destroyAllNow();
    cGUIManager::resetAllForTest();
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
    EXPECT_NEAR(seen[7], 0.6f, 1e-5f);
    EXPECT_EQ(seen[8], 1.0f);
    EXPECT_EQ(cGUI_UserScale::mInstance->object()->localScale().x, 1.0f);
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
    EXPECT_NEAR(overlay->localScale().x, 1.0f / 0.6f, 1e-4f);
    EXPECT_NEAR(overlay->getComponent<pf::RectTransform>()->worldRect().w, 200.0f * 0.72f, 0.01f);
}
