// The card selection window in the running game: the collection opened as the player menu opens it, and a deck
// built in it at the start of a match against a character.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../platform/TempFolder.h"
#include "app/cCore.h"
#include "combat/cElementData.h"
#include "core/cColor.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "menus/cWindow_Literature.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardBattleMarker_GameObject.h"
#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Texture32.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "support/CardMatchRun.h"
#include "support/GameRun.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/hud/cWindow_Minimap.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "ui/messages/cWindow_QuickMessage.h"

namespace {

constexpr int SHIFT = testsupport::NEW_GAME_SHIFT;
using W = cWindow_CardSelection;
using M = cCardGameManager;

// Twelve families in their normal row, the second also shiny, the third framed twice.
void giveCards(cPlayer* p) {
    cCardInventory_Player* col = p->mCurrentlyControllingEntity->mPlayerData->mCardInventory.get();
    for (int k = 0; k < 12; k++)
        cGameChanger::cardGame_GiveCard(col, DBCard::getSafe(3 * k));
    cGameChanger::cardGame_GiveCard(col, DBCard::getSafe(3 * 1 + 2));
    cGameChanger::cardGame_GiveCard(col, DBCard::getSafe(3 * 2 + 1));
    cGameChanger::cardGame_GiveCard(col, DBCard::getSafe(3 * 2 + 1));
}

// The player, given a collection, asks a rival holding two cards for a match.
void askForAMatch(cPlayer* p, cCharacterData& rival) {
    giveCards(p);
    rival.mCardInventory_Owned = std::make_unique<cCardInventory_CharacterUnique>(
        &rival, 1, std::vector<cCardData*>{DBCard::getSafe(30), DBCard::getSafe(33)});
    rival.mCardInventory = rival.mCardInventory_Owned.get();
    cGameChanger::cardGame_Request(p, &rival);
}

// What a frame of a match run hands its test: the frame counted from the game's start, the player and both windows.
struct MatchFrame {
    int64_t f;
    cPlayer* p;
    W* w;
    cWindow_CardGame* table;
};

enum class Deck { PickedAtRandom, BuiltByTheTest };

// About half the matches these scripted turns play end level; this seed's match has a winner, so a card is taken.
constexpr int64_t DECIDED_MATCH_SEED = 11;

// The frames of a match against the rival: none until the game, the player and both windows are there; the match
// is asked for at frame 300, and the test sees the frames from then on, each, unless the test builds the deck
// itself, after a book the match opens is put away and the selection answered with a deck picked at random.
std::function<void(int64_t)> matchFrames(cCharacterData& rival, Deck deckIn,
                                         std::function<void(const MatchFrame&)> bodyIn) {
    return [&rival, deckIn, body = std::move(bodyIn)](int64_t frameIn) {
        const MatchFrame m{frameIn - SHIFT, cPlayer::getMainPlayer(), W::mSpecificClassInstance,
                           cWindow_CardGame::mSpecificClassInstance};
        if (!cCore::mAppState_QuickBool_IsInGame || !m.p || !m.p->mCurrentlyControllingEntity || !m.w || !m.table)
            return;
        if (m.f == 300) askForAMatch(m.p, rival);
        if (m.f < 300) return;
        if (deckIn == Deck::PickedAtRandom) testsupport::cards_CloseBookAndPickDeckAtRandom(m.w);
        body(m);
    };
}

cClickInfo* rightClick(cClickInfo& c) {
    return c.setAsMouse_RightClick({});
}

// A screenshot the run wrote, read back; rows of getPixel count from the bottom.
std::shared_ptr<pf::Texture32> readShot(const std::string& fileIn) {
    std::ifstream in(fileIn, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.empty() ? nullptr : pf::Texture32::fromPng(bytes);
}

// The pixel at (x, y) of the screen, counted from the top left.
pf::Color32 shotPixel(const pf::Texture32& shotIn, float xIn, float yIn) {
    const int x = std::clamp(static_cast<int>(xIn), 0, shotIn.width() - 1);
    const int y = std::clamp(static_cast<int>(yIn), 0, shotIn.height() - 1);
    return shotIn.getPixel(x, shotIn.height() - 1 - y);
}

bool nearColour(pf::Color32 a, pf::Color32 b, int tolIn) {
    return std::abs(a.r - b.r) <= tolIn && std::abs(a.g - b.g) <= tolIn && std::abs(a.b - b.b) <= tolIn;
}

pf::Color32 to32(const cColor& c) {
    const auto v = [](float f) { return static_cast<uint8_t>(f <= 0 ? 0 : f >= 1 ? 255 : f * 255.0f + 0.5f); };
    return {v(c.r()), v(c.g()), v(c.b()), 255};
}

// Two pictures of one moment of the running game, drawn by its renderer: as it stands, and with a change made
// for the second one only (undone after).
template <typename Change, typename Undo>
std::pair<std::shared_ptr<pf::Texture32>, std::shared_ptr<pf::Texture32>>
drawnBothWays(const std::string& asIsIn, const std::string& changedIn, Change change, Undo undo) {
    pf::Renderer::renderFrame();
    const bool a = pf::Renderer::saveScreenshot(asIsIn);
    change();
    pf::Renderer::renderFrame();
    const bool b = pf::Renderer::saveScreenshot(changedIn);
    undo();
    return {a ? readShot(asIsIn) : nullptr, b ? readShot(changedIn) : nullptr};
}

// How many pixels of two pictures differ (a channel by more than 8), inside a screen rectangle and outside it.
struct PixelsChanged {
    int inside = 0, outside = 0;
};
PixelsChanged pixelsChanged(const pf::Texture32& a, const pf::Texture32& b, const pf::Rectf& r) {
    PixelsChanged n;
    for (int y = 0; y < a.height(); y++)
        for (int x = 0; x < a.width(); x++) {
            if (nearColour(shotPixel(a, x, y), shotPixel(b, x, y), 8)) continue;
            const bool in = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
            (in ? n.inside : n.outside)++;
        }
    return n;
}

// Degrees from upright, either way.
float tiltOf(const cCard_GameObject& c) {
    return std::fabs(std::fmod(c.mPercChanger_Rotation.mCurrent + 540.0f, 360.0f) - 180.0f);
}

// Each watched fade began from where it stood, was half way at half its time, and got there in as many game frames
// as its time holds.
template <size_t N> void expectFadesAsTimed(const testsupport::CardFadeWatch (&fadesIn)[N]) {
    for (const testsupport::CardFadeWatch& fw : fadesIn) {
        SCOPED_TRACE(fw.name);
        ASSERT_TRUE(fw.began) << "never seen";
        EXPECT_NEAR(fw.first, fw.in ? 0.0f : 1.0f, 0.1f) << "it popped instead of fading";
        EXPECT_NEAR(fw.mid, 0.5f, 0.12f) << "half way through its time";
        ASSERT_TRUE(fw.ended) << "it never got there";
        EXPECT_NEAR(static_cast<float>(fw.framesTaken), fw.expectedFrames(), 1.5f) << "frames";
    }
}

} // namespace

// From the player menu's rule the collection opens critical: the owned families show their best tier, the rest
// the back of a card; a left click shows a card in the info panel with its tiers.
TEST(CardSelectionRun, TheCollectionShowsOwnedFamiliesAndTheInfoPanel) {
    TempFolder dir;
    const std::string shotFile = testsupport::runShotPath("card_collection.png");
    std::filesystem::remove(shotFile);
    bool opened = false, critical = false, menuOnly = false, infoShown = false;
    cCardData* firstShown = nullptr;
    cCardData* secondShown = nullptr;
    bool unknownHidden = false, simpleFrame = false, backPicture = false;
    std::string name;
    const testsupport::GameRun game{
        dir / "data", testsupport::newGame_ThenInGame(""), 420 + SHIFT, shotFile, 400 + SHIFT, 150.5f, 210.5f};
    const int rc = testsupport::runGame(game, [&](int64_t frameIn) {
        const int64_t f = frameIn - SHIFT;
        cPlayer* p = cPlayer::getMainPlayer();
        W* w = W::mSpecificClassInstance;
        if (!cCore::mAppState_QuickBool_IsInGame || !p || !p->mCurrentlyControllingEntity || !w) return;
        if (f == 300) {
            giveCards(p);
            cGameChanger::cardGame_ShowCardMenuFromPlayerMenu(p);
        }
        if (f == 340 && w->mIsActive) {
            opened = true;
            critical = w->mWindowType == cWindow::WINDOWTYPE_CRITICAL;
            menuOnly = w->mLinkedCardPlayer == nullptr && !w->deckPicker_IsShown() && w->cardPicker_IsShown();
            firstShown = w->mCardPicker_CardContainer[0].mCardData;
            secondShown = w->mCardPicker_CardContainer[1].mCardData;
            unknownHidden = !w->mCardPicker_CardContainer[12].mGameObject_FrontOfCard->activeSelf();
            // The pack's pictures reach the faces: the simplified frame of a normal card, the back of an unknown one.
            if (const cWindow_CardGame* table = cWindow_CardGame::mSpecificClassInstance) {
                const cCard_GameObject& known = w->mCardPicker_CardContainer[0];
                simpleFrame = table->mRarirtyFramesImages_SimplifiedHighContrast[0] &&
                              known.mImage_Frame->sprite() == table->mRarirtyFramesImages_SimplifiedHighContrast[0] &&
                              known.mImage_Frame->object()->activeSelf();
                backPicture =
                    table->mSprite_BackOfCard &&
                    w->mCardPicker_CardContainer[12].mImage_ColorBackground->sprite() == table->mSprite_BackOfCard;
            }
            cClickInfo click(p);
            cGUIButton* b = w->mCardPicker_CardContainer[1].mButton;
            w->button_HandleClick(b, click.setAsMouse_LeftClick(b->screenPosition()));
        }
        if (f == 399 && w->mIsActive) {
            infoShown = w->mCardPicker_CardInfo_Rarity_Next_Button->isActive();
            name = w->mCardPicker_CardInfo_CardName->text();
        }
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(critical);
    EXPECT_TRUE(menuOnly);
    EXPECT_EQ(firstShown, DBCard::getSafe(0));
    EXPECT_EQ(secondShown, DBCard::getSafe(5)) << "the shiny copy is the family's best";
    EXPECT_TRUE(unknownHidden);
    EXPECT_TRUE(simpleFrame) << "a grid card shows the pack's simplified frame";
    EXPECT_TRUE(backPicture) << "an unknown family shows the pack's back of a card";
    EXPECT_TRUE(infoShown) << "two tiers owned: the rarity buttons show";
    EXPECT_EQ(name, DBCard::getSafe(5)->getName());
    EXPECT_TRUE(std::filesystem::exists(shotFile));
}

// A match against a character: once black, the window opens for the player (after the rules book of a first
// match), four cards are sent to the deck by right click, then a preset saves them; pick-at-random completes the
// deck and the match moves on to the turn decider.
TEST(CardSelectionRun, AMatchOpensTheWindowAndTheDeckIsBuiltInIt) {
    TempFolder dir;
    const std::string shotFile = testsupport::runShotPath("card_deck_half_built.png");
    std::filesystem::remove(shotFile);
    cCharacterData rival{"Rival"};
    bool opened = false, bookShown = false;
    int pickedAtShot = -1, presetCards = -1, finalPicked = -1, lastState = -1;
    bool closedAfter = false;
    const testsupport::GameRun game{
        dir / "data", testsupport::newGame_ThenInGame(""), 900 + SHIFT, shotFile, 542 + SHIFT, 150.5f, 210.5f};
    const int rc = testsupport::runGame(game, matchFrames(rival, Deck::BuiltByTheTest, [&](const MatchFrame& m) {
        const auto [f, p, w, table] = m;
        cWindow_Literature* book = cWindow_Literature::mSpecificClassInstance;
        if (book && book->mIsActive && !bookShown && w->mIsActive) {
            bookShown = true;
            book->setActive(false, true);
        }
        if (w->mIsActive && w->mLinkedCardPlayer && !opened) opened = true;
        cCardDeck_GameObject* d = M::mPlayer1.mDeck;
        if (opened && d && f >= 500 && f < 540 && f % 10 == 0 && w->mIsActive) {
            cClickInfo click(p);
            cCard_GameObject& v = w->mCardPicker_CardContainer[static_cast<size_t>((f - 500) / 10)];
            w->button_HandleClick(v.mButton, rightClick(click));
        }
        if (f == 545 && w->mIsActive) {
            w->button_HandleMenuButtonClicked(W::MENUPANEL_BUTTONID_PICKDECK);
            w->button_HandleDeckPresetButtonClicked(0);
        }
        if (f == 560 && d) {
            pickedAtShot = d->mPickingCards_TotalPicked;
            cCardInventory_Player* col = p->mCurrentlyControllingEntity->mPlayerData->mCardInventory.get();
            presetCards = col->mDeckPreset[0].mHasData ? col->mDeckPreset[0].mCardsInDeck : 0;
        }
        if (f == 600 && w->mIsActive) w->button_HandleMenuButtonClicked(W::MENUPANEL_BUTTONID_RANDOMISE);
        if (f == 800 && d) {
            finalPicked = d->mPickingCards_TotalPicked;
            lastState = M::mState_Current;
            closedAfter = !w->mIsActive;
        }
    }));
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(opened) << "the match never opened the selection window";
    EXPECT_TRUE(bookShown) << "a first match shows the rules book";
    EXPECT_EQ(pickedAtShot, 4);
    EXPECT_EQ(presetCards, 4);
    EXPECT_EQ(finalPicked, 9);
    EXPECT_GE(lastState, M::STATE_DECIDE_WHO_GOES_FIRST);
    EXPECT_TRUE(closedAfter);
    EXPECT_TRUE(std::filesystem::exists(shotFile));
}

// A whole match on the drawn table: the deck picked at random, every human turn a card clicked and then the first
// slot with room, the computer answering, until the board is full; the winner takes a card, the rematch prompt is
// left and the match fades back to the world with the game counted.
TEST(CardSelectionRun, AMatchIsPlayedToTheEndOnTheDrawnTable) {
    TempFolder dir;
    const std::string shotFile = testsupport::runShotPath("card_match_takeacard.png");
    std::filesystem::remove(shotFile);
    cCharacterData rival{"Rival"};
    int maxOnBoard = 0, played = -1, lastState = -1, onBoardMidMatch = -1;
    int64_t fullAt = -1;
    bool boardFramesChecked = false, boardFramesRight = true;
    bool decided = false, promptShown = false, takenIntoWinnersDeck = false;
    const cCard_GameObject* takenCard = nullptr;
    bool tableShown = false, sawEnd = false, sawTake = false, sawRematch = false, backInWorld = false;
    bool slotsClickableInPlay = true, sawBoardLeaving = false, slotTookClicksLeaving = false;
    using T = cWindow_CardGame;
    testsupport::CardFadeWatch fades[] = {{"the board leaving", &T::mFade_CardSlots, false, T::FADE_SPEED_PANEL_OUT},
                                          {"the rematch prompt coming in", &T::mFade_Rematch, true, T::FADE_SPEED_PROMPT},
                                          {"the rematch prompt leaving", &T::mFade_Rematch, false, T::FADE_SPEED_PROMPT}};
    // The seeded match is the player's: the shot is of its full board, the turn before the result.
    const int shotFrame = 3970;
    const int midMatch = 1500;
    testsupport::GameRun game{
        dir / "data", testsupport::newGame_ThenInGame(""), 5200 + SHIFT, shotFile, shotFrame + SHIFT, 150.5f, 210.5f};
    game.seed = DECIDED_MATCH_SEED;
    const int rc = testsupport::runGame(game, matchFrames(rival, Deck::PickedAtRandom, [&](const MatchFrame& m) {
        const auto [f, p, w, table] = m;
        tableShown |= table->mIsActive && table->mDeck_Player1.mCards[0].mGameObject &&
                      table->mDeck_Player1.mCards[0].mGameObject->activeInHierarchy();
        int onBoard = 0;
        for (const cCardSlot_GameObject& s : table->mCardSlots)
            onBoard += s.mCardsOnSlot_Total;
        maxOnBoard = std::max(maxOnBoard, onBoard);
        if (onBoard == 18 && fullAt < 0) fullAt = f;
        // A full board shows each card's full rarity frame from the pack, never the selection window's simple one.
        if (onBoard == 18 && !boardFramesChecked) {
            boardFramesChecked = true;
            for (const cCardSlot_GameObject& s : table->mCardSlots)
                for (int k = 0; k < s.mCardsOnSlot_Total; k++) {
                    const cCard_GameObject* c = s.mCardsOnSlot[static_cast<size_t>(k)];
                    const auto r = static_cast<size_t>(c->mCardData->mBaseRarity);
                    boardFramesRight &=
                        table->mRarirtyFramesImages[r] && c->mImage_Frame->sprite() == table->mRarirtyFramesImages[r];
                }
        }
        if (f == midMatch) onBoardMidMatch = onBoard;
        testsupport::cards_PlayHumanTurn(table, p, f);
        cClickInfo click(p);
        sawEnd |= M::mState_Current == M::STATE_END_OF_GAME;
        const bool taking = M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT ||
                            M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM;
        sawTake |= taking;
        promptShown |= taking && table->mFade_TakeACard.mShown;
        if (M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT_COMPLETE && !takenCard && M::mCurrentGame_Winner) {
            takenCard = M::mCurrentGame_TakeACard_Chosen;
            takenIntoWinnersDeck = takenCard && takenCard->mLeaving_ToDeck == M::mCurrentGame_Winner->mDeck;
        }
        if (M::mState_Current == M::STATE_END_OF_GAME) {
            decided = M::mPlayer1.mScore != M::mPlayer2.mScore;
        }
        testsupport::cards_TakeACardAsWinner(table, p, f);
        for (testsupport::CardFadeWatch& fw : fades)
            fw.frame(*table, pf::Time::unscaledDeltaTime());
        // The board's slots take clicks while it is up, and none from the moment it starts to leave.
        const bool boardLeaving = !table->mFade_CardSlots.mShown && table->mFade_CardSlots.alpha() > 0.0f;
        for (const cGUIButton* b : table->mCardSlot_Button) {
            if (M::mState_Current == M::STATE_PLAY_GAME && !M::mState_IsFirstFrameSinceSet)
                slotsClickableInPlay &= b->mClickEnabled;
            if (boardLeaving) {
                sawBoardLeaving = true;
                slotTookClicksLeaving |= b->mClickEnabled;
            }
        }
        // The prompt is left once it has fully come in, so its fade is seen whole.
        if (M::mState_Current == M::STATE_REMATCH_PROMPT && table->mRematch_Button_Cancel->isActive() &&
            table->mFade_Rematch.alpha() >= 1.0f && !M::mIsClosing) {
            sawRematch = true;
            table->button_HandleClick(table->mRematch_Button_Cancel, click.setAsMouse_LeftClick({}));
        }
        if (sawRematch && M::mState_Current == M::STATE_INACTIVE && !table->mIsActive) {
            backInWorld = true;
            played = p->mCurrentlyControllingEntity->mPlayerData->mCardInventory->mStat_NumberOfGamesPlayed;
        }
        lastState = M::mState_Current;
    }));
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(tableShown) << "the table never drew the player's deck";
    EXPECT_EQ(maxOnBoard, 18) << "the board filled";
    EXPECT_TRUE(boardFramesChecked && boardFramesRight) << "the board's cards wear the pack's rarity frames";
    EXPECT_GT(onBoardMidMatch, 0);
    EXPECT_TRUE(sawEnd);
    EXPECT_TRUE(decided) << "the seeded match has a winner";
    EXPECT_EQ(sawTake, decided) << "a decided match, and only that, lets the winner take a card";
    EXPECT_TRUE(promptShown) << "the take-a-card prompt showed";
    EXPECT_TRUE(takenCard && takenIntoWinnersDeck) << "the card taken went into the winner's deck";
    EXPECT_TRUE(sawRematch);
    EXPECT_TRUE(backInWorld) << "last state " << lastState << ", board full at frame " << fullAt;
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(std::filesystem::exists(shotFile));
    EXPECT_TRUE(slotsClickableInPlay) << "a slot of the board in play took no click";
    EXPECT_TRUE(sawBoardLeaving);
    EXPECT_FALSE(slotTookClicksLeaving) << "a slot of the leaving board still took clicks";
    expectFadesAsTimed(fades);
}

// The moving parts of the table in a played match: the logo plays and leaves as the match is set up, the table
// covers the seat's HUD while it is up, the turn cursor stands by the side on turn, battles raise their markers,
// and the HUD is back once the match is over.
TEST(CardSelectionRun, TheTablesMovingPartsPlayOverTheHUD) {
    TempFolder dir;
    const std::string shotFile = testsupport::runShotPath("card_table_in_play.png");
    std::filesystem::remove(shotFile);
    cCharacterData rival{"Rival"};
    bool logoShown = false, logoGoneBeforePicking = false, tableOverHud = true, sawTable = false;
    bool cursorByMe = false, sawMarker = false, hudBack = false, sawEnd = false;
    // The close button (the forfeit question) on the drawn table: up in play, away in every other state.
    bool closeUpInPlay = false, closeUpOutsidePlay = false;
    const int shotFrame = 1500;
    testsupport::GameRun game{
        dir / "data", testsupport::newGame_ThenInGame(""), 5200 + SHIFT, shotFile, shotFrame + SHIFT, 150.5f, 210.5f};
    const int rc = testsupport::runGame(game, matchFrames(rival, Deck::PickedAtRandom, [&](const MatchFrame& m) {
        const auto [f, p, w, table] = m;
        if (M::mState_Current == M::STATE_SHOWGAMELOGO && table->mGameLogo_Object)
            logoShown |= table->mGameLogo_Object->activeSelf();
        if (M::mState_Current == M::STATE_PICK_CARDS___PLAYER_2 && logoShown && table->mGameLogo_Object)
            logoGoneBeforePicking = !table->mGameLogo_Object->activeSelf();
        if (table->mIsActive && M::mState_Current != M::STATE_INACTIVE && table->mButton_Close) {
            const bool up = table->mButton_Close->mGameObject->activeInHierarchy();
            (M::mState_Current == M::STATE_PLAY_GAME ? closeUpInPlay : closeUpOutsidePlay) |= up;
        }
        if (table->mIsActive && M::mState_Current == M::STATE_PLAY_GAME) {
            sawTable = true;
            // The canvas draws siblings in order: every HUD window of the seat comes before the table.
            pf::Object* t = table->object();
            for (cWindow* hud : std::initializer_list<cWindow*>{cWindow_PlayerStats::mSpecificClassInstance,
                                                                cWindow_Hotbar::mSpecificClassInstance,
                                                                cWindow_Minimap::mSpecificClassInstance})
                if (hud && hud->object() && hud->object()->parent() == t->parent())
                    tableOverHud &= hud->object()->siblingIndex() < t->siblingIndex();
        }
        for (const cCardBattleMarker_GameObject& m : table->mBattleMarkers)
            sawMarker |= m.isActive() && m.mCanvasFader && m.mCanvasFader->getAlpha() > 0.5f;
        cClickInfo click(p);
        cCardGamePlayer& me = M::mPlayer1;
        if (M::mState_Current == M::STATE_PLAY_GAME && M::mCurrentGame_CurrentTurnPlayer == &me &&
            !table->mTurnCursor.mAutomove_IsActive) {
            const pf::Vec2 at = table->mTurnCursor.localPosition();
            cursorByMe |= at.x == cWindow_CardGame::TURNCURSOR_POSITION_P1.x &&
                          at.y == cWindow_CardGame::TURNCURSOR_POSITION_P1.y &&
                          table->mTurnCursor.mCanvasFader->getAlpha() > 0.9f;
        }
        testsupport::cards_PlayHumanTurn(table, p, f);
        sawEnd |= M::mState_Current == M::STATE_END_OF_GAME;
        // Past the result the table is left by the back key, as a player leaves it (the close button is the
        // forfeit question's and shows only while the board is in play).
        if (M::mState_Current >= M::STATE_TAKE_CARD_FROM_OPPONENT && !M::mIsClosing)
            table->button_HandleCancelOrBackRequest(click.setAsMouse_LeftClick({}));
        if (sawEnd && M::mState_Current == M::STATE_INACTIVE && !table->mIsActive) {
            const cWindow_PlayerStats* stats = cWindow_PlayerStats::mSpecificClassInstance;
            hudBack = stats && stats->object() && stats->object()->activeInHierarchy();
        }
    }));
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(logoShown) << "the logo plays while the match is set up";
    EXPECT_TRUE(logoGoneBeforePicking) << "its \"done\" takes it away";
    EXPECT_TRUE(sawTable);
    EXPECT_TRUE(tableOverHud) << "a HUD window draws over the table";
    EXPECT_TRUE(cursorByMe) << "the cursor never stood by the player's deck on the player's turn";
    EXPECT_TRUE(sawMarker) << "no battle raised its markers";
    EXPECT_TRUE(closeUpInPlay) << "the board in play offers its close button";
    EXPECT_FALSE(closeUpOutsidePlay) << "set-up, picking, the decider and the result offer no close button";
    EXPECT_TRUE(sawEnd);
    EXPECT_TRUE(hudBack) << "the HUD is back in the world after the match";
    EXPECT_TRUE(std::filesystem::exists(shotFile));
}

// The table as the player sees it, drawn twice at one moment: a card tilted on its slot against the same card
// drawn upright changes the pixels about that card and nowhere else; where two markers meet the winner's plate
// shows, and drawing the loser's last would show the loser's.
TEST(CardSelectionRun, ATiltedCardAndTheWinnersMarkerShowOnTheDrawnTable) {
    TempFolder dir;
    const std::string tiltedShot = testsupport::runShotPath("card_tilted.png");
    const std::string straightShot = testsupport::runShotPath("card_tilted_drawn_straight.png");
    const std::string markerShot = testsupport::runShotPath("card_marker_winner.png");
    const std::string markerSwapped = testsupport::runShotPath("card_marker_loser_last.png");
    for (const std::string& f : {tiltedShot, straightShot, markerShot, markerSwapped})
        std::filesystem::remove(f);
    cCharacterData rival{"Rival"};
    bool tiltSeen = false, markersSeen = false, winnerLast = false;
    float tiltedAngle = 0;
    PixelsChanged byTilt{-1, -1};
    int cardPixels = 0;
    pf::Color32 winnerPixel{}, loserLastPixel{}, winnerColour{};
    using T = cWindow_CardGame;
    testsupport::CardFadeWatch fades[] = {{"the decider coming in", &T::mFade_TurnDecider, true, T::FADE_SPEED_PANEL_IN},
                         {"the decider leaving", &T::mFade_TurnDecider, false, T::FADE_SPEED_PANEL_OUT},
                         {"the board coming in", &T::mFade_CardSlots, true, T::FADE_SPEED_PANEL_IN}};
    const std::string fadeShot = testsupport::runShotPath("card_decider_midfade.png");
    std::filesystem::remove(fadeShot);
    bool fadeShotTaken = false;
    testsupport::GameRun game{dir / "data", testsupport::newGame_ThenInGame(""), 4000 + SHIFT, "", -1, 150.5f, 210.5f};
    const int rc = testsupport::runGame(game, matchFrames(rival, Deck::PickedAtRandom, [&](const MatchFrame& m) {
        const auto [f, p, w, table] = m;
        for (testsupport::CardFadeWatch& fw : fades)
            fw.frame(*table, pf::Time::unscaledDeltaTime());
        if (!fadeShotTaken && fades[0].began && !fades[0].ended && fades[0].mid >= 0) {
            pf::Renderer::renderFrame();
            fadeShotTaken = pf::Renderer::saveScreenshot(fadeShot);
        }
        if (M::mState_Current == M::STATE_PLAY_GAME && !tiltSeen)
            for (const cCardSlot_GameObject& s : table->mCardSlots) {
                const cCard_GameObject* c = s.getTopCard();
                if (tiltSeen || !c || tiltOf(*c) < 8.0f) continue;
                tiltSeen = true;
                tiltedAngle = tiltOf(*c);
                pf::Object* o = c->mGameObject;
                const float angle = o->localRotation();
                auto [tilted, straight] = drawnBothWays(
                    tiltedShot, straightShot, [o] { o->setLocalRotation(0); },
                    [o, angle] { o->setLocalRotation(angle); });
                if (!tilted || !straight) continue;
                // The upright rectangle, wide enough for its turned corners.
                const pf::Rectf r = o->getComponent<pf::RectTransform>()->screenRect();
                byTilt =
                    pixelsChanged(*tilted, *straight, {r.x - r.w * 0.35f, r.y - r.h * 0.35f, r.w * 1.7f, r.h * 1.7f});
                cardPixels = static_cast<int>(r.w * r.h);
            }
        if (M::mState_Current == M::STATE_PLAY_GAME && !markersSeen)
            for (cCardBattleMarker_GameObject& a : table->mBattleMarkers) {
                cCardBattleMarker_GameObject* b = a.mBattleMarker_Competitor;
                if (markersSeen || !b || !a.mIsWinner || !a.isActive() || !b->isActive() || !a.mCanvasFader ||
                    !b->mCanvasFader || a.mState_Current != cCardBattleMarker_GameObject::STATE_CENTERING ||
                    b->mCanvasFader->getAlpha() < 0.4f || a.mCanvasFader->getAlpha() < 0.99f)
                    continue;
                const pf::Rectf ra = a.mGameObject->getComponent<pf::RectTransform>()->screenRect();
                const pf::Rectf rb = b->mGameObject->getComponent<pf::RectTransform>()->screenRect();
                const float left = std::max(ra.x, rb.x), top = std::max(ra.y, rb.y);
                if (std::min(ra.x + ra.w, rb.x + rb.w) - left < 8 || std::min(ra.y + ra.h, rb.y + rb.h) - top < 8)
                    continue;
                markersSeen = true;
                winnerLast = a.mGameObject->parent()->children().back() == a.mGameObject;
                winnerColour =
                    to32(a.mLinkedCard->mBelongsToPlayer == &M::mPlayer1 ? cColor::mColor_CardGame_BelongToPlayer1
                                                                         : cColor::mColor_CardGame_BelongToPlayer2);
                // The overlap's top left corner: plate on both, clear of the digits in the middle.
                auto [asIs, swapped] = drawnBothWays(
                    markerShot, markerSwapped, [b] { b->mGameObject->setAsLastSibling(); },
                    [&a] { a.mGameObject->setAsLastSibling(); });
                if (asIs) winnerPixel = shotPixel(*asIs, left + 3, top + 3);
                if (swapped) loserLastPixel = shotPixel(*swapped, left + 3, top + 3);
            }
        testsupport::cards_PlayHumanTurn(table, p, f);
        if (tiltSeen && markersSeen && !M::mIsClosing)
            table->button_HandleClick(table->mButton_Close, cClickInfo(p).setAsMouse_LeftClick({}));
    }));
    ASSERT_EQ(rc, 0);
    expectFadesAsTimed(fades);
    EXPECT_TRUE(fadeShotTaken);
    ASSERT_TRUE(tiltSeen) << "no card was seen tilted on its slot";
    EXPECT_GT(byTilt.inside, cardPixels / 10) << "tilted " << tiltedAngle << " degrees, the card draws as upright";
    EXPECT_EQ(byTilt.outside, 0) << "the tilt changed pixels away from its card";
    ASSERT_TRUE(markersSeen) << "no battle's markers were seen meeting";
    EXPECT_TRUE(winnerLast) << "the winner's marker is its layer's last";
    EXPECT_TRUE(nearColour(winnerPixel, winnerColour, 12))
        << "the overlap shows " << int(winnerPixel.r) << "," << int(winnerPixel.g) << "," << int(winnerPixel.b)
        << ", the winner's plate is " << int(winnerColour.r) << "," << int(winnerColour.g) << ","
        << int(winnerColour.b);
    EXPECT_FALSE(nearColour(loserLastPixel, winnerPixel, 12)) << "the loser's plate drawn last would show instead";
}

namespace {
// Whether two screen rectangles share more than a pixel's sliver.
bool overlap(const pf::Rectf& a, const pf::Rectf& b) {
    return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > 1 &&
           std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > 1;
}
pf::Rectf rectOn(const pf::Object* o) {
    const pf::RectTransform* rt = o ? o->getComponent<pf::RectTransform>() : nullptr;
    return rt ? rt->screenRect() : pf::Rectf{};
}
} // namespace

// The table's own views through a played match: from the winner's choice to the rematch prompt the prompts, the
// banner and a quick message never lie over a deck row's card; a marker with a bonus wears its card's element icon
// from the pack and one without none; leaving the table, the cards fade as they glide off to their row's spot.
TEST(CardSelectionRun, TheTakeACardScreenKeepsClearOfTheRowsAndLeavingCardsFade) {
    TempFolder dir;
    const std::string shotFile = testsupport::runShotPath("card_takeacard_layout.png");
    const std::string iconShot = testsupport::runShotPath("card_marker_element.png");
    std::filesystem::remove(shotFile);
    std::filesystem::remove(iconShot);
    bool iconShotTaken = false;
    cCharacterData rival{"Rival"};
    int takeFrames = 0, overlaps = 0, withBonus = 0, wrongIcon = 0, withoutBonus = 0;
    std::string firstOverlap;
    bool shotTaken = false, sawFading = false, allHiddenAfter = false, quit = false;
    testsupport::GameRun game{dir / "data", testsupport::newGame_ThenInGame(""), 5200 + SHIFT, "", -1, 150.5f, 210.5f};
    game.seed = DECIDED_MATCH_SEED;
    const int rc = testsupport::runGame(game, matchFrames(rival, Deck::PickedAtRandom, [&](const MatchFrame& mf) {
        const auto [f, p, w, table] = mf;
        testsupport::cards_PlayHumanTurn(table, p, f);
        for (const cCardBattleMarker_GameObject& m : table->mBattleMarkers) {
            if (m.mState_Current != cCardBattleMarker_GameObject::STATE_GOING_UP || !m.mLinkedCard ||
                !m.mImage_Element || !m.mLinkedCard->mCardData)
                continue;
            // Judged by what the marker says: its card may have moved on to another battle since.
            const bool iconShown = m.mImage_Element->object()->activeSelf();
            if (m.mText_Stat && m.mText_Stat->text().find('+') != std::string::npos) {
                withBonus++;
                const cElementData* el = m.mLinkedCard->mCardData->mElement;
                pf::Sprite* want =
                    el ? cWindow_CardGame::faceSprite(table->mElementImages, el->mIndexInDatabase) : nullptr;
                wrongIcon += !iconShown || !want || m.mImage_Element->sprite() != want;
                if (!iconShotTaken && m.mCanvasFader && m.mCanvasFader->getAlpha() >= 1.0f) {
                    pf::Renderer::renderFrame();
                    iconShotTaken = pf::Renderer::saveScreenshot(iconShot);
                }
            } else {
                withoutBonus++;
                wrongIcon += iconShown;
            }
        }
        cClickInfo click(p);
        const int st = M::mState_Current;
        if (st >= M::STATE_TAKE_CARD_FROM_OPPONENT && st <= M::STATE_REMATCH_PROMPT && table->mIsActive) {
            takeFrames++;
            std::vector<std::pair<std::string, pf::Rectf>> over;
            for (auto [name, o] : {std::pair{"prompt", table->mFade_TakeACard.mShown ? table->mTakeACard_Object : nullptr},
                                   std::pair{"banner", table->mGameMessage_Object},
                                   std::pair{"rematch", table->mFade_Rematch.mShown ? table->mRematch_Object : nullptr}})
                // One prompt fading out as the other comes in is a hand-over, not a layout.
                if (o && o->activeInHierarchy()) over.push_back({name, rectOn(o)});
            if (const cWindow_QuickMessage* q = cWindow_QuickMessage::mSpecificClassInstance;
                q && q->object() && q->object()->activeInHierarchy())
                over.push_back({"quick message", rectOn(q->object())});
            for (const cCardDeck_GameObject* d : {&table->mDeck_Player1, &table->mDeck_Player2})
                for (const cCard_GameObject& c : d->mCards) {
                    // Cards on their way home from the board pass under the prompt; the row's places must not.
                    if (!c.mGameObject || !c.mGameObject->activeInHierarchy() ||
                        c.mState_Current != cCard_GameObject::STATE_INDECK ||
                        std::fabs(rectOn(c.mGameObject).y - rectOn(d->mGameObject).y) > 2.0f)
                        continue;
                    for (const auto& [name, r] : over)
                        if (overlap(r, rectOn(c.mGameObject))) {
                            if (firstOverlap.empty())
                                firstOverlap =
                                    name + " over " + c.mGameObject->name() + " in state " + std::to_string(st);
                            overlaps++;
                        }
                }
            for (size_t i = 0; i < over.size(); i++)
                for (size_t j = i + 1; j < over.size(); j++)
                    if (overlap(over[i].second, over[j].second)) {
                        if (firstOverlap.empty()) firstOverlap = over[i].first + " over " + over[j].first;
                        overlaps++;
                    }
            if (!shotTaken && st == M::STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM &&
                table->mTakeACard_Button_Confirm->isActive()) {
                pf::Renderer::renderFrame();
                shotTaken = pf::Renderer::saveScreenshot(shotFile);
            }
        }
        if (st == M::STATE_TAKE_CARD_FROM_OPPONENT && M::mCurrentGame_Winner == &M::mPlayer1 && f % 20 == 0)
            for (cCard_GameObject& c : M::mPlayer2.mDeck->mCards)
                if (c.mState_Current == cCard_GameObject::STATE_INDECK && !c.mIsNotTakeable) {
                    table->button_HandleClick(c.mButton, click.setAsMouse_LeftClick(c.mButton->screenPosition()));
                    break;
                }
        // The question is read for a second before it is answered.
        if (st == M::STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM && M::mCurrentGame_Winner == &M::mPlayer1 && f % 60 == 0 &&
            table->mTakeACard_Button_Confirm->isActive())
            table->button_HandleClick(table->mTakeACard_Button_Confirm, click.setAsMouse_LeftClick({}));
        if (st == M::STATE_REMATCH_PROMPT && !M::mIsClosing && table->mRematch_Button_Cancel->isActive()) {
            quit = true;
            table->button_HandleClick(table->mRematch_Button_Cancel, click.setAsMouse_LeftClick({}));
        }
        if (quit && table->mIsActive)
            for (const cCardDeck_GameObject* d : {&table->mDeck_Player1, &table->mDeck_Player2})
                for (const cCard_GameObject& c : d->mCards)
                    sawFading |= c.mGameObject && c.mGameObject->activeInHierarchy() && c.mLeaving_ToDeck == d &&
                                 c.mCanvasFader->getAlpha() > 0.05f && c.mCanvasFader->getAlpha() < 0.95f;
        if (quit && st == M::STATE_INACTIVE && !allHiddenAfter) {
            allHiddenAfter = true;
            for (const cCardDeck_GameObject* d : {&table->mDeck_Player1, &table->mDeck_Player2})
                for (const cCard_GameObject& c : d->mCards)
                    allHiddenAfter &= c.mGameObject && !c.mGameObject->activeSelf();
        }
    }));
    ASSERT_EQ(rc, 0);
    EXPECT_GT(takeFrames, 60) << "the winner's choice was never seen";
    EXPECT_EQ(overlaps, 0) << "first: " << firstOverlap;
    EXPECT_TRUE(shotTaken);
    EXPECT_GT(withBonus + withoutBonus, 0) << "no battle raised its markers";
    EXPECT_EQ(wrongIcon, 0) << withBonus << " markers with a bonus, " << withoutBonus << " without";
    EXPECT_TRUE(iconShotTaken) << "no marker with a bonus was seen whole";
    EXPECT_TRUE(quit) << "the rematch prompt never came";
    EXPECT_TRUE(sawFading) << "the cards left the table without fading";
    EXPECT_TRUE(allHiddenAfter);
}
