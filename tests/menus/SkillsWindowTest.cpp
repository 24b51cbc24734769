// The skills window in the seat's own window set, over the real skill table: one page per skill type, rows
// hidden past the page's skills, the experience bar, the help box, and the joypad links around hidden rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/DBSkillBH.h"
#include "entities/DBSkill.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "menus/MenusFixture.h"
#include "menus/cWindow_Skills.h"
#include "platform/Label.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/messages/cGUIPageSystem.h"
#include "ui/messages/cGUIProgressBar.h"
#include "ui/messages/cWindow_Message_Entry.h"

namespace {

using menusfixture::MenusFixture;

class SkillsWindow : public MenusFixture {
protected:
    cWindow_Skills* w = nullptr;
    void SetUp() override {
        MenusFixture::SetUp();
        w = set->mWindow_Skills;
        ASSERT_NE(w, nullptr);
        set->requestWindow_Skills();
        ASSERT_TRUE(w->mIsActive);
    }
    int shownRows() const {
        int n = 0;
        for (const cWindow_Skills_Sub& r : w->mSkillsData)
            n += r.mLinkedSkillData != nullptr && r.mMainGameObject->activeSelf();
        return n;
    }
    void toPage(int pageIn) {
        w->mPageSystem->setCurrentPage(pageIn, false);
        w->sync();
    }
    static cGUIButton* down(cGUIButton* fromIn) {
        const cJoypadExtension_Button* j = fromIn->mExtension_Joypad;
        return j ? j->getButton(j->mTravelToWindowD, j->mButtonD) : nullptr;
    }
};

TEST_F(SkillsWindow, EachPageShowsTheSkillsOfItsTypeInTableOrder) {
    int byType[cWindow_Skills::PAGES] = {};
    for (int i = 0; i < DBSkill::mTotal; i++)
        byType[DBSkill::getSafe(i)->mSkillType]++;
    for (int page = 0; page < cWindow_Skills::PAGES; page++) {
        toPage(page);
        EXPECT_EQ(shownRows(), std::min(byType[page], 10)) << "page " << page;
        EXPECT_EQ(w->mText_Title->text(), cLanguage::SKILL_TYPE_LANGUAGE[size_t(page)].mName) << page;
    }
    toPage(DBSkillBH::SKILL_TYPE_COMBAT_RANGED);
    EXPECT_EQ(shownRows(), 3);
    EXPECT_EQ(w->mSkillsData[0].mLinkedSkillData, DBSkillBH::rMarksmanship);
    EXPECT_EQ(w->mSkillsData[2].mLinkedSkillData, DBSkillBH::rCrossbows);
    // Down from the third row passes the hidden fourth and reaches the next-page button.
    EXPECT_EQ(down(w->mSkillsData[2].mButton_Main), w->mPageSystem->mButton_PageNext);
    EXPECT_EQ(down(w->mSkillsData[1].mButton_Main), w->mSkillsData[2].mButton_Main);
    EXPECT_EQ(w->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), w->mSkillsData[0].mButton_Main);
}

TEST_F(SkillsWindow, ARowShowsLevelAndExperienceAndItsClickExplainsTheSkill) {
    cSkill* bows = world.data()->skill_Get(DBSkillBH::rBows);
    ASSERT_NE(bows, nullptr);
    bows->mLevel = 7;
    bows->mEXP = 25;
    bows->mEXPTNL = 100;
    toPage(DBSkillBH::SKILL_TYPE_COMBAT_RANGED);
    cWindow_Skills_Sub& r = w->mSkillsData[1];
    EXPECT_EQ(r.mText_Value->text(), "7");
    EXPECT_EQ(r.mText_Label->text(), cLanguageContainer::orEmpty(DBSkillBH::rBows->mLanguage).mName);
    // The bar stands at the fraction at once, without easing towards it.
    EXPECT_FLOAT_EQ(r.mProgressBarSkill->mPercChanger.mCurrent, 0.25f);
    EXPECT_TRUE(w->button_HandleClick(r.mButton_Main, mouse(r.mButton_Main)));
    const cWindow_Message* m = cWindow_Message::mSpecificClassInstance;
    ASSERT_TRUE(m && m->mWindowMessageEntry_Current);
    EXPECT_EQ(m->mWindowMessageEntry_Current->mTitle, r.mText_Label->text());
}

TEST_F(SkillsWindow, ShoulderKeysWrapThePagesAndThePageOutlivesTheWindow) {
    // The page label under the rows names the page shown.
    const auto label = [this] {
        const pf::Label* l = w->mPageSystem->mText_Page;
        return l ? l->text() : std::string("(no label)");
    };
    const std::string of = "/" + std::to_string(cWindow_Skills::PAGES);
    EXPECT_EQ(label(), cLanguage::GUI_PAGE + "1" + of);
    toPage(cWindow_Skills::PAGES - 1);
    EXPECT_EQ(label(), cLanguage::GUI_PAGE + std::to_string(cWindow_Skills::PAGES) + of);
    EXPECT_TRUE(w->button_HandleClick(nullptr, pad(false, false, false, true)));
    EXPECT_EQ(w->mPageSystem->getCurrentPage(), 0);
    EXPECT_EQ(label(), cLanguage::GUI_PAGE + "1" + of);
    EXPECT_EQ(w->mSkillsData[0].mLinkedSkillData, DBSkillBH::rMelee);
    EXPECT_TRUE(w->button_HandleClick(nullptr, pad(false, false, true, false)));
    EXPECT_EQ(w->mPageSystem->getCurrentPage(), cWindow_Skills::PAGES - 1);
    toPage(2);
    w->setActive(false, true);
    set->closeAll_PlayerMenuType_Windows({});
    set->requestWindow_Skills();
    EXPECT_EQ(w->mPageSystem->getCurrentPage(), 2);
}

// The rows lie along the window's left edge: nothing is left of them, and right leads into the inventory. The
// close button walks down into the rows and right onto the pages, never across to the inventory.
TEST_F(SkillsWindow, TheJoypadLeavesOnlyRightwardsFromTheRowsAndTheCloseLeadsToThePages) {
    toPage(DBSkillBH::SKILL_TYPE_COMBAT_RANGED);
    const auto go = menusfixture::joypadStep;
    cGUIButton* row0 = w->mSkillsData[0].mButton_Main;
    cGUIButton* row2 = w->mSkillsData[2].mButton_Main;
    cGUIButton* next = w->mPageSystem->mButton_PageNext;
    cGUIButton* prev = w->mPageSystem->mButton_PagePrev;
    cGUIButton* close = w->mButton_Close;
    cGUIButton* inventory = own->getInvButtonFromXY(0, 0);
    const struct {
        const char* name;
        cGUIButton* from;
        char dir;
        cGUIButton* want;
    } cases[] = {
        {"row left", row2, 'L', nullptr},  {"row right", row2, 'R', inventory},  {"first row up", row0, 'U', close},
        {"next up", next, 'U', row2},      {"next right", next, 'R', inventory}, {"previous right", prev, 'R', next},
        {"close up", close, 'U', prev},    {"close down", close, 'D', row0},     {"close left", close, 'L', nullptr},
        {"close right", close, 'R', next},
    };
    for (const auto& c : cases)
        EXPECT_EQ(go(c.from, c.dir), c.want) << c.name;
}

// Experience given by the rule hub shows at once in the open window's row.
TEST_F(SkillsWindow, ExperienceFromTheRuleHubMovesTheOpenRowsBar) {
    toPage(DBSkillBH::SKILL_TYPE_COMBAT_RANGED);
    cSkill* bows = world.data()->skill_Get(DBSkillBH::rBows);
    ASSERT_NE(bows, nullptr);
    bows->mEXP = 0;
    bows->mEXPTNL = 100;
    w->sync();
    const cWindow_Skills_Sub* row = nullptr;
    for (const cWindow_Skills_Sub& r : w->mSkillsData)
        if (r.mLinkedSkillData == DBSkillBH::rBows) row = &r;
    ASSERT_NE(row, nullptr);
    const float before = row->mProgressBarSkill->mPercChanger.mCurrent;
    cGameChanger::skill_GiveExp(&world.hero, DBSkillBH::rBows, 30, 1, false);
    ASSERT_GT(bows->mEXP, 0.0f);
    EXPECT_NEAR(row->mProgressBarSkill->mPercChanger.mCurrent, bows->mEXP / bows->mEXPTNL, 1e-4f);
    EXPECT_NE(row->mProgressBarSkill->mPercChanger.mCurrent, before);
}

} // namespace
