// Opening a journal that is complete unlocks its achievement: the item, hunting and fishing journals, each
// checked when the window opens and never on a page turn, and skipped once the row is unlocked in the run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ui/GUIFixture.h"
#include "content/DBAchievementBH.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "menus/cWindow_Journal.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "saves/cGameSaveManager.h"

namespace {

using A = DBAchievementBH;

// Each test fills the journals' static lists through collectable, fish and body, opens a journal
// window in one context, and then reads back which achievement rows are unlocked. The item list,
// the fish list, the entity rows and the save's player map are static, so SetUp and TearDown both
// empty them to keep one test's records out of the next. The hero is the sole player in that map,
// so the rewards for unlocked rows are counted in his data.
class JournalAchievements : public GUIFixture {
protected:
    DBAchievementBH table;
    cEntity hero;
    // Declared after the hero because it is built from his address and members are constructed in
    // declaration order.
    cPlayerData heroData{&hero};
    cWindow_Journal* journal = nullptr;
    // Owns the item records while the static lists hold plain pointers to them. Each sits in its
    // own allocation, so the pointers stay good when this vector grows.
    std::vector<std::unique_ptr<cItemData>> items;

    void SetUp() override {
        GUIFixture::SetUp();
        table.loadDatabase();
        table.resetToEmpty_ForNewGame();
        hero.mPlayerData = &heroData;
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = &hero;
        journal = cWindow_Journal::createInScene(false, nullptr);
        journal->mLinkedPlayer = mSeat1.get();
        DBItem::mItemArray_ItemCollecting_Journal.clear();
        // The count is kept apart from the vector, so the two have to be cleared together, just as
        // collectable raises them together.
        DBItem::mItemArray_ItemCollecting_Journal_TotalCount = 0;
        cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray.clear();
        DBEntity::resetAllForTest();
    }
    // The lists are emptied here, before the fixture's members are destroyed, so no static list is
    // left pointing at a dead item or hero.
    void TearDown() override {
        DBItem::mItemArray_ItemCollecting_Journal.clear();
        DBItem::mItemArray_ItemCollecting_Journal_TotalCount = 0;
        cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray.clear();
        DBEntity::resetAllForTest();
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        GUIFixture::TearDown();
    }

    cItemData* item() {
        items.push_back(std::make_unique<cItemData>());
        return items.back().get();
    }
    cItemData* collectable() {
        cItemData* i = item();
        DBItem::mItemArray_ItemCollecting_Journal.push_back(i);
        DBItem::mItemArray_ItemCollecting_Journal_TotalCount++;
        return i;
    }
    // The fish starts out complete: one caught of one needed, and a huge one among them. A test
    // holds the journal back by undoing one of these fields.
    cItemData* fish() {
        cItemData* f = item();
        f->mFishingData = std::make_unique<cItemData_FishingData>(f);
        f->mFishingData->mTotalNeededForJournalCompletion = 1;
        f->mFishingData->mNumberCaught = 1;
        f->mFishingData->mHasCaughtHugeOne = true;
        cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray.push_back(f);
        return f;
    }
    // Appends an entity row and raises the total with it, since the two are separate. The row
    // belongs to DBEntity and lives until resetAllForTest.
    static cEntityData* body(bool inJournal, int killed) {
        DBEntity::mData.push_back(std::make_unique<cEntityData>());
        DBEntity::mTotal++;
        cEntityData* e = DBEntity::mData.back().get();
        e->mHuntingJournal_IncludedInHuntingJournal = inJournal;
        e->mHuntingJournal_NumberKilled = killed;
        return e;
    }
    // Closes the window straight away, so the next call is a new opening and not a change of
    // context in an open window.
    void open(int context) {
        journal->setContextAndSetActive(context, nullptr);
        journal->setActive(false, true);
    }
    // The ids come out in ascending order, whatever order the rows were unlocked in. Expected
    // lists must be sorted too: hunting unlocks after items, yet the result is {11, 12}.
    static std::vector<int> unlockedRows() {
        std::vector<int> ids;
        for (int i = 0; i < DBAchievement::mTotal; i++)
            if (DBAchievement::getSafe(i)->mHasBeenAchieved_ThisSession) ids.push_back(i);
        return ids;
    }
};

TEST_F(JournalAchievements, EachJournalUnlocksItsRowWhenItOpensComplete) {
    cItemData* sword = collectable();
    cItemData* ring = collectable();
    sword->mCurrentGame_HasFoundOne = true;
    body(true, 100);
    cEntityData* wolf = body(true, 50);
    body(false, 0); // not in the journal: never holds it back
    cItemData* trout = fish();
    trout->mFishingData->mHasCaughtHugeOne = false;

    struct Case {
        const char* what;
        int context;
        std::function<void()> before;
        std::vector<int> want;
    };
    // The cases share one run and build on each other, so their order matters and each list holds
    // all rows unlocked so far. The first three each lack one thing. The fourth completes the
    // items but opens another context, so nothing unlocks until the fifth opens the item journal.
    const Case cases[] = {
        {"one item not found", cWindow_Journal::CONTEXT_ITEMCOLLECTING, [] {}, {}},
        {"a hunted kind at half", cWindow_Journal::CONTEXT_ENTITY_HUNTING, [] {}, {}},
        {"a fish without its huge catch", cWindow_Journal::CONTEXT_FISHING, [] {}, {}},
        {"every item found, seen from the achievements list", cWindow_Journal::CONTEXT_ACHIEVEMENTS,
         [&] { ring->mCurrentGame_HasFoundOne = true; }, {}},
        {"every item found", cWindow_Journal::CONTEXT_ITEMCOLLECTING, [] {}, {12}},
        {"every hunted kind complete", cWindow_Journal::CONTEXT_ENTITY_HUNTING,
         [&] { wolf->mHuntingJournal_NumberKilled = 100; }, {11, 12}},
        {"every fish complete", cWindow_Journal::CONTEXT_FISHING,
         [&] { trout->mFishingData->mHasCaughtHugeOne = true; }, {11, 12, 13}},
    };
    for (const Case& c : cases) {
        c.before();
        open(c.context);
        EXPECT_EQ(unlockedRows(), c.want) << c.what;
    }
    EXPECT_EQ(heroData.mRewardsPending_Total, 3) << "each row's reward once";
}

TEST_F(JournalAchievements, OnlyTheOpeningChecksAndAnUnlockedRowIsNotCheckedAgain) {
    cItemData* sword = collectable();
    journal->setContextAndSetActive(cWindow_Journal::CONTEXT_ITEMCOLLECTING, nullptr);
    EXPECT_EQ(unlockedRows(), std::vector<int>{});
    // Found while the journal is open: a page turn does not award it, the next opening does.
    sword->mCurrentGame_HasFoundOne = true;
    journal->sync(false);
    EXPECT_EQ(unlockedRows(), std::vector<int>{});
    // The window is still open from the first call, so it must be closed before open can count as
    // a new opening.
    journal->setActive(false, true);
    open(cWindow_Journal::CONTEXT_ITEMCOLLECTING);
    EXPECT_EQ(unlockedRows(), std::vector<int>{12});
    // The row's flag is already set and could not show a second unlock, so the reward total and
    // the log length are noted here and compared after the next opening.
    const int rewards = heroData.mRewardsPending_Total;
    const size_t reports = mLog.lines.size();
    open(cWindow_Journal::CONTEXT_ITEMCOLLECTING);
    EXPECT_EQ(heroData.mRewardsPending_Total, rewards);
    size_t unlockLines = 0;
    for (size_t i = reports; i < mLog.lines.size(); i++)
        unlockLines += mLog.lines[i].second.find("Google Play - request unlock achievement") != std::string::npos;
    EXPECT_EQ(unlockLines, 0u) << "a later opening skips the test";
    // An empty fishing journal is never complete.
    cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray.clear();
    open(cWindow_Journal::CONTEXT_FISHING);
    // A search for an unfinished fish would find none in an empty list, so emptiness has to count
    // as incomplete. Row 13 stays out of the result.
    EXPECT_EQ(unlockedRows(), std::vector<int>{12});
}

} // namespace
