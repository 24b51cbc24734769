// The dialogue tree: builders, answers and their branches, growth of the arrays, the arena, and the
// conditions with missing sources.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "../items/ItemsFixture.h"
#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "items/trade/cShopData.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "story/DBQuest.h"
#include "story/DBSwitch.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cPOIData.h"
#include "story/cSwitchData.h"
#include "support/LogCapture.h"

namespace {

// A dialogue whose tree is supplied by each test as a callable. dia_Request reaches
// diaConstruct_Entry, which passes the script itself to mBuild so the callable can use the
// builders on it. With no callable set, nothing is built and the request ends with a null entry
// node.
class Script : public cDia {
public:
    std::function<void(Script&)> mBuild;
    void diaConstruct_Entry() override {
        if (mBuild) mBuild(*this);
    }
};

TEST(DialogueTree, BuildersLinkAfterTheLastNodeAndAnswersCarryTheirOwnBranches) {
    Script s;
    // Filled by choice_Setup through its reference parameter while the tree is built. The lambda
    // captures it by reference, so it still points at the question node after dia_Request returns,
    // for as long as that tree is the current one.
    cDiaNode* q = nullptr;
    s.mBuild = [&](Script& d) {
        d.add("greeting");
        d.choice_Setup(q, "question", false, nullptr);
        d.addChoice(q, "a");
        d.add("a1");
        d.add("a2");
        // Adding an answer moves the point where the next add links. Without that move b1 would
        // hang behind a2, and the check below that a2 has no next node would fail.
        d.addChoice(q, "b");
        d.add("b1");
        d.add("b2");
    };
    s.dia_Request();
    cDiaNode* entry = cDia::mDiaNode_Entry;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(cDia::mDiaNode_CurrentPlaying, entry);
    EXPECT_EQ(entry->mText, "greeting");
    EXPECT_EQ(entry->mDiaNode_Next, q);
    EXPECT_EQ(q->mType, cDiaNode::TYPE_CHOICE);
    // Lines added after an answer belong to that answer, so the question has no next node of its
    // own: the talk can go on only through one of its choices.
    EXPECT_EQ(q->mDiaNode_Next, nullptr);
    ASSERT_EQ(q->mDiaNode_ChoicesTotal, 2);
    for (int i = 0; i < 2; i++) {
        const std::string name = i == 0 ? "a" : "b";
        cDiaNode* answer = q->getChoiceSafe(i);
        EXPECT_EQ(answer->mText, name);
        ASSERT_NE(answer->mDiaNode_Next, nullptr);
        EXPECT_EQ(answer->mDiaNode_Next->mText, name + "1");
        EXPECT_EQ(answer->mDiaNode_Next->mDiaNode_Next->mText, name + "2");
        EXPECT_EQ(answer->mDiaNode_Next->mDiaNode_Next->mDiaNode_Next, nullptr);
    }
    // A script that builds nothing must also clear the entry left by the previous request, or the
    // old tree would still look current.
    Script empty;
    empty.dia_Request();
    EXPECT_EQ(cDia::mDiaNode_Entry, nullptr);
}

TEST(DialogueTree, EachBuilderSetsItsKindAndFields) {
    Script s;
    cShopData shop(1);
    cCharacterData guest("Guest");
    const std::string label = "Trade";
    const std::string empty;
    cDiaNode* q = nullptr;
    struct Row {
        cDiaNode* n;
        int type;
    };
    // The builders are called directly here, without dia_Request, so the test empties the arena
    // itself before making nodes.
    cDia::arena_Reset();
    // Braced initialisers run from top to bottom, so the nodes are made in this order and q is set
    // by the last row before it is used further down. The checks after the loop pick rows by
    // index, so a new row belongs at the end or those indexes must change too.
    std::vector<Row> rows = {
        {s.add("x", &guest), cDiaNode::TYPE_NORMAL},
        {s.addPlayer("p"), cDiaNode::TYPE_NORMAL},
        {s.addCompanion("c"), cDiaNode::TYPE_NORMAL},
        {s.hideDialogueBox(), cDiaNode::TYPE_HIDEDIALOGUEBOX},
        {s.wait(1.5f), cDiaNode::TYPE_WAIT},
        {s.addBank(), cDiaNode::TYPE_BANK},
        {s.addShop(&shop), cDiaNode::TYPE_SHOP},
        {s.addCutsceneEvent("Ev"), cDiaNode::TYPE_CUTSCENE_EVENT},
        {s.choice_Setup(q, "?", true, &guest), cDiaNode::TYPE_CHOICE},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.n->mType, r.type);
    EXPECT_EQ(rows[0].n->mSpeaker_OverrideCharacter, &guest);
    EXPECT_TRUE(rows[1].n->mSpeaker_IsPlayer);
    EXPECT_TRUE(rows[2].n->mSpeaker_IsCompanion);
    EXPECT_FLOAT_EQ(rows[4].n->mWaitTime, 1.5f);
    EXPECT_EQ(rows[6].n->mShopData, &shop);
    EXPECT_EQ(rows[7].n->mText, "Ev");
    EXPECT_TRUE(q->mSpeaker_IsPlayer);
    // A null label and a label without text both fall back to the built-in shop text; only a label
    // with content replaces it.
    EXPECT_EQ(s.addChoice_Shop(q, &shop, nullptr)->mText, "[商店] - 买/卖");
    EXPECT_EQ(s.addChoice_Shop(q, &shop, &empty)->mText, "[商店] - 买/卖");
    // The shop answer is itself a node of the shop kind and becomes the current construct node, so
    // a line added next would follow the shop.
    cDiaNode* named = s.addChoice_Shop(q, &shop, &label);
    EXPECT_EQ(named->mText, "Trade");
    EXPECT_EQ(named->mType, cDiaNode::TYPE_SHOP);
    EXPECT_EQ(cDia::mDiaNode_CurrentConstruct, named);
    // This node lives on the stack, outside the arena. Applying the two setters in turn shows that
    // each one sets the kind, whatever the node was before.
    cDiaNode setter;
    setter.setData("t", true, &guest, -3);
    EXPECT_EQ(setter.mType, cDiaNode::TYPE_NORMAL);
    setter.setData_Shop("s", &shop);
    EXPECT_EQ(setter.mType, cDiaNode::TYPE_SHOP);
}

TEST(DialogueTree, TheAnswerArrayGrowsByThreeAndTheQueueByFiveAndASeventhAnswerIsRefused) {
    Script s;
    testsupport::LogCapture log;
    cDiaNode* q = nullptr;
    cDia::arena_Reset();
    s.choice_Setup(q, "?", false, nullptr);
    // Four answers leave the capacity at 4. The fifth finds the array full and raises it by three,
    // to 7, and the sixth then fits without growth.
    for (int i = 0; i < 4; i++)
        s.addChoice(q, "a");
    EXPECT_EQ(q->mDiaNode_ChoicesCapacity, 4);
    s.addChoice(q, "fifth");
    EXPECT_EQ(q->mDiaNode_ChoicesCapacity, 7);
    s.addChoice(q, "sixth");
    // The seventh is refused by the limit of six and not for lack of room, since one of the 7
    // slots is still free. The caller gets null and the count stays at 6, so a script that uses
    // the returned node must allow for null.
    EXPECT_EQ(s.addChoice(q, "seventh"), nullptr);
    EXPECT_EQ(q->mDiaNode_ChoicesTotal, 6);
    EXPECT_EQ(log.lines.back().second, "Dialogue - answer refused, a question holds at most six: seventh");

    EXPECT_EQ(s.actionsToProcess_Capacity(), 0);
    s.actionsToProcess_AddQueued_DONTUSETHISFROMDIALOGUECONSTRUCT(nullptr);
    EXPECT_EQ(s.mActionsToProcess_Total, 0);
    // rfind with start position 0 gives 0 only when the line begins with this text. The check
    // therefore says that the last log line is not an "added" message, because a null action is
    // dropped without being queued.
    EXPECT_NE(log.lines.back().second.rfind("Dialogue - action added", 0), 0u);
    for (int i = 0; i < 3; i++)
        s.actionsToProcess_AddQueued_DONTUSETHISFROMDIALOGUECONSTRUCT(cAction::crModHP(1, true, nullptr));
    EXPECT_EQ(s.actionsToProcess_Capacity(), 3);
    // The queue holds three actions in three slots, so the fourth forces growth by five: 3 + 5 =
    // 8.
    s.actionsToProcess_AddQueued_DONTUSETHISFROMDIALOGUECONSTRUCT(cAction::crModHP(1, true, nullptr));
    EXPECT_EQ(s.actionsToProcess_Capacity(), 8);
    EXPECT_EQ(log.lines.back().second, "Dialogue - action added, new total=4");
    // The reset empties the queue but keeps its storage: the total drops to 0 while the capacity
    // stays at 8.
    s.reset_FromNewGame();
    EXPECT_EQ(s.mActionsToProcess_Total, 0);
    EXPECT_EQ(s.actionsToProcess_Capacity(), 8);
}

TEST(DialogueTree, TheNextTreeReusesTheArenaSoNoNodeOutlivesItsTree) {
    Script s;
    s.mBuild = [](Script& d) {
        for (int i = 0; i < 20; i++)
            d.add("line");
    };
    s.dia_Request();
    EXPECT_EQ(cDia::arena_NodesInUse(), 20u);
    // The number of nodes made is recorded rather than assumed to be 20, because the arena is
    // static and may already have grown in earlier tests.
    const size_t made = cDia::arena_NodesMade();
    s.mBuild = [](Script& d) { d.add("short"); };
    s.dia_Request();
    EXPECT_EQ(cDia::arena_NodesInUse(), 1u);
    EXPECT_EQ(cDia::arena_NodesMade(), made);
    // A reused node must come back cleared. Nineteen of the twenty nodes in the first tree had a
    // next link, and a leftover one would append old lines to the new tree.
    EXPECT_EQ(cDia::mDiaNode_Entry->mDiaNode_Next, nullptr);
    EXPECT_EQ(cDia::mDiaNode_Entry->mText, "short");
}

TEST(DialogueConditions, QuestTestsFollowTheBoundQuestAndItsCurrentNode) {
    cQuestData quest;
    // addChild takes ownership and hands back a plain pointer, so s1 and s3 stay valid only while
    // quest lives. The chain runs from the root, which answers to number 0, through 1 to 3.
    cQuestData* s1 = quest.addChild(nullptr, std::make_unique<cQuestData>(1, "", "", nullptr));
    cQuestData* s3 = s1->addChild(nullptr, std::make_unique<cQuestData>(3, "", "", nullptr));
    Script s;
    // With no quest bound even questNotStarted is false, so it is not simply the opposite of
    // questStarted.
    EXPECT_FALSE(s.questNotStarted());
    EXPECT_FALSE(s.questCheck(0));
    s.mQuestRelated = &quest;
    EXPECT_TRUE(s.questNotStarted());
    EXPECT_TRUE(s.questNotComplete());
    quest.mState = 1;
    quest.mQuestCurrentlyAtNode = &quest;
    EXPECT_TRUE(s.questStarted());
    EXPECT_TRUE(s.questStartedButNotComplete());
    EXPECT_TRUE(s.questCheck(0));
    EXPECT_TRUE(s.questReached(0));
    // questCheck asks for the exact current node, while questReached asks whether progress has got
    // that far. At node 3 the check for 0 fails, 3 counts as reached and 4 does not.
    quest.mQuestCurrentlyAtNode = s3;
    EXPECT_FALSE(s.questCheck(0));
    EXPECT_TRUE(s.questReached(3));
    EXPECT_FALSE(s.questReached(4));
    quest.mState = 2;
    EXPECT_TRUE(s.questComplete());
    EXPECT_FALSE(s.questNotComplete());
}

// No source is set here, so the test relies on the talking character and the player entity being
// null when it starts.
TEST(DialogueConditions, EveryConditionIsFalseWithoutItsSource) {
    testsupport::LogCapture log;
    // The 7 is a marker: reading 0 afterwards proves that the condition writes its count even when
    // it answers false. It is set again before the second call for the same reason.
    int out = 7;
    EXPECT_FALSE(cDia::character_HasJustBeenRevived());
    EXPECT_FALSE(cDia::character_SpokenToAlready());
    EXPECT_FALSE(cDia::character_Relationship_LessThan(2.0f));
    EXPECT_FALSE(cDia::character_IsAtHome());
    EXPECT_FALSE(cDia::character_IsWalking_InGeneral());
    EXPECT_FALSE(cDia::item_HasGot(nullptr, 0));
    EXPECT_FALSE(cDia::skillCheck(nullptr, 0));
    EXPECT_FALSE(cDia::creature_HasOneInPartyAndAlive());
    EXPECT_FALSE(cDia::card_HasPlayerGotShinyCards(0, out));
    EXPECT_EQ(out, 0);
    out = 7;
    EXPECT_FALSE(cDia::card_HasWonOverXGames(0, out));
    EXPECT_EQ(out, 0);
    EXPECT_FALSE(cDia::switchCheck(3));
    EXPECT_FALSE(cDia::card_HasBeaten(nullptr));
    EXPECT_EQ(cDia::playerName(), "PLAYER NAME");
    EXPECT_EQ(cDia::characterName(), "NULL NAME");
    cCharacterData noCards("Nocard");
    EXPECT_FALSE(cDia::card_HasBeaten(&noCards));
    EXPECT_NE(log.lines.back().second.find("ERROR! Checking if beaten character Nocard but they don't have a card "
                                           "inventory!"),
              std::string::npos);
    // A character with a deck answers from its beaten record.
    cCharacterData player("Cardplayer");
    cCardInventory_CharacterUnique deck(&player, 4, {});
    player.mCardInventory = &deck;
    for (bool beaten : {false, true}) {
        deck.mHasBeenBeaten = beaten;
        EXPECT_EQ(cDia::card_HasBeaten(&player), beaten);
    }
}

// The beaten records are the characters' own card records; a place is beaten when all its card players are.
TEST(DialogueConditions, CardBeatenReadsTheCharactersRecordsByPlace) {
    // The character table is shared between tests, so it is emptied first; a card player left in
    // it could change the answer for a place.
    DBCharacter::resetAllForTest();
    cPOIData town, elsewhere;
    cCardInventory_CharacterUnique deckA(nullptr, 0, {}), deckB(nullptr, 0, {}), deckC(nullptr, 0, {});
    cCharacterData* a = DBCharacter::cr("A");
    cCharacterData* b = DBCharacter::cr("B");
    cCharacterData* c = DBCharacter::cr("C");
    cCharacterData* noCards = DBCharacter::cr("D");
    a->mCardInventory = &deckA;
    b->mCardInventory = &deckB;
    c->mCardInventory = &deckC;
    a->mBelongsToRegion = b->mBelongsToRegion = noCards->mBelongsToRegion = &town;
    c->mBelongsToRegion = &elsewhere;
    EXPECT_FALSE(cDia::card_HasBeaten(a));
    EXPECT_FALSE(cDia::card_HasBeaten(&town, nullptr));
    deckA.mHasBeenBeaten = true;
    EXPECT_TRUE(cDia::card_HasBeaten(a));
    EXPECT_FALSE(cDia::card_HasBeaten(&town, nullptr)) << "B is not beaten yet";
    // The second argument leaves one character out of the count. A is beaten and B is skipped, so
    // nobody in the town is left to beat.
    EXPECT_TRUE(cDia::card_HasBeaten(&town, b)) << "B is the one excepted";
    deckB.mHasBeenBeaten = true;
    EXPECT_TRUE(cDia::card_HasBeaten(&town, nullptr)) << "the one without cards does not count, nor C elsewhere";
    // With no card player to check, the condition holds, so a script cannot take true as proof
    // that a game was ever won there.
    cPOIData empty;
    EXPECT_TRUE(cDia::card_HasBeaten(&empty, nullptr)) << "no card players at all";
    // The decks are locals held by plain pointers, so they are detached before the characters are
    // reset.
    for (cCharacterData* x : {a, b, c})
        x->mCardInventory = nullptr;
    DBCharacter::resetAllForTest();
}

TEST(DialogueConditions, CharacterPlayerAndWorldConditionsReadTheRunningDialoguesSources) {
    itemsfixture::ItemWorld world;
    cCharacterData c("C");
    cDialogueManager::mSource_TalkingToCharacter = &c;
    cDialogueManager::mSource_PlayerEntity = &world.hero;
    c.mRelationship_WithPlayer_Current = 0.4f;
    c.mJustRevived_TimeLeftTillFullyComeToTerms = 1.0f;
    EXPECT_TRUE(cDia::character_Relationship_LessThan(0.5f));
    EXPECT_TRUE(cDia::character_HasJustBeenRevived());
    // Each row gives a schedule state and the expected answers for home, work and walking. States
    // 5 and 8 both count as walking, and no row expects two answers to be true.
    for (auto [state, home, work, walking] : std::vector<std::tuple<int, bool, bool, bool>>{
             {1, true, false, false}, {3, false, true, false}, {5, false, false, true}, {8, false, false, true}}) {
        c.mScheduleState_Current = state;
        EXPECT_EQ(cDia::character_IsAtHome(), home) << state;
        EXPECT_EQ(cDia::character_IsAtWork(), work) << state;
        EXPECT_EQ(cDia::character_IsWalking_InGeneral(), walking) << state;
    }
    cItemData* apple = itemsfixture::ItemWorld::kind(cItemData::BASETYPE_PICKUP_NOTREALITEM, "Apple");
    // The amount is a minimum: with no apples the test for 2 fails, and with exactly 2 it passes.
    EXPECT_FALSE(cDia::item_HasGot(apple, 2));
    world.give(apple, 2);
    EXPECT_TRUE(cDia::item_HasGot(apple, 2));
    // The first switch only takes up number 0, so sw becomes number 1. Activating just the second
    // shows that switchCheck looks at the number asked for.
    DBSwitch::cr();
    cSwitchData* sw = DBSwitch::cr();
    sw->mIsActive = true;
    EXPECT_TRUE(cDia::switchCheck(1));
    EXPECT_FALSE(cDia::switchCheck(0));
    EXPECT_EQ(cDia::playerName(), world.hero.getName_CharacterNameIfPossible());
    EXPECT_EQ(cDia::characterName(), c.getName());
}

// A party creature counts while it is there, active and alive, whatever else it is doing (falling into a pit).
TEST(DialogueConditions, APartyCreatureCountsWhilePresentActiveAndAlive) {
    itemsfixture::ItemWorld world;
    ASSERT_NE(world.hero.mPlayerData, nullptr);
    cDialogueManager::mSource_PlayerEntity = &world.hero;
    cEntity pet;
    // The pet sits at index 1, so the search has to go past the first slot to find it.
    world.hero.mPlayerData->mCreatureParty_EntityList[1] = &pet;
    struct Case {
        bool active, dead, falling, counts;
    };
    for (const Case& k : {Case{true, false, false, true}, Case{true, false, true, true},
                          Case{false, false, false, false}, Case{true, true, false, false}}) {
        pet.mIsActive = k.active;
        pet.mIsDead = k.dead;
        pet.mIsFalling = k.falling;
        EXPECT_EQ(cDia::creature_HasOneInPartyAndAlive(), k.counts)
            << "active " << k.active << " dead " << k.dead << " falling " << k.falling;
    }
    // pet is destroyed before world, so its pointer is taken out of the party list first.
    world.hero.mPlayerData->mCreatureParty_EntityList[1] = nullptr;
    cDialogueManager::mSource_PlayerEntity = nullptr;
}

// The shiny cards are every third row from row 2; the record of won games is read as it stands.
TEST(DialogueConditions, ShinyCardsAreEveryThirdRowFromRowTwoAndWinsAreCounted) {
    itemsfixture::ItemWorld world;
    DBCard::resetAllForTest();
    DBCard::setArraySize(12);
    for (int i = 0; i < 12; i++) {
        cCardData* c = nullptr;
        DBCard::cr(c, "c" + std::to_string(i), "", nullptr, 1, 0, std::array<int32_t, 3>{1, 1, 1});
    }
    cDialogueManager::mSource_PlayerEntity = &world.hero;
    auto& inv = world.hero.mPlayerData->mCardInventory;
    inv = std::make_unique<cCardInventory_Player>(world.hero.mPlayerData);
    inv->mCardQuantities.assign(12, 0);
    // Of the twelve rows, 2, 5, 8 and 11 are shiny. Owning one copy of row 2 and three of row 8
    // gives a count of 2: different cards are counted, not the four copies.
    inv->mCardQuantities[2] = 1;
    inv->mCardQuantities[8] = 3;
    int found = -1;
    EXPECT_TRUE(cDia::card_HasPlayerGotShinyCards(2, found));
    EXPECT_EQ(found, 2);
    inv->mCardQuantities.assign(12, 0);
    // Row 3 is outside the series 2, 5, 8, 11, so owning it counts for nothing and found goes back
    // to 0.
    inv->mCardQuantities[3] = 1;
    EXPECT_FALSE(cDia::card_HasPlayerGotShinyCards(1, found));
    EXPECT_EQ(found, 0);
    inv->mStat_TotalGamesWon = 5;
    int won = 0;
    // Despite "Over" in the name the limit is inclusive: 5 wins satisfy 5 and fail 6.
    EXPECT_TRUE(cDia::card_HasWonOverXGames(5, won));
    EXPECT_EQ(won, 5);
    EXPECT_FALSE(cDia::card_HasWonOverXGames(6, won));
    // inv refers to the player data's own pointer, so this frees the card inventory held there,
    // before the card table is reset.
    inv.reset();
    cDialogueManager::mSource_PlayerEntity = nullptr;
    DBCard::resetAllForTest();
}

} // namespace
