// The attributes window in the seat's own window set: pending points by plus and minus, confirm and cancel
// through the rule hub and the player data, what is greyed when, and the joypad links.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cColor.h"
#include "core/cOrmetAnimationHelper.h"
#include "core/cTextCol.h"
#include "entities/cPlayerData.h"
#include "menus/MenusFixture.h"
#include "menus/cWindow_Attributes.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"

namespace {

using menusfixture::MenusFixture;
using W = cWindow_Attributes;

class AttributesWindow : public MenusFixture {
protected:
    W* w = nullptr;
    void SetUp() override {
        MenusFixture::SetUp();
        w = set->mWindow_Attributes;
        ASSERT_NE(w, nullptr);
        cPlayerData* d = world.data();
        d->mLevel = 0;
        // One of the 25 starting points left to spend.
        d->mAttribute_ManuallyAdded = {10, 5, 5, 4, 0};
        d->mAttribute_Total = {10, 5, 5, 4, 0};
        set->requestWindow_Attributes();
        ASSERT_TRUE(w->mIsActive);
    }
    cWindow_Attributes_Sub& row(int i) { return w->mAttributesSubData[size_t(i)]; }
    bool clickable(cGUIButton* b) const { return b && b->mClickEnabled; }
    std::string value(int i) { return row(i).mText_Value->text(); }
    std::string plusAnim(int i) { return row(i).mOrmetAnimationHelper_Plus->mCurrentlyPlayingAnimation; }
    bool click(cGUIButton* b) { return w->button_HandleClick(b, mouse(b)); }
};

TEST_F(AttributesWindow, PendingPointsGreyAndLightTheButtonsAsTheyMove) {
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> values;
        bool plusClickable, plusAttention, confirmClickable;
        int minusClickableRow; // -1: none
    };
    const std::vector<Step> steps = {
        {"opened", [] {}, {"10", "5", "5", "4", "0"}, true, true, false, -1},
        {"plus on Endurance", [&] { click(row(2).mButton_Plus); }, {"10", "5", "6", "4", "0"}, false, false, true, 2},
        {"cancel", [&] { click(w->mButton_Cancel); }, {"10", "5", "5", "4", "0"}, true, true, false, -1},
        {"plus on Wisdom", [&] { click(row(4).mButton_Plus); }, {"10", "5", "5", "4", "1"}, false, false, true, 4},
        {"minus on Wisdom", [&] { click(row(4).mButton_Minus); }, {"10", "5", "5", "4", "0"}, true, true, false, -1},
    };
    for (const Step& s : steps) {
        s.act();
        for (int i = 0; i < W::ROWS; i++) {
            EXPECT_EQ(value(i), s.values[size_t(i)]) << s.what << " row " << i;
            EXPECT_EQ(clickable(row(i).mButton_Plus), s.plusClickable) << s.what << " row " << i;
            EXPECT_EQ(plusAnim(i), s.plusAttention ? W::ANIM_PLUS_ATTENTION : W::ANIM_PLUS_IDLE) << s.what;
            EXPECT_EQ(clickable(row(i).mButton_Minus), i == s.minusClickableRow) << s.what << " row " << i;
        }
        EXPECT_EQ(clickable(w->mButton_Confirm), s.confirmClickable) << s.what;
        EXPECT_EQ(clickable(w->mButton_Cancel), s.confirmClickable) << s.what;
    }
    // The edited value takes the text green of the points number; the others keep the layout's colour.
    const pf::Color32 laidOut = row(0).mText_Value->color();
    click(row(1).mButton_Plus);
    EXPECT_EQ(row(1).mText_Value->color(), (pf::Color32{133, 255, 127, 255}));
    EXPECT_EQ(row(0).mText_Value->color(), laidOut);
    // The last point spent: the number shows plain.
    EXPECT_EQ(w->mText_PointsLeft->text().find("<color"), std::string::npos) << w->mText_PointsLeft->text();
}

TEST_F(AttributesWindow, ConfirmKeepsThePointsAndPendingPointsOutliveTheWindow) {
    cPlayerData* d = world.data();
    click(row(3).mButton_Plus);
    // Closed without a choice: the point stays pending and shows again on the next opening.
    w->setActive(false, true);
    EXPECT_EQ(d->mAttribute_CurrentlyEditing_PendingConfirm[3], 1);
    set->closeAll_PlayerMenuType_Windows({});
    set->requestWindow_Attributes();
    EXPECT_EQ(value(3), "5");
    click(w->mButton_Confirm);
    EXPECT_EQ(d->mAttribute_ManuallyAdded[3], 5);
    EXPECT_EQ(d->mAttribute_CurrentlyEditing_PendingConfirm[3], 0);
    EXPECT_FALSE(clickable(w->mButton_Confirm));
    EXPECT_EQ(w->getAttributeSubItem_FromGUIButton(row(3).mButton_Minus), &row(3));
    EXPECT_EQ(w->getAttributeSubItem_FromGUIButton(w->mButton_Confirm), nullptr);
}

// A level gained while the window is open (a fight won with the menu up in two-player mode) shows its new points
// at once: the recalculation that follows the level-up resyncs the seat's open windows.
TEST_F(AttributesWindow, ALevelGainedElsewhereShowsItsPointsInTheOpenWindow) {
    cPlayerData* d = world.data();
    d->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
    d->mEXP = 0;
    d->mEXPTNL = 10;
    ASSERT_NE(w->mText_PointsLeft->text().find("1"), std::string::npos) << w->mText_PointsLeft->text();
    cGameChanger::exp_Give(&world.hero, 15, 1, false, false);
    ASSERT_EQ(d->mLevel, 1);
    EXPECT_NE(w->mText_PointsLeft->text().find("6"), std::string::npos)
        << "5 new points beside the one left: " << w->mText_PointsLeft->text();
}

TEST_F(AttributesWindow, JoypadStartsOnTheFirstPlusAndTheLinksWalkRowsThenTheButtons) {
    EXPECT_EQ(w->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), row(0).mButton_Plus);
    using B = cJoypadExtension_Button::Buttons;
    struct Case {
        const char* what;
        cGUIButton* b;
        B up, down, left;
    };
    const std::vector<Case> cases = {
        {"minus 0",
         row(0).mButton_Minus,
         {w->mButton_Close},
         {row(1).mButton_Minus, row(1).mButton_Plus, w->mButton_Confirm, w->mButton_Cancel, w->mButton_Close},
         {row(0).mButton_Plus}},
        {"plus 2",
         row(2).mButton_Plus,
         {row(1).mButton_Plus, row(1).mButton_Minus, w->mButton_Confirm, w->mButton_Cancel, w->mButton_Close},
         {row(3).mButton_Plus, row(3).mButton_Minus, w->mButton_Confirm, w->mButton_Cancel, w->mButton_Close},
         {row(2).mButton_Minus}},
        {"minus 4",
         row(4).mButton_Minus,
         {row(3).mButton_Minus, row(3).mButton_Plus, w->mButton_Confirm, w->mButton_Cancel, w->mButton_Close},
         {w->mButton_Confirm, w->mButton_Cancel, w->mButton_Close},
         {row(4).mButton_Plus}},
        {"confirm",
         w->mButton_Confirm,
         {row(4).mButton_Plus, row(4).mButton_Minus, w->mButton_Close},
         {w->mButton_Close},
         {w->mButton_Cancel}},
        {"close",
         w->mButton_Close,
         {w->mButton_Confirm, w->mButton_Cancel, row(4).mButton_Plus, row(4).mButton_Minus},
         {row(0).mButton_Plus, row(0).mButton_Minus, w->mButton_Confirm, w->mButton_Cancel},
         {w->mButton_Confirm, w->mButton_Cancel}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.b, nullptr) << c.what;
        const cJoypadExtension_Button* j = c.b->mExtension_Joypad;
        ASSERT_NE(j, nullptr) << c.what;
        EXPECT_EQ(j->mButtonU, c.up) << c.what;
        EXPECT_EQ(j->mButtonD, c.down) << c.what;
        EXPECT_EQ(j->mButtonL, c.left) << c.what;
    }
    // Every plus leads right to the seat's right-hand windows; the close button tries its buttons first.
    for (int i = 0; i < W::ROWS; i++)
        EXPECT_EQ(row(i).mButton_Plus->mExtension_Joypad->mTravelToWindowR, &set->mWindowArray_PossibleGUINavToRight);
    EXPECT_TRUE(w->mButton_Close->mExtension_Joypad->mPrioritiseButtonsOverWindows);
    // With no point left and nothing pending the cursor starts on close.
    world.data()->mAttribute_ManuallyAdded[4] = 1;
    w->syncToPlayer();
    EXPECT_EQ(w->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), w->mButton_Close);
}

// The window's texts: its title, each row's attribute name, the level line and the points line, whose number is
// green while points wait and plain once none is left; a button that cannot be used is drawn greyed.
TEST_F(AttributesWindow, TheTextsNameTheAttributesTheLevelAndThePointsLeft) {
    EXPECT_EQ(w->mText_Title->text(), "Attributes");
    for (int i = 0; i < W::ROWS; i++)
        EXPECT_EQ(row(i).mText_Label->text(), cLanguage::ATTRIBUTE_NAME_LONG_NOCOL[size_t(i)]) << i;
    EXPECT_EQ(w->mText_Level->text(), cLanguage::GUI_ATTRIBUTES_LEVEL + "0");
    EXPECT_EQ(w->mText_PointsLeft->text(), cLanguage::GUI_ATTRIBUTES_POINTSTOSPEND + cTextCol::green("1"));
    const pf::Color32 white{255, 255, 255, 255}, greyed{204, 204, 204, 77};
    EXPECT_EQ(row(0).mButton_Minus->mImage->color(), greyed);
    EXPECT_EQ(row(0).mButton_Plus->mImage->color(), white);
    EXPECT_EQ(w->mButton_Confirm->mImage->color(), greyed);
    click(row(0).mButton_Plus);
    EXPECT_EQ(w->mText_PointsLeft->text(), cLanguage::GUI_ATTRIBUTES_POINTSTOSPEND + "0");
    EXPECT_EQ(row(0).mButton_Minus->mImage->color(), white);
    EXPECT_EQ(row(0).mButton_Plus->mImage->color(), greyed);
    EXPECT_EQ(w->mButton_Confirm->mImage->color(), white);
    EXPECT_EQ(w->mButton_Cancel->mImage->color(), white);
}

} // namespace
