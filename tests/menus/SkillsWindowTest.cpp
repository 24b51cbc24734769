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

} // namespace
