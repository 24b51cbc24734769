#pragma once

#include <array>
#include <vector>

#include "menus/cWindow_CharacterFrame.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCard_GameObject.h"
#include "ui/messages/cGUIPageSystem.h"

class cCardData;
class cCardGamePlayer;
class cCardInventory_Player;
namespace pf {
class Label;
class Object;
} // namespace pf

// The card collection window. From the player menu it shows the player's collection: a paged grid of every card
// family, an info panel with the owned tiers and the match record, the two-player and tutorial buttons. During
// a match it opens for each human side in turn to build the nine-card deck on the table: cards go from the grid
// to the deck, the three presets are applied, saved or cleared, the rest may be picked at random, and the accept
// button shows once nine are picked. One for the screen.
class cWindow_CardSelection : public cWindow_CharacterFrame {
public:
    static constexpr int MENUPANEL_BUTTONID_PICKCARDS = 1;
    static constexpr int MENUPANEL_BUTTONID_PICKDECK = 2;
    static constexpr int MENUPANEL_BUTTONID_RANDOMISE = 3;
    static constexpr int MENUPANEL_BUTTONID_FROMPLAYERMENU_2PLAYER = 4;
    static constexpr int MENUPANEL_BUTTONID_TUTORIAL = 5;

    // Our layout: a grid of 6 x 5 views (six pages of the table's 180 families), four menu places, three preset
    // rows of nine views.
    static constexpr int LAYOUT_GRID_COLUMNS = 6;
    static constexpr int LAYOUT_GRID_ROWS = 5;
    static constexpr int LAYOUT_MENU_PLACES = 4;
    static constexpr int PRESETS = cCardGameManager::MAX_DECK_PLAYERPRESETS;
    static constexpr int PRESET_CARDS = cCardGameManager::MAX_CARDS_IN_DECK;

    // The layout's children; the frame supplies "backdrop", the top title bar and "buttonClose".
    static constexpr const char* CHILD_TITLE_BOTTOM = "imgNamebarBottom";
    static constexpr const char* CHILD_TITLE_BOTTOM_TEXT = "imgNamebarBottom/text";
    static constexpr const char* CHILD_ACCEPT_P1 = "buttonAcceptP1";
    static constexpr const char* CHILD_ACCEPT_P2 = "buttonAcceptP2";
    static constexpr const char* CHILD_MENUPANEL = "menuPanel";
    static constexpr const char* CHILD_MENUPANEL_STATS = "menuPanel/textStats";
    static constexpr const char* CHILD_CARDPICKER = "cardPicker";
    static constexpr const char* CHILD_CARDCONTAINER = "cardPicker/cardContainer";
    static constexpr const char* CHILD_PAGESYSTEM = "cardPicker/pageSystem";
    static constexpr const char* CHILD_INFO_CARD = "cardPicker/cardInfo/card";
    static constexpr const char* CHILD_INFO_NAME = "cardPicker/cardInfo/textName";
    static constexpr const char* CHILD_INFO_RARITY = "cardPicker/cardInfo/textRarity";
    static constexpr const char* CHILD_INFO_STATS = "cardPicker/cardInfo/textStats";
    static constexpr const char* CHILD_INFO_USECARD = "cardPicker/cardInfo/buttonUseCard";
    static constexpr const char* CHILD_INFO_RARITYPREV = "cardPicker/cardInfo/buttonRarityPrev";
    static constexpr const char* CHILD_INFO_RARITYNEXT = "cardPicker/cardInfo/buttonRarityNext";
    static constexpr const char* CHILD_DECKPICKER = "deckPicker";
    // The panels' pictures in the GUI atlas; a panel without one is a plain colour.
    static constexpr const char* PANEL_MENU = "gui_cardPanel_Menu";
    static constexpr const char* PANEL_GRID = "gui_cardPanel_Grid";
    static constexpr const char* PANEL_INFO = "gui_cardPanel_Info";
    static constexpr const char* PANEL_PRESET = "gui_cardPanel_Preset";

    inline static cWindow_CardSelection* mSpecificClassInstance = nullptr;

    cGUIButton*& mButton_CloseRef = mButton_Close;
    // The match side picking its deck; none when opened from the player menu.
    cCardGamePlayer* mLinkedCardPlayer = nullptr;
    pf::Object* mTitle_GameObject_Top = nullptr;
    pf::Label* mTitle_Text_Top = nullptr;
    pf::Object* mTitle_GameObject_Bottom = nullptr;
    pf::Label* mTitle_Text_Bottom = nullptr;
    cGUIButton* mAcceptCards_Button_P1 = nullptr;
    cGUIButton* mAcceptCards_Button_P2 = nullptr;
    std::vector<pf::Object*> mMenuPanel_ButtonTransforms;
    pf::Label* mMenuPanel_CardGameStats = nullptr;
    int mMenuPanel_ButtonSyncingIndex = 0;
    std::vector<cGUIButton*> mMenuPanel_Button;
    std::vector<int> mMenuPanel_ButtonIDs;
    pf::Object* mCardPicker_MainGameObject = nullptr;
    cGUIModule_CanvasGroupFader* mCardPicker_CanvasFader_Main = nullptr;
    cGUIModule_CanvasGroupFader* mCardPicker_CanvasFader_CardContainer = nullptr;
    pf::Object* mCardPicker_CardContainer_Transform = nullptr;
    pf::Label* mCardPicker_CardInfo_CardName = nullptr;
    pf::Label* mCardPicker_CardInfo_CardRarity = nullptr;
    pf::Label* mCardPicker_CardInfo_CardStats = nullptr;
    cCard_GameObject mCardPicker_CardInfo_Card;
    pf::Object* mCardPicker_PagesystemTransform = nullptr;
    int mCardPickerGrid_TotalColsX = LAYOUT_GRID_COLUMNS;
    int mCardPickerGrid_TotalRowsY = LAYOUT_GRID_ROWS;
    cGUIPageSystem mCardPicker_PageSystem;
    cCardData* mCardPicker_CurrentCardData = nullptr;
    // The grid's views, index = x + y * columns; fixed once built, so paging never allocates.
    std::vector<cCard_GameObject> mCardPicker_CardContainer;
    cGUIButton* mCardPicker_CardInfo_Rarity_Prev_Button = nullptr;
    cGUIButton* mCardPicker_CardInfo_Rarity_Next_Button = nullptr;
    cGUIButton* mCardPicker_CardInfo_UseCard_Button = nullptr;
    pf::Object* mDeckPicker_MainGameObject = nullptr;
    cGUIModule_CanvasGroupFader* mDeckPicker_CanvasFader = nullptr;
    std::array<pf::Label*, PRESETS> mDeckPicker_DeckEmptyText{};
    std::array<std::array<cCard_GameObject, PRESET_CARDS>, PRESETS> mDeckPicker_CardArray;
    std::array<cGUIButton*, PRESETS> mDeckPicker_Button{};
    std::array<cGUIButton*, PRESETS> mDeckPicker_ClearDeck_Button{};

    cWindow_CardSelection();
    ~cWindow_CardSelection() override;
    static pf::Object* buildTemplate(pf::Object* parentIn);
    static cWindow_CardSelection* createInScene();

    // ---- Opening and closing ---------------------------------------------------------------------------
    // The collection of that player, opened as critical from the player menu.
    static void setActive_FromPlayerMenu(cPlayer* p);
    // Opened for a human side to pick its nine cards before a match; its first opening explains the rules.
    static void setLinkedCardPlayer_AndSetActive(cCardGamePlayer* p);
    // Closed when deck picking ends or the match is left.
    static void closeForCardGame();
    // A picked card went back to the selection while the window is open: the grid, the info panel when it
    // showed that card, and the accept buttons follow.
    static void notify_PickedCardPutBack(const cCardData* cardIn);
    bool isFromPlayingCardGame() const { return mLinkedCardPlayer != nullptr; }

    void onCreate() override;
    void onActivated() override;
    void onDeactivated() override;
    // Everything from the collection, with the opening's resets when hasJustOpened; the menu panel always (a
    // second player joining enables its two-player button).
    void sync(bool hasJustOpened);
    cCardInventory_Player* getCardInventory_Player() const;

    // ---- Panels --------------------------------------------------------------------------------------
    void sync_Titles();
    void sync_MenuPanel();
    void menuPanel_HideAllButtons();
    void menuPanel_AddButton(int idIn);
    void acceptCards_ForceSync();
    void cardPicker_Show();
    void cardPicker_Hide_AlwaysImmediate();
    bool cardPicker_IsShown() const;
    void deckPicker_Show(bool syncNow);
    void deckPicker_Hide_AlwaysImmediate();
    bool deckPicker_IsShown() const;
    // The grid's page count: whole pages of families only.
    int cardPicker_PageCount() const;
    void cardPicker_SyncGrid(bool flashMainCanvasFader, cCard_GameObject* flashThisOneOnlyIn);
    void cardPicker_ChangeSelectionTier(int modValueIn);
    void cardPicker_SyncCurrentCardInfo(bool immediately, bool autoFindNextBestOneIfHasNoQuantityOfCurrentLeft,
                                        bool forceCanvasFaderFlash);
    // In a match the best tier of the card's family the deck can take another copy of; from the player menu
    // the best owned tier. Shiny first, normal last.
    bool resolveBestTierOfCardAvailable(const cCardData* cardIn, cCardData*& bestFoundOut) const;
    void deckPicker_Sync();
    void sync_FromPageTurn();
    // The grid view's button at that column and row; none outside the grid.
    cGUIButton* getCardPickerButtonFromXY(int x, int y);

    // ---- Clicks --------------------------------------------------------------------------------------
    bool button_HandleMenuButtonClicked(int idIn);
    void button_HandleCardButtonClicked_SetAsCardInfo(cCard_GameObject* cardIn);
    void button_HandleCardButtonClicked_SendStraightToDeck(cCard_GameObject* cardIn, cCardData* overrideIn);
    bool button_HandleDeckPresetButtonClicked(int presetIn);
    void button_HandleDeckPreset_CLEAR_ButtonClicked(int presetIn);
    // The close button, the keyboard's back and the joypad's cancel: from the player menu it closes; in a match
    // the joypad's cancel first returns the last picked card, and otherwise the player is asked to leave.
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;

protected:
    void frame_BuildContent() override;
    void frame_SetupJoypad() override;
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    bool frame_PageTurn(int offsetIn) override;
    void frame_Close() override;

private:
    // frame_BuildContent's steps, one part of the layout each.
    struct ChildFinder;
    void frame_BuildTitleAndAccept(const ChildFinder& c);
    void frame_BuildMenuPanel(const ChildFinder& c);
    void frame_BuildCardPicker(const ChildFinder& c);
    void frame_BuildCardInfo(const ChildFinder& c);
    void frame_BuildDeckPicker(const ChildFinder& c);
    cCardDeck_GameObject* linkedDeck() const;
    bool mHasLoggedNoCollection = false;
};
