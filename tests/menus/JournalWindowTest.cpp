// The journals window's lists: pages per list, the rows drawn known or hidden, the overall completion in the
// title and on the hub, and the page kept from one list to the next.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "app/api/cAppStatus.h"
#include "app/cCore.h"
#include "content/DBAchievementBH.h"
#include "core/cTextCol.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "items/trade/cReward.h"
#include "menus/cWindow_Journal.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/messages/cGUIPageSystem.h"
#include "ui/messages/cGUIProgressBar.h"

namespace {

using J = cWindow_Journal;

class JournalWindow : public menusfixture::MenusFixture {
protected:
    std::vector<std::unique_ptr<cEntityData>> bodies;
    std::vector<std::unique_ptr<cItemData>> items;

    void SetUp() override {
        MenusFixture::SetUp();
        clearLists();
        DBAchievement::resetAllForTest();
    }
    void TearDown() override {
        if (journal()) journal()->setActive(false, true);
        clearLists();
        DBAchievement::resetAllForTest();
        MenusFixture::TearDown();
    }
    static void clearLists() {
        DBEntity::mHuntingJournal_OrderedEntityData.clear();
        DBEntity::mHuntingJournal_OrderedEntityData_Total = 0;
        DBItem::mItemArray_ItemCollecting_Journal.clear();
        DBItem::mItemArray_ItemCollecting_Journal_TotalCount = 0;
        cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray.clear();
    }
    J* journal() { return set ? dynamic_cast<J*>(set->mWindow_Journal) : nullptr; }
    cPlayerData* data() { return world.hero.mPlayerData; }

    cEntityData* creature(const std::string& nameIn, int levelIn, int killedIn = 0) {
        bodies.push_back(std::make_unique<cEntityData>());
        cEntityData* e = bodies.back().get();
        e->mName = nameIn;
        e->mLevel = levelIn;
        e->mHuntingJournal_NumberKilled = killedIn;
        e->mHuntingJournal_IncludedInHuntingJournal = true;
        DBEntity::mHuntingJournal_OrderedEntityData.push_back(e);
        DBEntity::mHuntingJournal_OrderedEntityData_Total++;
        return e;
    }
    cItemData* collectable(const std::string& nameIn, bool foundIn = false) {
        items.push_back(std::make_unique<cItemData>());
        cItemData* t = items.back().get();
        t->mItemName = nameIn;
        t->mCurrentGame_HasFoundOne = foundIn;
        DBItem::mItemArray_ItemCollecting_Journal.push_back(t);
        DBItem::mItemArray_ItemCollecting_Journal_TotalCount++;
        return t;
    }
    cItemData* fish(const std::string& nameIn, int caughtIn) {
        items.push_back(std::make_unique<cItemData>());
        cItemData* f = items.back().get();
        f->mItemName = nameIn;
        f->mFishingData = std::make_unique<cItemData_FishingData>(f);
        f->mFishingData->mTotalNeededForJournalCompletion = 1;
        f->mFishingData->mNumberCaught = caughtIn;
        f->mFishingData->mHasCaughtHugeOne = caughtIn > 0;
        cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray.push_back(f);
        return f;
    }
    // The table clears the fields that hold its rows when it is emptied, so they live as long as the fixture.
    std::array<cAchievementData*, 64> goalFields{};
    void achievements(int countIn, int achievedIn) {
        DBAchievement::setArraySize(countIn);
        for (int i = 0; i < countIn; i++) {
            goalFields[size_t(i)] = nullptr;
            cAchievementData* a =
                DBAchievement::cr(goalFields[size_t(i)], 0, "Goal " + std::to_string(i), "", "", nullptr);
            if (a) a->mHasBeenAchieved_OnceAndSaved = i < achievedIn;
        }
    }
    void open(int contextIn, int pageIn = 0) {
        set->requestJournal(contextIn);
        ASSERT_TRUE(journal()->mIsActive);
        journal()->mPageSystem->setCurrentPage(pageIn, false);
        journal()->sync(false);
    }
    int shownRows() {
        int n = 0;
        for (const cWindow_Journal_Sub& s : journal()->mJournalData)
            n += s.mIsActive;
        return n;
    }
    const cWindow_Journal_Sub& row(int i) { return journal()->mJournalData[size_t(i)]; }
};

// Contexts 1 to 4 keep one page more than whole tens need; the goals take exactly their pages.
TEST_F(JournalWindow, EachListHasItsPagesAndTheLastPageItsRest) {
    const struct {
        const char* name;
        int context;
        int entries;
        int pages;
        int lastPageRows;
    } cases[] = {
        {"40 creatures", J::CONTEXT_ENTITY_HUNTING, 40, 5, 0},
        {"41 creatures", J::CONTEXT_ENTITY_HUNTING, 41, 5, 1},
        {"no creatures", J::CONTEXT_ENTITY_HUNTING, 0, 1, 0},
        {"12 items", J::CONTEXT_ITEMCOLLECTING, 12, 2, 2},
        {"10 fish", J::CONTEXT_FISHING, 10, 2, 0},
        {"50 goals", J::CONTEXT_ACHIEVEMENTS, 50, 5, 10},
        {"51 goals", J::CONTEXT_ACHIEVEMENTS, 51, 6, 1},
    };
    for (const auto& c : cases) {
        clearLists();
        DBAchievement::resetAllForTest();
        for (int i = 0; i < c.entries; i++) {
            if (c.context == J::CONTEXT_ENTITY_HUNTING) creature("Rat", 1);
            if (c.context == J::CONTEXT_ITEMCOLLECTING) collectable("Stone");
            if (c.context == J::CONTEXT_FISHING) fish("Carp", 0);
        }
        if (c.context == J::CONTEXT_ACHIEVEMENTS) achievements(c.entries, 0);
        open(c.context, 99);
        EXPECT_EQ(journal()->mPageSystem->getMaxPage(), c.pages) << c.name;
        EXPECT_EQ(journal()->mPageSystem->getCurrentPage(), c.pages - 1) << c.name << ": the page is clamped";
        EXPECT_EQ(shownRows(), c.lastPageRows) << c.name;
        // The pad lands on the first row, or on the next-page button of an empty page.
        EXPECT_EQ(journal()->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false),
                  c.lastPageRows ? row(0).mButton_Main : journal()->mPageSystem->mButton_PageNext)
            << c.name;
        open(c.context, 0);
        EXPECT_EQ(shownRows(), std::min(c.entries, J::ROWS_PER_PAGE)) << c.name;
    }
}

// A creature kind never met is named only while it is fewer than ten levels above the player.
TEST_F(JournalWindow, UnmetCreaturesFarAboveThePlayerAreHidden) {
    data()->mLevel = 20;
    creature("Nine above", 29);
    creature("Ten above", 30);
    creature("Ten above, but killed", 30, 40);
    open(J::CONTEXT_ENTITY_HUNTING);
    const struct {
        int row;
        bool hidden;
        std::string name, progress;
    } cases[] = {
        {0, false, "Nine above", "0%"},
        {1, true, "???", "0%"},
        {2, false, "Ten above, but killed", "40%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(row(c.row).mIsEntryHidden, c.hidden) << c.row;
        EXPECT_EQ(row(c.row).mText_Name->text(), c.name) << c.row;
        EXPECT_EQ(row(c.row).mText_Progress->text(), c.progress) << c.row;
        // The detail panel still finds what the row stands for.
        EXPECT_EQ(row(c.row).mLinkedEntityData, DBEntity::getSafe_HuntingJournal(c.row)) << c.row;
    }
    EXPECT_NEAR(row(2).mProgressBar->getShownValue(), 0.4f, 1e-5f);
    EXPECT_FALSE(row(1).mSprite->enabled());
}

// An unfound item shows itself to a player well past its level (the level counts 0.9 times, at most 95) or to a
// learned one.
TEST_F(JournalWindow, UnfoundItemsRevealByLevelOrLearning) {
    auto sword = [](int levelIn) {
        auto d = std::make_unique<cItemData>();
        d->mBaseType = cItemData::BASETYPE_EQUIPMENT;
        d->mDatabase_EquipmentLevel_NOTUSEDFORGAME_JUSTDATABASECALC = levelIn;
        return d;
    };
    const auto sword50 = sword(50);
    const auto sword200 = sword(200);
    cItemData stone;
    cItemData foundStone;
    foundStone.mCurrentGame_HasFoundOne = true;
    const struct {
        const char* name;
        const cItemData* item;
        int level, itl;
        bool revealed;
    } cases[] = {
        {"level 50 sword at 45", sword50.get(), 45, 0, false},
        {"level 50 sword at 46", sword50.get(), 46, 0, true},
        {"level 200 sword at 95", sword200.get(), 95, 0, false},
        {"level 200 sword at 96", sword200.get(), 96, 0, true},
        {"a stone at 99", &stone, 99, 0, false},
        {"a stone to the learned", &stone, 1, 200, true},
        {"a stone just short of learned", &stone, 1, 199, false},
        {"a found stone", &foundStone, 1, 0, true},
    };
    for (const auto& c : cases) {
        data()->mLevel = c.level;
        data()->mAttribute_Total[size_t(cMoreIndepthData::ATTRIBUTE_ITL)] = c.itl;
        EXPECT_EQ(J::itemCollecting_CanReveal(c.item, data()), c.revealed) << c.name;
    }
    EXPECT_FALSE(J::itemCollecting_CanReveal(&stone, nullptr));
    // Drawn: found, revealed but not found, hidden.
    data()->mLevel = 1;
    data()->mAttribute_Total[size_t(cMoreIndepthData::ATTRIBUTE_ITL)] = 0;
    collectable("Ring", true);
    cItemData* axe = collectable("Axe");
    axe->mBaseType = cItemData::BASETYPE_EQUIPMENT;
    collectable("Feather");
    open(J::CONTEXT_ITEMCOLLECTING);
    EXPECT_EQ(row(0).mText_Progress->text(), cLanguage::JOURNAL_FOUNDITEM);
    EXPECT_TRUE(row(0).mGameObject_100PercentCompleted->activeSelf());
    EXPECT_EQ(row(1).mText_Name->text(), "Axe");
    EXPECT_EQ(row(1).mText_Progress->text(), cLanguage::JOURNAL_NOTFOUNDITEM);
    EXPECT_FALSE(row(1).mGameObject_100PercentCompleted->activeSelf());
    EXPECT_EQ(row(2).mText_Name->text(), "???");
}

// The title's completion walks the whole list; the hub's journal rows show the same text.
TEST_F(JournalWindow, TheTitleAndTheHubShowTheListsCompletion) {
    const std::string gold100 = cTextCol::gold("100%");
    EXPECT_EQ(J::calcOverallCompletionString_Slow(J::CONTEXT_ITEMCOLLECTING, nullptr), gold100) << "an empty list";
    EXPECT_EQ(J::calcOverallCompletionString_Slow(J::CONTEXT_CRAFT_CHOOSINGRECIPE, nullptr), "");
    collectable("Ring", true);
    collectable("Axe");
    collectable("Feather");
    creature("Rat", 1, 100);
    creature("Bat", 1, 99);
    fish("Carp", 1);
    fish("Pike", 0);
    achievements(3, 3);
    const struct {
        int context;
        std::string title, completion;
    } cases[] = {
        {J::CONTEXT_ITEMCOLLECTING, cLanguage::JOURNAL_TITLE_ITEMCOLLECTING, "33%"},
        {J::CONTEXT_ENTITY_HUNTING, cLanguage::JOURNAL_TITLE_ENTITY_HUNTING, "50%"},
        {J::CONTEXT_FISHING, cLanguage::JOURNAL_TITLE_FISHING, "50%"},
        {J::CONTEXT_ACHIEVEMENTS, cLanguage::PLAYERMENU_TITLES_ACHIEVEMENTS, gold100},
    };
    for (const auto& c : cases) {
        open(c.context);
        EXPECT_EQ(journal()->mText_Title->text(), c.title + " - " + c.completion) << c.context;
    }
    // Goal rows show whether each was reached, without a percentage or a picture.
    open(J::CONTEXT_ACHIEVEMENTS);
    EXPECT_EQ(row(0).mText_Name->text(), "Goal 0");
    EXPECT_EQ(row(0).mText_Progress->text(), "");
    EXPECT_FALSE(row(0).mSprite->enabled());
    EXPECT_TRUE(row(0).mGameObject_100PercentCompleted->activeSelf());
    // The hub's journals page reads the same.
    set->requestWindow_PlayerMenu();
    cWindow_PlayerMenu* hub = set->mWindow_PlayerMenu;
    hub->mPageSystem->setCurrentPage(cWindow_PlayerMenu::PAGE_JOURNALS, false);
    hub->sync();
    const cWindow_PlayerMenu_MainButton* items =
        hub->getVisibleButton_FromContext(cWindow_PlayerMenu::BUTTON_CONTEXT_ITEMCOLLECTING_JOURNAL);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->mText->text(), cLanguage::JOURNAL_TITLE_ITEMCOLLECTING + " - 33%");
}

// The pad walks the rows as a list; nothing lies left of a row, and close leads right to the next page.
TEST_F(JournalWindow, ThePadWalksTheRows) {
    for (int i = 0; i < 3; i++)
        creature("Rat", 1);
    open(J::CONTEXT_ENTITY_HUNTING);
    const auto go = menusfixture::joypadStep;
    cGUIButton* next = journal()->mPageSystem->mButton_PageNext;
    const struct {
        const char* name;
        cGUIButton* from;
        char dir;
        cGUIButton* want;
    } cases[] = {
        {"first row up", row(0).mButton_Main, 'U', journal()->mButton_Close},
        {"row down", row(0).mButton_Main, 'D', row(1).mButton_Main},
        {"last shown row down", row(2).mButton_Main, 'D', next},
        {"row left", row(1).mButton_Main, 'L', nullptr},
        {"row right into the inventory", row(1).mButton_Main, 'R', own->getInvButtonFromXY(0, 0)},
        {"next page up", next, 'U', row(2).mButton_Main},
        {"close right", journal()->mButton_Close, 'R', next},
        {"close down", journal()->mButton_Close, 'D', row(0).mButton_Main},
    };
    for (const auto& c : cases)
        EXPECT_EQ(go(c.from, c.dir), c.want) << c.name;
}

// Fish never caught stay unnamed; one page system serves every list, so the page survives a change of list.
TEST_F(JournalWindow, UncaughtFishAreHiddenAndThePageOutlivesTheList) {
    fish("Carp", 1);
    fish("Pike", 0);
    open(J::CONTEXT_FISHING);
    EXPECT_EQ(row(0).mText_Name->text(), "Carp");
    EXPECT_EQ(row(0).mText_Progress->text(), "100%");
    EXPECT_EQ(row(1).mText_Name->text(), "???");
    EXPECT_TRUE(row(1).mIsEntryHidden);
    EXPECT_EQ(row(1).mLinkedFishingData, cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray[1]);
    for (int i = 0; i < 25; i++)
        creature("Rat", 1);
    for (int i = 0; i < 22; i++)
        collectable("Stone");
    open(J::CONTEXT_ENTITY_HUNTING, 2);
    set->requestWindow_Journal_ItemCollecting();
    EXPECT_EQ(journal()->mPageSystem->getCurrentPage(), 2);
    EXPECT_EQ(shownRows(), 2);
    // A list too short for that page clamps it.
    set->requestWindow_Journal_Fishing();
    EXPECT_EQ(journal()->mPageSystem->getCurrentPage(), 0);
}

} // namespace

namespace {

// A kill counted by the rule hub refreshes an open hunting journal at once; a journal open on another list is
// left as it is.
TEST_F(JournalWindow, AKillRefreshesAnOpenHuntingJournal) {
    cEntityData* rat = creature("Rat", 1, 9);
    collectable("Stone");
    cEntity prey;
    prey.mEntityData = rat;
    open(J::CONTEXT_ENTITY_HUNTING);
    ASSERT_EQ(row(0).mText_Progress->text(), "9%");
    cGameChanger::journal_EntityHunting_NotifyKilled(&prey);
    EXPECT_EQ(row(0).mText_Progress->text(), "10%");
    EXPECT_NEAR(row(0).mLastSyncedProgress, 0.1f, 1e-5f);
    open(J::CONTEXT_ITEMCOLLECTING);
    cGameChanger::journal_EntityHunting_NotifyKilled(&prey);
    EXPECT_EQ(rat->mHuntingJournal_NumberKilled, 11);
    EXPECT_EQ(row(0).mLinkedItemCollectingData, DBItem::mItemArray_ItemCollecting_Journal[0]);
    EXPECT_EQ(journal()->mContext, J::CONTEXT_ITEMCOLLECTING);
}

// The first find of a kind in the game refreshes an open item-collecting journal at once.
TEST_F(JournalWindow, AFirstFindRefreshesAnOpenItemCollectingJournal) {
    cItemData* axe = collectable("Axe");
    axe->mBaseType = cItemData::BASETYPE_EQUIPMENT;
    data()->mLevel = 1;
    open(J::CONTEXT_ITEMCOLLECTING);
    ASSERT_EQ(row(0).mText_Progress->text(), cLanguage::JOURNAL_NOTFOUNDITEM);
    cCore::mAppState_QuickBool_IsInGame = true;
    cGameChanger::item_SetHasFoundItem(axe, nullptr);
    cCore::mAppState_QuickBool_IsInGame = false;
    EXPECT_EQ(row(0).mText_Progress->text(), cLanguage::JOURNAL_FOUNDITEM);
    EXPECT_TRUE(row(0).mGameObject_100PercentCompleted->activeSelf());
}

} // namespace

namespace {
// A list the window does not know leaves the title, the page label and the rows as the last list drew them.
TEST_F(JournalWindow, AnUnknownListLeavesTheTitleAndRowsAsTheyWere) {
    for (int i = 0; i < 3; i++)
        creature("Rat", 1);
    open(J::CONTEXT_ENTITY_HUNTING);
    const std::string title = journal()->mText_Title->text();
    const std::string label = journal()->mPageSystem->mText_Page->text();
    journal()->setContextAndSetActive(9, nullptr);
    EXPECT_TRUE(journal()->mIsActive);
    EXPECT_EQ(journal()->mContext, 9);
    EXPECT_EQ(journal()->mText_Title->text(), title);
    EXPECT_EQ(journal()->mPageSystem->mText_Page->text(), label);
    EXPECT_EQ(shownRows(), 3);
    EXPECT_EQ(row(0).mText_Name->text(), "Rat");
    EXPECT_EQ(row(0).mLinkedEntityData, DBEntity::getSafe_HuntingJournal(0));
}

// The shoulder keys and the page buttons wrap at both ends and the label follows; a row's click outside the recipe
// list is taken and does nothing; the pad's links of the page buttons and close; close leads back to the hub.
TEST_F(JournalWindow, PagesWrapBothWaysAndThePageButtonsLinkAsTheTableSays) {
    for (int i = 0; i < 25; i++)
        creature("Rat", 1);
    open(J::CONTEXT_ENTITY_HUNTING);
    EXPECT_EQ(journal()->mPageSystem->mText_Page->text(), cLanguage::GUI_PAGE + "1/3");
    EXPECT_TRUE(journal()->button_HandleClick(nullptr, pad(false, false, true, false)));
    EXPECT_EQ(journal()->mPageSystem->getCurrentPage(), 2);
    EXPECT_EQ(shownRows(), 5);
    EXPECT_EQ(journal()->mPageSystem->mText_Page->text(), cLanguage::GUI_PAGE + "3/3");
    EXPECT_TRUE(journal()->button_HandleClick(nullptr, pad(false, false, false, true)));
    EXPECT_EQ(journal()->mPageSystem->getCurrentPage(), 0);
    EXPECT_TRUE(journal()->button_HandleClick(journal()->mPageSystem->mButton_PagePrev, mouse(nullptr)));
    EXPECT_EQ(journal()->mPageSystem->getCurrentPage(), 2);
    EXPECT_EQ(shownRows(), 5);
    EXPECT_TRUE(journal()->button_HandleClick(journal()->mPageSystem->mButton_PageNext, mouse(nullptr)));
    EXPECT_EQ(journal()->mPageSystem->getCurrentPage(), 0);
    EXPECT_EQ(shownRows(), 10);
    // A row's own click in a list other than the recipes is taken and does nothing.
    EXPECT_TRUE(journal()->button_HandleClick(row(0).mButton_Main, mouse(nullptr)));
    EXPECT_TRUE(journal()->mIsActive);
    EXPECT_EQ(journal()->getJournalSub_FromGUIButton(row(3).mButton_Main), &journal()->mJournalData[3]);
    EXPECT_EQ(journal()->getJournalSub_FromGUIButton(journal()->mButton_Close), nullptr);
    EXPECT_EQ(journal()->getJournalSub_FromGUIButton(nullptr), nullptr);
    // The rest of the pad's table.
    const auto go = menusfixture::joypadStep;
    cGUIButton* next = journal()->mPageSystem->mButton_PageNext;
    cGUIButton* prev = journal()->mPageSystem->mButton_PagePrev;
    EXPECT_EQ(go(row(9).mButton_Main, 'D'), next);
    EXPECT_EQ(go(next, 'U'), row(9).mButton_Main);
    EXPECT_EQ(go(next, 'D'), journal()->mButton_Close);
    EXPECT_EQ(go(next, 'L'), prev);
    EXPECT_EQ(go(next, 'R'), own->getInvButtonFromXY(0, 0));
    EXPECT_EQ(go(prev, 'U'), row(9).mButton_Main);
    EXPECT_EQ(go(prev, 'D'), journal()->mButton_Close);
    EXPECT_EQ(go(prev, 'L'), next);
    EXPECT_EQ(go(prev, 'R'), next);
    EXPECT_EQ(go(journal()->mButton_Close, 'U'), prev);
    EXPECT_EQ(go(journal()->mButton_Close, 'L'), nullptr);
    // Close: back to the hub.
    EXPECT_TRUE(journal()->button_HandleClick(journal()->mButton_Close, mouse(nullptr)));
    EXPECT_FALSE(journal()->mIsActive);
    EXPECT_TRUE(set->mWindow_PlayerMenu->mIsActive);
}

// A hidden row is drawn wholly hidden; a capture counted by the rule hub names the creature in the open journal
// at once, and the developer switch names every creature.
TEST_F(JournalWindow, ACaptureOrTheDeveloperSwitchNamesAHiddenCreature) {
    data()->mLevel = 1;
    cEntityData* wolf = creature("Wolf", 40);
    cEntity prey;
    prey.mEntityData = wolf;
    open(J::CONTEXT_ENTITY_HUNTING);
    EXPECT_TRUE(row(0).mIsEntryHidden);
    EXPECT_EQ(row(0).mText_Progress->text(), "0%");
    EXPECT_NEAR(row(0).mProgressBar->getShownValue(), 0.0f, 1e-5f);
    EXPECT_FALSE(row(0).mGameObject_100PercentCompleted->activeSelf());
    cGameChanger::journal_EntityHunting_NotifyCaptured(&prey);
    EXPECT_FALSE(row(0).mIsEntryHidden) << "a capture names the creature at once";
    EXPECT_EQ(row(0).mText_Name->text(), "Wolf");
    // A creature without a picture shows none: an image without a sprite would draw a plain box.
    EXPECT_FALSE(row(0).mSprite->enabled());
    // The developer switch names every creature.
    creature("Bear", 40);
    cGameSettings::CHEAT_IMMORTAL = true;
    open(J::CONTEXT_ENTITY_HUNTING);
    cGameSettings::CHEAT_IMMORTAL = false;
    EXPECT_EQ(row(1).mText_Name->text(), "Bear");
}

// An unknown item found in the game, through the rule hub, is named in an open item journal at once and its title
// completes; the journal window is a non-critical one that slides in.
TEST_F(JournalWindow, AHiddenItemFoundIsNamedAndTheTitleCompletes) {
    cItemData* ring = collectable("Ring");
    open(J::CONTEXT_ITEMCOLLECTING);
    EXPECT_EQ(journal()->mWindowType, cWindow::WINDOWTYPE_NONCRITICAL);
    EXPECT_TRUE(journal()->mAutoMove_Active) << "it slides in";
    ASSERT_EQ(row(0).mText_Name->text(), "???");
    cAppStatus::mAppState_QuickBool_IsInGame = true;
    cGameChanger::item_SetHasFoundItem(ring, &world.hero);
    cAppStatus::mAppState_QuickBool_IsInGame = false;
    EXPECT_EQ(row(0).mText_Name->text(), "Ring");
    EXPECT_EQ(row(0).mText_Progress->text(), cLanguage::JOURNAL_FOUNDITEM);
    EXPECT_EQ(journal()->mText_Title->text(), cLanguage::JOURNAL_TITLE_ITEMCOLLECTING + " - " + cTextCol::gold("100%"));
}

// The overall completion is cut toward zero, never rounded up.
TEST_F(JournalWindow, TheOverallCompletionIsCutNotRounded) {
    creature("A", 1, 100);
    creature("B", 1, 0);
    creature("C", 1, 0);
    open(J::CONTEXT_ENTITY_HUNTING);
    EXPECT_EQ(journal()->mText_Title->text(), cLanguage::JOURNAL_TITLE_ENTITY_HUNTING + " - 33%");
    EXPECT_EQ(row(0).mText_Progress->text(), "100%");
    EXPECT_TRUE(row(0).mGameObject_100PercentCompleted->activeSelf());
    // Two of three is 66, not 67.
    DBEntity::getSafe_HuntingJournal(1)->mHuntingJournal_NumberKilled = 100;
    open(J::CONTEXT_ENTITY_HUNTING);
    EXPECT_EQ(journal()->mText_Title->text(), cLanguage::JOURNAL_TITLE_ENTITY_HUNTING + " - 66%");
    EXPECT_EQ(journal()->mText_Title->text().find("67"), std::string::npos);
}
} // namespace
