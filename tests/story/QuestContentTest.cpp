// The game's 72 quests: their indexes, regions, stage shapes, start actions and the two item receive actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBLiteratureBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/DBQuest.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"
#include "story/cQuestData.h"
#include "support/LogCapture.h"

namespace {
using Q = DBQuestBH;

// The stage tree as text: ids in chain order, T for a terminal stage, siblings joined by " or ".
std::string shape(const cQuestData* n) {
    // Builds depth first: each child puts down its own id and then, after a comma, the shape of
    // its subtree. The node passed in adds no id of its own, so a quest whose stage 1 leads to
    // either of two endings reads "1,T2 or T3", and a node with no children gives an empty string.
    std::string s;
    for (int i = 0; i < n->mChildQuestTotal; i++) {
        const cQuestData* c = n->mChildQuestData[static_cast<size_t>(i)].get();
        if (i) s += " or ";
        // The T comes from the completing flag, not from being a leaf, so a completing stage may
        // still have stages after it, as in "1,2,3,4,T5,6,T7".
        s += (c->mSetQuestCompleteIfThisIsReached ? "T" : "") + std::to_string(c->mQuestID_ChildOnly);
        if (c->mChildQuestTotal) s += "," + shape(c);
    }
    return s;
}

class QuestContent : public ::testing::Test {
protected:
    // Declared first, so it exists before SetUp runs and the lines written while the tables load
    // can be checked too.
    testsupport::LogCapture log;
    // Stand-ins for the settlements the quests count for, each with a completion tracker.
    static constexpr int PLACES = 11;
    // Matched to the pointers below by position: places[i] stands in for *fields[i]. Indexes 0 to
    // 7 are the ones the counting test reads, so a reordering there must be carried into its
    // expected numbers.
    cPOIData places[PLACES];
    // The eight the quests count for, then three dungeons that are targets only.
    cPOIData** fields[PLACES] = {
        &DBPOIBH::rSettlement_Ashwick,   &DBPOIBH::rSettlement_Firlun,    &DBPOIBH::rSettlement_Elmson,
        &DBPOIBH::rSettlement_Rhunden,   &DBPOIBH::rSettlement_Raderer,   &DBPOIBH::rSettlement_LorwyckCastle,
        &DBPOIBH::rSettlement_Coulstell, &DBPOIBH::rPlace_LorwyckLibrary, &DBPOIBH::rDungeon_HoleOfKol,
        &DBPOIBH::rDungeon_FortHinuol,   &DBPOIBH::rShadowGuild};
    cPOIData* saved[PLACES] = {};
    std::unique_ptr<DBQuestBH> table;

    void SetUp() override {
        for (int i = 0; i < PLACES; i++) {
            // The old pointer has to be kept before it is overwritten two lines down; TearDown has
            // no other source for it.
            saved[i] = *fields[i];
            places[i].mProsperityData = std::make_unique<cProsperityData>();
            *fields[i] = &places[i];
        }
        // The texts name characters: their rows exist before the quests, as in the loading stages.
        DBCharacterBH::createRows();
        // SetUp runs after construction, so this virtual call does reach a derived fixture's
        // override.
        loadBeforeQuests();
        table = std::make_unique<DBQuestBH>();
        table->loadDatabase();
    }
    void TearDown() override {
        for (int i = 0; i < PLACES; i++)
            *fields[i] = saved[i];
    }
    // The tables a case needs loaded before the quests name their rows, as the loading stages do.
    virtual void loadBeforeQuests() {}
    // Matches a substring, so a test can name just the telling part of a line. Lines from SetUp
    // count as well, which matters to a check that something was not logged.
    bool logged(const std::string& s) const {
        return std::any_of(log.lines.begin(), log.lines.end(),
                           [&](const auto& l) { return l.second.find(s) != std::string::npos; });
    }
};

TEST_F(QuestContent, SeventyTwoQuestsRegisterAtTheirIndexesWithoutAMismatch) {
    // The total is static while every test builds a table of its own, so this also shows that no
    // count is carried over from a table built earlier.
    EXPECT_EQ(DBQuest::mTotal, 72);
    EXPECT_FALSE(logged("INDEX IN ARRAY MISMATCH"));
    EXPECT_TRUE(logged("Database Quest BH loaded! Total=72"));
    const std::pair<cQuestData*, int> named[] = {
        {Q::rMainQuest, 0},           {Q::rAshwick_Foddy_Food, 1},  {Q::rAshwick_Foddy_Insult, 2},
        {Q::rElmson_Deeslthin, 21},   {Q::rRhunden_SeasonySam, 23}, {Q::rLorwyck_FeastMaker, 43},
        {Q::rCoulstell_Berrshin, 63}, {Q::r_CamelMount, 65},        {Q::rLibraryQuest, 67},
        {Q::rShadowGuild, 71}};
    // Three things must agree: the named pointer, the index stored in the row and the lookup by
    // that index. A row inserted in the middle of the table would shift the later ones and show up
    // here.
    for (auto [q, index] : named) {
        ASSERT_NE(q, nullptr) << index;
        EXPECT_EQ(q->mIndexInArray, index);
        EXPECT_EQ(DBQuest::getSafe(index), q);
    }
    // Valid indexes run from 0 to 71, so 72 is the first one past the end. The safe lookups answer
    // with null or a placeholder name instead of reading beyond the table.
    EXPECT_EQ(DBQuest::getSafe(72), nullptr);
    EXPECT_EQ(DBQuest::getNameSafe(80), "Null Quest");
    EXPECT_EQ(Q::rMainQuest->mTitle, "抵达费伦");
    EXPECT_EQ(Q::rRhunden_SeasonySam->mTitle, "送一份大餐");
    // Reloading adds nothing.
    table->loadDatabase();
    EXPECT_EQ(DBQuest::mTotal, 72);
}

TEST_F(QuestContent, EachSettlementCountsItsOwnQuestsAndTheHiddenOnesCountNowhere) {
    const int expected[8] = {5, 7, 9, 12, 8, 14, 7, 1};
    for (int i = 0; i < 8; i++) {
        // The precount and the list of quests are separate records of the same thing; both are
        // compared so that they cannot drift apart.
        EXPECT_EQ(places[i].mProsperityData->mQuest_INITDATABASEPRECOUNT, expected[i]) << i;
        EXPECT_EQ(static_cast<int>(places[i].mProsperityData->mQuestData.size()), expected[i]) << i;
    }
    EXPECT_TRUE(Q::rAshwick_Foddy_Insult->mHiddenFromQuestLog);
    EXPECT_TRUE(Q::rCoulstell_Berrshin->mHiddenFromQuestLog);
    int hidden = 0, noTarget = 0, noRegion = 0;
    for (int i = 0; i < DBQuest::mTotal; i++) {
        const cQuestData* q = DBQuest::get(i);
        // The flag and the two comparisons below add 0 or 1 each, so one pass gives all three
        // counts.
        hidden += q->mHiddenFromQuestLog;
        noTarget += q->mTargetPOILoc == nullptr;
        noRegion += q->mBelongsToRegion == nullptr;
    }
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(noRegion, 9);
    EXPECT_EQ(noTarget, 31);
}

TEST_F(QuestContent, EveryQuestHasItsStageShape) {
    // The quests with a shape of their own, nine of them. The nine in the next list share "1,T2",
    // and every other quest is expected to have a single completing stage.
    const std::pair<cQuestData*, std::string> shaped[] = {
        {Q::rMainQuest, "1,2,3,4,5,6,7,8,9,T10"},    {Q::rShadowGuild, "1,2,3,4,5,6,7,8,9,T10"},
        {Q::rAshwick_Foddy_Food, "1,2,3,T4"},        {Q::rVaziQuest, "1,2,3,T4"},
        {Q::rAshwick_MediumJohn_Food, "1,T2 or T3"}, {Q::rElmson_Esrell, "1,T2 or T3"},
        {Q::rFirlun_MagicSaw, "T1 or T2"},           {Q::rCoulstell_Berrshin, "T1 or T2"},
        {Q::rElmson_Deeslthin, "1,2,3,4,T5,6,T7"},
    };
    const cQuestData* oneT2[] = {Q::rFirlun_FishyTim_TeachFishing,
                                 Q::rRhunden_SeasonySam,
                                 Q::rRhunden_Blinmo,
                                 Q::rRaderer_Blossun_And_Cradley,
                                 Q::rLorwyck_Yunrul,
                                 Q::rLorwyck_Steeph,
                                 Q::rCoulstell_Wetfish,
                                 Q::rCoulstell_Flundy,
                                 Q::r_CamelMount};
    int t1 = 0;
    for (int i = 0; i < DBQuest::mTotal; i++) {
        const cQuestData* q = DBQuest::get(i);
        std::string want = "T1";
        for (const auto& [sq, s] : shaped)
            if (sq == q) want = s;
        if (std::find(std::begin(oneT2), std::end(oneT2), q) != std::end(oneT2)) want = "1,T2";
        // Counts the expected shapes, not the ones found. With 72 quests and 18 exceptions this
        // must be 54; an exception that is listed twice, or whose pointer matches no row, would
        // leave the number higher.
        t1 += want == "T1";
        EXPECT_EQ(shape(q), want) << i;
    }
    EXPECT_EQ(t1, 54);
    // Stages without a target place where the quest is told so.
    EXPECT_EQ(Q::r_CamelMount->findChild(1)->mTargetPOILoc, nullptr);
    EXPECT_EQ(Q::rVaziQuest->findChild(2)->mTargetPOILoc, nullptr);
    EXPECT_EQ(Q::rCoulstell_Wetfish->findChild(1)->mTargetPOILoc, nullptr);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the rest of the title is left open.
    EXPECT_EQ(Q::rAshwick_Foddy_Food->findChild(2)->mTitle.rfind("找到了", 0), 0u);
}

TEST_F(QuestContent, OnlyTheFiveQuestsGivingOrTakingAtTheStartHaveAStartAction) {
    // The comparison in the loop works both ways: a listed quest without a start action fails, and
    // so does an unlisted quest that has one.
    const cQuestData* started[] = {Q::rAshwick_WizardessJimeah_Alchemy, Q::rLorwyck_Yunrul, Q::rCoulstell_Flundy,
                                   Q::rVaziQuest, Q::rCardNPC_BigJohn_};
    for (int i = 0; i < DBQuest::mTotal; i++) {
        const cQuestData* q = DBQuest::get(i);
        const bool has = std::find(std::begin(started), std::end(started), q) != std::end(started);
        EXPECT_EQ(q->mAction_OnChecked != nullptr, has) << i;
    }
    // One quest of each direction is checked: this one takes an item when it starts, the next one
    // gives one.
    EXPECT_EQ(Q::rAshwick_WizardessJimeah_Alchemy->mAction_OnChecked->mActionIndex, cActionManager::GAME_ITEM_TAKE);
    EXPECT_EQ(Q::rVaziQuest->mAction_OnChecked->mActionIndex, cActionManager::GAME_ITEM_GIVE);
}

TEST_F(QuestContent, TheDeeslthinBookAtItsLastStageHasEightPages) {
    // The quest log is written into a book row, so the literature table has to be loaded before
    // the log is shown.
    DBLiteratureBH books;
    books.loadDatabase();
    // Walks the chain in order, through completing stage 5 and on by way of 6 to the second
    // completing stage, 7, so the quest is set further after it has already been completed once.
    for (int id : {1, 2, 3, 4, 5, 6, 7})
        cGameChanger::questSet(Q::rElmson_Deeslthin, id, nullptr);
    EXPECT_TRUE(Q::rElmson_Deeslthin->isComplete_CallOnMainNodeOnly());
    cGameChanger::quest_ShowAsQuestLog(nullptr, Q::rElmson_Deeslthin);
    // Pages are counted from 0, so with eight of them the one read next, at index 7, is the last.
    // Its text must open with the title and a blank line.
    EXPECT_EQ(DBLiteratureBH::rQuestLogConstruct->getPageCount(), 8);
    EXPECT_EQ(DBLiteratureBH::rQuestLogConstruct->getTextArraySafe(7).rfind("平静的风暴\n\n", 0), 0u);
}

TEST_F(QuestContent, TheSecondEndingOfTheTavernQuestIsAcceptedAfterTheFirst) {
    cGameChanger::questSet(Q::rAshwick_MediumJohn_Food, 1, nullptr);
    cGameChanger::questSet(Q::rAshwick_MediumJohn_Food, 2, nullptr);
    EXPECT_TRUE(Q::rAshwick_MediumJohn_Food->isComplete_CallOnMainNodeOnly());
    // Stage 3 is a sibling of stage 2, not its child: the shape is "1,T2 or T3". The quest has to
    // leave one ending for the other and still count as complete.
    cGameChanger::questSet(Q::rAshwick_MediumJohn_Food, 3, nullptr);
    EXPECT_TRUE(Q::rAshwick_MediumJohn_Food->isComplete_CallOnMainNodeOnly());
    EXPECT_EQ(Q::rAshwick_MediumJohn_Food->mQuestCurrentlyAtNode, Q::rAshwick_MediumJohn_Food->findChild(3));
    // That line would mean stage 3 had been taken for one already reached, and the set ignored.
    EXPECT_FALSE(logged("Quest child is already checked! childSubIDIn=3"));
}

// The item table is built after the quest records exist, so its two receive actions name them by index.
class QuestItems : public QuestContent {
protected:
    // Constructed with the fixture, but its rows load only in SetUp, after the quest table has
    // been built.
    DBItemBH items;
    void SetUp() override {
        // The base has to run first: it loads the quests whose indexes the item rows store in
        // their actions.
        QuestContent::SetUp();
        items.loadDatabase();
    }
};

TEST_F(QuestItems, ReceivingTheIceKeyMovesTheMainQuestToStageSixOnce) {
    const cAction* ingredients = DBItemBH::rQuestItem_SpecialIngredients->mOnReceiveAction.get();
    ASSERT_NE(ingredients, nullptr);
    EXPECT_EQ(ingredients->mActionIndex, cActionManager::GAME_QUEST_SET);
    // A quest-set action carries the quest's index in its first integer and the stage in its first
    // float. Here that is quest 1 at stage 3; for the key below it is quest 0 at stage 6.
    EXPECT_EQ(ingredients->mCustomInt1, Q::rAshwick_Foddy_Food->mIndexInArray);
    EXPECT_EQ(ingredients->mCustomFloat1, 3.0f);
    const cAction* key = DBItemBH::rQuestItem_IceMainKey->mOnReceiveAction.get();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->mCustomInt1, 0);
    EXPECT_EQ(key->mCustomFloat1, 6.0f);

    // Brings the quest to stage 5, the one before the key's, so that the action makes an ordinary
    // step forward.
    for (int id = 1; id <= 5; id++)
        cGameChanger::questSet(Q::rMainQuest, id, nullptr);
    cActionManager::processAction(key, nullptr, nullptr, nullptr, 1.0f, nullptr, nullptr, nullptr);
    EXPECT_TRUE(Q::rMainQuest->isCurrentlyAtChildNode_FromSubIDIn(6));
    // Receiving the key a second time must change nothing: the repeat is reported in the log and
    // the quest stays at stage 6.
    cActionManager::processAction(key, nullptr, nullptr, nullptr, 1.0f, nullptr, nullptr, nullptr);
    EXPECT_TRUE(logged("Quest child is already checked! childSubIDIn=6"));
    EXPECT_TRUE(Q::rMainQuest->isCurrentlyAtChildNode_FromSubIDIn(6));
}

// The quest log as a player reads it, with the item rows loaded first as in the game: every quest and stage has
// written words, and each side quest's title and help text name what its giver asks for.
class QuestTexts : public QuestContent {
protected:
    // Empty until the hook below fills it, which happens in the middle of the base SetUp, just
    // before the quests are built. The other item fixture loads its rows after the quests instead.
    std::unique_ptr<DBItemBH> items;
    void loadBeforeQuests() override {
        items = std::make_unique<DBItemBH>();
        items->loadDatabase();
    }
};

// Visits the node itself before its children, and the children in stored order, so a quest's main
// node is passed to the function along with its stages.
void eachNode(const cQuestData* n, const std::function<void(const cQuestData*)>& f) {
    f(n);
    for (int i = 0; i < n->mChildQuestTotal; i++)
        eachNode(n->mChildQuestData[static_cast<size_t>(i)].get(), f);
}

// The items a stage's chain gives (+) and takes (-), as "name +n" in run order.
std::vector<std::string> itemsMoved(const cAction* a) {
    std::vector<std::string> out;
    // A null action gives an empty list, and actions other than giving or taking items are passed
    // over, so a stage may do other things without upsetting the comparison.
    for (; a; a = a->mChildAction.get()) {
        if (a->mActionIndex != cActionManager::GAME_ITEM_GIVE && a->mActionIndex != cActionManager::GAME_ITEM_TAKE)
            continue;
        const cItemData* d = DBItem::getSafe(a->mCustomInt1);
        out.push_back((d ? d->getName_NoQuotes_NoColor() : "?") +
                      (a->mActionIndex == cActionManager::GAME_ITEM_GIVE ? " +" : " -") +
                      std::to_string(a->mCustomInt2));
    }
    // The walk starts at the outermost action, but a child runs before its parent, so the list is
    // turned round. For a chain that takes a relic and then gives gold, the walk meets the gold
    // first.
    std::reverse(out.begin(), out.end());
    return out;
}

TEST_F(QuestTexts, EveryQuestIsWrittenAndEachSideQuestNamesItsTask) {
    for (int i = 0; i < DBQuest::mTotal; i++) {
        const cQuestData* q = DBQuest::get(i);
        // Hidden quests never appear in the log, so their words are not held to these rules.
        if (q->mHiddenFromQuestLog) continue;
        SCOPED_TRACE(q->mTitle);
        // Only the main node must have a help text different from its title; its stages just need
        // both to be non-empty and free of the bracketed marker.
        EXPECT_NE(q->mHelpDescription, q->mTitle) << i;
        eachNode(q, [i](const cQuestData* n) {
            EXPECT_FALSE(n->mTitle.empty()) << i;
            EXPECT_FALSE(n->mHelpDescription.empty()) << i;
            EXPECT_EQ(n->mTitle.find("[任务"), std::string::npos) << i;
            EXPECT_EQ(n->mHelpDescription.find("[任务"), std::string::npos) << i;
        });
    }
    using I = DBItemBH;
    const auto plain = [](const cItemData* d, int n) {
        return d->getName_NoQuotes_NoColor() + " ×" + std::to_string(n);
    };
    struct Task {
        cQuestData* quest;
        std::string inTitle, inText;
    };
    // Most of the expected words are read from the item and character rows, so renaming a row
    // moves the expectation with it, and a quest text that still has the old name fails.
    const Task tasks[] = {
        {Q::rElmson_Tonahd, I::rQuestItem_SinrockArtifact->getName_NoQuotes_NoColor(),
         DBCharacterBH::rElmson_Tonahd->getName()},
        {Q::rElmson_Sanniyyh, "不死者", I::rBoneBewitched->getName() + " ×10"},
        {Q::rLorwyck_Flelsin, I::rAnvilConfessions->getName_NoQuotes_NoColor(), "水坝"},
        {Q::rLorwyck_Ilsul, plain(I::rLurtakBlubber, 15), DBCharacterBH::rLorwyck_Ilsul->getName()},
        {Q::rLorwyck_Plonbun, plain(I::rSnowball, 10), "雪"},
        {Q::rLorwyck_Steeph, "猫", DBCharacterBH::rPet_Cat_Max->getName()},
        {Q::rLorwyck_Khennle, "祖先", "古物"},
        {Q::rLorwyck_Uunndal, plain(I::rEyeOfApion, 50), DBCharacterBH::rLorwyck_Uunndal->getName()},
        {Q::rCardNPC_Flonyrin, plain(I::rNaricScale, 15), DBCharacterBH::rCardNPC_Flonyrin->getName()},
        {Q::rCoulstell_Flundy, "狼", DBCharacterBH::rPet_Wolf_Harry->getName()},
        {Q::rElmson_Esrell, "兄弟", DBCharacterBH::rElmson_Esrell->getName()},
        {Q::rLorwyck_SheechanFisher, plain(I::rFish_BennyFish, 10), DBCharacterBH::rLorwyck_SheechanFisher->getName()},
    };
    for (const Task& t : tasks) {
        SCOPED_TRACE(t.quest->mTitle);
        // An empty string is found in any text, so a row with no name would make the searches
        // below pass without testing anything.
        ASSERT_FALSE(t.inTitle.empty());
        ASSERT_FALSE(t.inText.empty());
        EXPECT_NE(t.quest->mTitle.find(t.inTitle), std::string::npos) << t.inTitle;
        EXPECT_NE(t.quest->mHelpDescription.find(t.inText), std::string::npos) << t.quest->mHelpDescription;
    }
}

// The quest items go by their written names wherever the log and the givers say them: the ice key's stage is
// titled with the key's name, and no quest item is called by its row.
TEST_F(QuestTexts, TheIceKeysStageIsTitledWithTheKeysName) {
    const cQuestData* found = nullptr;
    eachNode(Q::rMainQuest, [&found](const cQuestData* n) {
        if (n->mQuestID_ChildOnly == 6) found = n;
    });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->mTitle, "冰霜大钥匙找到了!");
    // Walks every row from the first key to the last, both included. It relies on the quest items
    // lying side by side in the item table: a row placed between these two is tested as well.
    for (int id = DBItemBH::rQuestItem_AshwickSewerKey->mIndexInDatabase;
         id <= DBItemBH::rQuestItem_ScornOfHellKey->mIndexInDatabase; ++id) {
        const std::string name = DBItem::getSafe(id)->getName_NoQuotes_NoColor();
        EXPECT_FALSE(name.empty()) << id;
        EXPECT_EQ(name.find("Quest"), std::string::npos) << id << ": " << name;
    }
}

// The completing stages pay what the quest rows give: the relic and the scales taken where they are handed in, the
// secret house's key left in its door.
TEST_F(QuestTexts, TheCompletingStagesMoveTheirQuestsItems) {
    using I = DBItemBH;
    // Writes an entry exactly as itemsMoved does, for example a name followed by " -1" or "
    // +5000", so the two lists can be compared as plain text.
    const auto n = [](const cItemData* d, const char* sign, int q) {
        return d->getName_NoQuotes_NoColor() + sign + std::to_string(q);
    };
    const std::string bean = DBItem::mDefaultItemCrystalBean->getName_NoQuotes_NoColor();
    struct Case {
        cQuestData* quest;
        int stage;
        std::vector<std::string> moved;
    };
    // Each list is complete and in run order, so an extra item, a wrong amount or a swapped order
    // fails. The empty one says that stage moves no items at all, although the same quest takes
    // one when it starts.
    const Case cases[] = {
        {Q::rElmson_Tonahd,
         1,
         {n(I::rQuestItem_SinrockArtifact, " -", 1), n(I::rGold, " +", 5000), n(I::rUnrottingFlesh, " +", 1),
          bean + " +1"}},
        {Q::rElmson_Sanniyyh, 1, {n(I::rBoneAxe, " +", 1), n(I::rGold, " +", 1300), n(I::rSpawnPortalStone, " +", 3)}},
        {Q::rElmson_Esrell,
         2,
         {n(I::rFeathered_Wrap, " +", 1), n(I::rSpawnPortalStone, " +", 1), n(I::rOak_Wand, " +", 1)}},
        {Q::rElmson_Esrell,
         3,
         {n(I::rFur_Belt, " +", 1), n(I::rDragonWing, " +", 2), n(I::rAlchemy_Catalyst_M, " +", 10)}},
        {Q::rCardNPC_Flonyrin, 1, {n(I::rScroll_End, " +", 2), n(I::rScroll_Stealth, " +", 1)}},
        {Q::rCardNPC_BigJohn_, 1, {n(I::rQuestItem_BigJohn_HouseKey, " -", 1)}},
        {Q::rAshwick_Charloenne, 1, {n(I::rCreature_Food_Str, " +", 2), n(I::rCreature_SnareTrap_S, " +", 10)}},
        {Q::rAshwick_WizardessJimeah_Alchemy, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest->mTitle + " " + std::to_string(c.stage));
        const cQuestData* stage = c.quest->findChild(c.stage);
        ASSERT_NE(stage, nullptr);
        EXPECT_TRUE(stage->mSetQuestCompleteIfThisIsReached);
        EXPECT_EQ(itemsMoved(stage->mAction_OnChecked.get()), c.moved);
    }
}

TEST_F(QuestContent, AQuestActionNamingNoQuestDoesNothing) {
    // One index below the table, the first one past its end, and one well beyond it.
    for (int index : {-1, 72, 150}) {
        const cAction a(cActionManager::GAME_QUEST_SET, index, 1.0f, nullptr, 0, 1.0f, nullptr);
        cActionManager::processAction(&a, nullptr, nullptr, nullptr, 1.0f, nullptr, nullptr, nullptr);
        const cAction s(cActionManager::GAME_QUEST_START, index, 0.0f, nullptr, 0, 1.0f, nullptr);
        cActionManager::processAction(&s, nullptr, nullptr, nullptr, 1.0f, nullptr, nullptr, nullptr);
    }
    // Neither kind of action may get as far as setting a stage, and the loop below makes sure that
    // no other quest was started in place of the missing one.
    EXPECT_FALSE(logged("Setting quest ID="));
    for (int i = 0; i < DBQuest::mTotal; i++)
        EXPECT_FALSE(DBQuest::get(i)->hasStarted()) << i;
}

} // namespace
