/*
 * Checks that the templates registered by cInputTemplates fit the code that uses them. One test
 * builds each window's template and looks up a list of child paths in it; the other goes through
 * the four pad icons of the assignment template and plays their clips. Both need the headless app
 * and the registration from SetUp before they instantiate. No frames are run, so the animator is
 * advanced by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "input/cGUIModule_JoypadAssignIcon.h"
#include "input/cInputTemplates.h"
#include "platform/Animator.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Templates.h"
#include "ui/cGUIModule_CanvasGroupFader.h"

// The three windows' templates hold every child their windows look up by name.

namespace {
class InputTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::App::initHeadlessForTest();
        cInputTemplates::registerAll();
    }
    void TearDown() override { pf::App::shutdownForTest(); }
};
} // namespace

TEST_F(InputTemplatesTest, EachWindowTemplateHasItsNamedChildren) {
    struct Case {
        const char* path;
        std::vector<std::string> children;
    };
    std::vector<std::string> gamepad = {"backdrop", "textMain",          "buttonClose",          "buttonSkip",
                                        "presets",  "presets/buttonPS4", "presets/buttonXboxOne"};
    // Each of the 18 keys adds a highlight and a box, so "A" gives controller/highlight_A and
    // controller/box_A; with the 7 fixed names the list holds 43 paths.
    for (const char* k : {"A", "B", "X", "Y", "Start", "Select", "L1", "L2", "R1", "R2", "DPadU", "DPadD", "DPadL",
                          "DPadR", "StickL_H", "StickL_V", "StickR_H", "StickR_V"}) {
        gamepad.push_back(std::string("controller/highlight_") + k);
        gamepad.push_back(std::string("controller/box_") + k);
    }
    const Case cases[] = {
        {cInputTemplates::TEMPLATE_JOYPADASSIGN,
         {"backdrop", "title", "buttonClose", "buttonSubmit", "buttonOK", "panelL", "panelM", "panelR", "icon0",
          "icon1", "icon2", "icon3", "icon0/glow", "icon3/glow"}},
        {cInputTemplates::TEMPLATE_KEYBOARDREMAP, {"backdrop", "textMain", "buttonClose", "buttonDefault"}},
        {cInputTemplates::TEMPLATE_GAMEPADREMAP, gamepad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        pf::Object* o = pf::Templates::instantiate(c.path);
        // A null root ends the test because the loop below dereferences it; a missing child only
        // records a failure, so one run names every missing path.
        ASSERT_NE(o, nullptr);
        for (const std::string& child : c.children)
            EXPECT_NE(o->findChild(child), nullptr) << child;
    }
}

TEST_F(InputTemplatesTest, EveryPadIconFadesAndHasBothClipsEndingInTheirEvent) {
    pf::Object* o = pf::Templates::instantiate(cInputTemplates::TEMPLATE_JOYPADASSIGN);
    ASSERT_NE(o, nullptr);
    for (int i = 0; i < 4; ++i) {
        pf::Object* icon = o->findChild("icon" + std::to_string(i));
        ASSERT_NE(icon, nullptr);
        auto* ic = icon->getComponent<cGUIModule_JoypadAssignIcon>();
        ASSERT_NE(ic, nullptr);
        EXPECT_NE(ic->mCanvasFader, nullptr);
        EXPECT_NE(ic->mImage_ColourGlow, nullptr);
        ASSERT_NE(ic->mAnimator, nullptr);
        EXPECT_TRUE(ic->mAnimator->hasState(cGUIModule_JoypadAssignIcon::ANIM_CANNOT));
        EXPECT_TRUE(ic->mAnimator->hasState(cGUIModule_JoypadAssignIcon::ANIM_IDLE));
    }
    // The shake ends in the event that starts the queued idle clip.
    auto* ic = o->findChild("icon0")->getComponent<cGUIModule_JoypadAssignIcon>();
    ic->setAnim_Cannot();
    EXPECT_EQ(ic->mAnimator->currentState(), cGUIModule_JoypadAssignIcon::ANIM_CANNOT);
    // A single step of one second has to carry the shake past its end, through its event and into
    // idle.
    ic->mAnimator->advance(1.0f);
    EXPECT_EQ(ic->mAnimator->currentState(), cGUIModule_JoypadAssignIcon::ANIM_IDLE);
}
