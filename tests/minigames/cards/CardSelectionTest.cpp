// The card selection window: what the grid shows of a collection, the best usable tier, tier cycling, the info
// panel, the menu panel by context, presets (apply, save, error, clear, and never more copies than owned),
// joypad cancel and links, and the seams with the match manager, the two-player request and the rules book.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DBLiteratureBH.h"
#include "content/DBTutorialBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "menus/MenusFixture.h"
#include "menus/cWindow_Literature.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "world/cFadeManager.h"

namespace {
using M = cCardGameManager;
using W = cWindow_CardSelection;
using menusfixture::joypadStep;

// The grid shows 30 families a page, so 180 make six full pages, 0 to 5, and family 179 is the
// last slot of the last one. The paging test relies on there being no remainder.
constexpr int FAMILIES = 180;

// Each test starts from a database of 180 families in three rarities, an emptied collection for
// the first player, a card table and a closed selection window. Tests then add cards with own,
// open the window with openForMatch or openFromMenu, and put cards on the deck with pick.
class CardSelection : public menusfixture::MenusFixture {
protected:
    DBTutorialBH tutorials;
    W* w = nullptr;
    cWindow_CardGame* table = nullptr;
    cCardInventory_Player* col = nullptr;

    // The base fixture goes first because the world it provides is read here for the player's
    // data. A failed assertion in this method makes gtest skip the test body, so the tests use w
    // without a null check of their own.
    void SetUp() override {
        MenusFixture::SetUp();
        DBCard::setArraySize(FAMILIES * 3);
        // The family is the outer loop and the rarity the inner one, so the three rows of a family
        // lie next to each other. The row helper depends on that order: swap the loops and its
        // index points at other cards.
        for (int k = 0; k < FAMILIES; k++)
            for (int r = 0; r < 3; r++) {
                // The reference is only an output for the creation call and is dropped at once;
                // tests reach the rows through the database by index.
                cCardData* ref = nullptr;
                DBCard::cr(ref, "Card " + std::to_string(k), "art" + std::to_string(k), nullptr, 1, r,
                           {k % 10, r + 1, 3});
            }
        tutorials.loadDatabase();
        col = world.data()->mCardInventory.get();
        col->resetForNewGame();
        table = cWindow_CardGame::createInScene();
        w = W::createInScene();
        ASSERT_NE(w, nullptr);
    }
    // The platform, the two-player flag and the match manager are static and would carry over into
    // the next test, so they are put back whether or not this test changed them. The base fixture
    // is taken down last, the reverse of the set-up.
    void TearDown() override {
        cUtil::mPlatformType = cUtil::Platform::LinuxPlayer;
        cPlayer::m2PlayerModeActive = false;
        M::resetAllForTest();
        MenusFixture::TearDown();
    }

    // Rarity runs from 0 (normal) through 1 (framed) to 2 (shiny). Family 4 in shiny is row 3 * 4
    // + 2 = 14. There is no range check here, so callers keep to families 0 to 179.
    static cCardData* row(int familyIn, int rarityIn) { return DBCard::get(3 * familyIn + rarityIn); }
    void own(int familyIn, int rarityIn, int copiesIn = 1) {
        for (int i = 0; i < copiesIn; i++)
            col->modify_AddCard(row(familyIn, rarityIn));
    }
    // The human as player 1 against nobody in particular, its deck on the table, the window open for it.
    cCardDeck_GameObject* openForMatch() {
        // The owner and the collection are set before the match is initialised. Player 2 is left
        // alone, so it has no player data and counts as the computer.
        M::mPlayer1.mBelongTo_Player = world.data();
        M::mPlayer1.mLinkedCardInventory = col;
        M::fullyInit_ThisGameSaveSession();
        // The state is written straight into the field and no manager update runs, so it is the
        // call below that opens the window. Tests about the manager opening it by itself use
        // state_Set and updateManual instead.
        M::mState_Current = M::STATE_PICK_CARDS___PLAYER_1;
        M::mPlayer1.mDeck->animation_HideAll(true);
        W::setLinkedCardPlayer_AndSetActive(&M::mPlayer1);
        return M::mPlayer1.mDeck;
    }
    // No match is set up on this path, so there is no deck to fill and the window works from
    // ownership alone.
    void openFromMenu() { W::setActive_FromPlayerMenu(world.seat); }
    // The card goes to the deck directly, past the window's click handlers. Tests that check the
    // grid or the accept button right afterwards therefore call the matching sync themselves.
    void pick(cCardDeck_GameObject* d, int familyIn, int rarityIn) {
        d->cardPicking_ProcessPickedCard(row(familyIn, rarityIn));
    }
    // The cross marks a card with no copy left to give. A view that has no cross image counts as
    // showing none.
    static bool crossShown(const cCard_GameObject& v) {
        return v.mImage_CantTake && v.mImage_CantTake->object()->activeSelf();
    }
    // A card can be shown with its front hidden; that is how an unknown family appears, so this is
    // a separate question from isShown.
    static bool faceShown(const cCard_GameObject& v) {
        return v.mGameObject_FrontOfCard && v.mGameObject_FrontOfCard->activeSelf();
    }
    // A null button or label counts as hidden in both overloads. Tests that need the part to exist
    // assert the pointer as well.
    static bool shown(const cGUIButton* b) { return b && b->isActive(); }
    static bool shown(const pf::Label* l) { return l && l->object()->activeSelf(); }
    // Buttons and ids are parallel lists, slot i of one belonging to slot i of the other. Slots
    // not used in the current context are inactive and left out, so the result is the visible ids
    // from top to bottom.
    std::vector<int> menuIds() const {
        std::vector<int> out;
        for (size_t i = 0; i < w->mMenuPanel_Button.size(); i++)
            if (w->mMenuPanel_Button[i]->isActive()) out.push_back(w->mMenuPanel_ButtonIDs[i]);
        return out;
    }
};

TEST_F(CardSelection, TheGridShowsTheBestUsableTierACrossForCopiesAllInTheDeckAndTheBackForUnknownFamilies) {
    own(0, 0);
    own(1, 0);
    own(1, 2);
    own(2, 1);
    // The expected row, the cross and the face are checked separately, because a used-up card and
    // an unknown one both stay in the grid but look different.
    struct Case {
        const char* name;
        bool inMatch;
        int family;
        cCardData* want;
        bool cross, face;
    };
    // In the match the deck holds the framed card of family 2 and the shiny of family 1. Family 1
    // also owns a normal copy, so the grid drops to that one without a cross. Family 2 owns
    // nothing else, so its framed card stays in view with the cross.
    const Case cases[] = {
        {"owned normal", false, 0, row(0, 0), false, true},
        {"normal and shiny: the shiny", false, 1, row(1, 2), false, true},
        {"framed only, from the menu", false, 2, row(2, 1), false, true},
        {"unknown: the back of its normal row", false, 3, row(3, 0), false, false},
        {"owned normal in a match", true, 0, row(0, 0), false, true},
        {"the framed copy is in the deck", true, 2, row(2, 1), true, true},
        {"the shiny copy is in the deck: the normal", true, 1, row(1, 0), false, true},
        {"unknown in a match", true, 3, row(3, 0), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inMatch) {
            cCardDeck_GameObject* d = openForMatch();
            pick(d, 2, 1);
            pick(d, 1, 2);
            // The picks were made after the window had filled its grid, so the grid is synced
            // again before it is read.
            w->cardPicker_SyncGrid(false, nullptr);
        } else {
            openFromMenu();
        }
        // The window has just opened on the first page, where slot and family number are the same.
        const cCard_GameObject& v = w->mCardPicker_CardContainer[static_cast<size_t>(c.family)];
        EXPECT_EQ(v.mCardData, c.want);
        EXPECT_EQ(crossShown(v), c.cross);
        EXPECT_EQ(faceShown(v), c.face);
        EXPECT_TRUE(v.isShown());
        // The window is closed and the manager reset after each case, so the picks of a match case
        // don't reach the next one.
        w->setActive(false, true);
        M::resetAllForTest();
    }
}

// This asks the tier search directly, without going through the grid. From the menu a tier counts
// when it is owned; in a match it counts when a copy is left outside the deck.
TEST_F(CardSelection, TheBestTierCountsTheDeckInAMatchAndOwnershipFromTheMenu) {
    own(5, 0, 2);
    own(5, 1);
    own(6, 2);
    struct Case {
        const char* name;
        bool inMatch;
        // The pairs are family and rarity, put into the deck in this order before the search.
        std::vector<std::pair<int, int>> picked;
        cCardData* asked;
        cCardData* want;
    };
    // Family 5 owns two normal copies and one framed. With the framed one picked, 1 - 1 = 0 are
    // left and the search falls to normal. With one normal picked too, 2 - 1 = 1 is left and
    // normal still wins. With all three picked nothing is left and the answer is null.
    const Case cases[] = {
        {"menu: framed beats normal", false, {}, row(5, 0), row(5, 1)},
        {"menu: any row of the family asks the family", false, {}, row(5, 2), row(5, 1)},
        {"menu: shiny only", false, {}, row(6, 0), row(6, 2)},
        {"menu: nothing owned", false, {}, row(7, 0), nullptr},
        {"match: the framed copy picked leaves the normal", true, {{5, 1}}, row(5, 1), row(5, 0)},
        {"match: one of two normal copies picked", true, {{5, 1}, {5, 0}}, row(5, 0), row(5, 0)},
        {"match: every copy picked", true, {{5, 1}, {5, 0}, {5, 0}}, row(5, 0), nullptr},
        {"no card", false, {}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inMatch) {
            cCardDeck_GameObject* d = openForMatch();
            for (auto [f, r] : c.picked)
                pick(d, f, r);
        } else {
            openFromMenu();
        }
        // The output starts as a pointer value that is no card and is never dereferenced. Had it
        // started as null, the cases that expect null would pass even if the search left the
        // output untouched.
        cCardData* got = reinterpret_cast<cCardData*>(1);
        EXPECT_EQ(w->resolveBestTierOfCardAvailable(c.asked, got), c.want != nullptr);
        EXPECT_EQ(got, c.want);
        w->setActive(false, true);
        M::resetAllForTest();
    }
}

TEST_F(CardSelection, TierCyclingSkipsUnownedTiersAndWrapsBothWays) {
    own(4, 0);
    own(4, 2);
    own(8, 1);
    struct Case {
        cCardData* from;
        int delta;
        cCardData* want;
    };
    // Family 4 owns tiers 0 and 2. One step up from 0 passes the unowned 1 and lands on 2; one
    // more step wraps to 0. Family 8 owns tier 1 alone, so a step either way comes round to the
    // same card.
    const Case cases[] = {
        {row(4, 0), +1, row(4, 2)}, {row(4, 2), +1, row(4, 0)}, {row(4, 0), -1, row(4, 2)},
        {row(4, 2), -1, row(4, 0)}, {row(8, 1), +1, row(8, 1)}, {row(8, 1), -1, row(8, 1)},
    };
    openFromMenu();
    for (const Case& c : cases) {
        w->mCardPicker_CurrentCardData = c.from;
        w->cardPicker_ChangeSelectionTier(c.delta);
        EXPECT_EQ(w->mCardPicker_CurrentCardData, c.want) << c.from->mIndexInDatabase << " by " << c.delta;
    }
    // The panel's rarity buttons click through the same cycle, ownership tested even in a match.
    w->setActive(false, true);
    cCardDeck_GameObject* d = openForMatch();
    // With the shiny copy in the deck the synced grid offers the normal card, and clicking that
    // slot makes the normal card the current one. This is the starting point for the rarity button
    // below.
    pick(d, 4, 2);
    w->cardPicker_SyncGrid(false, nullptr);
    w->button_HandleCardButtonClicked_SetAsCardInfo(&w->mCardPicker_CardContainer[4]);
    ASSERT_EQ(w->mCardPicker_CurrentCardData, row(4, 0));
    EXPECT_TRUE(shown(w->mCardPicker_CardInfo_Rarity_Next_Button));
    EXPECT_TRUE(w->button_HandleClick(w->mCardPicker_CardInfo_Rarity_Next_Button, mouse(nullptr)));
    // Cycling reaches the shiny card although its single copy is in the deck: the buttons ask what
    // is owned, not what is left. What is left decides the cross and hides the use button.
    EXPECT_EQ(w->mCardPicker_CurrentCardData, row(4, 2));
    EXPECT_TRUE(crossShown(w->mCardPicker_CardInfo_Card)) << "the shiny copy is in the deck already";
    EXPECT_FALSE(shown(w->mCardPicker_CardInfo_UseCard_Button));
}

TEST_F(CardSelection, TheInfoPanelShowsNoCardAnAvailableCardTheNextBestAndAnUnknownFamily) {
    own(3, 0);
    own(3, 1);
    struct Case {
        const char* name;
        cCardData* current;
        // When set, a current card that is used up is replaced by the best tier still available.
        // When not set, the panel keeps the card and shows its cross.
        bool autoFind;
        cCardData* wantCurrent;
        std::string wantName;
        bool use, rarity, stats, tierButtons, cross;
    };
    // The framed copy of family 3 is in the deck and the normal one is free. The third and fourth
    // cases start from the same framed card and differ in autoFind alone: without it the card
    // stays with a cross and no use button, with it row(3, 0) takes its place. For family 9 there
    // is nothing to find, so the current card stays and its name is masked.
    const Case cases[] = {
        {"no card", nullptr, false, nullptr, cLanguage::CARDGAME_CARDSELECTION_PICKACARD, false, false, false, false,
         false},
        {"available", row(3, 0), false, row(3, 0), "Card 3", true, true, true, true, false},
        {"used up, shown with its cross", row(3, 1), false, row(3, 1), "Card 3", false, true, true, true, true},
        {"used up, the next best found", row(3, 1), true, row(3, 0), "Card 3", true, true, true, true, false},
        {"family unknown", row(9, 0), true, row(9, 0), "???", false, false, false, false, false},
    };
    cCardDeck_GameObject* d = openForMatch();
    pick(d, 3, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->mCardPicker_CurrentCardData = c.current;
        w->cardPicker_SyncCurrentCardInfo(true, c.autoFind, false);
        EXPECT_EQ(w->mCardPicker_CurrentCardData, c.wantCurrent);
        EXPECT_EQ(w->mCardPicker_CardInfo_CardName->text(), c.wantName);
        EXPECT_EQ(shown(w->mCardPicker_CardInfo_UseCard_Button), c.use);
        EXPECT_EQ(shown(w->mCardPicker_CardInfo_CardRarity), c.rarity);
        EXPECT_EQ(shown(w->mCardPicker_CardInfo_CardStats), c.stats);
        EXPECT_EQ(shown(w->mCardPicker_CardInfo_Rarity_Prev_Button), c.tierButtons);
        EXPECT_EQ(shown(w->mCardPicker_CardInfo_Rarity_Next_Button), c.tierButtons);
        EXPECT_EQ(crossShown(w->mCardPicker_CardInfo_Card), c.cross);
    }
    // From the menu there is nothing to use, and the statistics leave the deck out.
    w->setActive(false, true);
    openFromMenu();
    w->mCardPicker_CurrentCardData = row(3, 0);
    w->cardPicker_SyncCurrentCardInfo(true, false, false);
    EXPECT_FALSE(shown(w->mCardPicker_CardInfo_UseCard_Button));
    // The expected text comes from the same language function the window uses, so this pins the
    // arguments and leaves the wording free to change.
    EXPECT_EQ(w->mCardPicker_CardInfo_CardStats->text(),
              cLanguage::CARDGAME_CARDSELECTION_CARDINFO_GETSTATS(row(3, 0), col, 2, -1));
    w->setActive(false, true);
    openFromMenu();
    EXPECT_EQ(w->mCardPicker_CurrentCardData, nullptr) << "each opening forgets the card shown";
}

// The visible ids, the text of the close button and the window type all depend on whether the
// window was opened from a match or from the player menu. The platform matters too: the two-player
// entry, id 4, is missing on a phone.
TEST_F(CardSelection, TheMenuPanelHoldsTheButtonsOfItsContext) {
    struct Case {
        const char* name;
        bool inMatch;
        cUtil::Platform platform;
        // Order matters here, because the ids are compared in slot order.
        std::vector<int> want;
        std::string close;
    };
    const Case cases[] = {
        {"match", true, cUtil::Platform::LinuxPlayer, {1, 2, 3, 5}, cLanguage::CARDGAME_CLOSEBUTTON_INGAME},
        {"menu", false, cUtil::Platform::LinuxPlayer, {4, 5}, cLanguage::CARDGAME_CLOSEBUTTON_FROMPLAYERMENU},
        {"menu on a phone", false, cUtil::Platform::Android, {5}, cLanguage::CARDGAME_CLOSEBUTTON_FROMPLAYERMENU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The platform is set before the window opens, so that the panel is built for it.
        cUtil::mPlatformType = c.platform;
        if (c.inMatch)
            openForMatch();
        else
            openFromMenu();
        EXPECT_EQ(menuIds(), c.want);
        EXPECT_EQ(w->mButton_Close->mTMP->text(), c.close);
        EXPECT_EQ(w->mWindowType, c.inMatch ? cWindow::WINDOWTYPE_NONCRITICAL : cWindow::WINDOWTYPE_CRITICAL);
        w->setActive(false, true);
        M::resetAllForTest();
    }
    // The last case left the platform on Android, where the panel has no two-player button.
    // Without this line slot 0 would be a different button below.
    cUtil::mPlatformType = cUtil::Platform::LinuxPlayer;
    // The greyed two-player button still takes the click and says why; a joined second player enables it.
    openFromMenu();
    cGUIButton* twoPlayer = w->mMenuPanel_Button[0];
    EXPECT_TRUE(twoPlayer->mClickEnabled);
    // The colour is kept as a copy, so it can be compared after the sync has repainted the button.
    const pf::Color32 greyed = twoPlayer->mImage->color();
    EXPECT_TRUE(w->button_HandleClick(twoPlayer, mouse(twoPlayer)));
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, cLanguage::CARDGAME_CANNOT_PLAY2PLAYERMODE);
    // The refused click leaves the window open under the message.
    EXPECT_TRUE(w->mIsActive);
    cWindow_Message::resetAll();
    // The flag is enough to enable the button; no second seat exists in this test. The plain sync
    // that follows shows that the window needn't be reopened to notice.
    cPlayer::m2PlayerModeActive = true;
    w->sync(false);
    EXPECT_NE(twoPlayer->mImage->color().r, greyed.r) << "the second player's arrival whitens the button";
}

// One click on a preset does one of three things. A filled preset is applied to the deck, an empty
// one takes over the cards now in the deck, and an empty one with an empty deck gives the error
// message.
TEST_F(CardSelection, APresetAppliesSavesOrRefusesAndClears) {
    // One copy each of nine families is just enough for a full deck, and different families make
    // it possible to check which card landed in which slot.
    for (int f = 0; f < 9; f++)
        own(f, 0);
    cCardDeck_GameObject* d = openForMatch();
    EXPECT_TRUE(w->button_HandleMenuButtonClicked(W::MENUPANEL_BUTTONID_PICKDECK));
    EXPECT_TRUE(w->deckPicker_IsShown());
    EXPECT_FALSE(w->cardPicker_IsShown());

    // Empty preset, empty deck: the error.
    EXPECT_TRUE(w->button_HandleDeckPresetButtonClicked(0));
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, cLanguage::CARDGAME_DECKSELECTION_CANNOTASSIGNDECK);
    EXPECT_FALSE(col->mDeckPreset[0].mHasData);
    cWindow_Message::resetAll();

    // Five picked: saved into the empty preset and shown in its row.
    for (int f = 0; f < 5; f++)
        pick(d, f, 0);
    // The click goes through the preset's own button, so it also checks that button 1 leads to
    // preset 1.
    EXPECT_TRUE(w->button_HandleClick(w->mDeckPicker_Button[1], mouse(w->mDeckPicker_Button[1])));
    ASSERT_TRUE(col->mDeckPreset[1].mHasData);
    EXPECT_EQ(col->mDeckPreset[1].mCardsInDeck, 5);
    // Five cards fill slots 0 to 4 of the preset's row, so slot 4 is the last one shown and slot 5
    // the first one hidden.
    EXPECT_TRUE(w->mDeckPicker_CardArray[1][4].isShown());
    EXPECT_FALSE(w->mDeckPicker_CardArray[1][5].isShown());
    EXPECT_TRUE(shown(w->mDeckPicker_ClearDeck_Button[1]));
    EXPECT_FALSE(shown(w->mDeckPicker_DeckEmptyText[1]));
    EXPECT_TRUE(shown(w->mDeckPicker_DeckEmptyText[0]));

    // Nine picked, then the five-card preset applied: five cards again, no accept button.
    for (int f = 5; f < 9; f++)
        pick(d, f, 0);
    // The last four cards went straight to the deck, so the accept button is brought up to date by
    // hand. It has to be visible here, or its absence after the preset would prove nothing.
    w->acceptCards_ForceSync();
    EXPECT_TRUE(shown(w->mAcceptCards_Button_P1));
    EXPECT_TRUE(w->button_HandleDeckPresetButtonClicked(1));
    // Applying a preset replaces the deck and doesn't add to it: nine cards become five. The loop
    // below checks that slots 5 to 8 were really emptied and their cards taken out of the game.
    EXPECT_EQ(d->mPickingCards_TotalPicked, 5);
    for (int k = 0; k < 9; k++) {
        EXPECT_EQ(d->mCards[static_cast<size_t>(k)].mCardData, k < 5 ? row(k, 0) : nullptr) << k;
        EXPECT_EQ(d->mCards[static_cast<size_t>(k)].mState_Current,
                  k < 5 ? cCard_GameObject::STATE_INDECK : cCard_GameObject::STATE_NOTPARTOFGAME);
    }
    EXPECT_FALSE(shown(w->mAcceptCards_Button_P1));
    EXPECT_FALSE(shown(w->mAcceptCards_Button_P2));

    // Clear empties it and the hint returns.
    EXPECT_TRUE(w->button_HandleClick(w->mDeckPicker_ClearDeck_Button[1], mouse(nullptr)));
    EXPECT_FALSE(col->mDeckPreset[1].mHasData);
    EXPECT_TRUE(shown(w->mDeckPicker_DeckEmptyText[1]));
    EXPECT_FALSE(w->mDeckPicker_CardArray[1][0].isShown());
    EXPECT_FALSE(shown(w->mDeckPicker_ClearDeck_Button[1]));

    // From the player menu a preset does nothing.
    w->setActive(false, true);
    openFromMenu();
    // Preset 0 is empty and there is no match deck to read from or write to, so the click is
    // reported as not handled.
    EXPECT_FALSE(w->button_HandleDeckPresetButtonClicked(0));
}

TEST_F(CardSelection, APresetNeverFieldsMoreCopiesThanTheCollectionOwns) {
    own(0, 0, 2);
    own(1, 0);
    // The preset is written directly into the collection, because it describes more copies than
    // are owned now.
    cDeckPlayerPreset& p = col->mDeckPreset[2];
    p.mHasData = true;
    p.mCardsInDeck = 5;
    // Two copies of family 1 saved back when two were owned, a card since lost, an empty entry, three of family 0.
    p.mCardData = {row(1, 0), row(1, 0), nullptr, row(0, 0), row(0, 0), row(0, 0), nullptr, nullptr, nullptr};
    // The count covers the six leading entries, the null one included, so all three copies of
    // family 0 are tried.
    p.mCardsInDeck = 6;
    cCardDeck_GameObject* d = openForMatch();
    ASSERT_TRUE(w->button_HandleDeckPresetButtonClicked(2));
    // Family 1 owns one copy, so its first entry goes in and the second is skipped. The null entry
    // is passed over. Family 0 owns two, so two of its three entries go in: 1 + 2 = 3.
    EXPECT_EQ(d->mPickingCards_TotalPicked, 3);
    EXPECT_EQ(d->getHowManySameTypeCardCurrentlyInDeck(row(1, 0)), 1);
    EXPECT_EQ(d->getHowManySameTypeCardCurrentlyInDeck(row(0, 0)), 2);
    // Skipped entries leave no gaps. The deck is family 1, family 0, family 0, so slot 2 is filled
    // and slot 3 is the first empty one.
    EXPECT_EQ(d->mCards[2].mCardData, row(0, 0));
    EXPECT_EQ(d->mCards[3].mCardData, nullptr);
    EXPECT_FALSE(shown(w->mAcceptCards_Button_P1));
}

TEST_F(CardSelection, CardsGoToTheDeckByClickAndTheAcceptButtonAnnouncesTheNinthOnce) {
    // The deck will take the shiny card and eight of these nine, which leaves one copy over. The
    // refusal further down is then due to the full deck and not to a lack of cards.
    own(0, 0, 9);
    own(1, 2);
    cCardDeck_GameObject* d = openForMatch();
    cCard_GameObject* view0 = &w->mCardPicker_CardContainer[0];
    cCard_GameObject* view1 = &w->mCardPicker_CardContainer[1];
    // A left click only shows the card; a right click sends it; touch and joypad do both.
    EXPECT_TRUE(w->button_HandleClick(view1->mButton, mouse(view1->mButton)));
    EXPECT_EQ(w->mCardPicker_CurrentCardData, row(1, 2));
    EXPECT_EQ(d->mPickingCards_TotalPicked, 0);
    EXPECT_TRUE(w->button_HandleClick(view1->mButton, clickRecord->setAsMouse_RightClick({})));
    EXPECT_EQ(d->mPickingCards_TotalPicked, 1);
    EXPECT_TRUE(crossShown(*view1)) << "its only copy is in the deck";
    // The click still counts as handled although no card moves.
    EXPECT_TRUE(w->button_HandleClick(view1->mButton, clickRecord->setAsMouse_RightClick({})));
    EXPECT_EQ(d->mPickingCards_TotalPicked, 1) << "no second copy to give";
    // A joypad press on a grid card both shows it and sends it. It also makes the family 0 card
    // current, which the use button in the loop below goes on sending.
    EXPECT_TRUE(w->button_HandleClick(view0->mButton, pad(true)));
    EXPECT_EQ(w->mCardPicker_CurrentCardData, row(0, 0));
    EXPECT_EQ(d->mPickingCards_TotalPicked, 2);
    // Two cards are in already, so six clicks bring the deck to eight, one short of the accept
    // button.
    for (int i = 2; i < 8; i++)
        EXPECT_TRUE(w->button_HandleClick(w->mCardPicker_CardInfo_UseCard_Button, mouse(nullptr)));
    EXPECT_EQ(d->mPickingCards_TotalPicked, 8);
    EXPECT_FALSE(shown(w->mAcceptCards_Button_P1));
    w->button_HandleClick(w->mCardPicker_CardInfo_UseCard_Button, mouse(nullptr));
    EXPECT_EQ(d->mPickingCards_TotalPicked, 9);
    EXPECT_TRUE(shown(w->mAcceptCards_Button_P1));
    EXPECT_FALSE(shown(w->mAcceptCards_Button_P2));
    // The fader's alpha is read straight after the ninth card. A value below 1 means the
    // announcing flash has started.
    const float flashed =
        w->mAcceptCards_Button_P1->mGameObject->getComponent<cGUIModule_CanvasGroupFader>()->getAlpha();
    EXPECT_LT(flashed, 1.0f);
    // A full deck takes nothing more; the re-sync does not announce the button again.
    w->button_HandleClick(view0->mButton, clickRecord->setAsMouse_RightClick({}));
    EXPECT_EQ(d->mPickingCards_TotalPicked, 9);
    // The flash is run to its end first. If the sync started it again, the alpha would be below 1
    // when read.
    w->mAcceptCards_Button_P1->mGameObject->getComponent<cGUIModule_CanvasGroupFader>()->step(5.0f);
    w->acceptCards_ForceSync();
    EXPECT_EQ(w->mAcceptCards_Button_P1->mGameObject->getComponent<cGUIModule_CanvasGroupFader>()->getAlpha(), 1.0f);
    EXPECT_TRUE(w->button_HandleClick(w->mAcceptCards_Button_P1, mouse(nullptr)));
    // Accepting sets a flag on the deck. Moving the match on is the manager's work in its next
    // update, which this test doesn't run.
    EXPECT_TRUE(d->mPickingCards_FinishedPickingCards);
}

// In a match each cancel takes back one card, the latest first. Once the deck is empty the same
// button asks whether to quit, and the window stays open behind the question.
TEST_F(CardSelection, JoypadCancelReturnsTheLastPickedCardAndWithNoneAsksToLeave) {
    own(0, 0);
    own(1, 0);
    own(2, 0);
    cCardDeck_GameObject* d = openForMatch();
    for (int f = 0; f < 3; f++)
        pick(d, f, 0);
    // The last picked card is made the current one, so the info panel starts with a cross that
    // must go when the card comes back.
    w->mCardPicker_CurrentCardData = row(2, 0);
    w->cardPicker_SyncCurrentCardInfo(true, false, false);
    ASSERT_TRUE(crossShown(w->mCardPicker_CardInfo_Card));
    // The record is filled once and then used for each cancel in this test.
    cClickInfo* cancel = clickRecord->setAsJoypad__(nullptr, {}, false, false, false, true, false, false);
    w->button_HandleCancelOrBackRequest(cancel);
    EXPECT_EQ(d->mPickingCards_TotalPicked, 2);
    EXPECT_EQ(d->mCards[2].mCardData, nullptr);
    EXPECT_EQ(d->mCards[1].mCardData, row(1, 0));
    EXPECT_EQ(cWindow_Message::getCurrent(), nullptr);
    // The manager re-synced the window: the returned card is usable again.
    EXPECT_FALSE(crossShown(w->mCardPicker_CardInfo_Card));
    EXPECT_FALSE(crossShown(w->mCardPicker_CardContainer[2]));
    // Two cards are left after the first cancel, so these two empty the deck and the next one is
    // the first to meet an empty deck.
    w->button_HandleCancelOrBackRequest(cancel);
    w->button_HandleCancelOrBackRequest(cancel);
    EXPECT_EQ(d->mPickingCards_TotalPicked, 0);
    w->button_HandleCancelOrBackRequest(cancel);
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, cLanguage::CARDGAME_QUIT_FROMPREGAME);
    EXPECT_TRUE(w->mIsActive);
    // From the player menu cancel just closes.
    cWindow_Message::resetAll();
    w->setActive(false, true);
    openFromMenu();
    w->button_HandleCancelOrBackRequest(cancel);
    EXPECT_FALSE(w->mIsActive);
}

TEST_F(CardSelection, PagesTurnWithTheButtonsAndShoulderKeysOverWholePagesOfFamilies) {
    // These two families sit at the edges being tested: family 30 is the first slot of page 1,
    // family 179 the last slot of page 5.
    own(30, 0);
    own(179, 2);
    openFromMenu();
    // The page system reports the number of pages, 180 / 30 = 6, while the current page counts
    // from 0 to 5.
    EXPECT_EQ(w->mCardPicker_PageSystem.getMaxPage(), FAMILIES / 30);
    EXPECT_FALSE(faceShown(w->mCardPicker_CardContainer[0]));
    EXPECT_TRUE(w->button_HandleClick(nullptr, pad(false, false, false, true)));
    EXPECT_EQ(w->mCardPicker_PageSystem.getCurrentPage(), 1);
    EXPECT_EQ(w->mCardPicker_CardContainer[0].mCardData, row(30, 0));
    EXPECT_TRUE(faceShown(w->mCardPicker_CardContainer[0]));
    // The first press goes from page 1 back to 0, the second wraps from 0 to 5.
    EXPECT_TRUE(w->button_HandleClick(nullptr, pad(false, false, true)));
    EXPECT_TRUE(w->button_HandleClick(nullptr, pad(false, false, true)));
    EXPECT_EQ(w->mCardPicker_PageSystem.getCurrentPage(), 5) << "back from the first page wraps to the last";
    // Page 5 begins at family 5 * 30 = 150, so slot 29 holds family 179.
    EXPECT_EQ(w->mCardPicker_CardContainer[29].mCardData, row(179, 2));
    EXPECT_TRUE(w->button_HandleClick(w->mCardPicker_PageSystem.mButton_PageNext, mouse(nullptr)));
    EXPECT_EQ(w->mCardPicker_PageSystem.getCurrentPage(), 0);
    // The shoulder keys turn nothing while the deck picker stands in for the grid.
    w->setActive(false, true);
    openForMatch();
    w->button_HandleMenuButtonClicked(W::MENUPANEL_BUTTONID_PICKDECK);
    EXPECT_FALSE(w->button_HandleClick(nullptr, pad(false, false, false, true)));
    EXPECT_EQ(w->mCardPicker_PageSystem.getCurrentPage(), 0);
}

// Each case makes one joypad step from a button and names the button that must receive the focus.
// Hidden buttons are passed over, so the expected targets hold for the visibility set up here and
// change if another button becomes visible.
TEST_F(CardSelection, JoypadLinksGoToTheFirstTargetThatCanTakeTheFocus) {
    own(0, 0);
    openForMatch();
    // The grid is six columns by five rows, x from 0 to 5 and y from 0 to 4, counted from the top
    // left.
    const auto G = [this](int x, int y) { return w->getCardPickerButtonFromXY(x, y); };
    cGUIButton* X = w->mButton_Close;
    cGUIButton* A1 = w->mAcceptCards_Button_P1;
    cGUIButton* PP = w->mCardPicker_PageSystem.mButton_PagePrev;
    cGUIButton* PN = w->mCardPicker_PageSystem.mButton_PageNext;
    cGUIButton* U = w->mCardPicker_CardInfo_UseCard_Button;
    cGUIButton* RP = w->mCardPicker_CardInfo_Rarity_Prev_Button;
    cGUIButton* RN = w->mCardPicker_CardInfo_Rarity_Next_Button;
    const auto Mi = [this](int i) { return w->mMenuPanel_Button[static_cast<size_t>(i)]; };
    const auto D = [this](int j) { return w->mDeckPicker_Button[static_cast<size_t>(j)]; };
    const auto C = [this](int j) { return w->mDeckPicker_ClearDeck_Button[static_cast<size_t>(j)]; };
    struct Case {
        const char* name;
        cGUIButton* from;
        char dir;
        cGUIButton* want;
    };
    // In the match, card picker shown: the accept buttons, rarity buttons and use-card button are hidden.
    ASSERT_FALSE(shown(A1));
    ASSERT_FALSE(shown(RP));
    // Along the bottom row the column decides the target: column 1 goes down to the previous-page
    // button, column 3 to the next-page button. A match shows four menu buttons, so Mi(3) is the
    // last of them and links to the close button.
    const Case cases[] = {
        {"grid right", G(2, 1), 'R', G(3, 1)},
        {"grid top row up: the bottom row", G(2, 0), 'U', G(2, 4)},
        {"grid bottom left half down", G(1, 4), 'D', PP},
        {"grid bottom right half down", G(3, 4), 'D', PN},
        {"grid left column left: the first menu button", G(0, 2), 'L', Mi(0)},
        {"grid right column right", G(5, 3), 'R', Mi(0)},
        {"menu up from the first: the close", Mi(0), 'U', X},
        {"menu down", Mi(1), 'D', Mi(2)},
        {"menu last down", Mi(3), 'D', X},
        {"menu left", Mi(2), 'L', G(5, 0)},
        {"menu right: the grid", Mi(1), 'R', G(0, 0)},
        {"close up: the last menu button", X, 'U', Mi(3)},
        {"close down: the first menu button", X, 'D', Mi(0)},
        {"close left", X, 'L', PN},
        {"close right: the page button", X, 'R', PP},
        {"page prev up", PP, 'U', G(0, 4)},
        {"page prev down", PP, 'D', G(0, 0)},
        {"page next right", PN, 'R', X},
        {"page next left", PN, 'L', PP},
        {"rarity next right", RN, 'R', G(0, 2)},
        {"use right", U, 'R', PP},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.from, nullptr) << c.name;
        EXPECT_EQ(joypadStep(c.from, c.dir), c.want) << c.name;
    }
    EXPECT_EQ(w->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), G(0, 0));
    // The deck picker: presets and clear buttons in their column.
    w->button_HandleMenuButtonClicked(W::MENUPANEL_BUTTONID_PICKDECK);
    const Case decks[] = {
        {"preset down", D(0), 'D', D(1)},
        {"last preset down wraps", D(2), 'D', D(0)},
        {"first preset up wraps", D(0), 'U', D(2)},
        {"preset left", D(1), 'L', Mi(0)},
        {"clear left: its preset", C(1), 'L', D(1)},
    };
    // A clear button is visible only beside a filled preset. Preset 1 is filled and synced before
    // the steps, because the last case starts from its clear button.
    col->mDeckPreset[1].mHasData = true;
    col->mDeckPreset[1].mCardsInDeck = 1;
    col->mDeckPreset[1].mCardData.assign(9, row(0, 0));
    w->deckPicker_Sync();
    for (const Case& c : decks) {
        ASSERT_NE(c.from, nullptr) << c.name;
        EXPECT_EQ(joypadStep(c.from, c.dir), c.want) << c.name;
    }
    EXPECT_EQ(w->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), D(0));
    // These positions lie one step outside each edge of the grid and must give null, not a button
    // from a neighbouring row.
    for (auto [x, y] : {std::pair{-1, 0}, {6, 0}, {0, 5}, {0, -1}})
        EXPECT_EQ(G(x, y), nullptr) << x << "," << y;
}

// Here the manager drives the window. Its update opens it for a player with player data, moves on
// once that player has accepted, and closes it for a computer side or when picking is over.
TEST_F(CardSelection, TheManagerOpensTheWindowForAHumanSideAndAcceptingMovesTheMatchOn) {
    own(0, 0, 9);
    M::mPlayer1.mBelongTo_Player = world.data();
    M::mPlayer1.mLinkedCardInventory = col;
    M::fullyInit_ThisGameSaveSession();
    M::state_Set(M::STATE_PICK_CARDS___PLAYER_1, 0, 0.0f);
    M::updateManual();
    ASSERT_TRUE(w->mIsActive);
    EXPECT_EQ(w->mLinkedCardPlayer, &M::mPlayer1);
    EXPECT_EQ(w->mLinkedPlayer, world.seat);
    EXPECT_FALSE(M::mPlayer1.mDeck->mPickingCards_RandomiseAutoPick) << "the human picks by hand";
    EXPECT_EQ(DBTutorialBH::mCardTutorial->mState, DBTutorialBH::CARDTUTORIAL_DONE) << "the first match explains";
    // The wait set by the manager is cleared, so that the next update acts on the state without
    // time having to pass.
    M::mState_PauseUpdateForTime = 0;
    for (int i = 0; i < 9; i++)
        w->button_HandleCardButtonClicked_SendStraightToDeck(&w->mCardPicker_CardContainer[0], nullptr);
    ASSERT_TRUE(shown(w->mAcceptCards_Button_P1));
    w->button_HandleClick(w->mAcceptCards_Button_P1, mouse(nullptr));
    // This update sees the accepted deck and changes the state. The one after it runs player 2's
    // state, which closes the window.
    M::updateManual();
    // Player 2 is the computer here (no player data): its state closes the window and picks on its own.
    EXPECT_EQ(M::mState_Current, M::STATE_PICK_CARDS___PLAYER_2);
    M::updateManual();
    EXPECT_FALSE(w->mIsActive);
    EXPECT_TRUE(M::mPlayer2.mDeck->mPickingCards_RandomiseAutoPick);
    // The window is opened again by hand in the finished state, to show that the update closes it
    // there as well and drops the link to the player.
    M::state_Set(M::STATE_PICK_CARDS_FINISHED, 0, 0.0f);
    W::setLinkedCardPlayer_AndSetActive(&M::mPlayer1);
    ASSERT_TRUE(w->mIsActive);
    M::updateManual();
    EXPECT_FALSE(w->mIsActive) << "picking finished closes the window";
    EXPECT_EQ(w->mLinkedCardPlayer, nullptr);
}

TEST_F(CardSelection, PickAtRandomClosesTheWindowAndTheManagerCompletesTheDeck) {
    own(0, 0, 9);
    M::mPlayer1.mBelongTo_Player = world.data();
    M::mPlayer1.mLinkedCardInventory = col;
    M::fullyInit_ThisGameSaveSession();
    M::state_Set(M::STATE_PICK_CARDS___PLAYER_1, 0, 0.0f);
    M::updateManual();
    ASSERT_TRUE(w->mIsActive);
    // One card is picked by hand first, so the random pick has to complete a started deck: one
    // card plus eight make the nine checked at the end.
    w->button_HandleCardButtonClicked_SendStraightToDeck(&w->mCardPicker_CardContainer[0], nullptr);
    EXPECT_TRUE(w->button_HandleMenuButtonClicked(W::MENUPANEL_BUTTONID_RANDOMISE));
    EXPECT_FALSE(w->mIsActive);
    // The limit of 20 updates turns a state that never ends into a failed check instead of a hang.
    // The wait is cleared on each round because the manager may set it again.
    for (int i = 0; i < 20 && M::mState_Current == M::STATE_PICK_CARDS___PLAYER_1; i++) {
        M::mState_PauseUpdateForTime = 0;
        M::updateManual();
    }
    EXPECT_EQ(M::mPlayer1.mDeck->mPickingCards_TotalPicked, 9);
    EXPECT_EQ(M::mState_Current, M::STATE_PICK_CARDS___PLAYER_2);
}

TEST_F(CardSelection, TheTwoPlayerButtonStartsAMatchOfTheTwoSeats) {
    cEntity secondBody;
    secondBody.setAsPlayer();
    secondBody.mIsActive = true;
    cPlayer* second = cPlayer::staticContainer_CreateNewPlayer();
    second->mIsActive_ = true;
    second->setCurrentlyControllingEntity(&secondBody, false);
    cPlayer::m2PlayerModeActive = true;
    // The second body lives only in this test: its seat lets it go before the fixture clears the seats.
    struct LetGo {
        cPlayer* seat;
        ~LetGo() {
            seat->mCurrentlyControllingEntity = nullptr;
            cPlayer::m2PlayerModeActive = false;
        }
    } letGo{second};
    openFromMenu();
    ASSERT_EQ(menuIds().front(), W::MENUPANEL_BUTTONID_FROMPLAYERMENU_2PLAYER);
    EXPECT_TRUE(w->button_HandleClick(w->mMenuPanel_Button[0], mouse(nullptr)));
    EXPECT_FALSE(w->mIsActive);
    // Player 1 of the match is the seat that opened the menu and player 2 the other seat. Player 2
    // gets player data and no character, so a person plays it.
    EXPECT_EQ(M::mPlayer1.mBelongTo_Player, world.data());
    EXPECT_EQ(M::mPlayer2.mBelongTo_Player, secondBody.mPlayerData);
    EXPECT_EQ(M::mPlayer2.mBelongTo_Character, nullptr);
    EXPECT_TRUE(cFadeManager::isCurrentlyFadingToBlack());
    // The fade is static state and would otherwise still be running in the next test.
    cFadeManager::resetAllForTest();
}

TEST_F(CardSelection, TheRulesBookOpensOnceByItselfAndAgainByItsButton) {
    // The books and the reader window are created in this test alone, so in the others no rules
    // book opens over the selection window.
    DBLiteratureBH books;
    books.loadDatabase();
    cWindow_Literature* reader = cWindow_Literature::createInScene();
    ASSERT_NE(reader, nullptr);
    ASSERT_NE(DBLiteratureBH::rTutorial_Card, nullptr);
    own(0, 0, 9);
    openForMatch();
    EXPECT_TRUE(reader->mIsActive);
    EXPECT_EQ(reader->mLiteratureData, DBLiteratureBH::rTutorial_Card);
    // Both windows are closed before the second match, so an active reader afterwards could only
    // have been opened anew.
    reader->setActive(false, true);
    w->setActive(false, true);
    openForMatch();
    EXPECT_FALSE(reader->mIsActive) << "the second match goes straight to picking";
    EXPECT_TRUE(w->button_HandleMenuButtonClicked(W::MENUPANEL_BUTTONID_TUTORIAL));
    EXPECT_TRUE(reader->mIsActive);
}

TEST_F(CardSelection, SavedPresetsComeBackWithTheGame) {
    own(0, 0, 3);
    own(7, 1);
    cCardDeck_GameObject* d = openForMatch();
    pick(d, 0, 0);
    pick(d, 7, 1);
    pick(d, 0, 0);
    // Preset 2 is empty, so this click saves the three cards. The deck goes family 0, 7, 0 on
    // purpose: the order must come back as picked, not sorted or grouped.
    ASSERT_TRUE(w->button_HandleDeckPresetButtonClicked(2));
    pf::BinaryWriter out;
    col->toSaveString(out);
    // The collection is wiped between writing and reading, and the check below confirms it, so
    // what is found later can only come from the saved bytes.
    col->resetForNewGame();
    ASSERT_FALSE(col->mDeckPreset[2].mHasData);
    pf::BinaryReader in(out.bytes());
    ASSERT_TRUE(col->parseFromSaveString_(in, cCardInventory_Player::SAVE_PRESETS_FIRSTVERSION));
    w->setActive(false, true);
    d = openForMatch();
    // This time the preset is filled and the same click applies it. Applying is limited to owned
    // copies, so three cards in the deck also show that ownership was restored.
    ASSERT_TRUE(w->button_HandleDeckPresetButtonClicked(2));
    ASSERT_EQ(d->mPickingCards_TotalPicked, 3);
    EXPECT_EQ(d->mCards[0].mCardData, row(0, 0));
    EXPECT_EQ(d->mCards[1].mCardData, row(7, 1));
    EXPECT_EQ(d->mCards[2].mCardData, row(0, 0));
}

TEST_F(CardSelection, ALayoutWithoutAnOptionalPartLeavesItOutWithOneLine) {
    struct Case {
        const char* child;
        // The text to look for in the log. Null marks the case where the part stays and loses its
        // fader.
        const char* logged;
    };
    const Case cases[] = {
        {W::CHILD_MENUPANEL_STATS, W::CHILD_MENUPANEL_STATS},
        {W::CHILD_CARDCONTAINER, nullptr},
        {"cardPicker/pageSystem/imgKeyPageL", "imgKeyPageL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        // The template is built without its window component, so a part can be taken away before
        // the window looks for it.
        pf::Object* o = W::buildTemplate(cGUITemplates::windowParent());
        pf::Object* part = o->findChild(c.child);
        ASSERT_NE(part, nullptr);
        if (c.logged) {
            // The part is looked up by name, so renaming it is enough to make it missing.
            part->setName("gone");
        } else {
            // The grid's fader alone is optional: the grid stays and no page turn flashes it.
            pf::Object::destroyComponent(part->getComponent<cGUIModule_CanvasGroupFader>());
        }
        own(0, 0);
        W* win = o->addComponent<W>();
        // Earlier lines are dropped, so that the count covers just what this opening logs.
        log.lines.clear();
        W::setActive_FromPlayerMenu(world.seat);
        ASSERT_TRUE(win->mIsActive);
        if (c.logged) {
            // Exactly one line is expected: the missing part is reported, and not again on each
            // later sync.
            EXPECT_EQ(log.countHolding(c.logged), 1u) << log.text();
        } else {
            EXPECT_EQ(win->mCardPicker_CanvasFader_CardContainer, nullptr);
            EXPECT_EQ(log.countHolding("cardContainer"), 1u) << log.text();
        }
        EXPECT_EQ(win->mCardPicker_CardContainer[0].mCardData, row(0, 0)) << "the rest of the window works";
        // The page turn is the step that would flash the grid's fader, so it has to work without
        // one.
        EXPECT_TRUE(win->button_HandleClick(nullptr, pad(false, false, false, true)));
    }
}

// The title and the window's height by context: the player menu's own title at 0.45, player 1's above at 0.44,
// player 2's below at 0.56; the statistics line is the collection's; a joypad coming in lands on the first grid
// card, or on the first preset while the presets are shown.
TEST_F(CardSelection, TheTitleAndThePlaceFollowTheSideAndAJoypadLandsOnTheShownPicker) {
    own(0, 0, 9);
    openFromMenu();
    EXPECT_FLOAT_EQ(w->mPositionAnchorY, 0.45f);
    EXPECT_TRUE(w->mTitle_GameObject_Top && w->mTitle_GameObject_Top->activeSelf());
    // A layout may lack the bottom title; a missing one counts as hidden. Further down, where
    // player 2 needs it, it must exist.
    EXPECT_FALSE(w->mTitle_GameObject_Bottom && w->mTitle_GameObject_Bottom->activeSelf());
    EXPECT_EQ(w->mTitle_Text_Top->text(), cLanguage::CARDGAME_CARDSELECTION_MAINTITLE_FROMPLAYERMENU(world.data()));
    ASSERT_NE(w->mMenuPanel_CardGameStats, nullptr);
    EXPECT_EQ(w->mMenuPanel_CardGameStats->text(), cLanguage::CARDGAME_CARDSELECTION_MENUPANEL_GETPLAYERSTATS(col));
    EXPECT_EQ(w->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), w->mCardPicker_CardContainer[0].mButton);
    w->setActive(false, true);
    openForMatch();
    EXPECT_FLOAT_EQ(w->mPositionAnchorY, 0.44f);
    EXPECT_TRUE(w->mTitle_GameObject_Top->activeSelf());
    EXPECT_EQ(w->mTitle_Text_Top->text(), cLanguage::CARDGAME_CARDSELECTION_MAINTITLE(&M::mPlayer1));
    w->button_HandleMenuButtonClicked(W::MENUPANEL_BUTTONID_PICKDECK);
    EXPECT_EQ(w->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), w->mDeckPicker_Button[0]);
    w->setActive(false, true);
    // The state is moved to player 2 by hand and the window linked to that side directly. Player 2
    // has no player data here, which doesn't matter for the title and the position.
    M::mState_Current = M::STATE_PICK_CARDS___PLAYER_2;
    W::setLinkedCardPlayer_AndSetActive(&M::mPlayer2);
    EXPECT_FLOAT_EQ(w->mPositionAnchorY, 0.56f);
    EXPECT_FALSE(w->mTitle_GameObject_Top->activeSelf());
    ASSERT_NE(w->mTitle_GameObject_Bottom, nullptr);
    EXPECT_TRUE(w->mTitle_GameObject_Bottom->activeSelf());
}

} // namespace
