// The creature list and the creature page: party and storage pages, the rows' forms, the page's statistics,
// the full party refusal and the rename that keeps a name.
#include <gtest/gtest.h>

#include <functional>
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
#include "platform/Image.h"
#include "platform/Label.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "support/MessageQueue.h"
#include "text/cLanguage.h"
#include "ui/messages/cGUIPageSystem.h"
#include "ui/messages/cGUIProgressBar.h"
#include "ui/messages/cWindow_Message_Entry.h"

namespace {

// Runs the creature list and the creature page of the seat's own window set against parties built
// in memory. Tests fill the player's data through stored() and member(), point a window at it with
// openList() or one of the page's setSynced calls, then click, step or sync and read back labels,
// buttons and totals. The fixture owns the records and entities, while the player's data and the
// windows work with raw pointers to them. Changing a field by hand does not redraw anything, so a
// test either syncs afterwards or goes through a rule that is expected to refresh the open window.
class CreatureWindows : public menusfixture::MenusFixture {
protected:
    // One species shared by address among all records and entities. It is declared before them, so
    // it is destroyed after them.
    cEntityData species;
    // Holds the records of stored creatures and of party members alike. Each sits in its own
    // allocation, so the raw pointers handed out stay valid when the vector grows.
    std::vector<std::unique_ptr<cCreatureParty>> records;
    std::vector<std::unique_ptr<cEntity>> members;
    cWindow_CreatureParty* list = nullptr;
    cWindow_CreatureManage* page = nullptr;

    void SetUp() override {
        // The base must run first, because the window set read just below comes from it.
        MenusFixture::SetUp();
        species.mName = "Slime";
        list = set->mWindow_CreatureParty;
        page = set->mWindow_CreatureManage;
        ASSERT_NE(list, nullptr);
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override {
        // Both windows close before the base is torn down and before this fixture's records and
        // entities are destroyed, since the page may still point at one of them.
        list->setActive(false, false);
        page->setActive(false, false);
        MenusFixture::TearDown();
    }
    cPlayerData* data() { return world.hero.mPlayerData; }
    // Puts a creature in the storage with no entity behind it, hence the null passed to the
    // record. The returned pointer stays owned by records, so a test may change its fields but
    // must not delete it.
    cCreatureParty* stored(const std::string& nameIn, float hpIn = 10) {
        records.push_back(std::make_unique<cCreatureParty>(nullptr));
        cCreatureParty* c = records.back().get();
        c->mName = nameIn;
        c->mEntityData = &species;
        c->mStatHP_Stored = hpIn;
        data()->creatureParty_Storage_Add(c);
        return c;
    }
    // Builds a party member with the link made in both directions: the record is constructed from
    // the entity and the entity points back at the record. This is done before the entity joins
    // the party, so the party never sees a half-linked member. The shown name lives in the record,
    // not in the entity.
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
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(list->mIsActive);
        // The page count comes from the storage at a sync; the page is then clamped into it.
        list->sync();
        // When the storage grows from 20 to 21 creatures, page 3 exists only once the count has
        // been refreshed; asked for earlier it would be clamped to page 2. The sync that follows
        // fills the rows of the chosen page.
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
    // Page 0 is the party and the storage follows in pages of ten, with at least one storage page
    // even when nothing is stored. So 0 and 10 creatures both give 2 pages, while 11 gives 1 + 2 =
    // 3 with a single row on the last.
    struct Case {
        int stored, pages, lastPageRows;
    };
    // Carried across the cases because creatures are added and not taken out again: going from 1
    // to 10 adds nine. The counts in the table therefore have to rise.
    int made = 0;
    for (auto [count, pages, lastRows] :
         {Case{0, 2, 0}, Case{1, 2, 1}, Case{10, 2, 10}, Case{11, 3, 1}, Case{20, 3, 10}, Case{21, 4, 1}}) {
        for (; made < count; made++)
            stored("c" + std::to_string(made));
        openList(pages - 1);
        EXPECT_EQ(list->mPageSystem->getMaxPage(), pages) << count;
        EXPECT_EQ(shownRows(), lastRows) << count;
        // The label leaves the party page out of its count, so 21 creatures on 4 pages read "3/3"
        // at the end. A missing label turns into an empty string and fails the comparison instead
        // of crashing.
        EXPECT_EQ(list->mPageSystem->mText_Page ? list->mPageSystem->mText_Page->text() : std::string(),
                  cLanguage::GUI_CREATURES_STORAGE + std::to_string(pages - 1) + "/" + std::to_string(pages - 1));
    }
}

TEST_F(CreatureWindows, ThePartyPageListsMembersAndDeadOnesInRed) {
    member("Ann");
    cEntity* bo = member("Bo");
    // Set before the list opens, so that its sync already sees the death.
    bo->mIsDead = true;
    data()->mCreatureParty_EntityList_MaxCalculated = 12;
    openList();
    EXPECT_EQ(shownRows(), 2);
    EXPECT_EQ(list->mText_Title->text(), cLanguage::GUI_CREATUREPARTYWINDOW_PAGETITLE_CURRENTPARTY);
    EXPECT_EQ(list->mCreaturePartyData[0].mText_Name->text(), "Ann");
    // The expected text is built with the same colouring function, so the test does not depend on
    // how the colour is written into the string.
    EXPECT_EQ(list->mCreaturePartyData[1].mText_Name->text(), cTextCol::red("Bo"));
    // Turning back from the party page wraps to the last storage page and forward again to the party.
    list->button_HandleClick(nullptr, pad(false, false, true, false));
    // With nothing stored there are just pages 0 and 1, so one step back from 0 and one step
    // forward from 1 both cross the ends. The clicks carry no button; the pad's flags alone turn
    // the page.
    EXPECT_EQ(list->mPageSystem->getCurrentPage(), 1);
    list->button_HandleClick(nullptr, pad(false, false, false, true));
    EXPECT_EQ(list->mPageSystem->getCurrentPage(), 0);
}

TEST_F(CreatureWindows, ARowOpensThePageOfItsCreature) {
    cCreatureParty* c = stored("Cy");
    c->mLevel = 7;
    // Page 1 is the first storage page, so its row 0 is the first stored creature.
    openList(1);
    ASSERT_TRUE(list->button_HandleClick(list->mCreaturePartyData[0].mButton_Manage,
                                         mouse(list->mCreaturePartyData[0].mButton_Manage)));
    EXPECT_FALSE(list->mIsActive);
    EXPECT_TRUE(page->mIsActive);
    // The page is synced to a storage record or to a party entity; opening a stored creature must
    // leave the entity side null.
    EXPECT_EQ(page->mCurrentlySyncedCreatureStorage, c);
    EXPECT_EQ(page->mCurrentlySyncedEntity, nullptr);
    EXPECT_EQ(page->mText_Level->text(), cLanguage::GUI_CREATURES_LEVEL + "7");
    // A row with no creature is consumed and opens nothing.
    openList(1);
    // One creature is stored, so the row at index 5 has none behind it.
    EXPECT_TRUE(list->button_HandleClick(list->mCreaturePartyData[5].mButton_Manage,
                                         mouse(list->mCreaturePartyData[5].mButton_Manage)));
    EXPECT_TRUE(list->mIsActive);
}

TEST_F(CreatureWindows, ThePageShowsHealthTruncatedAndLoyaltyInWholePercents) {
    cEntity* e = member("Dot");
    // Fractions are chosen so that rounding would show: 12.9 must read 12 and not 13, and a
    // loyalty of 0.999 must read 99% and not 100%.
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
    // The health field still holds 12.9; the zero comes from the death flag alone.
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
    // No sync stands between the revival and the next check on the list, so the revival itself has
    // to refresh the open window.
    cGameChanger::death_RespawnEntity_FromSpell(bo, 0.5f);
    ASSERT_FALSE(bo->mIsDead);
    EXPECT_EQ(list->mCreaturePartyData[0].mText_Name->text(), "Bo");

    // The second member is used here because the first is alive again and could not show the dead
    // label going away.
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
    // The wanted value is experience over goal, held between 0 and 1: 25 of 100 gives 0.25, 150 of
    // 100 stops at 1, and a goal of 0 gives 0 without dividing.
    const struct { float exp, tnl, want; } cases[] = {{25, 100, 0.25f}, {0, 100, 0}, {150, 100, 1}, {10, 0, 0}};
    page->setSyncedCreatureStorage(c, true);
    ASSERT_NE(page->mProgressBar_LevelEXP, nullptr);
    for (const auto& k : cases) {
        c->mEXP = k.exp;
        c->mEXPTNL = k.tnl;
        page->sync();
        // Read straight after one sync with no frames run in between, so a bar that glides towards
        // its value would fail.
        EXPECT_FLOAT_EQ(page->mProgressBar_LevelEXP->getShownValue(), k.want) << k.exp << "/" << k.tnl;
    }
}

TEST_F(CreatureWindows, AFullPartyRefusesAnotherAndThePageStays) {
    for (int i = 0; i < 10; i++)
        member("m" + std::to_string(i));
    // A party size of 12 would leave room for two more, so the refusal at ten members does not
    // come from this number.
    data()->mCreatureParty_EntityList_MaxCalculated = 12;
    cCreatureParty* c = stored("Extra");
    page->setSyncedCreatureStorage(c, true);
    // The add button stays usable with a full party; the refusal happens on the click, which still
    // counts as handled.
    ASSERT_TRUE(page->mButton_AddToParty->isActive());
    EXPECT_TRUE(page->button_HandleClick(page->mButton_AddToParty, mouse(page->mButton_AddToParty)));
    EXPECT_TRUE(page->mIsActive);
    // The refused creature must remain in the storage, neither lost nor listed twice.
    EXPECT_EQ(data()->mCreatureParty_Storage_Total, 1);
    EXPECT_EQ(data()->mCreatureParty_EntityList_Total, 10);
}

TEST_F(CreatureWindows, RenamingGoesThroughTheTextBoxAndAnEmptyNameKeepsTheOld) {
    cCreatureParty* c = stored("Eve");
    page->setSyncedCreatureStorage(c, true);
    ASSERT_TRUE(page->button_HandleClick(page->mButton_EditName, mouse(page->mButton_EditName)));
    ASSERT_FALSE(testsupport::queuedMessages().empty());
    // The newest box is the last in the queue. Its yes action has to carry the rename, or the
    // typed text would lead nowhere.
    const cWindow_Message_Entry* box = testsupport::queuedMessages().back();
    ASSERT_NE(box->mActionOnYesPressed, nullptr);
    EXPECT_EQ(box->mActionOnYesPressed->mActionIndex, cActionManager::GAME_CREATURE_SETNAME);
    struct Case {
        const char* typed;
        const char* name;
    };
    // The refused names come first, while the creature is still Eve: three blanks count as empty
    // just as no text does. Fay comes last and is the name the page is checked for.
    for (auto [typed, name] : {Case{"   ", "Eve"}, Case{"", "Eve"}, Case{"Fay", "Fay"}}) {
        // The call gets a seat and a text but no creature, so it relies on the page opened above
        // to know whom to rename.
        cGameChanger::creatureParty_SetName_CurrentlyManaged(world.seat, typed);
        EXPECT_EQ(c->mName, name) << "'" << typed << "'";
    }
    EXPECT_EQ(page->mText_EntityName->text(), cLanguage::GUI_CREATURES_NAME + "Fay");
}

// The party page counts its members against the party's size on a full-white list; storage pages dim the list's
// background. Move all empties the party into the storage in one click.
TEST_F(CreatureWindows, ThePartyPageCountsItsMembersAndMoveAllEmptiesIt) {
    member("Ann");
    member("Bo");
    data()->mCreatureParty_EntityList_MaxCalculated = 7;
    openList(0);
    ASSERT_NE(list->mImage_SubBackground, nullptr);
    EXPECT_EQ(list->mPageSystem->mText_Page->text(), cLanguage::GUI_CREATURES_PARTYSIZE + "2/7");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(list->mImage_SubBackground->color(), (pf::Color32{255, 255, 255, 255}));
    list->mPageSystem->setCurrentPage(1, false);
    list->sync();
    EXPECT_EQ(list->mText_Title->text(), cLanguage::GUI_CREATUREPARTYWINDOW_PAGETITLE_CREATURESTORAGE);
    // An opacity of 0.3 is 76.5 out of 255, so the tolerance accepts it rounded either way.
    EXPECT_NEAR(list->mImage_SubBackground->color().a, 0.3f * 255, 1.0f);
    list->mPageSystem->setCurrentPage(0, false);
    list->sync();
    ASSERT_NE(list->mButton_MoveAll, nullptr);
    EXPECT_TRUE(list->button_HandleClick(list->mButton_MoveAll, mouse(list->mButton_MoveAll)));
    EXPECT_EQ(data()->mCreatureParty_EntityList_Total, 0);
    EXPECT_EQ(data()->mCreatureParty_Storage_Total, 2);
    // The list is not synced by the test after the click; the move itself must clear the rows and
    // bring the label to "0/7".
    EXPECT_EQ(shownRows(), 0);
    EXPECT_EQ(list->mPageSystem->mText_Page->text(), cLanguage::GUI_CREATURES_PARTYSIZE + "0/7");
}

// The pad on the list: rows lead down to the next-page button past the last member, the page buttons to move all
// and close, and the close button across to move all before anything else.
TEST_F(CreatureWindows, ThePadWalksTheListAndThePage) {
    member("Ann");
    member("Bo");
    openList(0);
    const auto go = menusfixture::joypadStep;
    auto row = [this](int i) { return list->mCreaturePartyData[size_t(i)].mButton_Manage; };
    cGUIButton* next = list->mPageSystem->mButton_PageNext;
    cGUIButton* prev = list->mPageSystem->mButton_PagePrev;
    cGUIButton* moveAll = list->mButton_MoveAll;
    cGUIButton* close = list->mButton_Close;
    cGUIButton* inventory = own->getInvButtonFromXY(0, 0);
    // Each case is one step of the pad from a button. A null target means that the step leads
    // nowhere, as left of a row does, while right of a row crosses into the first inventory slot.
    // Down from the second member must skip the empty rows and reach the next-page button.
    const struct {
        const char* name;
        cGUIButton* from;
        char dir;
        cGUIButton* want;
    } cases[] = {
        {"first row up", row(0), 'U', close},   {"last member down", row(1), 'D', next},
        {"row left", row(0), 'L', nullptr},     {"row right", row(0), 'R', inventory},
        {"next up", next, 'U', row(1)},         {"next down", next, 'D', moveAll},
        {"previous down", prev, 'D', close},    {"previous right", prev, 'R', next},
        {"move all up", moveAll, 'U', next},    {"move all down", moveAll, 'D', row(0)},
        {"move all left", moveAll, 'L', close}, {"close right", close, 'R', moveAll},
        {"close down", close, 'D', row(0)},     {"close left", close, 'L', nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(go(c.from, c.dir), c.want) << c.name;
    EXPECT_EQ(list->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), row(0));
    // The creature's page: a party member offers no add, a stored one does, and the remove button says which.
    cEntity* ann = data()->creatureParty_GetSafe(0);
    page->setSyncedEntity(ann, true);
    ASSERT_TRUE(page->mIsActive);
    EXPECT_FALSE(page->mButton_AddToParty->isActive());
    EXPECT_EQ(page->mText_RemoveFromParty->text(), cLanguage::GUI_CREATURES_MOVETOSTORAGE);
    // The title carries the species' name, not the creature's own.
    EXPECT_EQ(page->mText_Title->text(), "Slime");
    EXPECT_EQ(page->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), page->mButton_EditName);
    EXPECT_EQ(go(page->mButton_EditName, 'D'), page->mButton_RemoveFromParty);
    EXPECT_EQ(go(page->mButton_Close, 'U'), page->mButton_RemoveFromParty);
    EXPECT_EQ(go(page->mButton_RemoveFromParty, 'R'), nullptr) << "add is hidden";
    cCreatureParty* cy = stored("Cy");
    cy->mCombatPower_CalculatedTotal = 321;
    cy->mNature = cCreatureParty::NATURE_STRBASED;
    // The attributes get different values, so a label wired to the wrong one shows up.
    cy->mAttribute_Total[cGameSettings::ATTRIBUTE_STR] = 7;
    cy->mAttribute_Total[cGameSettings::ATTRIBUTE_DEX] = 1;
    cy->mAttribute_Total[cGameSettings::ATTRIBUTE_END] = 8;
    cy->mAttribute_Total[cGameSettings::ATTRIBUTE_ITL] = 9;
    cy->mMorphGeneration = 3;
    page->setSyncedCreatureStorage(cy, false);
    EXPECT_EQ(page->mModule_Stats_CombatPower->text(), "321");
    EXPECT_EQ(page->mModule_Stats_Nature->text(), cLanguage::creature_Nature(cCreatureParty::NATURE_STRBASED));
    EXPECT_EQ(page->mModule_Stats_STR->text(), "7");
    EXPECT_EQ(page->mModule_Stats_END->text(), "8");
    EXPECT_EQ(page->mModule_Stats_ITL->text(), "9");
    EXPECT_EQ(page->mModule_Stats_MorphGen->text(), "3");
    EXPECT_TRUE(page->mButton_AddToParty->isActive());
    EXPECT_EQ(page->mText_RemoveFromParty->text(), cLanguage::GUI_CREATURES_DELETEFOREVER);
    // The same step found nothing while a party member was shown; the add button joins the pad's
    // path once it is visible.
    EXPECT_EQ(go(page->mButton_RemoveFromParty, 'R'), page->mButton_AddToParty);
    EXPECT_EQ(go(page->mButton_AddToParty, 'R'), inventory);
    EXPECT_EQ(go(page->mButton_Close, 'R'), page->mButton_AddToParty);
}

// Remove asks first, in a yes or no box, both for moving a party member to the storage and for letting a stored
// creature go; nothing moves before the answer.
TEST_F(CreatureWindows, RemoveAsksFirstForAMemberAndForAStoredCreature) {
    cEntity* ann = member("Ann");
    cCreatureParty* cy = stored("Cy");
    cy->mCreatureParty_BelongToPartyLeader = &world.hero;
    struct Case {
        const char* name;
        std::function<void()> select;
    };
    // The lambdas run inside the loop, so the page turns to the stored creature only after the
    // member's checks are done.
    const std::vector<Case> cases = {
        {"party member", [&] { page->setSyncedEntity(ann, true); }},
        {"stored creature", [&] { page->setSyncedCreatureStorage(cy, true); }},
    };
    for (const Case& c : cases) {
        c.select();
        ASSERT_TRUE(page->mIsActive) << c.name;
        // The first case's box is never answered and may still be queued during the second, so the
        // size is compared with the one just before the click.
        const size_t before = testsupport::queuedMessages().size();
        EXPECT_TRUE(page->button_HandleClick(page->mButton_RemoveFromParty, mouse(page->mButton_RemoveFromParty)))
            << c.name;
        ASSERT_EQ(testsupport::queuedMessages().size(), before + 1) << c.name;
        EXPECT_NE(testsupport::queuedMessages().back()->mActionOnYesPressed, nullptr) << c.name;
        // One member and one stored creature before the click, and the same after it, since the
        // box has not been answered.
        EXPECT_EQ(data()->mCreatureParty_EntityList_Total, 1) << c.name;
        EXPECT_EQ(data()->mCreatureParty_Storage_Total, 1) << c.name;
        EXPECT_TRUE(page->mIsActive) << c.name;
    }
}

} // namespace
