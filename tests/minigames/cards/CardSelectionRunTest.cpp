// The card selection window in the running game: the collection opened as the player menu opens it, and a deck
// built in it at the start of a match against a character.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../platform/TempFolder.h"
#include "app/cCore.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "menus/cWindow_Literature.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "support/GameRun.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"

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

cClickInfo* rightClick(cClickInfo& c) {
    return c.setAsMouse_RightClick({});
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
    bool unknownHidden = false;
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
    const int rc = testsupport::runGame(game, [&](int64_t frameIn) {
        const int64_t f = frameIn - SHIFT;
        cPlayer* p = cPlayer::getMainPlayer();
        W* w = W::mSpecificClassInstance;
        if (!cCore::mAppState_QuickBool_IsInGame || !p || !p->mCurrentlyControllingEntity || !w) return;
        if (f == 300) {
            giveCards(p);
            rival.mCardInventory_Owned = std::make_unique<cCardInventory_CharacterUnique>(
                &rival, 1, std::vector<cCardData*>{DBCard::getSafe(30), DBCard::getSafe(33)});
            rival.mCardInventory = rival.mCardInventory_Owned.get();
            cGameChanger::cardGame_Request(p, &rival);
        }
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
    });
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
