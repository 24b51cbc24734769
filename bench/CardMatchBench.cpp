// The card match: one frame of a match in play, one computer move at the top level, and a whole seeded match
// against a side that always plays its first card on the first slot with room.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "content/DBElementBH.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "minigames/cards/cCardAI.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "support/ResetAll.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"

namespace {

using M = cCardGameManager;

class Pile : public cCardInventory_CharacterUnique {
public:
    std::vector<cCardData*> mCards;
    int mNext = 0;
    explicit Pile(int levelIn) : cCardInventory_CharacterUnique(nullptr, levelIn, {}) {}
    bool hasEnoughCardsForMatch() const override { return true; }
    void randomCard_InitForNewCardGame() override { mNext = 0; }
    cCardData* randomCard_GetNext(const cCardDeck_GameObject*) override {
        return mCards[static_cast<size_t>(mNext++) % mCards.size()];
    }
    bool modify_AddCard(cCardData*) override { return true; }
    bool modify_RemoveCard(cCardData*) override { return true; }
};

// Both sides at the table: a seated human and a character of level 100.
struct Table {
    DBElementBH elements;
    std::vector<std::unique_ptr<cCardData>> rows;
    cEntity body;
    cPlayer seat{0};
    std::unique_ptr<cPlayerData> hero;
    cCharacterData rival{"Rival"};
    Pile heroPile{5}, rivalPile{100};
    cWindow_CardGame* w = nullptr;

    // drawnIn: the table built from its layout under a GUI root, drawing its 18 cards each frame.
    explicit Table(bool drawnIn = false) {
        pf::setLogToStderr(false);
        testsupport::resetAll();
        elements.loadDatabase();
        if (drawnIn) {
            pf::App::initHeadlessForTest();
            cUtil::mScreenRect = cRect(0, 0, 1280, 720);
            cUtil::mScreenRect_SafeArea = {0, 0, 1280, 720};
            cGUITemplates::createGUIRoot();
            cGUIManager::recalcGUIScale();
            cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
            w = cWindow_CardGame::createInScene();
        } else {
            w = pf::Object::create("table")->addComponent<cWindow_CardGame>();
        }
        hero = std::make_unique<cPlayerData>(&body);
        hero->mLinkedEntity = &body;
        body.mPlayerData = hero.get();
        body.mControlledByPlayer = &seat;
        seat.mCurrentlyControllingEntity = &body;
        seat.mIsActive_ = true;
        pf::Random::global().seed(3);
        cElementData* el[] = {nullptr, DBElementBH::rFire, DBElementBH::rIce, DBElementBH::rDark};
        for (int i = 0; i < 18; i++) {
            auto c = std::make_unique<cCardData>();
            c->mStat = {pf::Random::global().range(0, 19), pf::Random::global().range(0, 19),
                        pf::Random::global().range(0, 19)};
            c->mElement = el[i % 4];
            (i < 9 ? heroPile : rivalPile).mCards.push_back(c.get());
            rows.push_back(std::move(c));
        }
        pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1);
    }
    ~Table() {
        pf::Object::destroyAllNow();
        cGUIManager::resetAllForTest();
        testsupport::resetAll();
    }
    void sitDown() {
        M::mPlayer1.mBelongTo_Player = hero.get();
        M::mPlayer1.mLinkedCardInventory = &heroPile;
        M::mPlayer2.mBelongTo_Character = &rival;
        M::mPlayer2.mLinkedCardInventory = &rivalPile;
        M::request_Start_Fulfil();
    }
    void frame() {
        if (M::mState_Current == M::STATE_PLAY_GAME && M::mState_Sub == 0 &&
            M::mCurrentGame_CurrentTurnPlayer == &M::mPlayer1 && M::mState_PauseUpdateForTime <= 0) {
            for (cCard_GameObject& c : M::mPlayer1.mDeck->mCards)
                if (c.mState_Current == cCard_GameObject::STATE_INDECK &&
                    M::game_RequestPickCard(M::mPlayer1.mDeck, &c, &seat, true)) {
                    M::game_RequestChooseCardSlot(M::getFirstCardSlotWithSpace(), &seat, nullptr);
                    break;
                }
        }
        if (M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT && M::mPlayer1.mIsWinner &&
            !M::mState_IsFirstFrameSinceSet)
            for (cCard_GameObject& c : M::mPlayer2.mDeck->mCards)
                if (M::game_RequestPickCard_ForTakeCard(&c, &seat, true)) break;
        if (M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM && M::mPlayer1.mIsWinner &&
            !M::mState_IsFirstFrameSinceSet)
            M::game_RequestPickCard_ForTakeCard_ConfirmCurrentCard(&seat);
        M::updateManual();
    }
    // Plays until the state; false when it is not reached within the frames.
    bool runUntil(int stateIn, int maxFrames) {
        for (int i = 0; i < maxFrames && M::mState_Current != stateIn; i++)
            frame();
        return M::mState_Current == stateIn;
    }
    // Plays until that many cards lie on the board.
    void playUntilCardsOnBoard(int nIn) {
        for (int i = 0; i < 20000; i++) {
            int n = 0;
            for (const cCardSlot_GameObject& s : w->mCardSlots)
                n += s.mCardsOnSlot_Total;
            if (n >= nIn && M::mState_Sub == 0) return;
            frame();
        }
    }
};

void BM_CardMatchFrame(benchmark::State& state) {
    Table t;
    t.sitDown();
    t.playUntilCardsOnBoard(8);
    AllocCounter allocs;
    for (auto _ : state) {
        M::updateManual();
        // Keeps the frame in play: the state machine's pause is run down, never the match itself.
        if (M::mState_Current != M::STATE_PLAY_GAME) break;
    }
    allocs.report(state);
}
BENCHMARK(BM_CardMatchFrame);

// The same frame on the drawn table: the manager, then the table placing and colouring its 18 cards, labels and
// prompts.
void BM_CardMatchFrameDrawn(benchmark::State& state) {
    Table t(true);
    t.sitDown();
    t.playUntilCardsOnBoard(8);
    if (!t.w->mIsActive || !t.w->mDeck_Player1.mCards[0].mGameObject) {
        state.SkipWithError("the table did not open with its layout");
        return;
    }
    AllocCounter allocs;
    for (auto _ : state) {
        M::updateManual();
        t.w->syncViews(false);
        if (M::mState_Current != M::STATE_PLAY_GAME) break;
    }
    allocs.report(state);
}
BENCHMARK(BM_CardMatchFrameDrawn);

void BM_CardComputerMoveLevel100(benchmark::State& state) {
    Table t;
    t.sitDown();
    t.playUntilCardsOnBoard(6);
    cCard_GameObject* card = nullptr;
    cCardSlot_GameObject* slot = nullptr;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cCardAI::update_AI_Sub___ResolveCardAndSlot(&M::mPlayer2, 100, card, slot));
        benchmark::DoNotOptimize(slot);
    }
}
BENCHMARK(BM_CardComputerMoveLevel100);

void BM_CardWholeSeededMatch(benchmark::State& state) {
    Table t;
    bool finished = true;
    for (auto _ : state) {
        pf::Random::global().seed(9);
        t.sitDown();
        finished &= t.runUntil(M::STATE_REMATCH_PROMPT, 20000);
        M::mState_Current = M::STATE_INACTIVE;
    }
    state.counters["finished"] = finished ? 1 : 0;
}
BENCHMARK(BM_CardWholeSeededMatch)->Unit(benchmark::kMillisecond);

} // namespace
