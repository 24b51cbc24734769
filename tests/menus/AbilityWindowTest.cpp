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
#include "core/cTextCol.h"
#include "input/cTouch.h"
#include "menus/cWindow_Ability.h"
#include "platform/Label.h"
#include "rules/cGameChanger.h"
#include "support/MessageQueue.h"
#include "text/cLanguage.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "ui/messages/cGUIPageSystem.h"

namespace {

// Builds a small ability table for each test, opens the seat's ability window over it and reads
// the result back from the window's rows and cells. The category table is a shared static, so
// SetUp swaps it out and TearDown swaps it back, which leaves a test with just the categories it
// adds. A test that needs cells makes its abilities first, groups them into category pages, calls
// unlockAll and then open, because the lock and cooldown arrays are sized by the abilities made so
// far. From there it clicks, changes the player data or syncs again, and compares what the cells
// show.
class AbilityWindow : public menusfixture::MenusFixture {
protected:
    DBTutorialBH tutorials;
    // Owns the abilities; categories and cells hold plain pointers to them. Each sits in its own
    // allocation, so a pointer stays good when the vector grows. Declared before savedCategories,
    // so the abilities are destroyed after the test's categories.
    std::vector<std::unique_ptr<cAbilityData>> rows;
    std::vector<std::unique_ptr<cAbilityCategory>> savedCategories;
    int32_t savedTotal = 0;
    cWindow_Ability* window = nullptr;

    void SetUp() override {
        MenusFixture::SetUp();
        tutorials.loadDatabase();
        // savedCategories starts empty, so the swap both keeps the real categories and empties the
        // static table. The total is a separate count and has to be saved and zeroed by hand.
        savedCategories.swap(DBAbility::mCategoryData);
        savedTotal = DBAbility::mTotal_CategoryData;
        DBAbility::mTotal_CategoryData = 0;
        window = set->mWindow_Ability;
    }
    void TearDown() override {
        // Closed while the test's categories are still in place, before the table under the window
        // changes.
        if (window) window->setActive(false, true);
        // The second swap returns the real categories and leaves the test's own in
        // savedCategories, to be destroyed with the fixture.
        DBAbility::mCategoryData.swap(savedCategories);
        DBAbility::mTotal_CategoryData = savedTotal;
        MenusFixture::TearDown();
    }
    // Links parent and child in both directions. The child has to exist already, so a chain is
    // made from its last tier back to its first.
    cAbilityData* ability(cAbilityData* childIn = nullptr) {
        rows.push_back(std::make_unique<cAbilityData>());
        cAbilityData* a = rows.back().get();
        // The index is the order of creation, not the place in a chain or on a page. It has to
        // match the position in rows, because unlockAll sizes the player's arrays by rows and the
        // tests look abilities up in them by this index.
        a->mIndexInDatabase = static_cast<int32_t>(rows.size()) - 1;
        a->mChildAbility = childIn;
        if (childIn) childIn->mParentAbility = a;
        a->mCooldown_DelayMS = 1000;
        return a;
    }
    // Each inner vector becomes one page of the category. The returned pointer survives later
    // calls, since the table holds its categories by unique_ptr.
    cAbilityCategory* category(const std::string& nameIn, std::vector<std::vector<cAbilityData*>> pagesIn) {
        auto c = std::make_unique<cAbilityCategory>();
        c->mName = nameIn;
        for (auto& p : pagesIn)
            c->addPage(p);
        DBAbility::mCategoryData.push_back(std::move(c));
        // The count is kept beside the vector, so it is renewed with each category added.
        DBAbility::mTotal_CategoryData = static_cast<int32_t>(DBAbility::mCategoryData.size());
        return DBAbility::mCategoryData.back().get();
    }
    // Every row's abilities unlocked, with their cooldown slots.
    void unlockAll() {
        // assign overwrites the whole array, so this comes after the last ability() call and
        // before a test locks single abilities.
        data()->mAbilityLocked.assign(rows.size(), false);
        data()->mAbilityCooldown_TimeLeft.assign(rows.size(), 0.0f);
    }
    cPlayerData* data() { return world.hero.mPlayerData; }
    void open(int pageIn = 0) {
        // A failed ASSERT leaves only open(), not the test that called it.
        ASSERT_NE(window, nullptr);
        set->requestWindow_Abilities();
        ASSERT_TRUE(window->mIsActive);
        // The page is chosen once the window is open, so the sync that follows lays the cells out
        // for that page before a test reads them.
        window->mPageSystem->setCurrentPage(pageIn, false);
        window->sync();
    }
    // Lists the linked abilities row by row and skips inactive rows and cells, so leftovers of an
    // earlier layout don't count. An active row without active cells would appear as an empty
    // list.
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
    // The singles start rows of their own although the first row still has a free fourth cell.
    EXPECT_EQ(shownGrid(), (Grid{{c1, c2, c3}, {s1}, {s2}}));
    const auto& first = window->mAbilityRowArray[0].mItems;
    EXPECT_TRUE(first[0].mNextImage->activeSelf());
    EXPECT_TRUE(first[1].mNextImage->activeSelf());
    // The picture that points to the next tier is shown between tiers only, so the chain's last
    // cell has none.
    EXPECT_FALSE(first[2].mNextImage->activeSelf());
    EXPECT_FALSE(first[3].mGameObjectMain->activeSelf());
    // An unused cell has to drop its link as well as hide, as other lookups go by mLinkedAbility.
    EXPECT_EQ(first[3].mLinkedAbility, nullptr);
}

// The redraw tells the seat's detail panels, once the rows are laid out, so a panel over an ability rebuilds with
// what the redraw changed (a cooldown, an unlock) although it still points at the same ability.
TEST_F(AbilityWindow, ARedrawMarksTheSeatsDetailPanelsForARebuild) {
    cWindow_SmartBoxModular_Main* panel = seatsDetailPanel();
    category("Magic", {{ability()}});
    unlockAll();
    open();
    // Cleared after open(), which syncs too, so flags found set below come from the one sync() in
    // between.
    panel->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED = false;
    panel->mLinkedComparisonWindow->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED = false;
    window->sync();
    EXPECT_TRUE(panel->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED);
    EXPECT_TRUE(panel->mLinkedComparisonWindow->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED);
}

TEST_F(AbilityWindow, AChainLongerThanARowCarriesOn) {
    std::vector<cAbilityData*> chain(6, nullptr);
    // Runs backwards so that each tier's child exists: i = 5 gets no child, i = 4 gets chain[5],
    // and so on down to chain[0].
    for (int i = 5; i >= 0; i--)
        chain[size_t(i)] = ability(i < 5 ? chain[size_t(i + 1)] : nullptr);
    category("Long", {chain});
    unlockAll();
    open();
    using Grid = std::vector<std::vector<cAbilityData*>>;
    // A row holds four cells, so six tiers split into four and two.
    EXPECT_EQ(shownGrid(), (Grid{{chain[0], chain[1], chain[2], chain[3]}, {chain[4], chain[5]}}));
}

TEST_F(AbilityWindow, TitlesNameTheCategoryWithARomanPageOnlyWhenItHasSeveral) {
    cAbilityData* a = ability();
    category("Magic", {{a}});
    // One ability serves for all three pages, since only the number of pages matters to the title.
    category("Combat", {{a}, {a}, {a}});
    unlockAll();
    data()->mAbilityCoins_ = 3;
    struct Case {
        int page;
        std::string title;
    };
    // Window pages count on across the categories: page 0 is the single page of Magic, and pages 1
    // to 3 are Combat's first to third, four in all.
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
    // 500 left of the 1000 that ability() sets is one half. Only the quotient is checked, so the
    // overlay may keep its two values in whatever unit it likes as long as both share it.
    data()->mAbilityCooldown_TimeLeft[0] = 500;
    window->sync_CooldownsOnly();
    EXPECT_TRUE(overlay->object()->activeSelf());
    EXPECT_FLOAT_EQ(overlay->mCurrentCooldown / overlay->mCurrentCooldownDelay, 0.5f);
}

TEST_F(AbilityWindow, ALockedCellShowsItsLockAndAClickAsksTheRuleHub) {
    cAbilityData* a = ability();
    category("Magic", {{a}});
    unlockAll();
    // Set after unlockAll, which would overwrite it, and before open, so the first layout already
    // shows the lock.
    data()->mAbilityLocked[0] = true;
    open();
    cWindow_Ability_Sub_Item& cell = window->mAbilityRowArray[0].mItems[0];
    EXPECT_TRUE(cell.mLockedImage_Locked->activeSelf());
    EXPECT_TRUE(cell.mText_AbilityPointsNeeded->object()->activeSelf());
    // Counted rather than taken as zero, because opening the window may have queued messages of
    // its own.
    const size_t before = testsupport::queuedMessages().size();
    EXPECT_TRUE(window->button_HandleClick(cell.mButton, mouse(cell.mButton)));
    EXPECT_EQ(testsupport::queuedMessages().size(), before + 1);
    // The drag button of a joypad does nothing to a cell.
    window->button_HandleClick(cell.mButton,
                               clickRecord->setAsJoypad__(nullptr, {}, false, true, false, false, false, false));
    // Still the one message from the mouse click above.
    EXPECT_EQ(testsupport::queuedMessages().size(), before + 1);
    // A touch claims the cell (the detail panel shows it) but asks nothing.
    cTouch finger(nullptr);
    EXPECT_TRUE(window->button_HandleClick(cell.mButton, clickRecord->setAsTouch(&finger)));
    EXPECT_EQ(testsupport::queuedMessages().size(), before + 1);
}

TEST_F(AbilityWindow, WithNoCategoriesTheWindowStaysEmpty) {
    // Requested directly, as open() would also choose a page and there is none here.
    set->requestWindow_Abilities();
    ASSERT_TRUE(window->mIsActive);
    // Either no row is shown or the first cell has no ability; both count as empty.
    EXPECT_TRUE(shownGrid().empty() || window->mAbilityRowArray[0].mItems[0].mLinkedAbility == nullptr);
    // Without a cell to land on, the pad starts on the close button.
    EXPECT_EQ(window->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), window->mButton_Close);
}

TEST_F(AbilityWindow, OpeningAfterTheFirstCoinExplainsTheWindowOnce) {
    cAbilityData* a = ability();
    category("Magic", {{a}});
    unlockAll();
    // Has to be set before open(), since opening the window is what reads it and moves it on.
    DBTutorialBH::mAbilityCoinSpending->mState = DBTutorialBH::ABILITYCOINSPENDING_GOT_COIN;
    open();
    ASSERT_FALSE(testsupport::queuedMessages().empty());
    EXPECT_EQ(testsupport::queuedMessages().back()->mDescription, cLanguage::TUTORIAL_ABILITY_OPENEDMENU());
    EXPECT_EQ(DBTutorialBH::mAbilityCoinSpending->mState, DBTutorialBH::ABILITYCOINSPENDING_SHOWN_MESSAGE);
    EXPECT_EQ(window->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false),
              window->mAbilityRowArray[0].mItems[0].mButton);
}

// A locked cell says whether it can be unlocked now: its coins in blue when its parent is unlocked, in dark red
// while the parent is still locked; an unlocked cell shows neither lock nor coins.
TEST_F(AbilityWindow, ALockedCellsCoinsTellWhetherItCanBeUnlocked) {
    cAbilityData* top = ability();
    // Makes base the parent of top, so top is the cell whose parent is still locked.
    cAbilityData* base = ability(top);
    cAbilityData* free = ability();
    cAbilityData* single = ability();
    category("Magic", {{base, top, free, single}});
    unlockAll();
    data()->mAbilityLocked[size_t(base->mIndexInDatabase)] = true;
    data()->mAbilityLocked[size_t(top->mIndexInDatabase)] = true;
    data()->mAbilityLocked[size_t(free->mIndexInDatabase)] = true;
    open();
    // Finds a cell by its ability, because the row depends on the layout. Gives null when the
    // ability isn't on the shown page, which the loop below asserts against first.
    const auto cell = [this](cAbilityData* a) -> cWindow_Ability_Sub_Item* {
        for (cWindow_Ability_Sub_Row& r : window->mAbilityRowArray)
            for (cWindow_Ability_Sub_Item& c : r.mItems)
                if (c.mLinkedAbility == a) return &c;
        return nullptr;
    };
    // No ability here sets a price, so the coins read 0 in each locked case and the colour alone
    // tells them apart.
    const struct {
        const char* name;
        cAbilityData* a;
        std::string coins; // empty: no coins shown
    } cases[] = {
        {"parent locked", top, cTextCol::redDark("0")},
        {"no parent", base, cTextCol::blue("0")},
        {"single", free, cTextCol::blue("0")},
        {"unlocked", single, ""},
    };
    for (const auto& c : cases) {
        cWindow_Ability_Sub_Item* it = cell(c.a);
        ASSERT_NE(it, nullptr) << c.name;
        // An empty coins string also stands for an unlocked cell: the coins and the lock are
        // expected to show or hide together.
        EXPECT_EQ(it->mText_AbilityPointsNeeded->object()->activeSelf(), !c.coins.empty()) << c.name;
        if (!c.coins.empty()) {
            EXPECT_EQ(it->mText_AbilityPointsNeeded->text(), c.coins) << c.name;
        }
        EXPECT_EQ(it->mLockedImage_Locked->activeSelf(), !c.coins.empty()) << c.name;
    }
}

// The pad walks the cells of a chain row and the singles below it: sideways within a row (wrapping to its last
// shown cell), down to a page button by the column, and the page buttons climb back to the lowest shown cells.
TEST_F(AbilityWindow, ThePadWalksTheShownCellsAndThePageButtons) {
    cAbilityData* c3 = ability();
    cAbilityData* c2 = ability(c3);
    cAbilityData* c1 = ability(c2);
    cAbilityData* s1 = ability();
    cAbilityData* s2 = ability();
    category("Magic", {{c1, c2, c3, s1, s2}});
    unlockAll();
    open();
    const auto go = menusfixture::joypadStep;
    // The page lays out as c1 c2 c3 in row 0, s1 in row 1 and s2 in row 2, so at(0, 2) is the
    // chain's end and at(2, 0) the lowest cell.
    auto at = [this](int r, int c) { return window->mAbilityRowArray[size_t(r)].mItems[size_t(c)].mButton; };
    cGUIButton* next = window->mPageSystem->mButton_PageNext;
    cGUIButton* prev = window->mPageSystem->mButton_PagePrev;
    cGUIButton* close = window->mButton_Close;
    cGUIButton* inventory = own->getInvButtonFromXY(0, 0);
    // A row may be shorter than the one above it: down from column 2 lands on the single in column
    // 0. A wanted nullptr means the pad finds no target that way.
    const struct {
        const char* name;
        cGUIButton* from;
        char dir;
        cGUIButton* want;
    } cases[] = {
        {"first cell left wraps to the chain's end", at(0, 0), 'L', at(0, 2)},
        {"chain end right into the inventory", at(0, 2), 'R', inventory},
        {"chain middle right", at(0, 1), 'R', at(0, 2)},
        {"first row up", at(0, 1), 'U', close},
        {"chain end down to the single below", at(0, 2), 'D', at(1, 0)},
        {"single up", at(1, 0), 'U', at(0, 0)},
        {"last single down to the previous page", at(2, 0), 'D', prev},
        {"next page up", next, 'U', at(2, 0)},
        {"previous page up", prev, 'U', at(2, 0)},
        {"next page left", next, 'L', prev},
        {"previous page right", prev, 'R', next},
        {"close up", close, 'U', prev},
        {"close down", close, 'D', at(0, 0)},
        {"close left", close, 'L', nullptr},
        {"close right", close, 'R', nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(go(c.from, c.dir), c.want) << c.name;
}

// Coins given or taken by the rule hub show at once in the open window.
TEST_F(AbilityWindow, CoinsFromTheRuleHubShowInTheOpenWindow) {
    cAbilityData* a = ability();
    category("Magic", {{a}});
    unlockAll();
    data()->mAbilityCoins_ = 1;
    open();
    ASSERT_EQ(window->mText_CoinsAvailable->text(), "1");
    // The test doesn't sync in between, so the new text has to come from the rule hub's own call:
    // 1 + 2 = 3, then 3 - 1 = 2.
    cGameChanger::ability_GiveCoin_SpecificPlayer(2, &world.hero, true);
    EXPECT_EQ(window->mText_CoinsAvailable->text(), "3");
    cGameChanger::ability_RemoveCoin(1, &world.hero, true);
    EXPECT_EQ(window->mText_CoinsAvailable->text(), "2");
}

// On an unlocked cell a right click uses the ability through the rule hub and the cell shows its cooldown at once;
// a left click picks an active ability up for the hotbar and leaves a passive one where it is.
TEST_F(AbilityWindow, ARightClickUsesACellAndALeftClickPicksUpAnActiveOne) {
    cAbilityData* used = ability();
    cAbilityData* active = ability();
    cAbilityData* passive = ability();
    used->mBaseType = active->mBaseType = DBAbility::BASETYPE_SPELL;
    passive->mBaseType = DBAbility::BASETYPE_PASSIVE;
    category("Magic", {{used, active, passive}});
    unlockAll();
    world.hero.mIsActive = true;
    open();
    // All three abilities are singles, so each has its own row and sits in cell 0: used in row 0,
    // active in row 1, passive in row 2.
    const auto cellOf = [this](int rowIn) -> cWindow_Ability_Sub_Item& {
        return window->mAbilityRowArray[size_t(rowIn)].mItems[0];
    };
    ASSERT_EQ(cellOf(0).mLinkedAbility, used);
    ASSERT_FALSE(cellOf(0).mCooldown->object()->activeSelf());
    EXPECT_TRUE(window->button_HandleClick(cellOf(0).mButton,
                                           clickRecord->setAsMouse_RightClick(cellOf(0).mButton->screenPosition())));
    // unlockAll left this slot at 0, so a value above it shows that the click really used the
    // ability.
    EXPECT_GT(data()->mAbilityCooldown_TimeLeft[size_t(used->mIndexInDatabase)], 0.0f);
    EXPECT_TRUE(cellOf(0).mCooldown->object()->activeSelf());
    cDragAndDropManager* drag = world.seat->mDragAndDropManager;
    ASSERT_NE(drag, nullptr);
    ASSERT_EQ(cellOf(2).mLinkedAbility, passive);
    // The passive cell is clicked before the active one. The other way round, the drag would
    // already be running and this check could tell nothing.
    EXPECT_TRUE(window->button_HandleClick(cellOf(2).mButton, mouse(cellOf(2).mButton)));
    EXPECT_FALSE(drag->mIsActive) << "a passive ability stays";
    ASSERT_EQ(cellOf(1).mLinkedAbility, active);
    EXPECT_TRUE(window->button_HandleClick(cellOf(1).mButton, mouse(cellOf(1).mButton)));
    EXPECT_TRUE(drag->mIsActive);
    EXPECT_EQ(drag->mSourceAbilityData, active);
    // The drag manager belongs to the seat, so the picked-up ability is dropped before the fixture
    // is torn down.
    drag->reset();
    drag->setActive(false);
    world.hero.mIsActive = false;
}

} // namespace
