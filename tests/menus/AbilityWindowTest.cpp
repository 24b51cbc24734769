// The ability window: tier chains a row each, category titles with their page numerals, coins, cooldown
// overlays in the ability's own units, clicks, and the explanation on opening.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "combat/DBAbility.h"
#include "combat/cAbilityCategory.h"
#include "combat/cAbilityData.h"
#include "content/DBTutorialBH.h"
#include "menus/cWindow_Ability.h"
#include "platform/Label.h"
#include "support/MessageQueue.h"
#include "text/cLanguage.h"
#include "ui/input/cGUIButton_Widgets.h"

namespace {

class AbilityWindow : public menusfixture::MenusFixture {
protected:
    DBTutorialBH tutorials;
    std::vector<std::unique_ptr<cAbilityData>> rows;
    std::vector<std::unique_ptr<cAbilityCategory>> savedCategories;
    int32_t savedTotal = 0;
    cWindow_Ability* window = nullptr;

    void SetUp() override {
        MenusFixture::SetUp();
        tutorials.loadDatabase();
        savedCategories.swap(DBAbility::mCategoryData);
        savedTotal = DBAbility::mTotal_CategoryData;
        DBAbility::mTotal_CategoryData = 0;
        window = set->mWindow_Ability;
    }
    void TearDown() override {
        if (window) window->setActive(false, true);
        DBAbility::mCategoryData.swap(savedCategories);
        DBAbility::mTotal_CategoryData = savedTotal;
        MenusFixture::TearDown();
    }
    cAbilityData* ability(cAbilityData* childIn = nullptr) {
        rows.push_back(std::make_unique<cAbilityData>());
        cAbilityData* a = rows.back().get();
        a->mIndexInDatabase = static_cast<int32_t>(rows.size()) - 1;
        a->mChildAbility = childIn;
        if (childIn) childIn->mParentAbility = a;
        a->mCooldown_DelayMS = 1000;
        return a;
    }
    cAbilityCategory* category(const std::string& nameIn, std::vector<std::vector<cAbilityData*>> pagesIn) {
        auto c = std::make_unique<cAbilityCategory>();
        c->mName = nameIn;
        for (auto& p : pagesIn)
            c->addPage(p);
        DBAbility::mCategoryData.push_back(std::move(c));
        DBAbility::mTotal_CategoryData = static_cast<int32_t>(DBAbility::mCategoryData.size());
        return DBAbility::mCategoryData.back().get();
    }
    // Every row's abilities unlocked, with their cooldown slots.
    void unlockAll() {
        data()->mAbilityLocked.assign(rows.size(), false);
        data()->mAbilityCooldown_TimeLeft.assign(rows.size(), 0.0f);
    }
    cPlayerData* data() { return world.hero.mPlayerData; }
    void open(int pageIn = 0) {
        ASSERT_NE(window, nullptr);
        set->requestWindow_Abilities();
        ASSERT_TRUE(window->mIsActive);
        window->mPageSystem->setCurrentPage(pageIn, false);
        window->sync();
    }
    std::vector<std::vector<cAbilityData*>> shownGrid() const {
        std::vector<std::vector<cAbilityData*>> out;
        for (const cWindow_Ability_Sub_Row& r : window->mAbilityRowArray) {
            if (!r.mIsActive) continue;
            out.emplace_back();
            for (const cWindow_Ability_Sub_Item& c : r.mItems)
                if (c.mIsActive) out.back().push_back(c.mLinkedAbility);
        }
        return out;
    }
};

TEST_F(AbilityWindow, AChainFillsARowAndEachSingleTakesItsOwn) {
    cAbilityData* c3 = ability();
    cAbilityData* c2 = ability(c3);
    cAbilityData* c1 = ability(c2);
    cAbilityData* s1 = ability();
    cAbilityData* s2 = ability();
    category("Magic", {{c1, c2, c3, s1, s2}});
    unlockAll();
    open();
    using Grid = std::vector<std::vector<cAbilityData*>>;
    EXPECT_EQ(shownGrid(), (Grid{{c1, c2, c3}, {s1}, {s2}}));
    const auto& first = window->mAbilityRowArray[0].mItems;
    EXPECT_TRUE(first[0].mNextImage->activeSelf());
    EXPECT_TRUE(first[1].mNextImage->activeSelf());
    EXPECT_FALSE(first[2].mNextImage->activeSelf());
    EXPECT_FALSE(first[3].mGameObjectMain->activeSelf());
    EXPECT_EQ(first[3].mLinkedAbility, nullptr);
}

// The redraw tells the seat's detail panels, once the rows are laid out, so a panel over an ability rebuilds with
// what the redraw changed (a cooldown, an unlock) although it still points at the same ability.
TEST_F(AbilityWindow, ARedrawMarksTheSeatsDetailPanelsForARebuild) {
    cWindow_SmartBoxModular_Main* panel = seatsDetailPanel();
    category("Magic", {{ability()}});
    unlockAll();
    open();
    panel->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED = false;
    panel->mLinkedComparisonWindow->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED = false;
    window->sync();
    EXPECT_TRUE(panel->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED);
    EXPECT_TRUE(panel->mLinkedComparisonWindow->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED);
}

TEST_F(AbilityWindow, AChainLongerThanARowCarriesOn) {
    std::vector<cAbilityData*> chain(6, nullptr);
    for (int i = 5; i >= 0; i--)
        chain[size_t(i)] = ability(i < 5 ? chain[size_t(i + 1)] : nullptr);
    category("Long", {chain});
    unlockAll();
    open();
    using Grid = std::vector<std::vector<cAbilityData*>>;
    EXPECT_EQ(shownGrid(), (Grid{{chain[0], chain[1], chain[2], chain[3]}, {chain[4], chain[5]}}));
}

TEST_F(AbilityWindow, TitlesNameTheCategoryWithARomanPageOnlyWhenItHasSeveral) {
    cAbilityData* a = ability();
    category("Magic", {{a}});
    category("Combat", {{a}, {a}, {a}});
    unlockAll();
    data()->mAbilityCoins_ = 3;
    struct Case {
        int page;
        std::string title;
    };
    for (const auto& [page, title] :
         {Case{0, "Magic"}, Case{1, "Combat I"}, Case{2, "Combat II"}, Case{3, "Combat III"}}) {
        open(page);
        EXPECT_EQ(window->mText_Title->text(), title) << page;
        EXPECT_EQ(window->mPageSystem->getMaxPage(), 4);
    }
    EXPECT_EQ(window->mText_CoinsAvailable->text(), "3");
}

TEST_F(AbilityWindow, AHalfSpentCooldownShowsHalfInTheRulesUnits) {
    cAbilityData* a = ability();
    category("Magic", {{a}});
    unlockAll();
    open();
    cGUIItemCooldown* overlay = window->mAbilityRowArray[0].mItems[0].mCooldown;
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->object()->activeSelf());
    data()->mAbilityCooldown_TimeLeft[0] = 500;
    window->sync_CooldownsOnly();
    EXPECT_TRUE(overlay->object()->activeSelf());
    EXPECT_FLOAT_EQ(overlay->mCurrentCooldown / overlay->mCurrentCooldownDelay, 0.5f);
}

TEST_F(AbilityWindow, ALockedCellShowsItsLockAndAClickAsksTheRuleHub) {
    cAbilityData* a = ability();
    category("Magic", {{a}});
    unlockAll();
    data()->mAbilityLocked[0] = true;
    open();
    cWindow_Ability_Sub_Item& cell = window->mAbilityRowArray[0].mItems[0];
    EXPECT_TRUE(cell.mLockedImage_Locked->activeSelf());
    EXPECT_TRUE(cell.mText_AbilityPointsNeeded->object()->activeSelf());
    const size_t before = testsupport::queuedMessages().size();
    EXPECT_TRUE(window->button_HandleClick(cell.mButton, mouse(cell.mButton)));
    EXPECT_EQ(testsupport::queuedMessages().size(), before + 1);
    // The drag button of a joypad does nothing to a cell.
    window->button_HandleClick(cell.mButton,
                               clickRecord->setAsJoypad__(nullptr, {}, false, true, false, false, false, false));
    EXPECT_EQ(testsupport::queuedMessages().size(), before + 1);
}

TEST_F(AbilityWindow, WithNoCategoriesTheWindowStaysEmpty) {
    set->requestWindow_Abilities();
    ASSERT_TRUE(window->mIsActive);
    EXPECT_TRUE(shownGrid().empty() || window->mAbilityRowArray[0].mItems[0].mLinkedAbility == nullptr);
    EXPECT_EQ(window->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), window->mButton_Close);
}

TEST_F(AbilityWindow, OpeningAfterTheFirstCoinExplainsTheWindowOnce) {
    cAbilityData* a = ability();
    category("Magic", {{a}});
    unlockAll();
    DBTutorialBH::mAbilityCoinSpending->mState = DBTutorialBH::ABILITYCOINSPENDING_GOT_COIN;
    open();
    ASSERT_FALSE(testsupport::queuedMessages().empty());
    EXPECT_EQ(testsupport::queuedMessages().back()->mDescription, cLanguage::TUTORIAL_ABILITY_OPENEDMENU());
    EXPECT_EQ(DBTutorialBH::mAbilityCoinSpending->mState, DBTutorialBH::ABILITYCOINSPENDING_SHOWN_MESSAGE);
    EXPECT_EQ(window->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false),
              window->mAbilityRowArray[0].mItems[0].mButton);
}

} // namespace
