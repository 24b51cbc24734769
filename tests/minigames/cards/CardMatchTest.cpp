// The card match: the element bonus, comparisons and ties, battles and flips on fixture boards, the score, the
// rules' refusals, the manager's states through a whole match, draw, forfeit, leaving, the message box freeze,
// and the computer opponent's choices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioSFXBH.h"
#include "content/DBAchievementBH.h"
#include "content/DBElementBH.h"
#include "core/cGameTimer.h"
#include "core/cStepTrace.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "minigames/cards/cCardAI.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "support/LogCapture.h"
#include "support/ResetAll.h"
#include "text/cLanguage.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cFadeManager.h"

namespace {

using M = cCardGameManager;

// A pile that hands out its cards in order, again each match, on any deck kind.
template <typename Kind> class OrderedPile : public Kind {
public:
    using Kind::Kind;
    // The cards are borrowed: the fixture's mRows owns them, and a test may refill this list
    // between matches.
    std::vector<cCardData*> mCards;
    int mNext = 0;
    // Lets a test make the side fail the check for enough cards without touching the cards
    // themselves.
    bool mEnough = true;
    // The answer modify_RemoveCard gives. Nothing is really removed either way, so the pile deals
    // the same hand in the next match.
    bool mRemoveWorks = true;
    // Keeps a record of the cards handed to this side. They are not put into mCards, so a won card
    // never changes what the pile deals.
    std::vector<cCardData*> mAdded;
    bool hasEnoughCardsForMatch() const override { return mEnough; }
    void randomCard_InitForNewCardGame() override { mNext = 0; }
    // Deals in list order and starts over at the end: with nine cards the tenth request returns
    // the first card again. An empty list answers null and so avoids a remainder by zero.
    cCardData* randomCard_GetNext(const cCardDeck_GameObject*) override {
        return mCards.empty() ? nullptr : mCards[static_cast<size_t>(mNext++) % mCards.size()];
    }
    bool modify_AddCard(cCardData* c) override {
        mAdded.push_back(c);
        return true;
    }
    bool modify_RemoveCard(cCardData*) override { return mRemoveWorks; }
};

using FixedPile = OrderedPile<cCardInventory>;

// The rival's own deck kind, so its level counts, drawing the same fixed nine.
class LevelledPile : public OrderedPile<cCardInventory_CharacterUnique> {
public:
    // The pile belongs to no character, has level 5 and brings no cards of its own; the cards come
    // from mCards. The seeded matches overwrite the level before each game.
    LevelledPile() : OrderedPile(nullptr, 5, {}) {}
};

// The manager, M, keeps its state in static members, so one fixture stands for one table. The
// tests either run the manager through its states or set those members by hand to reach a single
// situation.
class CardMatch : public ::testing::Test {
protected:
    testsupport::LogCapture mLog;
    DBElementBH elements;
    // Owns the cards a test creates. Slots, decks and piles hold raw pointers to them, and the
    // unique_ptr keeps each card at its address while the vector grows.
    std::vector<std::unique_ptr<cCardData>> mRows;
    cWindow_CardGame* w = nullptr;
    // The human: a seat controlling an entity whose player data sits at the table.
    cEntity heroBody;
    // The seat of the human side. Tests pass its address to say who is asking, and pass null when
    // the computer acts.
    cPlayer seat{0};
    std::unique_ptr<cPlayerData> hero;
    cCharacterData rival{"Rival"};
    FixedPile heroPile;
    LevelledPile rivalPile;

    void SetUp() override {
        elements.loadDatabase();
        // The table has to exist before sitDown(), which sets up the two sides' decks on it. Tests
        // that reset the world midway build a new one for the same reason.
        w = pf::Object::create("table")->addComponent<cWindow_CardGame>();
        // Player data, entity and seat are linked in both directions. The manager is given the
        // player data and finds the seat through the entity's mControlledByPlayer; with a link
        // missing the human would count as not seated.
        hero = std::make_unique<cPlayerData>(&heroBody);
        hero->mLinkedEntity = &heroBody;
        heroBody.mPlayerData = hero.get();
        heroBody.mControlledByPlayer = &seat;
        seat.mCurrentlyControllingEntity = &heroBody;
        seat.mIsActive_ = true;
        // Both sides get nine equal cards, so battles between these hands are ties unless a test
        // lays other cards. Ties go to the card just placed, which keeps the outcome a matter of
        // placement.
        for (int i = 0; i < 9; i++) {
            heroPile.mCards.push_back(row(5, 5, 5));
            rivalPile.mCards.push_back(row(5, 5, 5));
        }
        // Fixes the frame time at a sixtieth of a second, so the manager's pauses last a known
        // number of updates: 0.3 s is about 18 frames.
        pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1);
    }
    // The statics point into this fixture's members, so they are reset here, before those members
    // are destroyed.
    void TearDown() override { testsupport::resetAll(); }

    // Takes the left, middle and right values in that order. The returned pointer stays valid
    // until the fixture is destroyed, and the running number gives each card its own name.
    cCardData* row(int l, int m, int r, cElementData* e = nullptr, int level = 1) {
        auto c = std::make_unique<cCardData>();
        c->mStat = {l, m, r};
        c->mElement = e;
        c->mBaseLevel = level;
        c->mName = "card" + std::to_string(mRows.size());
        mRows.push_back(std::move(c));
        return mRows.back().get();
    }
    // Binds both sides to the table as a match against the rival would, without the fade.
    void sitDown() {
        // Side 1 is bound to player data and side 2 to a character, and this is what makes side 2
        // the computer. The sides are bound before the two set-up calls, which then work on a
        // table that knows its players.
        M::mPlayer1.mBelongTo_Player = hero.get();
        M::mPlayer1.mLinkedCardInventory = &heroPile;
        M::mPlayer2.mBelongTo_Character = &rival;
        M::mPlayer2.mLinkedCardInventory = &rivalPile;
        M::fullyInit_ThisGameSaveSession();
        M::resetForAboutToPlayAGame();
    }
    // A card of that side's deck, showing that row, laid straight onto a slot.
    cCard_GameObject* lay(cCardGamePlayer& side, int slotIn, cCardData* d) {
        // Skips the turn rules, the pauses and the battles, so a board can be built card by card
        // without anything flipping. The card comes from the side's own deck, because that is
        // where the match looks for it later.
        cCardDeck_GameObject* deck = side.mDeck;
        // Stops a test that asks for a tenth card before the index runs past the end of the deck's
        // array. A valid card is still returned so that the caller does not work on null.
        if (deck->mPickingCards_TotalPicked >= cCardDeck_GameObject::MAX_CARDS) {
            ADD_FAILURE() << "a deck holds nine cards";
            return &deck->mCards[0];
        }
        // The counter is both the index of the next free card and the number already used, so
        // lay() and inDeck() can be mixed on one side without using a card twice.
        cCard_GameObject& c = deck->mCards[static_cast<size_t>(deck->mPickingCards_TotalPicked++)];
        c.mCardData = d;
        c.mBelongsToPlayer = &side;
        cCardSlot_GameObject* s = w->getCardSlotSafe(slotIn);
        // The link goes both ways: the card must know its slot, and the slot must hold the card on
        // its stack. Setting one without the other would leave the board queries and the card's
        // state in disagreement.
        c.state_SetOnCardSlot(s);
        s->card_AddCard(&c);
        return &c;
    }
    // A card onto the slot from whichever deck still has one.
    cCard_GameObject* layAny(int slotIn) {
        // Six slots of three cards need eighteen, and each deck gives nine. Side 1's cards are
        // used up first, so the later slots get side 2's.
        cCardGamePlayer& side =
            M::mPlayer1.mDeck->mPickingCards_TotalPicked < cCardDeck_GameObject::MAX_CARDS ? M::mPlayer1 : M::mPlayer2;
        return lay(side, slotIn, row(1, 1, 1));
    }
    cCard_GameObject* inDeck(cCardGamePlayer& side, cCardData* d) {
        // Adds a card that is still waiting in the side's row. The caller keeps within the nine
        // cards of the deck, counting those already laid on slots.
        cCardDeck_GameObject* deck = side.mDeck;
        cCard_GameObject& c = deck->mCards[static_cast<size_t>(deck->mPickingCards_TotalPicked++)];
        c.mCardData = d;
        // This is the card's colour, which a battle can change, while the deck it came from stays
        // the same. Tests set it to the other side afterwards to stand for a flipped card.
        c.mBelongsToPlayer = &side;
        c.state_SetInDeck();
        return &c;
    }
    // Resolves a placement through the four steps the manager runs.
    void resolve(cCard_GameObject* placed) {
        M::mCurrentGame_CardThatHasJustBeenPlaced = placed;
        M::game_ProcessCardJustBeenPlacedConsequences_CheckForFlips_Side();
        M::game_ProcessCardJustBeenPlacedConsequences_CheckForFlips_Middle();
    }
};

TEST_F(CardMatch, ElementBonusFollowsTheTable) {
    auto* F = DBElementBH::rFire;
    auto* I = DBElementBH::rIce;
    auto* E = DBElementBH::rEarth;
    auto* D = DBElementBH::rDark;
    auto* L = DBElementBH::rLight;
    auto* P = DBElementBH::rPhysical;
    auto* G = DBElementBH::rMagical;
    struct Case {
        cElementData* a;
        cElementData* b;
        int bonusA, bonusB;
    };
    // The pattern in the rows: any element against none gives 2. Fire over Earth, Earth over Ice,
    // Ice over Fire and Light over Dark give 3. Dark over Fire, Ice or Earth gives 1. Equal or
    // unrelated elements give nothing. The mirrored rows check that the bonus lands on the right
    // side.
    const Case cases[] = {
        {nullptr, nullptr, 0, 0},
        {F, nullptr, 2, 0},
        {nullptr, I, 0, 2},
        {P, nullptr, 2, 0},
        {F, E, 3, 0},
        {E, I, 3, 0},
        {I, F, 3, 0},
        {E, F, 0, 3},
        {I, E, 0, 3},
        {F, I, 0, 3},
        {D, F, 1, 0},
        {D, I, 1, 0},
        {D, E, 1, 0},
        {F, D, 0, 1},
        {I, D, 0, 1},
        {E, D, 0, 1},
        {L, D, 3, 0},
        {D, L, 0, 3},
        {F, F, 0, 0},
        {L, F, 0, 0},
        {L, I, 0, 0},
        {E, L, 0, 0},
        {P, F, 0, 0},
        {G, D, 0, 0},
        {D, D, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that both results are written even when the bonus is 0; a value
        // left untouched would fail.
        int a = -1, b = -1;
        M::elementBonus(c.a, c.b, a, b);
        EXPECT_EQ(a, c.bonusA) << (c.a ? c.a->mIndexInDatabase : -1) << " vs " << (c.b ? c.b->mIndexInDatabase : -1);
        EXPECT_EQ(b, c.bonusB) << (c.a ? c.a->mIndexInDatabase : -1) << " vs " << (c.b ? c.b->mIndexInDatabase : -1);
    }
}

TEST_F(CardMatch, ComparisonsUseTheFacingStatsAndTiesGoToThePlacedCard) {
    sitDown();
    struct Case {
        int placedSlot, otherSlot;
        std::array<int, 3> placed, other;
        bool placedWins;
    };
    // Slots lie in one row, so a card on slot 2 meets slot 3 with its right value against the
    // other's left. The 9s sit in positions that must not count: 9, 9, 6 loses to a 7 because the
    // 6 is the value that faces it.
    const Case cases[] = {
        {2, 3, {0, 0, 7}, {7, 0, 0}, true},  // right against left, tie
        {2, 3, {9, 9, 6}, {7, 0, 0}, false}, // only the right stat faces the right neighbour
        {3, 2, {6, 0, 0}, {0, 0, 6}, true},  // left against right, tie
        {3, 2, {5, 9, 9}, {0, 0, 6}, false}, {4, 4, {0, 8, 0}, {9, 8, 9}, true}, // middle against middle, tie
        {4, 4, {9, 7, 9}, {0, 8, 0}, false},
    };
    for (const Case& c : cases) {
        // Clears the table between cases, so that a card left from the case before cannot stand
        // next to the new pair.
        M::resetForAboutToPlayAGame();
        M::mPlayer1.mDeck->animation_HideAll(false);
        M::mPlayer2.mDeck->animation_HideAll(false);
        // The other card goes down first. On the shared slot 4 the order decides which one lies
        // beneath, and the card laid last is the one placed.
        cCard_GameObject* other = lay(M::mPlayer2, c.otherSlot, row(c.other[0], c.other[1], c.other[2]));
        cCard_GameObject* placed = lay(M::mPlayer1, c.placedSlot, row(c.placed[0], c.placed[1], c.placed[2]));
        bool won = false;
        // The return value says whether there is a battle at all, and the last argument receives
        // its outcome. The final comparison must then name the same winner.
        EXPECT_TRUE(M::game_CompareCards_IsBattleNeeded(placed, other, false, won));
        EXPECT_EQ(won, c.placedWins) << c.placedSlot << "->" << c.otherSlot;
        EXPECT_EQ(M::game_CompareCards_Final_AndGetWinner(placed, other), c.placedWins ? &M::mPlayer1 : &M::mPlayer2);
        // A card of the same side starts no battle.
        other->mBelongsToPlayer = &M::mPlayer1;
        EXPECT_FALSE(M::game_CompareCards_IsBattleNeeded(placed, other, false, won));
        EXPECT_FALSE(won);
    }
}

TEST_F(CardMatch, AnElementBonusCanTurnABattle) {
    sitDown();
    // Slot 0 meets slot 1, so the placed card's right 4 stands against this card's left 6. Without
    // elements the placed card would lose by 2.
    cCard_GameObject* other = lay(M::mPlayer2, 1, row(6, 0, 0, DBElementBH::rLight));
    cCard_GameObject* placed = lay(M::mPlayer1, 0, row(0, 0, 4, DBElementBH::rDark));
    // 4 against 6 + 3 (Light over Dark).
    EXPECT_EQ(M::game_CompareCards_Final_AndGetWinner(placed, other), &M::mPlayer2);
    // The total is read after the comparison, which has worked out the facing value and the bonus:
    // 6 + 3 = 9.
    EXPECT_EQ(other->getStat_CurrentlyUsing_Total(), 9);
    // The elements are changed on the card data while the cards lie on the board. The next
    // comparison has to use them at once and must not keep the bonus from before.
    placed->mCardData->mElement = DBElementBH::rFire;
    other->mCardData->mElement = nullptr;
    // 4 + 2 against 6: a tie, kept by the placed card.
    EXPECT_EQ(M::game_CompareCards_Final_AndGetWinner(placed, other), &M::mPlayer1);
}

TEST_F(CardMatch, SideBattlesRecolourNeighbourStacksAndNeverThePlacedOne) {
    sitDown();
    // The score label is made by the test, so that it can check that the recount also reaches the
    // table's text.
    w->mText_Score_Value_P1 = pf::Object::create("scoreP1")->addComponent<pf::Label>("");
    // Slot 1: two rival cards; slot 3: one rival card that beats the placed card's right stat.
    lay(M::mPlayer2, 1, row(1, 1, 1));
    // This top card faces the placed card with its right value, 2 against 2, a tie that the placed
    // card wins. The 1, 1, 1 beneath takes no part in the battle but turns together with its
    // stack.
    lay(M::mPlayer2, 1, row(1, 1, 2));
    lay(M::mPlayer2, 3, row(9, 9, 9));
    cCard_GameObject* placed = lay(M::mPlayer1, 2, row(2, 1, 3));
    // The consequence steps take no argument and work from this static, so it has to be set before
    // the first of them. The markers are asked for before the flips, as a flip would leave no
    // opposing neighbour to mark.
    M::mCurrentGame_CardThatHasJustBeenPlaced = placed;
    EXPECT_TRUE(M::game_ProcessCardJustBeenPlacedConsequences_CheckForBattleMarkers_Side());
    EXPECT_TRUE(M::game_ProcessCardJustBeenPlacedConsequences_CheckForFlips_Side());
    for (int i = 0; i < 2; i++)
        EXPECT_EQ(w->mCardSlots[1].mCardsOnSlot[static_cast<size_t>(i)]->mBelongsToPlayer, &M::mPlayer1);
    EXPECT_EQ(w->mCardSlots[3].getTopCard()->mBelongsToPlayer, &M::mPlayer2);
    EXPECT_EQ(placed->mBelongsToPlayer, &M::mPlayer1);
    // Side 1 has the placed card and the two turned ones, side 2 keeps the 9, 9, 9. The score
    // counts cards by colour and not by the deck they came from.
    EXPECT_EQ(M::mPlayer1.mScore, 3);
    EXPECT_EQ(M::mPlayer2.mScore, 1);
    EXPECT_EQ(w->mText_Score_Value_P1->text(), "3") << "the table shows the recounted score";
    // Alone on its slot: no middle battle.
    EXPECT_FALSE(M::game_ProcessCardJustBeenPlacedConsequences_CheckForBattleMarkers_Middle());
}

TEST_F(CardMatch, MiddleBattleTurnsTheWholeStackEitherWay) {
    struct Case {
        int placedMiddle, beneathMiddle;
        bool placedSideOwnsStack;
    };
    const Case cases[] = {{5, 5, true}, {6, 5, true}, {4, 5, false}};
    for (const Case& c : cases) {
        sitDown();
        M::mPlayer1.mDeck->animation_HideAll(false);
        M::mPlayer2.mDeck->animation_HideAll(false);
        // The 9 at the bottom would beat each placed card in the table. It is there to prove that
        // the middle battle looks at the card directly beneath and not at the whole stack.
        lay(M::mPlayer2, 0, row(0, 9, 0));
        lay(M::mPlayer2, 0, row(0, c.beneathMiddle, 0));
        cCard_GameObject* placed = lay(M::mPlayer1, 0, row(0, c.placedMiddle, 0));
        M::mCurrentGame_CardThatHasJustBeenPlaced = placed;
        EXPECT_TRUE(M::game_ProcessCardJustBeenPlacedConsequences_CheckForBattleMarkers_Middle());
        EXPECT_TRUE(M::game_ProcessCardJustBeenPlacedConsequences_CheckForFlips_Middle());
        // A lost middle battle takes the placed card along: with 4 against 5 the three cards all
        // belong to side 2 and side 1 is left with 0.
        cCardGamePlayer* want = c.placedSideOwnsStack ? &M::mPlayer1 : &M::mPlayer2;
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(w->mCardSlots[0].mCardsOnSlot[static_cast<size_t>(i)]->mBelongsToPlayer, want) << c.placedMiddle;
        EXPECT_EQ(M::mPlayer1.mScore, c.placedSideOwnsStack ? 3 : 0);
        // A placement on one's own stack has no middle battle.
        placed->mBelongsToPlayer = want;
        EXPECT_FALSE(M::game_ProcessCardJustBeenPlacedConsequences_CheckForBattleMarkers_Middle());
        // The reset also removes the table and the element rows, so both are made again before the
        // next case sits down.
        testsupport::resetAll();
        elements.loadDatabase();
        w = pf::Object::create("table")->addComponent<cWindow_CardGame>();
    }
}

TEST_F(CardMatch, BoardQueriesAnswerByRowAndNoneWhenNothingQualifies) {
    sitDown();
    std::vector<cCardSlot_GameObject*> out;
    // On an empty board the query answers false, the result for nothing found. The same rule is
    // checked at the end with a full board.
    EXPECT_FALSE(M::getAllCardSlotsThatAre1AwayFromFull(out));
    lay(M::mPlayer1, 1, row(1, 1, 1));
    lay(M::mPlayer1, 1, row(1, 1, 1));
    ASSERT_TRUE(M::getAllCardSlotsThatAre1AwayFromFull(out));
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->mIndexInArray, 1);
    ASSERT_TRUE(M::getAllCardSlotsThatArentFull_AndAreOnEdges(false, out));
    std::vector<int> idx;
    for (auto* s : out)
        idx.push_back(s->mIndexInArray);
    // Slot 1 already holds two of its three cards and is missing from the list asked for with
    // false. Asked for with true, the list is one longer.
    EXPECT_EQ(idx, (std::vector<int>{0, 4, 5}));
    ASSERT_TRUE(M::getAllCardSlotsThatArentFull_AndAreOnEdges(true, out));
    EXPECT_EQ(out.size(), 4u);
    EXPECT_EQ(M::getCardToSide(&w->mCardSlots[0], 1), w->mCardSlots[1].getTopCard());
    EXPECT_EQ(M::getCardToSide(&w->mCardSlots[0], -1), nullptr);
    // Slot 0 has nothing to its left, and that counts like a full neighbour: no card can be played
    // there. The right neighbour holds two cards and still has room until the third is laid.
    EXPECT_TRUE(M::isSlotToSideFull_Or_SlotIsAtEdge(&w->mCardSlots[0], -1));
    EXPECT_FALSE(M::isSlotToSideFull_Or_SlotIsAtEdge(&w->mCardSlots[0], 1));
    lay(M::mPlayer1, 1, row(1, 1, 1));
    EXPECT_TRUE(M::isSlotToSideFull_Or_SlotIsAtEdge(&w->mCardSlots[0], 1));
    // Fills the remaining room with cards of either side. With three cards already on slot 1,
    // fifteen more bring the board to eighteen.
    for (int s = 0; s < cWindow_CardGame::MAX_CARDSLOTS; s++)
        while (!w->mCardSlots[static_cast<size_t>(s)].isFull())
            layAny(s);
    EXPECT_TRUE(M::isEndOfGame());
    EXPECT_FALSE(M::getAllCardSlotsThatArentFull(out));
    EXPECT_EQ(M::getFirstCardSlotWithSpace(), nullptr);
}

TEST_F(CardMatch, PickAndPlaceRefusalsLogTheirLine) {
    sitDown();
    M::mState_Current = M::STATE_PLAY_GAME;
    cCard_GameObject* mine = inDeck(M::mPlayer1, row(1, 1, 1));
    cCard_GameObject* theirs = inDeck(M::mPlayer2, row(1, 1, 1));
    // A second seat whose entity has player data of its own that is not bound to either side. It
    // stands for someone near the table who is not in the match.
    cPlayer stranger{1};
    cEntity strangerBody;
    cPlayerData strangerData{&strangerBody};
    strangerBody.mPlayerData = &strangerData;
    stranger.mCurrentlyControllingEntity = &strangerBody;
    struct Case {
        const char* line;
        cCardDeck_GameObject* deck;
        cCard_GameObject* card;
        cPlayer* who;
        cCardGamePlayer* turn;
        int turnState, state;
    };
    const int pick = cCardGamePlayer::TURNSTATE_PICKACARD;
    // The refusals are checked in the order of their numbers, so each row satisfies the earlier
    // checks and breaks the next one. State 20 is the running match, and the last row sets 10, a
    // state before play begins.
    const Case cases[] = {
        {"111 - Can't pick card ~ Not your deck", M::mPlayer2.mDeck, theirs, &seat, &M::mPlayer2, pick, 20},
        {"222 - Can't pick card ~ Not your deck", M::mPlayer1.mDeck, mine, &stranger, &M::mPlayer1, pick, 20},
        {"333 - Can't pick card ~ Not your turn", M::mPlayer1.mDeck, mine, &seat, &M::mPlayer2, pick, 20},
        {"444 - Can't pick card ~ player turn state is wrong! cCardPlayer state = 3", M::mPlayer1.mDeck, mine, &seat,
         &M::mPlayer1, cCardGamePlayer::TURNSTATE_DONE, 20},
        {"555 - Can't pick card ~ Game not started yet! cCardGameManager state = 10", M::mPlayer1.mDeck, mine, &seat,
         &M::mPlayer1, pick, 10},
    };
    for (const Case& c : cases) {
        M::mCurrentGame_CurrentTurnPlayer = c.turn;
        c.turn->mTurnState = c.turnState;
        M::mState_Current = c.state;
        // The log is emptied before each request, so the count of one belongs to this refusal
        // alone.
        mLog.lines.clear();
        EXPECT_FALSE(M::game_RequestPickCard(c.deck, c.card, c.who, true)) << c.line;
        EXPECT_EQ(mLog.countHolding(c.line), 1u) << c.line;
    }
    M::mState_Current = M::STATE_PLAY_GAME;
    M::mCurrentGame_CurrentTurnPlayer = &M::mPlayer1;
    M::mPlayer1.mTurnState = pick;
    // Turn, turn state and match state are now right, which leaves the card's own state as the one
    // thing to refuse. It is forced by hand and put back afterwards, since the same card is played
    // below.
    mine->mState_Current = cCard_GameObject::STATE_ONCARDSLOT;
    EXPECT_FALSE(M::game_RequestPickCard(M::mPlayer1.mDeck, mine, &seat, true));
    EXPECT_TRUE(mLog.contains("666 - Can't pick card ~ Card is not in deck! cCard_GameObjectt state = 3"));
    mine->state_SetInDeck();

    // Placing: not the turn, wrong turn state, nothing selected, a full slot.
    mLog.lines.clear();
    // It is side 1's turn, and the rival speaks for side 2. The refusals that follow change one
    // condition at a time, as in the picking cases.
    EXPECT_FALSE(M::game_RequestChooseCardSlot(&w->mCardSlots[0], nullptr, &rival));
    EXPECT_TRUE(mLog.contains("111 - Can't place card - Not your turn"));
    EXPECT_FALSE(M::game_RequestChooseCardSlot(&w->mCardSlots[0], &seat, nullptr));
    EXPECT_TRUE(mLog.contains("222 - Can't place card - Incorrect player state = 1"));
    // Puts the side into the placing state without a card having been picked, which a regular pick
    // would not do.
    M::mPlayer1.mTurnState = cCardGamePlayer::TURNSTATE_PLACESELECTEDTHECARD;
    EXPECT_FALSE(M::game_RequestChooseCardSlot(&w->mCardSlots[0], &seat, nullptr));
    EXPECT_TRUE(mLog.contains("333 - Can't place card - No card with correct state resolved"));
    M::mPlayer1.mTurnState = pick;
    ASSERT_TRUE(M::game_RequestPickCard(M::mPlayer1.mDeck, mine, &seat, true));
    EXPECT_TRUE(mLog.contains("PICKED CARD! name="));
    // Fills slot 5 after the card has been picked. The refusal must leave the selection in place,
    // because the same card is laid on slot 0 right after.
    for (int i = 0; i < 3; i++)
        lay(M::mPlayer2, 5, row(1, 1, 1));
    EXPECT_FALSE(M::game_RequestChooseCardSlot(&w->mCardSlots[5], &seat, nullptr));
    EXPECT_TRUE(mLog.contains("444 - Can't place card - Slot is full"));
    // Allowed: on the stack, the turn done, the consequences queued.
    ASSERT_TRUE(M::game_RequestChooseCardSlot(&w->mCardSlots[0], &seat, nullptr));
    EXPECT_EQ(mine->mCardSlot_CurrentlyOn, &w->mCardSlots[0]);
    EXPECT_EQ(M::mPlayer1.mTurnState, cCardGamePlayer::TURNSTATE_DONE);
    EXPECT_EQ(M::mState_Sub, M::SUBSTATE_PLAYGAME_PROCESS_CARDJUSTBEENPLACED);
    // Closing refuses everything.
    M::mIsClosing = true;
    EXPECT_FALSE(M::game_RequestPickCard(M::mPlayer1.mDeck, mine, &seat, true));
}

TEST_F(CardMatch, ChangingTheSelectionMovesIt) {
    sitDown();
    M::mState_Current = M::STATE_PLAY_GAME;
    M::mCurrentGame_CurrentTurnPlayer = &M::mPlayer1;
    M::mPlayer1.mTurnState = cCardGamePlayer::TURNSTATE_PICKACARD;
    cCard_GameObject* a = inDeck(M::mPlayer1, row(1, 1, 1));
    cCard_GameObject* b = inDeck(M::mPlayer1, row(2, 2, 2));
    ASSERT_TRUE(M::game_RequestPickCard(M::mPlayer1.mDeck, a, &seat, true));
    // Picking a second card without placing the first is allowed. The first one goes back into the
    // row, so there is never more than one card selected.
    ASSERT_TRUE(M::game_RequestPickCard(M::mPlayer1.mDeck, b, &seat, true));
    EXPECT_EQ(a->mState_Current, cCard_GameObject::STATE_INDECK);
    EXPECT_EQ(b->mState_Current, cCard_GameObject::STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE);
}

TEST_F(CardMatch, TakeACardRefusalsAndTheHandOver) {
    sitDown();
    M::mState_Current = M::STATE_TAKE_CARD_FROM_OPPONENT;
    M::mPlayer1.mIsWinner = true;
    M::mCurrentGame_Winner = &M::mPlayer1;
    // Three cards cover the rule: one from the winner's own row, one of the loser's that kept its
    // colour, and one of the loser's that was turned during the game. Just the last may be taken.
    cCard_GameObject* own = inDeck(M::mPlayer1, row(1, 1, 1));
    cCard_GameObject* kept = inDeck(M::mPlayer2, row(1, 1, 1));
    cCard_GameObject* flipped = inDeck(M::mPlayer2, row(3, 3, 3));
    flipped->mBelongsToPlayer = &M::mPlayer1;
    std::string text;
    // The rule fills in a text for the player as well as a log line, so a refusal can be shown on
    // the table and not just logged.
    EXPECT_FALSE(M::rule_CanSelectCard_ForTakeACard(own, &seat, text));
    EXPECT_TRUE(mLog.contains("333 - Can't pick card ~ You're picking from your own deck!"));
    EXPECT_FALSE(text.empty());
    EXPECT_FALSE(M::game_RequestPickCard_ForTakeCard(kept, &seat, true));
    EXPECT_TRUE(mLog.contains("444 - Can't pick card ~ Card wasn't flipped to your colour during game"));
    EXPECT_EQ(w->mGameMessage_Current, cLanguage::CARDGAME_TAKEACARD_CANNOT_DIDNTFLIP);
    // A null seat stands for the computer on side 2, which lost, so it is refused although the
    // card itself could be taken.
    EXPECT_FALSE(M::game_RequestPickCard_ForTakeCard(flipped, nullptr, true));
    EXPECT_TRUE(mLog.contains("222 - Can't pick card ~ You weren't the winner!"));

    ASSERT_TRUE(M::game_RequestPickCard_ForTakeCard(flipped, &seat, true));
    EXPECT_EQ(M::mState_Current, M::STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM);
    M::game_RequestPickCard_ForTakeCard_PutCurrentCardBack(&seat);
    EXPECT_EQ(M::mState_Current, M::STATE_TAKE_CARD_FROM_OPPONENT);
    // Putting the card back returns to the choosing state with sub-state 1 and not 0, so the
    // return can be told from a first entry.
    EXPECT_EQ(M::mState_Sub, 1);
    EXPECT_EQ(flipped->mState_Current, cCard_GameObject::STATE_INDECK);
    ASSERT_TRUE(M::game_RequestPickCard_ForTakeCard(flipped, &seat, true));
    M::game_RequestPickCard_ForTakeCard_ConfirmCurrentCard(&seat);
    EXPECT_EQ(M::mState_Current, M::STATE_TAKE_CARD_FROM_OPPONENT_COMPLETE);
    ASSERT_EQ(heroPile.mAdded.size(), 1u);
    EXPECT_EQ(heroPile.mAdded[0], flipped->mCardData);
}

// A human winner who takes the card has its won count looked at by the card-win achievements there and then, as
// a computer winner has not.
TEST_F(CardMatch, TakingTheCardAfterAWinCountsTheWinForTheAchievements) {
    DBAchievementBH achievements;
    achievements.loadDatabase();
    ASSERT_NE(DBAchievementBH::aCard_Win1Match, nullptr);
    sitDown();
    // The count is set by hand because no match is played. The test is about the moment the
    // achievements look at it, not about the counting.
    hero->mCardInventory->mStat_TotalGamesWon = 1;
    // The computer's win comes first. The achievement stays set once reached, so the other order
    // could not show that the computer's take left it alone.
    for (bool humanWins : {false, true}) {
        cCardGamePlayer& winner = humanWins ? M::mPlayer1 : M::mPlayer2;
        cCardGamePlayer& loser = humanWins ? M::mPlayer2 : M::mPlayer1;
        winner.mIsWinner = true;
        loser.mIsWinner = false;
        M::mCurrentGame_Winner = &winner;
        M::mState_Current = M::STATE_TAKE_CARD_FROM_OPPONENT;
        cCard_GameObject* won = inDeck(loser, row(2, 2, 2));
        // The card lies in the loser's row but carries the winner's colour, which the take rule
        // requires.
        won->mBelongsToPlayer = &winner;
        ASSERT_TRUE(M::game_RequestPickCard_ForTakeCard(won, humanWins ? &seat : nullptr, true));
        M::game_RequestPickCard_ForTakeCard_ConfirmCurrentCard(humanWins ? &seat : nullptr);
        ASSERT_EQ(M::mState_Current, M::STATE_TAKE_CARD_FROM_OPPONENT_COMPLETE);
        EXPECT_EQ(DBAchievementBH::aCard_Win1Match->mHasBeenAchieved_ThisSession, humanWins)
            << (humanWins ? "the human took its card" : "the computer's take counts nothing for the human");
    }
}

// Every card that travels is heard: dealt into a row by hand or by the draw, laid on a slot, lifted out of the
// loser's row to be taken.
TEST_F(CardMatch, EveryCardThatTravelsIsHeardMoving) {
    cAudioClipGroup moves;
    // The last argument is the number of plays the group still allows. Each play lowers it by one,
    // so the plays heard are 100 minus what is left.
    moves.sfx_Set("move_", 1, 2, 0, false, 1, 100);
    cAudioSFXBH::sCard_Move = &moves;
    auto heard = [&] { return 100 - moves.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current; };
    sitDown();
    ASSERT_NE(M::mPlayer1.mDeck->cardPicking_ProcessPickedCard(row(1, 1, 1)), nullptr);
    EXPECT_EQ(heard(), 1) << "a card picked by hand";
    ASSERT_TRUE(M::mPlayer2.mDeck->cardPicking_RandomlyPickNextCard());
    EXPECT_EQ(heard(), 2) << "a card drawn for the side";

    M::mState_Current = M::STATE_PLAY_GAME;
    M::mCurrentGame_CurrentTurnPlayer = &M::mPlayer1;
    M::mPlayer1.mTurnState = cCardGamePlayer::TURNSTATE_PICKACARD;
    ASSERT_TRUE(M::game_RequestPickCard(M::mPlayer1.mDeck, &M::mPlayer1.mDeck->mCards[0], &seat, true));
    // The count stays at 2, so lifting a card from the row must not use the moving sound.
    EXPECT_EQ(heard(), 2) << "lifting a card is its own sound";
    ASSERT_TRUE(M::game_RequestChooseCardSlot(&w->mCardSlots[0], &seat, nullptr));
    EXPECT_EQ(heard(), 3) << "a card laid on a slot";

    M::mState_Current = M::STATE_TAKE_CARD_FROM_OPPONENT;
    M::mPlayer1.mIsWinner = true;
    M::mCurrentGame_Winner = &M::mPlayer1;
    cCard_GameObject* won = inDeck(M::mPlayer2, row(2, 2, 2));
    won->mBelongsToPlayer = &M::mPlayer1;
    ASSERT_TRUE(M::game_RequestPickCard_ForTakeCard(won, &seat, true));
    EXPECT_EQ(heard(), 4) << "the card about to be taken";
    // The static points at a local sound group, so it is cleared before the group goes out of
    // scope.
    cAudioSFXBH::sCard_Move = nullptr;
}

// Whose card moves when the loser's removal fails: a character's pile may be bottomless, a human's card must leave.
TEST_F(CardMatch, ALosersFailedRemovalDecidesTheGiftByKind) {
    for (bool humanWins : {true, false}) {
        sitDown();
        heroPile.mAdded.clear();
        rivalPile.mAdded.clear();
        // Both piles refuse to give up a card, so the result depends on the kind of loser alone
        // and not on which pile is asked.
        heroPile.mRemoveWorks = rivalPile.mRemoveWorks = false;
        cCardGamePlayer& winner = humanWins ? M::mPlayer1 : M::mPlayer2;
        cCardGamePlayer& loser = humanWins ? M::mPlayer2 : M::mPlayer1;
        winner.mIsWinner = true;
        M::mCurrentGame_Winner = &winner;
        M::mState_Current = M::STATE_TAKE_CARD_FROM_OPPONENT;
        cCard_GameObject* c = inDeck(loser, row(1, 1, 1));
        c->mBelongsToPlayer = &winner;
        cPlayer* who = humanWins ? &seat : nullptr;
        ASSERT_TRUE(M::game_RequestPickCard_ForTakeCard(c, who, true));
        M::game_RequestPickCard_ForTakeCard_ConfirmCurrentCard(who);
        // When the character loses, the human still gets the card although the removal failed.
        // When the human loses and the removal fails, the character gets nothing, or the card
        // would exist twice.
        EXPECT_EQ(humanWins ? heroPile.mAdded.size() : rivalPile.mAdded.size(), humanWins ? 1u : 0u);
        M::mPlayer1.mDeck->animation_HideAll(false);
        M::mPlayer2.mDeck->animation_HideAll(false);
    }
}

// Drives the match: the human always plays its first deck card on the first slot with room and, as winner,
// takes the first card it may. Answers false when the match did not get back to no state within the frames.
class Driver {
public:
    // Borrowed from the fixture and passed with each request, so the manager takes the driver's
    // moves as the human's.
    cPlayer* mSeat;
    explicit Driver(cPlayer* s) : mSeat(s) {}
    // One frame: the human's move first, if one is due, then the manager's update. The human's
    // moves go through the same requests a click would use, so the rules apply to them as well.
    void frame() {
        // Sub-state 0 means the match is waiting for a move; after a placement it holds the step
        // that works out the consequences. The pause has to be over too, so the human does not
        // move before the table is ready.
        if (M::mState_Current == M::STATE_PLAY_GAME && M::mState_Sub == 0 &&
            M::mCurrentGame_CurrentTurnPlayer == &M::mPlayer1 && M::mState_PauseUpdateForTime <= 0) {
            std::vector<cCard_GameObject*> cards;
            M::mPlayer1.mDeck->getCard_AllInDeck(false, cards);
            if (!cards.empty() && M::game_RequestPickCard(M::mPlayer1.mDeck, cards[0], mSeat, true))
                M::game_RequestChooseCardSlot(M::getFirstCardSlotWithSpace(), mSeat, nullptr);
        }
        // Waits until the state has had its first update, so that its entry work is done before a
        // card is requested. The cards are then tried in order; the rule refuses those that were
        // not turned, and the first accepted one ends the loop.
        if (M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT && M::mPlayer1.mIsWinner &&
            !M::mState_IsFirstFrameSinceSet)
            for (cCard_GameObject& c : M::mPlayer2.mDeck->mCards)
                if (M::game_RequestPickCard_ForTakeCard(&c, mSeat, true)) break;
        if (M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM && M::mPlayer1.mIsWinner &&
            !M::mState_IsFirstFrameSinceSet)
            M::game_RequestPickCard_ForTakeCard_ConfirmCurrentCard(mSeat);
        M::updateManual();
    }
    // Frames until the state is reached; false when it never is.
    bool runUntil(int stateIn, int maxFrames = 20000) {
        // The state is looked at between frames, so one entered and left within a single update
        // would not be seen. 20000 frames are about 333 s of game time, a limit that turns a
        // stalled match into a failure instead of an endless loop.
        for (int i = 0; i < maxFrames; i++) {
            if (M::mState_Current == stateIn) return true;
            frame();
        }
        return M::mState_Current == stateIn;
    }
};

TEST_F(CardMatch, AWholeMatchRunsTheStatesInOrder) {
    // The seed fixes who starts and what the computer plays, so the same match runs each time.
    pf::Random::global().seed(11);
    sitDown();
    std::vector<std::string> trace;
    // The manager reports its states as steps beginning with card: and the five characters are cut
    // off, so card:10 is kept as 10. Steps from other systems are ignored.
    cStepTrace::setListener([&](std::string_view s) {
        if (s.starts_with("card:")) trace.emplace_back(s.substr(5));
    });
    // Starts the match directly, without the request and its fade, which have a test of their own
    // further down.
    M::request_Start_Fulfil();
    Driver d(&seat);
    ASSERT_TRUE(d.runUntil(M::STATE_REMATCH_PROMPT));
    EXPECT_TRUE(M::isEndOfGame());
    // The board holds six slots of three cards and each card counts for the side whose colour it
    // has, so the two scores add up to 18.
    EXPECT_EQ(M::mPlayer1.mScore + M::mPlayer2.mScore, 18);
    std::vector<std::string> want{"1", "3", "5", "6", "7", "10", "20", "30"};
    // States 40, 41 and 42 are the choosing, confirming and handing over of a card. A drawn match
    // skips them and goes from 30 straight to 50.
    if (M::mPlayer1.mScore != M::mPlayer2.mScore)
        for (const char* s : {"40", "41", "42"})
            want.emplace_back(s);
    want.emplace_back("50");
    EXPECT_EQ(trace, want);
    // A decided match: one card changed hands, the rival is marked only through its own inventory kind.
    if (M::mPlayer1.mIsWinner) {
        EXPECT_EQ(heroPile.mAdded.size(), 1u);
    }
    if (M::mPlayer2.mIsWinner) {
        EXPECT_EQ(rivalPile.mAdded.size(), 1u);
    }
    // A rematch starts over from the set-up.
    trace.clear();
    // Just the set-up state appears in the trace, because no update has run since the request.
    M::request_Rematch();
    EXPECT_EQ(trace, (std::vector<std::string>{"1"}));
}

TEST_F(CardMatch, TheDeciderSettlesAtTheStartingSidesHalf) {
    // Twelve seeds let the starting side vary, so the angle is checked against whichever side the
    // generator picked.
    for (int seed = 1; seed <= 12; seed++) {
        pf::Random::global().seed(seed);
        sitDown();
        M::request_Start_Fulfil();
        Driver d(&seat);
        ASSERT_TRUE(d.runUntil(M::STATE_PLAY_GAME));
        const bool p1First = M::mCurrentGame_CurrentTurnPlayer == &M::mPlayer1;
        // The pointer has to come to rest on the half of the side that begins: 270 degrees for
        // side 1 and 90 for side 2. Stopping anywhere else would show one side and start the
        // other.
        EXPECT_FLOAT_EQ(M::mTurnDecider_CurrentAngle_Deg, p1First ? 270.0f : 90.0f) << seed;
        testsupport::resetAll();
        elements.loadDatabase();
        w = pf::Object::create("table")->addComponent<cWindow_CardGame>();
    }
}

TEST_F(CardMatch, ASideWithoutEnoughCardsGetsTheBoxAndTheMatchEnds) {
    // Two ways of lacking cards: a pile that says it has too few, and no pile at all. The second
    // must give the same box and not fail on the null pointer.
    for (bool missingInventory : {false, true}) {
        sitDown();
        rivalPile.mEnough = false;
        if (missingInventory) M::mPlayer2.mLinkedCardInventory = nullptr;
        M::request_Start_Fulfil();
        M::updateManual();
        ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
        EXPECT_EQ(M::mState_Current, M::STATE_SETUPFORNEWGAME);
        // The open box freezes the match.
        for (int i = 0; i < 30; i++)
            M::updateManual();
        EXPECT_EQ(M::mState_Current, M::STATE_SETUPFORNEWGAME);
        // The answer marks the match as closing but does not end it. The quit is then carried out
        // directly, in place of the fade that would lead to it.
        cWindow_Message::button_OKClicked();
        EXPECT_TRUE(M::mIsClosing);
        cWindow_Message::resetAll();
        M::request_Quit_Fulfil();
        EXPECT_FALSE(M::isActive());
        rivalPile.mEnough = true;
    }
}

TEST_F(CardMatch, DrawCountsForBothAndOffersARematchWithoutAHandOver) {
    sitDown();
    auto* stats = hero->mCardInventory.get();
    ASSERT_NE(stats, nullptr);
    // The pile used elsewhere in these tests is replaced by the player's real inventory, since the
    // won, lost and drawn counts are read from there.
    M::mPlayer1.mLinkedCardInventory = stats;
    // A full board split nine to nine.
    for (int s = 0; s < 6; s++)
        for (int k = 0; k < 3; k++)
            lay(s < 3 ? M::mPlayer1 : M::mPlayer2, s, row(1, 1, 1));
    // A winner left over from before. A draw has to leave it unchanged, so a value other than null
    // is needed to notice a change.
    cCardGamePlayer* before = &M::mPlayer2;
    M::mCurrentGame_Winner = before;
    M::state_Set(M::STATE_END_OF_GAME, 0, 0);
    Driver d(&seat);
    ASSERT_TRUE(d.runUntil(M::STATE_REMATCH_PROMPT, 300));
    // The state has been entered but not yet updated. This extra frame does its entry work, which
    // sets the message and shows the rematch buttons.
    d.frame();
    EXPECT_EQ(w->mGameMessage_Current, cLanguage::CARDGAME_DRAW);
    EXPECT_EQ(stats->mStat_TotalGamesDrawn, 1);
    EXPECT_EQ(stats->mStat_TotalGamesWon + stats->mStat_TotalGamesLost, 0);
    EXPECT_EQ(M::mCurrentGame_Winner, before);
    EXPECT_TRUE(w->mFade_Rematch.mShown);
}

TEST_F(CardMatch, AForfeitGivesTheOpponentEighteenAnyCardAndClosesAfterTheHandOver) {
    sitDown();
    M::mPlayer1.mLinkedCardInventory = &heroPile;
    // One card on the board and eight in the row make up side 1's nine, so the cards are spread as
    // in a match broken off early.
    lay(M::mPlayer1, 0, row(9, 9, 9));
    for (int i = 0; i < 8; i++)
        inDeck(M::mPlayer1, row(1, 1, 1));
    for (int i = 0; i < 9; i++)
        inDeck(M::mPlayer2, row(1, 1, 1));
    M::mState_Current = M::STATE_PLAY_GAME;
    M::mCurrentGame_CurrentTurnPlayer = &M::mPlayer1;
    // Quitting while playing asks first; the answer forfeits.
    M::request_Quit(true);
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_FALSE(M::mIsClosing);
    // The box is removed without being answered, and the next call is made directly in place of
    // its answer.
    cWindow_Message::resetAll();
    M::request_ForfeitFulful(&seat);
    // The 18 is awarded and not counted, as the board holds a single card, and that one belongs to
    // side 1.
    EXPECT_EQ(M::mPlayer2.mScore, 18);
    EXPECT_TRUE(M::mCurrentGame_HasForfeit);
    Driver d(&seat);
    // None of the human's cards was turned, so under the usual rule the computer would find
    // nothing to take. After a forfeit it may take any card, and the state is reached.
    ASSERT_TRUE(d.runUntil(M::STATE_TAKE_CARD_FROM_OPPONENT_COMPLETE, 2000));
    EXPECT_TRUE(M::mPlayer2.mIsWinner);
    EXPECT_EQ(rivalPile.mAdded.size(), 1u);
    for (int i = 0; i < 300 && !M::mIsClosing; i++)
        d.frame();
    EXPECT_TRUE(M::mIsClosing);
    // The table closes from the hand-over state. A side that gave up is not asked for a rematch,
    // unlike after a match played to its end.
    EXPECT_EQ(M::mState_Current, M::STATE_TAKE_CARD_FROM_OPPONENT_COMPLETE);
}

TEST_F(CardMatch, AHumanWhoLeavesEndsTheMatchWithoutARecord) {
    sitDown();
    M::request_Start_Fulfil();
    Driver d(&seat);
    ASSERT_TRUE(d.runUntil(M::STATE_PLAY_GAME));
    // The seat goes inactive in the middle of play, as when a player leaves the game. One update
    // has to be enough to notice it.
    seat.mIsActive_ = false;
    d.frame();
    EXPECT_TRUE(M::mIsClosing);
}

TEST_F(CardMatch, ThePairSearchKeepsTheLastAcceptablePair) {
    sitDown();
    std::vector<cCard_GameObject*> cards{inDeck(M::mPlayer2, row(1, 1, 1)), inDeck(M::mPlayer2, row(2, 2, 2))};
    std::vector<cCardSlot_GameObject*> slots{&w->mCardSlots[0], &w->mCardSlots[2], &w->mCardSlots[4]};
    cCard_GameObject* c = nullptr;
    // Both pointers are carried from call to call on purpose. The last call has to clear them,
    // which can be seen because they still hold the pair from the call before.
    cCardSlot_GameObject* s = nullptr;
    // An empty board scores every pair 0.
    cCardAI::update_AI_Sub___CalcBestScoreForCardAndSlot(&M::mPlayer2, 100, cards, slots, c, s);
    // With equal scores a later pair replaces an earlier one, so the last card and the last slot
    // win: cards[1] on slot 4.
    EXPECT_EQ(c, cards[1]);
    EXPECT_EQ(s, slots[2]);
    // A stack of three of the human's that beats both cards scores below -1 on slot 4: the kept pair moves.
    for (int i = 0; i < 2; i++)
        lay(M::mPlayer1, 4, row(0, 18, 0));
    cCardAI::update_AI_Sub___CalcBestScoreForCardAndSlot(&M::mPlayer2, 100, cards, slots, c, s);
    EXPECT_EQ(c, cards[1]);
    EXPECT_EQ(s, slots[1]);
    cCardAI::update_AI_Sub___CalcBestScoreForCardAndSlot(&M::mPlayer2, 100, {}, slots, c, s);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(s, nullptr);
}

TEST_F(CardMatch, OneSlotLeftIsPlayedAtOnce) {
    sitDown();
    // Fifteen cards fill slots 0 to 4: side 1's nine and six of side 2's. Side 2 therefore still
    // has room for the one card added below.
    for (int s = 0; s < 5; s++)
        for (int k = 0; k < 3; k++)
            layAny(s);
    cCard_GameObject* only = inDeck(M::mPlayer2, row(1, 1, 1));
    // With a single slot and a single card there is no choice to make, so the level must not
    // matter and the lowest one must not miss the move.
    for (int level : {0, 5, 85, 100}) {
        cCard_GameObject* c = nullptr;
        cCardSlot_GameObject* s = nullptr;
        ASSERT_TRUE(cCardAI::update_AI_Sub___ResolveCardAndSlot(&M::mPlayer2, level, c, s));
        EXPECT_EQ(c, only);
        EXPECT_EQ(s, &w->mCardSlots[5]);
    }
    // With its last card on the board the side has nothing to play, and the search has to answer
    // false instead of offering a card that is already used.
    only->mState_Current = cCard_GameObject::STATE_ONCARDSLOT;
    cCard_GameObject* c = nullptr;
    cCardSlot_GameObject* s = nullptr;
    EXPECT_FALSE(cCardAI::update_AI_Sub___ResolveCardAndSlot(&M::mPlayer2, 100, c, s));
}

TEST_F(CardMatch, TheComputerWinnerTakesOnlyACardInItsColour) {
    sitDown();
    for (int i = 0; i < 9; i++)
        inDeck(M::mPlayer1, row(1, 1, 1));
    // Two cards in the human's row carry the computer's colour. They stand at positions 6 and 2,
    // so taking simply the first card would be noticed.
    M::mPlayer1.mDeck->mCards[6].mBelongsToPlayer = &M::mPlayer2;
    M::mPlayer1.mDeck->mCards[2].mBelongsToPlayer = &M::mPlayer2;
    for (int seed = 0; seed < 40; seed++) {
        pf::Random::global().seed(seed);
        // The lowest and the highest level, over forty seeds: a weak computer may choose badly,
        // but not outside the rule.
        for (int level : {0, 100}) {
            cCard_GameObject* c = cCardAI::update_AI_Sub___TakeACard(&M::mPlayer2, level, M::mPlayer1.mDeck);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->mBelongsToPlayer, &M::mPlayer2);
        }
    }
    // With no card in the winner's colour the answer is null, so the caller has to be ready for a
    // take that finds nothing.
    for (cCard_GameObject& c : M::mPlayer1.mDeck->mCards)
        c.mBelongsToPlayer = &M::mPlayer1;
    EXPECT_EQ(cCardAI::update_AI_Sub___TakeACard(&M::mPlayer2, 100, M::mPlayer1.mDeck), nullptr);
}

// The computer's level from its inventory, the fallback otherwise.
TEST_F(CardMatch, TheComputersLevelComesFromACharactersOwnDeck) {
    cCardInventory_CharacterUnique own(&rival, 85, {});
    // A side with no inventory still has to give a level. The pile with level 5 answers the same
    // as the fallback, so the 85 of the last case is what proves that the inventory is read.
    cCardGamePlayer p;
    EXPECT_EQ(p.getAILevel(), cCardGamePlayer::AILEVEL_FALLBACK);
    p.mLinkedCardInventory = &rivalPile;
    EXPECT_EQ(p.getAILevel(), cCardGamePlayer::AILEVEL_FALLBACK);
    p.mLinkedCardInventory = &own;
    EXPECT_EQ(p.getAILevel(), 85);
}

// Many seeded matches of the computer, at several levels and with mixed cards, against the scripted human.
TEST_F(CardMatch, SeededMatchesAllFinish) {
    // The null entry gives cards without an element their share, so bonus and plain battles both
    // occur.
    cElementData* el[] = {
        nullptr, DBElementBH::rFire, DBElementBH::rIce, DBElementBH::rEarth, DBElementBH::rDark, DBElementBH::rLight};
    int decided = 0;
    for (int seed = 0; seed < 200; seed++) {
        pf::Random::global().seed(seed);
        heroPile.mCards.clear();
        rivalPile.mCards.clear();
        for (int i = 0; i < 9; i++) {
            // The upper bound is not included: values run from 0 to 18, and the element index from
            // 0 to 5, which fits the six entries of the list.
            heroPile.mCards.push_back(row(cUtil::randomInt(0, 19), cUtil::randomInt(0, 19), cUtil::randomInt(0, 19),
                                          el[cUtil::randomInt(0, 6)]));
            rivalPile.mCards.push_back(row(cUtil::randomInt(0, 19), cUtil::randomInt(0, 19), cUtil::randomInt(0, 19),
                                           el[cUtil::randomInt(0, 6)], cUtil::randomInt(1, 10)));
        }
        // Steps through the levels 0 to 100: seed 14 gives 98 and seed 15 gives 105 % 101 = 4. As
        // 7 and 101 share no factor, the first 101 seeds meet each level once.
        rivalPile.mAILevel = (seed * 7) % 101;
        sitDown();
        M::request_Start_Fulfil();
        Driver d(&seat);
        ASSERT_TRUE(d.runUntil(M::STATE_REMATCH_PROMPT)) << "seed " << seed << " stuck in " << M::mState_Current;
        EXPECT_EQ(M::mPlayer1.mScore + M::mPlayer2.mScore, 18) << seed;
        // Counts the matches that were not drawn. The check after the loop makes sure the seeds
        // did not all end in draws, which would leave the hand-over untested.
        decided += M::mPlayer1.mScore != M::mPlayer2.mScore;
        // A character that loses is marked beaten; the mark is never taken back by a later match.
        if (M::mPlayer1.mIsWinner) {
            EXPECT_TRUE(rivalPile.mHasBeenBeaten) << seed;
        }
        // The pile is shared by all the matches and keeps its mark once beaten, so an unbeaten
        // rival can be expected just in the first match.
        if (M::mPlayer2.mIsWinner && seed == 0) {
            EXPECT_FALSE(rivalPile.mHasBeenBeaten);
        }
        // Ends the match by hand, without quitting through the fade, so the next seed can sit down
        // at the same table.
        M::mState_Current = M::STATE_INACTIVE;
    }
    EXPECT_GT(decided, 0);
}

// The rule hub's request, the fade and action 770 start the match; its end brings the world back.
TEST_F(CardMatch, TheRequestFadesIntoTheMatchAndQuittingFadesBack) {
    // With no inventory the match ends right after it starts, so this test can follow the way in
    // and the way out without playing.
    rival.mCardInventory = nullptr;
    cGameChanger::cardGame_Request(&seat, &rival);
    // The world is paused as soon as the match is requested, while the match itself starts later,
    // in the middle of the fade.
    EXPECT_TRUE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_PLAYINGCARDGAME]);
    EXPECT_FALSE(M::isActive());
    // The fade is advanced by hand, one sixtieth of a second at a time. The limit of 600 steps is
    // ten seconds, so a fade that never calls the match fails the assertion below.
    for (int i = 0; i < 600 && !M::isActive(); i++)
        cFadeManager::updateManualWithDelta(1.0f / 60.0f);
    ASSERT_TRUE(M::isActive());
    EXPECT_EQ(M::mPlayer1.mBelongTo_Player, hero.get());
    EXPECT_EQ(M::mPlayer2.mBelongTo_Character, &rival);
    // The rival has no cards at all: the box, then out.
    M::updateManual();
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    cWindow_Message::button_OKClicked();
    cWindow_Message::resetAll();
    for (int i = 0; i < 600 && M::isActive(); i++)
        cFadeManager::updateManualWithDelta(1.0f / 60.0f);
    EXPECT_FALSE(M::isActive());
    EXPECT_FALSE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_PLAYINGCARDGAME]);
}

// A challenger whose script asks to speak after a match is talked to again once the table has gone; one whose
// script does not stays silent.
TEST_F(CardMatch, AChallengerWhoseScriptAsksSpeaksAgainAfterTheMatch) {
    // A script whose answer the test can switch, so the same match end is tried with and without
    // the wish to speak.
    class Talker : public cDia {
    public:
        bool mAgain = false;
        bool autoOpenDialogueAfterCardGameFinished() override { return mAgain; }
    };
    for (bool again : {true, false}) {
        SCOPED_TRACE(again ? "asks" : "silent");
        Talker script;
        script.mAgain = again;
        rival.mDialogue = &script;
        sitDown();
        // sitDown() skips the request that would have noted who asked for the match. Both are set
        // here, as the talk afterwards goes to that character and that player.
        M::mCharacterData_ThatRequestOriginallyCameFrom = &rival;
        M::mPlayer_ThatRequestOriginallyCameFrom = &seat;
        M::state_Set(M::STATE_REMATCH_PROMPT, 0, 0);
        // Clears the dialogue system just before quitting, so a script found there afterwards was
        // put there by the end of the match.
        cDialogueManager::resetAllForTest();
        M::request_Quit_Fulfil();
        EXPECT_FALSE(M::isActive());
        // The dialogue may still be waiting or may already be open by now; either counts as being
        // asked to speak.
        EXPECT_EQ(cDialogueManager::mDia_Requested == &script || cDialogueManager::mDia_Current == &script, again);
        // The script is local to this round, so the dialogue system and the rival have to let go
        // of it before it is destroyed.
        cDialogueManager::resetAllForTest();
        rival.mDialogue = nullptr;
    }
}

} // namespace

namespace {

// A computer turn that ends without a placement tries the first deck card on the first slot with room once;
// with nothing to play the match is left with one line instead of a stalled table.
TEST_F(CardMatch, AComputerTurnWithoutAMoveFallsBackOrLeaves) {
    for (bool hasCard : {true, false}) {
        sitDown();
        M::mPlayer1.mDeck->animation_HideAll(false);
        M::mPlayer2.mDeck->animation_HideAll(false);
        cCard_GameObject* c = hasCard ? inDeck(M::mPlayer2, row(1, 1, 1)) : nullptr;
        M::state_Set(M::STATE_PLAY_GAME, 0, 0);
        // Marks the state's entry work as done, so the update goes straight to the turn. The turn
        // is then built by hand: the side still has to pick a card, but the computer already
        // reports that it is done.
        M::mState_IsFirstFrameSinceSet = false;
        M::mState_Current = M::STATE_PLAY_GAME;
        M::mCurrentGame_CurrentTurnPlayer = &M::mPlayer2;
        M::mPlayer2.mTurnState = cCardGamePlayer::TURNSTATE_PICKACARD;
        M::mPlayer2.mAIState = cCardAI::AI_STATE___DONE;
        mLog.lines.clear();
        // A single update has to find the mismatch and settle it, either with a placement on slot
        // 0 or by leaving the match.
        M::updateManual();
        if (hasCard) {
            EXPECT_EQ(c->mCardSlot_CurrentlyOn, &w->mCardSlots[0]);
            EXPECT_EQ(M::mState_Sub, M::SUBSTATE_PLAYGAME_PROCESS_CARDJUSTBEENPLACED);
            EXPECT_FALSE(M::mIsClosing);
        } else {
            EXPECT_TRUE(M::mIsClosing);
            EXPECT_EQ(mLog.countHolding("the computer found no legal move"), 1u);
        }
        // The flag would carry over into the next round, where it would have the card refused.
        M::mIsClosing = false;
    }
}

} // namespace

namespace {

// Against a character the human's seat holds the table when the computer's turn begins and loses it with the
// computer's first pick; between two humans the table follows the side whose turn it is.
TEST_F(CardMatch, TheTableFollowsTheHumanWhoseTurnItIs) {
    sitDown();
    M::mState_Current = M::STATE_PLAY_GAME;
    cCard_GameObject* theirs = inDeck(M::mPlayer2, row(1, 1, 1));
    M::set_CurrentGame_Turn(&M::mPlayer2, true, true, true);
    // The computer's turn begins with the human's seat still linked. It is released by the pick
    // below, made with a null seat because the computer has none.
    EXPECT_EQ(w->mLinkedPlayer, &seat);
    EXPECT_EQ(M::mPlayer2.mAIState, cCardAI::AI_STATE___STARTING_TURN);
    EXPECT_EQ(M::mPlayer1.mTurnState, cCardGamePlayer::TURNSTATE_DISABLED);
    ASSERT_TRUE(M::game_RequestPickCard(M::mPlayer2.mDeck, theirs, nullptr, false));
    EXPECT_EQ(w->mLinkedPlayer, nullptr);
    M::set_CurrentGame_Turn(&M::mPlayer1, true, true, true);
    EXPECT_EQ(w->mLinkedPlayer, &seat);

    // A second human, linked in the same way as the fixture's. The table finds the seat to follow
    // through these links.
    cEntity secondBody;
    cPlayer second{1};
    cPlayerData secondData{&secondBody};
    secondData.mLinkedEntity = &secondBody;
    secondBody.mPlayerData = &secondData;
    secondBody.mControlledByPlayer = &second;
    second.mCurrentlyControllingEntity = &secondBody;
    second.mIsActive_ = true;
    // The character has to be removed as well as the player bound, since a character on side 2 is
    // what makes the computer play it.
    M::mPlayer2.mBelongTo_Character = nullptr;
    M::mPlayer2.mBelongTo_Player = &secondData;
    M::set_CurrentGame_Turn(&M::mPlayer2, true, true, true);
    EXPECT_EQ(w->mLinkedPlayer, &second);
    EXPECT_EQ(M::mPlayer2.mTurnState, cCardGamePlayer::TURNSTATE_PICKACARD);
    M::set_CurrentGame_Turn(&M::mPlayer1, true, true, true);
    EXPECT_EQ(w->mLinkedPlayer, &seat);
    // The second human's seat cannot pick from the first human's deck.
    cCard_GameObject* mine = inDeck(M::mPlayer1, row(1, 1, 1));
    EXPECT_FALSE(M::game_RequestPickCard(M::mPlayer1.mDeck, mine, &second, true));
    EXPECT_TRUE(mLog.contains("222 - Can't pick card ~ Not your deck"));
}

} // namespace

namespace {

// Who plays for whom: player 1 is the seat that asked, everyone else at the table plays for player 2; a question
// goes to the asked side's seat, else the human across the table.
TEST_F(CardMatch, TheLookupsAnswerPlayer2ForEveryoneButPlayer1AndAskTheHumanAcrossTheTable) {
    sitDown();
    cCharacterData stranger{"Stranger"};
    cPlayer other{1};
    struct Case {
        const char* what;
        cPlayer* seatIn;
        cCharacterData* characterIn;
        cCardGamePlayer* want;
    };
    // A given character is looked at before the seat: the last row passes player 1's own seat
    // together with another character and still gets side 2.
    for (const Case c : {Case{"player 1's seat", &seat, nullptr, &M::mPlayer1},
                         Case{"the computer acting without a seat", nullptr, nullptr, &M::mPlayer2},
                         Case{"a seat that controls no one at the table", &other, nullptr, &M::mPlayer2},
                         Case{"the rival", nullptr, &rival, &M::mPlayer2},
                         Case{"any other character", &seat, &stranger, &M::mPlayer2}})
        EXPECT_EQ(M::getCardGamePlayerFromPlayerOrCharacter(c.seatIn, c.characterIn), c.want) << c.what;

    // Against a character every question goes to the human, whichever side it is about.
    EXPECT_EQ(M::getActualPlayer(&M::mPlayer1), &seat);
    EXPECT_EQ(M::getActualPlayer(&M::mPlayer2), &seat) << "the computer's turn asks the human across the table";
    EXPECT_EQ(M::getActualPlayer(nullptr), &seat);
    // With nobody seated at all, the main player.
    heroBody.mControlledByPlayer = nullptr;
    cPlayer* mainBefore = cPlayer::mMainPlayer;
    cPlayer::mMainPlayer = &other;
    EXPECT_EQ(M::getActualPlayer(&M::mPlayer2), &other);
    cPlayer::mMainPlayer = mainBefore;
    heroBody.mControlledByPlayer = &seat;

    // A seat watching a match against a character plays neither side: it cannot take a card for the computer.
    EXPECT_EQ(cCardGamePlayer::TURNSTATE_TAKEACARDFROMOPPONENT, 4);
    EXPECT_EQ(cCardGamePlayer::TURNSTATE_TAKEACARDFROMOPPONENT_CONFIRM, 5);
    M::mPlayer2.mIsWinner = true;
    M::mState_Current = M::STATE_TAKE_CARD_FROM_OPPONENT;
    cCard_GameObject* mine = inDeck(M::mPlayer1, row(1, 1, 1));
    // The card is one the computer could take, in its colour and in the loser's row. The refusal
    // therefore comes from who is asking and not from the card.
    mine->mBelongsToPlayer = &M::mPlayer2;
    EXPECT_FALSE(M::game_RequestPickCard(M::mPlayer1.mDeck, mine, &other, true));
    EXPECT_TRUE(mLog.contains("111 - Can't pick card ~ You aren't playing"));
}

// A computer turn as the manager ticks it: the hand-over pause of 0.4 to 0.68 s, two to five trial picks each
// followed by 0.17 to 0.85 s, the chosen card picked (0.1 to 0.3 s) and placed; the take and its confirmation wait
// 1.2 s and 2 s.
TEST_F(CardMatch, AComputerTurnTriesTwoToFiveCardsThenPlacesOneWithItsPauses) {
    for (int seed = 0; seed < 30; seed++) {
        pf::Random::global().seed(seed);
        sitDown();
        for (int i = 0; i < 9; i++)
            inDeck(M::mPlayer2, row(1 + i % 5, 2, 3));
        M::mState_Current = M::STATE_PLAY_GAME;
        M::mState_Sub = 0;
        M::mCurrentGame_CurrentTurnPlayer = &M::mPlayer2;
        M::mPlayer2.mTurnState = cCardGamePlayer::TURNSTATE_PICKACARD;
        // Starts the computer's turn and sets the pause before its first step. The pause is drawn
        // from the generator, hence a range and not one value.
        cCardAI::setAIPlayerJustAboutToStartTurn(&M::mPlayer2);
        EXPECT_EQ(M::mPlayer2.mAIState, cCardAI::AI_STATE___STARTING_TURN);
        EXPECT_GE(M::mState_PauseUpdateForTime, 0.4f);
        EXPECT_LE(M::mState_PauseUpdateForTime, 0.68f + 1e-5f);
        // The steps are called directly and not through the manager's update, so the pause does
        // not run down by itself. Clearing it also shows that the next step sets its own.
        M::mState_PauseUpdateForTime = 0;
        cCardAI::update_AI(&M::mPlayer2);
        EXPECT_TRUE(mLog.contains("AI State=1"));
        EXPECT_EQ(M::mPlayer2.mAIState, cCardAI::AI_STATE___THINKING);
        // The first step has drawn the number of trial picks and left it in the sub-state, from
        // which the thinking steps count down.
        const int trials = M::mPlayer2.mAIState_Sub;
        EXPECT_GE(trials, 2);
        EXPECT_LE(trials, 5);
        EXPECT_EQ(M::mState_PauseUpdateForTime, 0.0f) << "no delay";
        int thinks = 0;
        // The limit of 20 lies well above the five trials allowed, so a computer that never stops
        // thinking fails the count below instead of hanging the test.
        while (M::mPlayer2.mAIState == cCardAI::AI_STATE___THINKING && thinks < 20) {
            cCardAI::update_AI(&M::mPlayer2);
            thinks++;
            EXPECT_GE(M::mState_PauseUpdateForTime, 0.17f - 1e-5f);
            EXPECT_LE(M::mState_PauseUpdateForTime, 0.85f + 1e-5f);
            M::mState_PauseUpdateForTime = 0;
        }
        EXPECT_EQ(thinks, trials);
        EXPECT_EQ(M::mPlayer2.mAIState, cCardAI::AI_STATE___MAKE_A_MOVE);
        // The trial picks are real picks, so the side already stands in the placing state when the
        // thinking ends.
        EXPECT_EQ(M::mPlayer2.mTurnState, cCardGamePlayer::TURNSTATE_PLACESELECTEDTHECARD);
        // This step picks the card it will play, and the placement follows in a step of its own.
        // The short pause between them lets a player see which card was chosen.
        cCardAI::update_AI(&M::mPlayer2);
        EXPECT_EQ(M::mPlayer2.mAIState, cCardAI::AI_STATE___MAKE_A_MOVE_COMMIT);
        EXPECT_GE(M::mState_PauseUpdateForTime, 0.1f - 1e-5f);
        EXPECT_LE(M::mState_PauseUpdateForTime, 0.3f + 1e-5f);
        cCardAI::update_AI(&M::mPlayer2);
        EXPECT_EQ(M::mPlayer2.mAIState, cCardAI::AI_STATE___DONE);
        EXPECT_EQ(M::mPlayer2.mTurnState, cCardGamePlayer::TURNSTATE_DONE);
        EXPECT_EQ(M::mState_Sub, M::SUBSTATE_PLAYGAME_PROCESS_CARDJUSTBEENPLACED);
        // The placement leaves a fixed pause of 0.3 s before its consequences are worked out,
        // while the pauses before it are drawn at random.
        EXPECT_FLOAT_EQ(M::mState_PauseUpdateForTime, 0.3f);
        // Take a card: 1.2 s, then confirm 2.0 s.
        cCardAI::setAIPlayerJustAboutToTakeOpponentCard(&M::mPlayer2);
        EXPECT_EQ(M::mPlayer2.mAIState, cCardAI::AI_STATE___TAKEACARD);
        EXPECT_FLOAT_EQ(M::mState_PauseUpdateForTime, 1.2f);
        cCardAI::setAIPlayerJustAboutToTakeOpponentCard_Confirm(&M::mPlayer2);
        EXPECT_EQ(M::mPlayer2.mAIState, cCardAI::AI_STATE___TAKEACARD_CONFIRM);
        EXPECT_FLOAT_EQ(M::mState_PauseUpdateForTime, 2.0f);
        // Both decks and the log are emptied, so the next seed can deal nine cards again and find
        // its own log line.
        M::mPlayer1.mDeck->animation_HideAll(true);
        M::mPlayer2.mDeck->animation_HideAll(true);
        mLog.lines.clear();
    }
}

} // namespace
