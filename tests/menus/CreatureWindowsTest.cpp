// The creature list and the creature page: party and storage pages, the rows' forms, the page's statistics,
// the full party refusal and the rename that keeps a name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "core/cTextCol.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "menus/cWindow_CreatureManage.h"
#include "menus/cWindow_CreatureParty.h"
#include "platform/Label.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "support/MessageQueue.h"
#include "text/cLanguage.h"
#include "ui/messages/cGUIPageSystem.h"
#include "ui/messages/cGUIProgressBar.h"

namespace {

class CreatureWindows : public menusfixture::MenusFixture {
protected:
    cEntityData species;
    std::vector<std::unique_ptr<cCreatureParty>> records;
    std::vector<std::unique_ptr<cEntity>> members;
    cWindow_CreatureParty* list = nullptr;
    cWindow_CreatureManage* page = nullptr;

    void SetUp() override {
        MenusFixture::SetUp();
        species.mName = "Slime";
        list = set->mWindow_CreatureParty;
        page = set->mWindow_CreatureManage;
        ASSERT_NE(list, nullptr);
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override {
        list->setActive(false, false);
        page->setActive(false, false);
        MenusFixture::TearDown();
    }
    cPlayerData* data() { return world.hero.mPlayerData; }
    cCreatureParty* stored(const std::string& nameIn, float hpIn = 10) {
        records.push_back(std::make_unique<cCreatureParty>(nullptr));
        cCreatureParty* c = records.back().get();
        c->mName = nameIn;
        c->mEntityData = &species;
        c->mStatHP_Stored = hpIn;
        data()->creatureParty_Storage_Add(c);
        return c;
    }
    cEntity* member(const std::string& nameIn) {
        members.push_back(std::make_unique<cEntity>());
        cEntity* e = members.back().get();
        records.push_back(std::make_unique<cCreatureParty>(e));
        e->mCreaturePartyData = records.back().get();
        e->mCreaturePartyData->mName = nameIn;
        e->mCreaturePartyData->mEntityData = &species;
        e->mEntityData = &species;
        data()->creatureParty_Add(e);
        return e;
    }
    void openList(int pageIn = 0) {
        set->requestWindow_CreatureParty();
        ASSERT_TRUE(list->mIsActive);
        // The page count comes from the storage at a sync; the page is then clamped into it.
        list->sync();
        list->mPageSystem->setCurrentPage(pageIn, false);
        list->sync();
    }
    int shownRows() const {
        int n = 0;
        for (const auto& r : list->mCreaturePartyData)
            n += r.mMainGameObject->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(CreatureWindows, StoragePagesFollowTheStoredCount) {
    struct Case {
        int stored, pages, lastPageRows;
    };
    int made = 0;
    for (auto [count, pages, lastRows] :
         {Case{0, 2, 0}, Case{1, 2, 1}, Case{10, 2, 10}, Case{11, 3, 1}, Case{20, 3, 10}, Case{21, 4, 1}}) {
        for (; made < count; made++)
            stored("c" + std::to_string(made));
        openList(pages - 1);
        EXPECT_EQ(list->mPageSystem->getMaxPage(), pages) << count;
        EXPECT_EQ(shownRows(), lastRows) << count;
        EXPECT_EQ(list->mPageSystem->mText_Page ? list->mPageSystem->mText_Page->text() : std::string(),
                  cLanguage::GUI_CREATURES_STORAGE + std::to_string(pages - 1) + "/" + std::to_string(pages - 1));
    }
}

TEST_F(CreatureWindows, ThePartyPageListsMembersAndDeadOnesInRed) {
    member("Ann");
    cEntity* bo = member("Bo");
    bo->mIsDead = true;
    data()->mCreatureParty_EntityList_MaxCalculated = 12;
    openList();
    EXPECT_EQ(shownRows(), 2);
    EXPECT_EQ(list->mText_Title->text(), cLanguage::GUI_CREATUREPARTYWINDOW_PAGETITLE_CURRENTPARTY);
    EXPECT_EQ(list->mCreaturePartyData[0].mText_Name->text(), "Ann");
    EXPECT_EQ(list->mCreaturePartyData[1].mText_Name->text(), cTextCol::red("Bo"));
    // Turning back from the party page wraps to the last storage page and forward again to the party.
    list->button_HandleClick(nullptr, pad(false, false, true, false));
    EXPECT_EQ(list->mPageSystem->getCurrentPage(), 1);
    list->button_HandleClick(nullptr, pad(false, false, false, true));
    EXPECT_EQ(list->mPageSystem->getCurrentPage(), 0);
}

TEST_F(CreatureWindows, ARowOpensThePageOfItsCreature) {
    cCreatureParty* c = stored("Cy");
    c->mLevel = 7;
    openList(1);
    ASSERT_TRUE(list->button_HandleClick(list->mCreaturePartyData[0].mButton_Manage,
                                         mouse(list->mCreaturePartyData[0].mButton_Manage)));
    EXPECT_FALSE(list->mIsActive);
    EXPECT_TRUE(page->mIsActive);
    EXPECT_EQ(page->mCurrentlySyncedCreatureStorage, c);
    EXPECT_EQ(page->mCurrentlySyncedEntity, nullptr);
    EXPECT_EQ(page->mText_Level->text(), cLanguage::GUI_CREATURES_LEVEL + "7");
    // A row with no creature is consumed and opens nothing.
    openList(1);
    EXPECT_TRUE(list->button_HandleClick(list->mCreaturePartyData[5].mButton_Manage,
                                         mouse(list->mCreaturePartyData[5].mButton_Manage)));
    EXPECT_TRUE(list->mIsActive);
}

TEST_F(CreatureWindows, ThePageShowsHealthTruncatedAndLoyaltyInWholePercents) {
    cEntity* e = member("Dot");
    e->mStatHP_ = 12.9f;
    e->mStatTHP = 40.5f;
    e->mCreaturePartyData->mLoyalty = 0.999f;
    page->setSyncedEntity(e, true);
    ASSERT_TRUE(page->mIsActive);
    EXPECT_EQ(page->mModule_Stats_HP->text(), "12/40");
    EXPECT_EQ(page->mModule_Stats_Loyalty->text(), "99%");
    EXPECT_FALSE(page->mText_DeadLabel->enabled());
    EXPECT_FALSE(page->mButton_AddToParty->isActive());
    e->mIsDead = true;
    page->sync();
    EXPECT_EQ(page->mModule_Stats_HP->text(), "0/40");
    EXPECT_TRUE(page->mText_DeadLabel->enabled());
}

// A fallen member brought back by a revival is shown alive at once, in the open party list and on its open page.
TEST_F(CreatureWindows, ARevivedMemberIsShownAliveInTheOpenWindows) {
    cEntity* bo = member("Bo");
    cEntity* cy = member("Cy");
    for (cEntity* e : {bo, cy}) {
        e->mIsDead = true;
        e->mStatTHP = 40;
        e->mStatHP_ = 0;
    }
    openList();
    ASSERT_EQ(list->mCreaturePartyData[0].mText_Name->text(), cTextCol::red("Bo"));
    cGameChanger::death_RespawnEntity_FromSpell(bo, 0.5f);
    ASSERT_FALSE(bo->mIsDead);
    EXPECT_EQ(list->mCreaturePartyData[0].mText_Name->text(), "Bo");

    page->setSyncedEntity(cy, true);
    ASSERT_TRUE(page->mIsActive);
    ASSERT_TRUE(page->mText_DeadLabel->enabled());
    cGameChanger::death_RespawnEntity_FromSpell(cy, 0.5f);
    ASSERT_FALSE(cy->mIsDead);
    EXPECT_FALSE(page->mText_DeadLabel->enabled());
}

// The experience bar shows the way to the next level at once, never past full, and empty without a goal.
TEST_F(CreatureWindows, TheExperienceBarShowsTheWayToTheNextLevel) {
    cCreatureParty* c = stored("Fen");
    const struct { float exp, tnl, want; } cases[] = {{25, 100, 0.25f}, {0, 100, 0}, {150, 100, 1}, {10, 0, 0}};
    page->setSyncedCreatureStorage(c, true);
    ASSERT_NE(page->mProgressBar_LevelEXP, nullptr);
    for (const auto& k : cases) {
        c->mEXP = k.exp;
        c->mEXPTNL = k.tnl;
        page->sync();
        EXPECT_FLOAT_EQ(page->mProgressBar_LevelEXP->getShownValue(), k.want) << k.exp << "/" << k.tnl;
    }
}

TEST_F(CreatureWindows, AFullPartyRefusesAnotherAndThePageStays) {
    for (int i = 0; i < 10; i++)
        member("m" + std::to_string(i));
    data()->mCreatureParty_EntityList_MaxCalculated = 12;
    cCreatureParty* c = stored("Extra");
    page->setSyncedCreatureStorage(c, true);
    ASSERT_TRUE(page->mButton_AddToParty->isActive());
    EXPECT_TRUE(page->button_HandleClick(page->mButton_AddToParty, mouse(page->mButton_AddToParty)));
    EXPECT_TRUE(page->mIsActive);
    EXPECT_EQ(data()->mCreatureParty_Storage_Total, 1);
    EXPECT_EQ(data()->mCreatureParty_EntityList_Total, 10);
}

TEST_F(CreatureWindows, RenamingGoesThroughTheTextBoxAndAnEmptyNameKeepsTheOld) {
    cCreatureParty* c = stored("Eve");
    page->setSyncedCreatureStorage(c, true);
    ASSERT_TRUE(page->button_HandleClick(page->mButton_EditName, mouse(page->mButton_EditName)));
    ASSERT_FALSE(testsupport::queuedMessages().empty());
    const cWindow_Message_Entry* box = testsupport::queuedMessages().back();
    ASSERT_NE(box->mActionOnYesPressed, nullptr);
    EXPECT_EQ(box->mActionOnYesPressed->mActionIndex, cActionManager::GAME_CREATURE_SETNAME);
    struct Case {
        const char* typed;
        const char* name;
    };
    for (auto [typed, name] : {Case{"   ", "Eve"}, Case{"", "Eve"}, Case{"Fay", "Fay"}}) {
        cGameChanger::creatureParty_SetName_CurrentlyManaged(world.seat, typed);
        EXPECT_EQ(c->mName, name) << "'" << typed << "'";
    }
    EXPECT_EQ(page->mText_EntityName->text(), cLanguage::GUI_CREATURES_NAME + "Fay");
}

} // namespace
