// The real game, headless and in process: a new player steps up to Ghenril in Ashwick's market, who holds a deck,
// and presses the alternative interaction key of the input script. The talk offers starter cards and then a match;
// the screen goes black, the card music plays, the logo shows, both decks are dealt, the decider settles, the turns
// alternate until the board is full, the result, the hand-over and the rematch prompt follow, and leaving the table
// brings the player back to the same place with the map's music. The decider, a board half played and the
// take-a-card prompt are kept as screenshots for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../../platform/TempFolder.h"
#include "ambience/cAudioMusic.h"
#include "ambience/cAudioMusicBH.h"
#include "content/DBCharacterBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "story/cDialogueManager.h"
#include "story/cInteractionManager.h"
#include "support/CardMatchRun.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "text/cLanguage.h"
#include "text/cLanguageDia.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "world/cFadeManager.h"

namespace {

using M = cCardGameManager;
// Added to the run's length and taken off each frame number, so that PRESS and the other frame
// counts below can be written on one in-game scale.
constexpr int SHIFT = testsupport::NEW_GAME_SHIFT;
// The alternative interaction, pressed once the player stands by Ghenril and the world has settled.
constexpr int PRESS = 400;

// Gives null when the character, its placeholder or the live entity is absent, so it can be asked
// on any frame.
cEntity* liveEntityOf(const cCharacterData* c) {
    return c && c->mLinkedPlaceholder ? c->mLinkedPlaceholder->mLinkedEntity : nullptr;
}

// Renders first, so the picture holds the state of the frame being looked at. The result tells
// whether the file was saved; callers keep it as their "taken" flag, so a failed save is tried
// again while the moment lasts.
bool shoot(const std::string& fileIn) {
    pf::Renderer::renderFrame();
    return pf::Renderer::saveScreenshot(fileIn);
}

// What the frame callback saw, judged only after the game has ended. Most flags are latched: once
// true they stay true, because the moments they record pass. A value of -1 means the moment never
// came.
struct ChallengeRun {
    bool ghenrilHasDeck = false, offeredWithCards = false, starterCardsOffered = false, cardsBeforeMatch = false;
    int cardsAfterTalk = -1;
    bool sawBlack = false, cardMusic = false, logoShown = false, decksDealt = false;
    float settledAngle = -1;
    int turnChanges = 0;
    bool routedClickLifted = false, detailPanelsAsked = false;
    bool resultBanner = false, takePrompt = false, rematchPrompt = false;
    bool backInWorld = false, samePlace = false, mapMusicBack = false;
    int lastState = -1;
    std::vector<std::string> shots;
};

} // namespace

// One callback runs on every frame and does two jobs: it plays the human's part through the
// helpers and clicks, and it notes in the record what it sees. The states are not waited for in
// sequence; each block tests the current state by itself, so a stage that is never reached shows
// up as its own failed expectation at the end.
TEST(CardChallengeRun, AnAshwickCharacterWithADeckIsChallengedAndTheMatchIsPlayedBackToTheWorld) {
    TempFolder dir;
    const std::string deciderShot = testsupport::runShotPath("card_challenge_decider.png");
    const std::string midShot = testsupport::runShotPath("card_challenge_midmatch.png");
    const std::string takeShot = testsupport::runShotPath("card_challenge_takeacard.png");
    const std::string logoShot = testsupport::runShotPath("card_challenge_logo.png");
    const std::string compareShot = testsupport::runShotPath("card_challenge_compare.png");
    // Pictures left by an earlier run are removed, so a file found afterwards comes from this one.
    for (const std::string& f : {deciderShot, midShot, takeShot, logoShot, compareShot})
        std::filesystem::remove(f);
    ChallengeRun r;
    // The same text is used to recognise the offer among the choices and to steer the talk towards
    // it.
    const std::string accept{cLanguageDia::get("CardGeneric.Offer.Accept")};
    // These locals live outside the callback because they must keep their values from one frame to
    // the next.
    int64_t lastStep = 0;
    pf::Vec2 standingAt{};
    cAudioClipGroup* mapMusic = nullptr;
    const cCardGamePlayer* lastTurn = nullptr;
    bool deciderShotTaken = false, midShotTaken = false, takeShotTaken = false, routedTried = false;
    bool logoShotTaken = false, compareShotTaken = false;
    int64_t logoSince = -1;
    // The key is held for two frames, from 400 to 402.
    const std::string script = testsupport::newGame_ThenInGame(std::to_string(PRESS) + " key down f\n" +
                                                               std::to_string(PRESS + 2) + " key up f\n");
    // Just east of where Ghenril stands in the market.
    testsupport::GameRun game{dir / "data", script, 7000 + SHIFT, "", -1, 390.4f, 607.0f};
    const int rc = testsupport::runGame(game, [&](int64_t frameIn) {
        const int64_t f = frameIn - SHIFT;
        cPlayer* p = cPlayer::getMainPlayer();
        cEntity* hero = p ? p->mCurrentlyControllingEntity : nullptr;
        cWindow_CardGame* table = cWindow_CardGame::mSpecificClassInstance;
        // Until the hero, its player data and the table exist there is nothing to read, and the
        // record keeps its defaults.
        if (!hero || !hero->mPlayerData || !table) return;
        cCardInventory_Player* col = hero->mPlayerData->mCardInventory.get();
        // The characters exist once the game has loaded its tables.
        const cCharacterData* ghenril = DBCharacterBH::rAshwick_Ghenril;
        // Before the key press these values are overwritten on every frame, not latched, so the
        // last frame before PRESS counts. That frame also fixes the place and the music that the
        // return to the world is compared with.
        if (f < PRESS) {
            cInteractionManager* finder = hero->mPlayerData->mInteractionManager;
            const cEntity* g = liveEntityOf(ghenril);
            r.ghenrilHasDeck = ghenril && ghenril->mCardInventory;
            r.offeredWithCards = finder && finder->mCurrentEntry && g && finder->mCurrentEntry->mEntity == g &&
                                 finder->mCurrentEntry->mHasAlternativeInteraction;
            r.cardsBeforeMatch = col && col->hasEnoughCardsForMatch();
            standingAt = hero->getPosition();
            mapMusic = cAudioMusic::mMusicCurrent.mAudioClipGroup;
            return;
        }
        // The choices are scanned before the talk is stepped on, since the step may pick the
        // answer and take the choices away.
        if (cDialogueManager::isActive()) {
            if (cDialogueManager::mChoice_IsActive)
                for (const auto& c : cDialogueManager::mChoice)
                    r.starterCardsOffered |= c && c->mIsActive && c->mPreSorted_Text.find(accept) != std::string::npos;
            testsupport::dialogue_StepTowardAnswer(frameIn, lastStep, accept, 30);
        }
        // Read once, on the first frame the match is active, before a card handed over at the end
        // could change the count. The -1 start value is what makes it happen only once.
        if (M::isActive() && r.cardsAfterTalk < 0 && col) r.cardsAfterTalk = col->getTotalCards_UpTo(1000);
        r.sawBlack |= M::isActive() && cFadeManager::mPercChanger.mCurrent >= 1.0f;
        r.cardMusic |= M::isActive() && cAudioMusic::mMusicCurrent.mAudioClipGroup == cAudioMusicBH::mMusic_Card;
        if (M::mState_Current == M::STATE_SHOWGAMELOGO && table->mGameLogo_Object)
            r.logoShown |= table->mGameLogo_Object->activeSelf();
        // The logo half way through its show, for a person to look at.
        if (r.logoShown && logoSince < 0) logoSince = f;
        if (!logoShotTaken && logoSince >= 0 && f == logoSince + 20 && table->mGameLogo_Object->activeSelf()) {
            logoShotTaken = shoot(logoShot);
            if (logoShotTaken) r.shots.push_back(logoShot);
        }
        if (M::isActive())
            testsupport::cards_CloseBookAndPickDeckAtRandom(cWindow_CardSelection::mSpecificClassInstance);
        // Counts the cards lying in either deck that have data. Only the full 18 sets the flag, so
        // a deal still under way, at 17 say, does not pass.
        if (M::mState_Current == M::STATE_DECIDE_WHO_GOES_FIRST) {
            int dealt = 0;
            for (const cCardDeck_GameObject* d : {&table->mDeck_Player1, &table->mDeck_Player2})
                for (const cCard_GameObject& c : d->mCards)
                    dealt += c.mCardData && c.mState_Current == cCard_GameObject::STATE_INDECK ? 1 : 0;
            r.decksDealt |= dealt == 18;
            // Takes the angle on the first frame of sub-state 4 and then leaves it alone. The
            // check at the end accepts only 90 or 270 degrees.
            if (M::mState_Sub == 4 && r.settledAngle < 0) r.settledAngle = M::mTurnDecider_CurrentAngle_Deg;
            if (M::mState_Sub == 4 && !deciderShotTaken && table->mFade_TurnDecider.alpha() >= 1.0f) {
                deciderShotTaken = shoot(deciderShot);
                if (deciderShotTaken) r.shots.push_back(deciderShot);
            }
        }
        if (M::mState_Current == M::STATE_PLAY_GAME) {
            // The first player seen only fills lastTurn and is not counted, so eighteen placements
            // in turn give seventeen changes.
            if (M::mCurrentGame_CurrentTurnPlayer != lastTurn) {
                if (lastTurn) r.turnChanges++;
                lastTurn = M::mCurrentGame_CurrentTurnPlayer;
            }
            // The table tells the seat's detail panels to sync again, through the real panel owner.
            if (!r.detailPanelsAsked && p->mPlayerWindow && p->mPlayerWindow->mWindow_SmartBoxMain) {
                // The flag is cleared first, so finding it set after the sync proves that the sync
                // set it. Linking the table to this player disturbs whose turn the window serves,
                // so the last call of the block sets that up again from the current turn player.
                cWindow_SmartBoxModular_Main* panels = p->mPlayerWindow->mWindow_SmartBoxMain;
                panels->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED = false;
                table->mLinkedPlayer = p;
                table->sync(false);
                r.detailPanelsAsked = panels->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED;
                M::setWindowPlayerAndGUINavForPlayerBasedOnState(M::mCurrentGame_CurrentTurnPlayer);
            }
            // Stacked cards count one by one: a slot with two cards adds two.
            int onBoard = 0;
            for (const cCardSlot_GameObject& s : table->mCardSlots)
                onBoard += s.mCardsOnSlot_Total;
            // A card laid on another one, lowered against it while their battle shows.
            if (!compareShotTaken && M::mState_Sub == 4)
                for (const cCardSlot_GameObject& s : table->mCardSlots)
                    if (const cCard_GameObject* top = s.getTopCard();
                        top && s.mCardsOnSlot_Total >= 2 && top->mMovedDown_AboutToBeCompared) {
                        compareShotTaken = shoot(compareShot);
                        if (compareShotTaken) r.shots.push_back(compareShot);
                        break;
                    }
            // Nine of the eighteen placements is half the match. Waiting for sub-state 0 keeps the
            // picture out of the battle sub-state used above.
            if (onBoard >= 9 && !midShotTaken && M::mState_Sub == 0) {
                midShotTaken = shoot(midShot);
                if (midShotTaken) r.shots.push_back(midShot);
            }
            // The first card the player lifts is clicked where it is drawn, through the window's own click routing.
            cCardGamePlayer& me = M::mPlayer1;
            // On the frame this branch is taken the helper is not called, so a lifted card can
            // only come from the click made here. On other frames the helper plays the turn.
            if (!routedTried && M::mCurrentGame_CurrentTurnPlayer == &me &&
                me.mTurnState == cCardGamePlayer::TURNSTATE_PICKACARD && f % 20 == 0) {
                if (cCard_GameObject* c = me.mDeck->getCard_WhichHasState(cCard_GameObject::STATE_INDECK)) {
                    routedTried = true;
                    cClickInfo click(p);
                    // The click carries only a screen position, so the table has to find the card
                    // under it; the state is read straight after, within the same frame.
                    table->button_CheckClicks(click.setAsMouse_LeftClick(c->mButton->screenPosition()));
                    r.routedClickLifted =
                        c->mState_Current == cCard_GameObject::STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE;
                }
            } else {
                testsupport::cards_PlayHumanTurn(table, p, f, true);
            }
        }
        if (M::mState_Current == M::STATE_END_OF_GAME && table->mGameMessage_Object)
            r.resultBanner |= table->mGameMessage_Object->activeSelf() &&
                              (table->mGameMessage_Current.find(cLanguage::CARDGAME_HAS_WON) != std::string::npos ||
                               table->mGameMessage_Current == cLanguage::CARDGAME_DRAW);
        // The prompt spans two states, so both are watched. The picture waits until the prompt is
        // fully faded in and the board slots are fully faded out.
        if (M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT ||
            M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM) {
            r.takePrompt |= table->mFade_TakeACard.alpha() >= 1.0f;
            if (!takeShotTaken && table->mFade_TakeACard.alpha() >= 1.0f && table->mFade_CardSlots.alpha() <= 0.0f) {
                takeShotTaken = shoot(takeShot);
                if (takeShotTaken) r.shots.push_back(takeShot);
            }
        }
        testsupport::cards_TakeACardAsWinner(table, p, f);
        // Cancel is pressed only when the prompt is fully shown, and not again once the table has
        // begun to close.
        if (M::mState_Current == M::STATE_REMATCH_PROMPT && table->mFade_Rematch.alpha() >= 1.0f && !M::mIsClosing) {
            r.rematchPrompt = true;
            cClickInfo click(p);
            table->button_HandleClick(table->mRematch_Button_Cancel, click.setAsMouse_LeftClick({}));
        }
        // The rematch prompt must have been seen first; otherwise the quiet frames before the
        // match, when no game is active either, would pass for the return. The position is
        // compared once, on the first frame with the table shut and the fade gone.
        if (r.rematchPrompt && !M::isActive() && !table->mIsActive && !r.backInWorld &&
            cFadeManager::mPercChanger.mCurrent <= 0.0f) {
            r.backInWorld = true;
            const pf::Vec2 d = hero->getPosition() - standingAt;
            r.samePlace = std::sqrt(d.x * d.x + d.y * d.y) < 0.05f;
        }
        // Checked on every frame after the return, and the queued music counts as well, since the
        // map's music may be waiting its turn behind the card music.
        if (r.backInWorld)
            r.mapMusicBack |= mapMusic && (cAudioMusic::mMusicCurrent.mAudioClipGroup == mapMusic ||
                                           cAudioMusic::mMusicQueued.mAudioClipGroup == mapMusic);
        // Updated only while a match is active, so a failed rematch check can report the state in
        // which the match stopped.
        if (M::isActive()) r.lastState = M::mState_Current;
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(r.ghenrilHasDeck);
    EXPECT_TRUE(r.offeredWithCards) << "the finder never offered Ghenril with the card challenge";
    // With no playable collection before the talk, the thirteen or more cards checked below must
    // have come after it.
    EXPECT_FALSE(r.cardsBeforeMatch) << "a new player has no cards yet";
    EXPECT_TRUE(r.starterCardsOffered) << "the talk never offered starter cards";
    EXPECT_GE(r.cardsAfterTalk, 13) << "the starter cards were not in the collection when the match began";
    EXPECT_TRUE(r.sawBlack);
    EXPECT_TRUE(r.cardMusic);
    EXPECT_TRUE(r.logoShown);
    EXPECT_TRUE(r.decksDealt);
    EXPECT_TRUE(r.settledAngle == 90.0f || r.settledAngle == 270.0f) << r.settledAngle;
    EXPECT_EQ(r.turnChanges, 17) << "eighteen placements, the turn changing after each but the last";
    EXPECT_TRUE(r.routedClickLifted) << "a click on a drawn card of the player's deck did not reach the table";
    EXPECT_TRUE(r.detailPanelsAsked);
    EXPECT_TRUE(r.resultBanner);
    EXPECT_TRUE(r.takePrompt);
    EXPECT_TRUE(r.rematchPrompt) << "last state " << r.lastState;
    EXPECT_TRUE(r.backInWorld);
    EXPECT_TRUE(r.samePlace);
    EXPECT_TRUE(r.mapMusicBack);
    // Each picture is added at most once and only after a good save, so five means that every one
    // of the five moments was reached and written.
    EXPECT_EQ(r.shots.size(), 5u);
}
