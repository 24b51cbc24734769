/*
 * Lets one side of a match fill its deck, or a player browse the collection, in a single window
 * whose card grid and preset list take turns on screen. Static entry points find the one instance,
 * link it to a side or to none, and activate it. That link then decides which buttons show, when a
 * card counts as usable and what closing means. Building binds the layout's parts and leaves gaps
 * as none, so the drawing code tests pointers as it goes. Clicks change the linked deck or the
 * current card and redraw what depends on them, while accepting or randomising merely sets a flag
 * on the deck.
 */
#include "minigames/cards/cWindow_CardSelection.h"

#include <algorithm>
#include <string>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "content/DBTutorialBH.h"
#include "core/cColor.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardGamePlayer.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "rules/cAction.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cWindow_Message.h"

namespace {
void sfx(cAudioClipGroup* g, float volIn = 1.0f) {
    cAudioSFX::play(g, volIn);
}

// The three overloads accept none, because the layout may lack the part; callers can therefore
// switch a part without testing it first.
void show(pf::Object* o, bool valIn) {
    if (o) o->setActive(valIn);
}

void show(cGUIButton* b, bool valIn) {
    if (b) b->setActive(valIn);
}

// Switches the object the label sits on, so whatever hangs below that object appears and
// disappears with the text.
void show(pf::Label* l, bool valIn) {
    if (l && l->object()) l->object()->setActive(valIn);
}

void setText(pf::Label* l, const std::string& s) {
    if (l) l->setText(s);
}

// The family's three rows start at its normal row.
int familyBase(const cCardData* c) {
    // Integer division drops the tier: row 7 gives 7 / 3 * 3 = 6, the family holding rows 6, 7 and
    // 8. Callers must rule out none before adding a tier, since -1 + 1 would land on the real row
    // 0.
    return c ? c->mIndexInDatabase / 3 * 3 : -1;
}
} // namespace

cWindow_CardSelection::cWindow_CardSelection() : cWindow_CharacterFrame(0.5f, 0.5f) {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    // A screen singleton: its closing returns no seat to a hub of its own.
    mFrame_NotifiesWindowSet = false;
    // The static entry points reach the window through this pointer and do nothing useful until it
    // is set.
    mSpecificClassInstance = this;
}

cWindow_CardSelection::~cWindow_CardSelection() {
    // Cleared only while it still points here, so destroying an older window does not unregister
    // one made after it.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_CardSelection::onCreate() {
    mSpecificClassInstance = this;
    if (!object()) return;
    mOriginalLocalScale = object()->localScale();
    // The window waits hidden until one of the entry points below activates it.
    object()->setActive(false);
}

// ---- Opening and closing -------------------------------------------------------------------------------------

void cWindow_CardSelection::setActive_FromPlayerMenu(cPlayer* p) {
    cWindow_CardSelection* w = mSpecificClassInstance;
    if (!w) return;
    w->setPlayer(p);
    // No side means browsing: usable then means owned, the deck stays out of reach and closing
    // asks no question. It is cleared before activation because the opening sync already draws by
    // it.
    w->mLinkedCardPlayer = nullptr;
    w->setActive_OverrideWindowType(true, true, WINDOWTYPE_CRITICAL);
}

// Opens the window for a side that has to pick its deck. Having no side does nothing, whereas
// having no window still marks the side's deck for random picking, so the match is not left
// waiting for a choice nobody can make.
void cWindow_CardSelection::setLinkedCardPlayer_AndSetActive(cCardGamePlayer* p) {
    cWindow_CardSelection* w = mSpecificClassInstance;
    if (!w || !p) {
        // Without the window the side still gets a deck: it picks at random, as the window's own button would.
        if (p && p->mDeck) p->mDeck->mPickingCards_RandomiseAutoPick = true;
        if (p) cUtil::log("Card game: no card selection window, the deck of " + p->getName() + " picks at random");
        return;
    }
    // Link and player are both set before the window opens, because titles, inventory and menu
    // buttons are read from them during the opening sync.
    w->mLinkedCardPlayer = p;
    w->setPlayer(p->getPlayer());
    // A window already open for the other side opens afresh for this one.
    if (w->mIsActive) {
        // The window is active already, so the opening steps are run directly: they drop the other
        // side's current card and redraw everything for the new link.
        w->onActivated();
    } else {
        w->setActive_OverrideWindowType(true, true, WINDOWTYPE_NONCRITICAL);
    }
    // A side that does not belong to a player gets no tutorial notice.
    if (p->mBelongTo_Player) DBTutorialBH::notify_CardTutorial(p->getPlayer(), false);
}

// Can be called at any time: a missing or already closed window is left as it is.
void cWindow_CardSelection::closeForCardGame() {
    cWindow_CardSelection* w = mSpecificClassInstance;
    if (w && w->mIsActive) w->setActive(false, true);
}

void cWindow_CardSelection::notify_PickedCardPutBack(const cCardData* cardIn) {
    cWindow_CardSelection* w = mSpecificClassInstance;
    if (!w || !w->mIsActive) return;
    // The whole grid is redrawn, since a returned copy can change which tier its family's place
    // shows, or lift the mark of a family whose copies were all in the deck.
    w->cardPicker_SyncGrid(true, nullptr);
    // The detail panel changes only if it describes this very row; another tier of the same family
    // leaves it alone. The card on show is kept, with no search for a better tier.
    if (cardIn && cardIn == w->mCardPicker_CurrentCardData) w->cardPicker_SyncCurrentCardInfo(false, false, false);
    // A deck that was full no longer is, so its accept button has to go.
    w->acceptCards_ForceSync();
}

void cWindow_CardSelection::onActivated() {
    // Dropped before the sync, so the detail panel opens on its prompt to pick a card and not on a
    // card from the previous visit or the other side.
    mCardPicker_CurrentCardData = nullptr;
    sync(true);
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

void cWindow_CardSelection::onDeactivated() {
    // From here linkedDeck() returns none. Anything that must reach the deck on the way out, such
    // as the random-pick flag, has to be set before the window is deactivated.
    mLinkedCardPlayer = nullptr;
    cWindow_CharacterFrame::onDeactivated();
}

// None while browsing, or when the linked side has no deck; callers use it as the test for whether
// there is a deck to change.
cCardDeck_GameObject* cWindow_CardSelection::linkedDeck() const {
    return mLinkedCardPlayer ? mLinkedCardPlayer->mDeck : nullptr;
}

// In a match the inventory is the side's own; otherwise it belongs to the entity the player
// controls at the moment. None is a normal answer, for instance when the side's inventory is of
// another kind or no entity is controlled, and the callers then leave their part undrawn. The
// caller does not own the result.
cCardInventory_Player* cWindow_CardSelection::getCardInventory_Player() const {
    if (mLinkedCardPlayer) return dynamic_cast<cCardInventory_Player*>(mLinkedCardPlayer->mLinkedCardInventory);
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    cPlayerData* d = e ? e->mPlayerData : nullptr;
    return d ? d->mCardInventory.get() : nullptr;
}

// ---- Building --------------------------------------------------------------------------------------------------

// The layout's children by path; a missing one is logged, as an error unless it is optional.
struct cWindow_CardSelection::ChildFinder {
    // The root that paths are searched from. It must be a real object, because find uses it
    // without a test.
    pf::Object* o;
    pf::Object* find(const char* pathIn, bool optionalIn) const {
        pf::Object* c = o->findChild(pathIn);
        if (!c)
            cUtil::log(optionalIn ? "Card selection: the layout has no " + std::string(pathIn) + ", left out"
                                  : cTextCol::red("ERROR - window " + o->name() + " has no child " + pathIn));
        return c;
    }
    // A child that exists but carries no label also yields none, and that case writes no log line.
    pf::Label* label(const char* pathIn, bool optionalIn) const {
        pf::Object* c = find(pathIn, optionalIn);
        return c ? c->getComponent<pf::Label>() : nullptr;
    }
    cGUIModule_CanvasGroupFader* fader(const char* pathIn, bool optionalIn) const {
        pf::Object* c = find(pathIn, optionalIn);
        auto* f = c ? c->getComponent<cGUIModule_CanvasGroupFader>() : nullptr;
        // Logged even for an optional child: the child was found, so the panel works but appears
        // without its fade.
        if (c && !f) cUtil::log("Card selection: " + std::string(pathIn) + " has no fader, it shows without one");
        return f;
    }
};

// A gap in one part does not stop the others, so a layout without preset rows still gives a
// working card grid.
void cWindow_CardSelection::frame_BuildContent() {
    const ChildFinder c{object()};
    frame_BuildTitleAndAccept(c);
    frame_BuildMenuPanel(c);
    frame_BuildCardPicker(c);
    frame_BuildCardInfo(c);
    frame_BuildDeckPicker(c);
}

void cWindow_CardSelection::frame_BuildTitleAndAccept(const ChildFinder& c) {
    // Looked up directly and not through the finder, so a layout without this bar writes no line.
    // The top title reuses the frame's own title text, while the bottom one has a text of its own.
    mTitle_GameObject_Top = c.o->findChild("imgNamebar");
    mTitle_Text_Top = mText_Title;
    mTitle_GameObject_Bottom = c.find(CHILD_TITLE_BOTTOM, true);
    mTitle_Text_Bottom = c.label(CHILD_TITLE_BOTTOM_TEXT, true);

    // The close button needs a label because sync_MenuPanel gives it one caption in a match and
    // another while browsing.
    if (mButton_Close) mButton_Close->createTextLabel(0);
    // There is one accept button per side, both made here; acceptCards_ForceSync later shows at
    // most one of them.
    if (pf::Object* a = c.find(CHILD_ACCEPT_P1, false))
        mAcceptCards_Button_P1 = button_CreateFromUIImageTransform(a, nullptr, 0, AUDIOTYPE_CONFIRM);
    if (pf::Object* a = c.find(CHILD_ACCEPT_P2, false))
        mAcceptCards_Button_P2 = button_CreateFromUIImageTransform(a, nullptr, 0, AUDIOTYPE_CONFIRM);
}

void cWindow_CardSelection::frame_BuildMenuPanel(const ChildFinder& c) {
    // Emptied first so that building again does not append a second set behind the old one.
    mMenuPanel_ButtonTransforms.clear();
    mMenuPanel_Button.clear();
    if (pf::Object* menu = c.find(CHILD_MENUPANEL, false))
        for (int i = 0;; i++) {
            pf::Object* place = menu->findChild("button" + std::to_string(i));
            // Places are numbered from button0 without gaps, and the first missing number ends the
            // search: with button0, button1 and button3 the panel gets two buttons.
            if (!place) break;
            mMenuPanel_ButtonTransforms.push_back(place);
            mMenuPanel_Button.push_back(button_CreateFromUIImageTransform(place, nullptr, 0, AUDIOTYPE_NORMALCLICK));
        }
    // Runs parallel to the buttons. menuPanel_AddButton writes the real ids, and a click is
    // translated back through the same index.
    mMenuPanel_ButtonIDs.assign(mMenuPanel_Button.size(), 0);
    mMenuPanel_CardGameStats = c.label(CHILD_MENUPANEL_STATS, true);
}

void cWindow_CardSelection::frame_BuildCardPicker(const ChildFinder& c) {
    mCardPicker_MainGameObject = c.find(CHILD_CARDPICKER, false);
    mCardPicker_CanvasFader_Main = c.fader(CHILD_CARDPICKER, false);
    mCardPicker_CardContainer_Transform = c.find(CHILD_CARDCONTAINER, false);
    mCardPicker_CanvasFader_CardContainer = c.fader(CHILD_CARDCONTAINER, true);
    mCardPicker_PagesystemTransform = c.find(CHILD_PAGESYSTEM, false);
    // The fader and the control object must be found before this call, which hands them over. A
    // page turn comes back through the callback and redraws the grid.
    mCardPicker_PageSystem.initFromWindowFullyInit(this, mCardPicker_CanvasFader_CardContainer,
                                                   mCardPicker_PagesystemTransform, [this] { sync_FromPageTurn(); });
    if (mCardPicker_PagesystemTransform) {
        auto image = [this](const char* nameIn) {
            pf::Object* child = mCardPicker_PagesystemTransform->findChild(nameIn);
            if (!child) cUtil::log("Card selection: the page controls have no " + std::string(nameIn) + ", left out");
            return child ? child->getComponent<pf::Image>() : nullptr;
        };
        mKeySprite_PageL = image(CHILD_KEYSPRITE_L);
        mKeySprite_PageR = image(CHILD_KEYSPRITE_R);
        // Either picture may be none here if the page controls lack it.
        mCardPicker_PageSystem.setKeySprites(mKeySprite_PageL, mKeySprite_PageR);
    }

    // The grid's views are made once, in child order; the container never grows, so paging allocates nothing.
    mCardPicker_CardContainer.clear();
    // View i is child i, so the layout must list its children row by row: the page arithmetic and
    // getCardPickerButtonFromXY both count on that order.
    if (mCardPicker_CardContainer_Transform) {
        const auto& children = mCardPicker_CardContainer_Transform->children();
        mCardPicker_CardContainer.resize(children.size());
        for (size_t i = 0; i < children.size(); i++)
            mCardPicker_CardContainer[i].fullyInit(static_cast<int>(i), nullptr, this, children[i]);
    }
    // A mismatch is reported but tolerated. Paging goes by the real number of views, and a grid
    // place without a view gives the joypad no button.
    if (static_cast<int>(mCardPicker_CardContainer.size()) != mCardPickerGrid_TotalColsX * mCardPickerGrid_TotalRowsY)
        cUtil::log(cTextCol::red(
            "ERROR - card selection grid holds " + std::to_string(mCardPicker_CardContainer.size()) + " views for " +
            std::to_string(mCardPickerGrid_TotalColsX) + " x " + std::to_string(mCardPickerGrid_TotalRowsY)));
}

void cWindow_CardSelection::frame_BuildCardInfo(const ChildFinder& c) {
    mCardPicker_CardInfo_Card.fullyInit(0, nullptr, this, c.find(CHILD_INFO_CARD, false));
    mCardPicker_CardInfo_CardName = c.label(CHILD_INFO_NAME, false);
    mCardPicker_CardInfo_CardRarity = c.label(CHILD_INFO_RARITY, false);
    mCardPicker_CardInfo_CardStats = c.label(CHILD_INFO_STATS, true);
    if (pf::Object* b = c.find(CHILD_INFO_RARITYPREV, false))
        mCardPicker_CardInfo_Rarity_Prev_Button =
            button_CreateFromUIImageTransform(b, nullptr, -1, AUDIOTYPE_NORMALCLICK);
    if (pf::Object* b = c.find(CHILD_INFO_RARITYNEXT, false))
        mCardPicker_CardInfo_Rarity_Next_Button =
            button_CreateFromUIImageTransform(b, nullptr, -1, AUDIOTYPE_NORMALCLICK);
    if (pf::Object* b = c.find(CHILD_INFO_USECARD, false)) {
        mCardPicker_CardInfo_UseCard_Button = button_CreateFromUIImageTransform(b, nullptr, 0, AUDIOTYPE_NORMALCLICK);
    }
}

void cWindow_CardSelection::frame_BuildDeckPicker(const ChildFinder& c) {
    mDeckPicker_MainGameObject = c.find(CHILD_DECKPICKER, false);
    mDeckPicker_CanvasFader = c.fader(CHILD_DECKPICKER, true);
    for (int j = 0; j < PRESETS; j++) {
        const size_t js = static_cast<size_t>(j);
        pf::Object* preset = mDeckPicker_MainGameObject
                                 ? mDeckPicker_MainGameObject->findChild("buttonPreset" + std::to_string(j))
                                 : nullptr;
        pf::Object* clear = mDeckPicker_MainGameObject
                                ? mDeckPicker_MainGameObject->findChild("buttonClear" + std::to_string(j))
                                : nullptr;
        // A row needs both its buttons. An incomplete one is skipped whole, while the remaining
        // rows are still built.
        if (!preset || !clear) {
            cUtil::log(cTextCol::red("ERROR - card selection has no preset row " + std::to_string(j)));
            continue;
        }
        mDeckPicker_ClearDeck_Button[js] = button_CreateFromUIImageTransform(clear, nullptr, 0, AUDIOTYPE_NORMALCLICK);
        mDeckPicker_Button[js] = button_CreateFromUIImageTransform(preset, nullptr, -1, AUDIOTYPE_NORMALCLICK);
        const auto& children = preset->children();
        // The cards are taken by child order, so they must be the preset's first children; a
        // textEmpty placed before them would be bound as a card. A preset with fewer children than
        // PRESET_CARDS just leaves its last views unbound.
        for (int k = 0; k < PRESET_CARDS && static_cast<size_t>(k) < children.size(); k++)
            mDeckPicker_CardArray[js][static_cast<size_t>(k)].fullyInit(j, nullptr, this,
                                                                        children[static_cast<size_t>(k)]);
        if (pf::Object* hint = preset->findChild("textEmpty"))
            mDeckPicker_DeckEmptyText[js] = hint->getComponent<pf::Label>();
    }
}

// ---- Sync ------------------------------------------------------------------------------------------------------

void cWindow_CardSelection::sync(bool hasJustOpened) {
    // A closed window is not drawn; opening it runs the full sync anyway.
    if (!mIsActive) return;
    // The seat's detail panels may describe what the collection now covers.
    frame_TellDetailPanels();
    // The parts must be bound before the lines below draw them, and the page count depends on how
    // many views were found.
    fullyInit();
    if (hasJustOpened) {
        acceptCards_ForceSync();
        // The page limit comes before the grid, which reads the current page to choose its cards.
        mCardPicker_PageSystem.setMaxPages(cardPicker_PageCount());
        // The window opens on the card grid, whichever panel was up when it was last closed.
        deckPicker_Hide_AlwaysImmediate();
        sync_Titles();
        cardPicker_Show();
        cardPicker_SyncGrid(true, nullptr);
        cardPicker_SyncCurrentCardInfo(true, false, false);
        if (mMenuPanel_CardGameStats)
            mMenuPanel_CardGameStats->setText(
                cLanguage::CARDGAME_CARDSELECTION_MENUPANEL_GETPLAYERSTATS(getCardInventory_Player()));
    }
    // Redone on later syncs too, so the two-player button follows the mode if it changes while the
    // window is open.
    sync_MenuPanel();
}

int cWindow_CardSelection::cardPicker_PageCount() const {
    // Each view stands for a whole family of three tiers, so families are counted and not rows: 60
    // unique cards over 20 views give 3 pages. With no views the answer is 1, which also avoids
    // dividing by zero.
    const int views = static_cast<int>(mCardPicker_CardContainer.size());
    // A table smaller than one page still shows that page.
    return views > 0 ? std::max(1, DBCard::getTotalUniqueCards() / views) : 1;
}

void cWindow_CardSelection::sync_Titles() {
    // Kept so that the window is placed again only if its anchor really changed. The exact
    // comparison works because the anchor is set from fixed constants.
    const float before = mPositionAnchorY;
    // Both bars stay hidden if there is neither a side nor a player with data to name.
    bool top = false, bottom = false;
    if (mLinkedCardPlayer) {
        const std::string title = cLanguage::CARDGAME_CARDSELECTION_MAINTITLE(mLinkedCardPlayer);
        // Sides are told apart by address: the manager's first player gets the top bar, and any
        // other side the bottom one. The two anchors, 0.44 and 0.56, lie equally far from the
        // middle, so the window shifts the opposite way for each side.
        if (mLinkedCardPlayer == &cCardGameManager::mPlayer1) {
            top = true;
            setText(mTitle_Text_Top, title);
            mPositionAnchorY = 0.44f;
        } else {
            bottom = true;
            setText(mTitle_Text_Bottom, title);
            mPositionAnchorY = 0.56f;
        }
    } else {
        cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
        if (e && e->mPlayerData) {
            top = true;
            setText(mTitle_Text_Top, cLanguage::CARDGAME_CARDSELECTION_MAINTITLE_FROMPLAYERMENU(e->mPlayerData));
            mPositionAnchorY = 0.45f;
        }
    }
    show(mTitle_GameObject_Top, top);
    show(mTitle_GameObject_Bottom, bottom);
    if (mPositionAnchorY != before) windowPosition_Set();
}

void cWindow_CardSelection::menuPanel_HideAllButtons() {
    for (cGUIButton* b : mMenuPanel_Button)
        show(b, false);
    // Rewinds the fill position as well, so this must run before the first menuPanel_AddButton of
    // a sync.
    mMenuPanel_ButtonSyncingIndex = 0;
}

// Fills the next free place, so buttons appear in the order of the calls. When the places run out
// the button is logged and dropped.
void cWindow_CardSelection::menuPanel_AddButton(int idIn) {
    const size_t i = static_cast<size_t>(mMenuPanel_ButtonSyncingIndex);
    if (i >= mMenuPanel_Button.size()) {
        cUtil::log("Card selection: no menu place left for button " + std::to_string(idIn));
        return;
    }
    mMenuPanel_ButtonSyncingIndex++;
    cGUIButton* b = mMenuPanel_Button[i];
    // The same place holds different buttons in a match and while browsing, so a click can only be
    // understood through the id stored here.
    mMenuPanel_ButtonIDs[i] = idIn;
    b->setText(cLanguage::CARDGAME_CARDSELECTION_MENUPANEL_BUTTONNAME(idIn));
    b->setActive(true);
    // Undoes the greying the place may carry from the browsing menu, where its first button can be
    // the disabled two-player one.
    b->setClickEnabled(true, cColor(cColor::mOrmetColor_GUI_White), false);
}

void cWindow_CardSelection::sync_MenuPanel() {
    menuPanel_HideAllButtons();
    if (mLinkedCardPlayer) {
        // This order decides the places from top to bottom, and the joypad links follow the
        // places, not the ids.
        menuPanel_AddButton(MENUPANEL_BUTTONID_PICKCARDS);
        menuPanel_AddButton(MENUPANEL_BUTTONID_PICKDECK);
        menuPanel_AddButton(MENUPANEL_BUTTONID_RANDOMISE);
        menuPanel_AddButton(MENUPANEL_BUTTONID_TUTORIAL);
        if (mButton_Close) mButton_Close->setText(cLanguage::CARDGAME_CLOSEBUTTON_INGAME);
        return;
    }
    if (!cUtil::isMobile()) {
        // Read before adding, because the add moves the index on. If no place was free, the index
        // is already past the last button and the test below skips the greying.
        const int at = mMenuPanel_ButtonSyncingIndex;
        menuPanel_AddButton(MENUPANEL_BUTTONID_FROMPLAYERMENU_2PLAYER);
        // Greyed but clickable: the click explains why there is no match to start.
        if (!cPlayer::m2PlayerModeActive && static_cast<size_t>(at) < mMenuPanel_Button.size())
            mMenuPanel_Button[static_cast<size_t>(at)]->setClickEnabled(
                false, cColor(cColor::mColor_ButtonGreyedOut_SolidAlpha), true);
    }
    menuPanel_AddButton(MENUPANEL_BUTTONID_TUTORIAL);
    if (mButton_Close) mButton_Close->setText(cLanguage::CARDGAME_CLOSEBUTTON_FROMPLAYERMENU);
}

void cWindow_CardSelection::acceptCards_ForceSync() {
    cCardDeck_GameObject* d = linkedDeck();
    cGUIButton* own = nullptr;
    // Stays none until the deck is full, and then the loop below hides both buttons.
    if (d && d->cardPicking_hasPickedAllCards())
        own = mLinkedCardPlayer == &cCardGameManager::mPlayer1 ? mAcceptCards_Button_P1 : mAcceptCards_Button_P2;
    for (cGUIButton* b : {mAcceptCards_Button_P1, mAcceptCards_Button_P2}) {
        if (!b) continue;
        // Must be read before the button is switched, otherwise the change to shown could not be
        // told from a repeated sync.
        const bool wasShown = b->isActive();
        b->setActive(b == own);
        // Only the change to shown is announced, never a later re-sync.
        if (b == own && !wasShown) {
            if (auto* f = b->mGameObject ? b->mGameObject->getComponent<cGUIModule_CanvasGroupFader>() : nullptr)
                f->requestFade();
            sfx(cAudioSFXBH::sCard_PickCardWindowOpen);
        }
    }
}

void cWindow_CardSelection::cardPicker_Show() {
    // The panel is switched on before its fade starts; hiding goes the other way round, fader
    // first and then the object.
    show(mCardPicker_MainGameObject, true);
    if (mCardPicker_CanvasFader_Main) mCardPicker_CanvasFader_Main->requestVisible(false, 1.0f, 0.0f);
}

void cWindow_CardSelection::cardPicker_Hide_AlwaysImmediate() {
    // The fader is put to hidden at once, so the next show fades in afresh instead of starting
    // from a visible panel.
    if (mCardPicker_CanvasFader_Main) mCardPicker_CanvasFader_Main->requestHidden(true, 1.0f);
    show(mCardPicker_MainGameObject, false);
}

bool cWindow_CardSelection::cardPicker_IsShown() const {
    // Which panel is up is read from the object itself, so there is no separate flag to keep in
    // step with the show and hide methods.
    return mCardPicker_MainGameObject && mCardPicker_MainGameObject->activeSelf();
}

void cWindow_CardSelection::deckPicker_Show(bool syncNow) {
    show(mDeckPicker_MainGameObject, true);
    if (mDeckPicker_CanvasFader) mDeckPicker_CanvasFader->requestVisible(false, 1.0f, 0.0f);
    if (syncNow) deckPicker_Sync();
}

void cWindow_CardSelection::deckPicker_Hide_AlwaysImmediate() {
    if (mDeckPicker_CanvasFader) mDeckPicker_CanvasFader->requestHidden(true, 1.0f);
    show(mDeckPicker_MainGameObject, false);
}

bool cWindow_CardSelection::deckPicker_IsShown() const {
    return mDeckPicker_MainGameObject && mDeckPicker_MainGameObject->activeSelf();
}

// Finds the highest tier of the card's family that can be used, whichever tier is passed in. On
// false the output is none, including when there is no card or no inventory.
bool cWindow_CardSelection::resolveBestTierOfCardAvailable(const cCardData* cardIn, cCardData*& bestFoundOut) const {
    bestFoundOut = nullptr;
    const cCardInventory_Player* ci = getCardInventory_Player();
    if (!cardIn || !ci) return false;
    const int base = familyBase(cardIn);
    const cCardDeck_GameObject* deck = linkedDeck();
    // Runs from the highest tier down: for row 7 the base is 6, so rows 8, 7 and 6 are tried and
    // the first usable one wins.
    for (int r = 2; r >= 0; r--) {
        cCardData* c = DBCard::getSafe(base + r);
        if (!c) continue;
        // In a match the copies already in the deck count against the card; while browsing, owning
        // one is enough.
        const bool usable = mLinkedCardPlayer ? ci->canUseAnotherCardOfThisType(c, deck) : ci->getQuantityOwned(c) > 0;
        if (usable) {
            bestFoundOut = c;
            return true;
        }
    }
    return false;
}

// Gives each view the family at its place on the current page, in one of four looks: usable, owned
// but used up, not owned, or past the end of the card table. Without an inventory the grid keeps
// what it showed.
void cWindow_CardSelection::cardPicker_SyncGrid(bool flashMainCanvasFader, cCard_GameObject* flashThisOneOnlyIn) {
    cCardInventory_Player* ci = getCardInventory_Player();
    if (!ci) return;
    const int views = static_cast<int>(mCardPicker_CardContainer.size());
    const int page = mCardPicker_PageSystem.getCurrentPage();
    for (int k = 0; k < views; k++) {
        cCard_GameObject& v = mCardPicker_CardContainer[static_cast<size_t>(k)];
        // Families lie three rows apart and the page counts from 0: with 20 views, place 3 of page
        // 2 reads row 3 * (2 * 20 + 3) = 129, the family's normal tier.
        cCardData* normal = DBCard::getSafe(3 * (page * views + k));
        cCardData* best = nullptr;
        cCardData* owned = nullptr;
        if (resolveBestTierOfCardAvailable(normal, best)) {
            v.mCardData = best;
            v.syncToCard_FromCardPicker(k, true, false);
        } else if (ci->hasAtLeast1_OfAnyTier(normal, owned)) {
            // Owned, but every copy is in the deck already.
            v.mCardData = owned;
            v.syncToCard_FromCardPicker(k, true, true);
        } else {
            // A card not owned still keeps its data, so clicking it makes it the current card and
            // the detail panel answers with its question marks. Past the end of the table there is
            // no card, and the view is hidden.
            v.mCardData = normal;
            if (normal)
                v.syncAsHidden();
            else
                v.setShown(false);
        }
    }
    mCardPicker_PageSystem.setText();
    if (flashMainCanvasFader && mCardPicker_CanvasFader_CardContainer)
        mCardPicker_CanvasFader_CardContainer->requestFade();
    if (flashThisOneOnlyIn) flashThisOneOnlyIn->flash();
}

// Steps to the next owned tier, wrapping at both ends. It asks for owned copies and not usable
// ones, so a tier whose copies are all in the deck can still be looked at.
void cWindow_CardSelection::cardPicker_ChangeSelectionTier(int modValueIn) {
    cCardInventory_Player* ci = getCardInventory_Player();
    if (!ci || !mCardPicker_CurrentCardData) return;
    const int base = familyBase(mCardPicker_CurrentCardData);
    int r = mCardPicker_CurrentCardData->mBaseRarity;
    // From tier 2 a step of +1 gives 3, which wraps to 0, so with base 6 the card goes from row 8
    // to row 6. The third step comes back to the starting tier, so a family with one owned tier
    // ends where it began.
    for (int i = 0; i < 3; i++) {
        r += modValueIn;
        if (r < 0) r = 2;
        if (r >= 3) r = 0;
        cCardData* c = DBCard::getSafe(base + r);
        if (c && ci->getQuantityOwned(c) > 0) {
            mCardPicker_CurrentCardData = c;
            return;
        }
    }
}

void cWindow_CardSelection::cardPicker_SyncCurrentCardInfo(bool immediately,
                                                           bool autoFindNextBestOneIfHasNoQuantityOfCurrentLeft,
                                                           bool forceCanvasFaderFlash) {
    cCardInventory_Player* ci = getCardInventory_Player();
    if (!ci) return;
    cCard_GameObject& big = mCardPicker_CardInfo_Card;
    // A side can be linked without a deck, so this asks about the link while the deck is tested
    // separately where it is used.
    const bool inMatch = mLinkedCardPlayer != nullptr;
    auto hideDetails = [this] {
        show(mCardPicker_CardInfo_CardRarity, false);
        show(mCardPicker_CardInfo_CardStats, false);
        show(mCardPicker_CardInfo_Rarity_Prev_Button, false);
        show(mCardPicker_CardInfo_Rarity_Next_Button, false);
        show(mCardPicker_CardInfo_UseCard_Button, false);
    };
    if (!mCardPicker_CurrentCardData) {
        if (big.mCanvasFader) big.mCanvasFader->requestHidden(immediately, 1.0f);
        big.setShown(false);
        hideDetails();
        setText(mCardPicker_CardInfo_CardName, cLanguage::CARDGAME_CARDSELECTION_PICKACARD);
        return;
    }
    cCardDeck_GameObject* deck = linkedDeck();
    // The same rule resolveBestTierOfCardAvailable applies, so a tier found there counts as
    // available here without asking again.
    auto availableNow = [&](const cCardData* c) {
        return inMatch ? ci->canUseAnotherCardOfThisType(c, deck) : ci->getQuantityOwned(c) > 0;
    };
    bool available = availableNow(mCardPicker_CurrentCardData);
    // Asked for after a card has gone to the deck: once the last copy of a tier is used, the panel
    // moves to the best tier left. Other callers keep the current card, shown as used up.
    if (!available && autoFindNextBestOneIfHasNoQuantityOfCurrentLeft) {
        cCardData* best = nullptr;
        if (resolveBestTierOfCardAvailable(mCardPicker_CurrentCardData, best)) {
            mCardPicker_CurrentCardData = best;
            available = true;
        }
    }
    big.setShown(true);
    if (big.mCanvasFader) {
        big.mCanvasFader->requestVisible(immediately, 1.0f, 0.0f);
        if (forceCanvasFaderFlash) big.mCanvasFader->requestFade();
    }
    // Set after the search above, which may have replaced the current card.
    big.mCardData = mCardPicker_CurrentCardData;
    cCardData* owned = nullptr;
    if (ci->hasAtLeast1_OfAnyTier(mCardPicker_CurrentCardData, owned)) {
        const int base = familyBase(mCardPicker_CurrentCardData);
        // Counts owned tiers, from 0 to 3. The arrows need at least two, as with one there is
        // nothing to step to.
        int tiersFound = 0;
        for (int r = 0; r < 3; r++)
            tiersFound += ci->getQuantityOwned(DBCard::getSafe(base + r)) > 0;
        big.syncToCard_FromCardPicker(0, false, !available);
        setText(mCardPicker_CardInfo_CardName, mCardPicker_CurrentCardData->getName());
        // While browsing there is no deck to send the card to, so the button stays hidden even for
        // a card that is owned.
        show(mCardPicker_CardInfo_UseCard_Button, available && inMatch);
        show(mCardPicker_CardInfo_CardRarity, true);
        show(mCardPicker_CardInfo_CardStats, true);
        show(mCardPicker_CardInfo_Rarity_Prev_Button, tiersFound > 1);
        show(mCardPicker_CardInfo_Rarity_Next_Button, tiersFound > 1);
        // -1 means there is no deck to count in, which the text can tell apart from a deck holding
        // 0 copies.
        const int inDeck =
            inMatch && deck ? deck->getHowManySameTypeCardCurrentlyInDeck(mCardPicker_CurrentCardData) : -1;
        setText(mCardPicker_CardInfo_CardStats, cLanguage::CARDGAME_CARDSELECTION_CARDINFO_GETSTATS(
                                                    mCardPicker_CurrentCardData, ci, tiersFound, inDeck));
        setText(mCardPicker_CardInfo_CardRarity, mCardPicker_CurrentCardData->getName_RarityOnly());
    } else {
        // No tier of the family is owned, so its name, rarity and numbers are all withheld.
        big.syncAsHidden();
        setText(mCardPicker_CardInfo_CardName, "???");
        hideDetails();
    }
}

void cWindow_CardSelection::deckPicker_Sync() {
    cCardInventory_Player* ci = getCardInventory_Player();
    if (!ci) return;
    for (int j = 0; j < PRESETS; j++) {
        const size_t js = static_cast<size_t>(j);
        const cDeckPlayerPreset& p = ci->mDeckPreset[js];
        auto& views = mDeckPicker_CardArray[js];
        for (int k = 0; k < PRESET_CARDS; k++) {
            cCard_GameObject& v = views[static_cast<size_t>(k)];
            // Three limits apply: the preset must be filled, its card count must reach this place,
            // and its list must really hold an entry there. Otherwise the view is cleared and
            // hidden.
            const bool has = p.mHasData && k < p.mCardsInDeck && static_cast<size_t>(k) < p.mCardData.size();
            v.mCardData = has ? p.mCardData[static_cast<size_t>(k)] : nullptr;
            if (has)
                v.syncToCard_FromCardPicker(k, true, false);
            else
                v.setShown(false);
        }
        show(mDeckPicker_ClearDeck_Button[js], p.mHasData);
        show(mDeckPicker_DeckEmptyText[js], !p.mHasData);
        if (!p.mHasData) setText(mDeckPicker_DeckEmptyText[js], cLanguage::CARDGAME_DECKSELECTION_CLICKTOASSIGN);
        // An empty row is greyed yet stays clickable, because clicking it is how the current deck
        // gets saved into it.
        if (cGUIButton* b = mDeckPicker_Button[js])
            if (b->mImage)
                b->setClickEnabled(
                    true, p.mHasData ? cColor(cColor::mOrmetColor_GUI_White) : cColor(cColor::mColor_ButtonGreyedOut),
                    true);
    }
}

void cWindow_CardSelection::sync_FromPageTurn() {
    // The detail panel is not touched, so the current card may belong to a page no longer shown.
    cardPicker_SyncGrid(true, nullptr);
}

// Views are numbered row by row: with 5 columns, x 2 and y 1 give view 2 + 1 * 5 = 7. Places off
// the grid give none, which the joypad setup relies on.
cGUIButton* cWindow_CardSelection::getCardPickerButtonFromXY(int x, int y) {
    if (x < 0 || y < 0 || x >= mCardPickerGrid_TotalColsX || y >= mCardPickerGrid_TotalRowsY) return nullptr;
    const size_t i = static_cast<size_t>(x + y * mCardPickerGrid_TotalColsX);
    return i < mCardPicker_CardContainer.size() ? mCardPicker_CardContainer[i].mButton : nullptr;
}

// ---- Clicks ------------------------------------------------------------------------------------------------------

bool cWindow_CardSelection::frame_PageTurn(int offsetIn) {
    // With the grid hidden the turn is refused, so the page does not change behind the preset
    // list.
    if (!cardPicker_IsShown()) return false;
    mCardPicker_PageSystem.page_Change(offsetIn, true);
    return true;
}

// Finds the part the button belongs to and returns true once it is handled. It needs a real
// button: parts the layout lacks are held as none, and none would match them.
bool cWindow_CardSelection::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    for (size_t i = 0; i < mMenuPanel_Button.size(); i++)
        if (bIn == mMenuPanel_Button[i]) return button_HandleMenuButtonClicked(mMenuPanel_ButtonIDs[i]);
    if (bIn == mCardPicker_CardInfo_Rarity_Next_Button || bIn == mCardPicker_CardInfo_Rarity_Prev_Button) {
        sfx(cAudioSFXBH::sCard_Move, 0.5f);
        cardPicker_ChangeSelectionTier(bIn == mCardPicker_CardInfo_Rarity_Next_Button ? 1 : -1);
        // The automatic tier search must stay off here, or stepping to a used-up tier would jump
        // straight on to another one.
        cardPicker_SyncCurrentCardInfo(false, false, true);
        return true;
    }
    if (bIn == mAcceptCards_Button_P1 || bIn == mAcceptCards_Button_P2) {
        // Sets the flag and nothing more; the window is not closed here, and closeForCardGame
        // exists for that.
        if (cCardDeck_GameObject* d = linkedDeck()) d->mPickingCards_FinishedPickingCards = true;
        return true;
    }
    if (mCardPicker_PageSystem.button_HandleClick(bIn)) return true;
    for (cCard_GameObject& v : mCardPicker_CardContainer) {
        if (v.mButton != bIn) continue;
        // With a mouse, left looks at a card and right or middle sends it. A click of another
        // kind, or one without details, does both at once.
        if (clickInfoIn && clickInfoIn->mMouse_LeftClick) {
            button_HandleCardButtonClicked_SetAsCardInfo(&v);
        } else if (clickInfoIn && (clickInfoIn->mMouse_RightClick || clickInfoIn->mMouse_MiddleClick)) {
            button_HandleCardButtonClicked_SendStraightToDeck(&v, nullptr);
        } else {
            // Looking comes first, so when the card is then sent the detail panel already
            // describes it and can move on to the next usable tier.
            button_HandleCardButtonClicked_SetAsCardInfo(&v);
            button_HandleCardButtonClicked_SendStraightToDeck(&v, nullptr);
        }
        return true;
    }
    if (bIn == mCardPicker_CardInfo_UseCard_Button) {
        // There is no grid view to flash here, so the card is passed directly; with no current
        // card the call does nothing.
        button_HandleCardButtonClicked_SendStraightToDeck(nullptr, mCardPicker_CurrentCardData);
        return true;
    }
    for (int j = 0; j < PRESETS; j++) {
        const size_t js = static_cast<size_t>(j);
        // A click on one of a preset's cards is a click on its row.
        bool onRow = bIn == mDeckPicker_Button[js];
        for (const cCard_GameObject& v : mDeckPicker_CardArray[js])
            onRow |= v.mButton == bIn;
        if (onRow) return button_HandleDeckPresetButtonClicked(j);
        if (bIn == mDeckPicker_ClearDeck_Button[js]) {
            button_HandleDeckPreset_CLEAR_ButtonClicked(j);
            return true;
        }
    }
    return false;
}

bool cWindow_CardSelection::button_HandleMenuButtonClicked(int idIn) {
    switch (idIn) {
    case MENUPANEL_BUTTONID_PICKCARDS:
        // One panel is hidden before the other is shown, so the two do not overlap.
        deckPicker_Hide_AlwaysImmediate();
        cardPicker_Show();
        cardPicker_SyncCurrentCardInfo(false, false, false);
        return true;
    case MENUPANEL_BUTTONID_PICKDECK:
        cardPicker_Hide_AlwaysImmediate();
        deckPicker_Show(true);
        return true;
    case MENUPANEL_BUTTONID_RANDOMISE:
        // The flag has to be set before closing, because deactivation drops the link to the deck.
        if (cCardDeck_GameObject* d = linkedDeck()) d->mPickingCards_RandomiseAutoPick = true;
        setActive(false, true);
        return true;
    case MENUPANEL_BUTTONID_FROMPLAYERMENU_2PLAYER:
        // Tested again on the click, since the greyed button still accepts it; without the mode
        // the player gets the explanation.
        if (cPlayer::m2PlayerModeActive) {
            setActive(false, true);
            cGameChanger::cardGame_Request2Player();
        } else {
            cWindow_Message::reqNew_OK_Error(mLinkedPlayer, cLanguage::CARDGAME_CANNOT_PLAY2PLAYERMODE, nullptr);
        }
        return true;
    case MENUPANEL_BUTTONID_TUTORIAL:
        DBTutorialBH::notify_CardTutorial(mLinkedPlayer, true);
        return true;
    default:
        return false;
    }
}

void cWindow_CardSelection::button_HandleCardButtonClicked_SetAsCardInfo(cCard_GameObject* cardIn) {
    if (!cardIn) return;
    // May be none, in which case the detail panel returns to its prompt.
    mCardPicker_CurrentCardData = cardIn->mCardData;
    cardPicker_SyncCurrentCardInfo(false, false, false);
    sfx(cAudioSFXBH::sCard_Selected, 0.4f);
}

// Takes either a grid view or a card given directly, the direct one winning. While browsing, or
// with no copy left to use, nothing happens and no sound plays.
void cWindow_CardSelection::button_HandleCardButtonClicked_SendStraightToDeck(cCard_GameObject* cardIn,
                                                                              cCardData* overrideIn) {
    if (!mLinkedCardPlayer) return;
    cCardData* c = overrideIn ? overrideIn : cardIn ? cardIn->mCardData : nullptr;
    cCardInventory_Player* ci = getCardInventory_Player();
    cCardDeck_GameObject* deck = linkedDeck();
    if (!c || !ci || !deck || !ci->canUseAnotherCardOfThisType(c, deck)) return;
    deck->cardPicking_ProcessPickedCard(c);
    // The redraws come after the card has entered the deck, so their counts include it. The grid
    // flashes just the clicked view, and the accept button appears if this card filled the deck.
    cardPicker_SyncCurrentCardInfo(false, true, false);
    cardPicker_SyncGrid(false, cardIn);
    acceptCards_ForceSync();
}

// One click has three meanings: a filled preset replaces the deck, an empty preset stores it, and
// an empty preset with nothing picked shows an error. False means there is no match, inventory,
// deck or such preset.
bool cWindow_CardSelection::button_HandleDeckPresetButtonClicked(int presetIn) {
    cCardInventory_Player* ci = getCardInventory_Player();
    cCardDeck_GameObject* deck = linkedDeck();
    if (!mLinkedCardPlayer || !ci || !deck || presetIn < 0 || presetIn >= PRESETS) return false;
    cDeckPlayerPreset& p = ci->mDeckPreset[static_cast<size_t>(presetIn)];
    if (p.mHasData) {
        // The deck is filled afresh from its first view; a preset never fields more copies than are owned now.
        deck->mPickingCards_TotalPicked = 0;
        // The smaller of the stored count and the real list length, so the loop cannot read past
        // the list.
        const int n = std::min<int>(p.mCardsInDeck, static_cast<int>(p.mCardData.size()));
        for (int k = 0; k < n && deck->mPickingCards_TotalPicked < cCardDeck_GameObject::MAX_CARDS; k++) {
            cCardData* c = p.mCardData[static_cast<size_t>(k)];
            // A refused entry leaves no hole, as the picked count moves only for accepted cards:
            // if entry 1 of 0, 1 and 2 is refused, entries 0 and 2 go to views 0 and 1. The deck
            // may end up short, to be completed from the grid.
            if (!c || !ci->canUseAnotherCardOfThisType(c, deck)) continue;
            cCard_GameObject& v = deck->mCards[static_cast<size_t>(deck->mPickingCards_TotalPicked++)];
            v.mCardData = c;
            v.state_SetInDeck();
        }
        deck->animation_PutAllBackInDeckFromDeckPresetUsed();
        // Needed in both directions: the preset may have filled the deck or left it shorter than
        // it was.
        acceptCards_ForceSync();
        sfx(cAudioSFXBH::sCard_PlaceMultiple);
    } else if (deck->mPickingCards_TotalPicked <= 0) {
        cWindow_Message::reqNew_OK_Error(mLinkedPlayer, cLanguage::CARDGAME_DECKSELECTION_CANNOTASSIGNDECK, nullptr);
    } else {
        // One picked card is enough to get here, so a part-filled deck can be stored as well.
        p.copyFrom(deck, true);
        deckPicker_Sync();
        sfx(cAudioSFXBH::sCard_ChooseSlot);
    }
    return true;
}

void cWindow_CardSelection::button_HandleDeckPreset_CLEAR_ButtonClicked(int presetIn) {
    cCardInventory_Player* ci = getCardInventory_Player();
    // The range is tested before the preset is touched; the redraw and the sound follow either
    // way.
    if (ci && presetIn >= 0 && presetIn < PRESETS) ci->mDeckPreset[static_cast<size_t>(presetIn)].resetForNewGame();
    deckPicker_Sync();
    sfx(cAudioSFXBH::sCard_ChooseSlot_Error, 0.65f);
}

// Closing during a match means giving it up, so the window stays open and asks; the quit request
// is tied to the yes answer. While browsing it simply closes.
void cWindow_CardSelection::frame_Close() {
    if (!mLinkedCardPlayer) {
        setActive(false, true);
        return;
    }
    cWindow_Message::reqNew_YES_NO(mLinkedPlayer, cLanguage::CARDGAME_QUIT_FROMPREGAME,
                                   cAction::crCardGame_QuitRequest(nullptr), nullptr, cLanguage::CARDGAME_QUIT_TITLE,
                                   nullptr);
}

void cWindow_CardSelection::button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) {
    sfx_PlayGenericBack();
    cCardDeck_GameObject* d = linkedDeck();
    // On a joypad, cancel takes back the picked cards one at a time, last one first, and only with
    // an empty deck does it lead to closing. Other ways of going back close directly.
    if (d && clickInfoIn && clickInfoIn->mJoypad_Cancel && d->mPickingCards_TotalPicked > 0) {
        // The picked cards fill the deck from view 0, so the last one lies at the count minus one.
        cCard_GameObject* last = d->getCardSafe(d->mPickingCards_TotalPicked - 1);
        cCardGameManager::game_RequestPickCard_CardPicking_PutCardBack(last, mLinkedPlayer);
        // Taking a card back can hide the button the joypad is on, such as the accept button of a
        // deck that was full, so the focus looks for another in this window.
        if (clickInfoIn->mJoypad) clickInfoIn->mJoypad->guiNav_LookForNewOnSameWindow_IfCurrentButtonIsNoLongerActive();
        return;
    }
    frame_Close();
}

// The joypad lands on the first card or the first preset, depending on the panel that is up. None
// is returned if that button is missing or inactive.
cGUIButton* cWindow_CardSelection::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    if (cardPicker_IsShown()) {
        cGUIButton* b = getCardPickerButtonFromXY(0, 0);
        return b && b->isActive() ? b : nullptr;
    }
    if (deckPicker_IsShown()) {
        cGUIButton* b = mDeckPicker_Button[0];
        return b && b->isActive() ? b : nullptr;
    }
    return nullptr;
}

// ---- Joypad ------------------------------------------------------------------------------------------------------

void cWindow_CardSelection::frame_SetupJoypad() {
    // The links name buttons of both panels and both accept buttons, because those come and go
    // while the links stay. Each list therefore offers several candidates for one direction.
    const int m = static_cast<int>(mMenuPanel_Button.size());
    const int c = mCardPickerGrid_TotalColsX;
    const int r = mCardPickerGrid_TotalRowsY;
    const int p = PRESETS;
    cGUIButton* X = mButton_Close;
    cGUIButton* A1 = mAcceptCards_Button_P1;
    cGUIButton* A2 = mAcceptCards_Button_P2;
    cGUIButton* PP = mCardPicker_PageSystem.mButton_PagePrev;
    cGUIButton* PN = mCardPicker_PageSystem.mButton_PageNext;
    cGUIButton* RP = mCardPicker_CardInfo_Rarity_Prev_Button;
    cGUIButton* RN = mCardPicker_CardInfo_Rarity_Next_Button;
    cGUIButton* U = mCardPicker_CardInfo_UseCard_Button;
    // These four short lookups give none outside their range, so the lists below can be written
    // without testing for edges or small layouts.
    auto M = [this, m](int i) { return i >= 0 && i < m ? mMenuPanel_Button[static_cast<size_t>(i)] : nullptr; };
    auto G = [this](int x, int y) { return getCardPickerButtonFromXY(x, y); };
    auto D = [this](int j) { return j >= 0 && j < PRESETS ? mDeckPicker_Button[static_cast<size_t>(j)] : nullptr; };
    auto C = [this](int j) {
        return j >= 0 && j < PRESETS ? mDeckPicker_ClearDeck_Button[static_cast<size_t>(j)] : nullptr;
    };
    using List = cJoypadExtension_Button::Buttons;
    // The lists are taken by value because they are cleaned and then moved into the button's
    // extension. A missing button gets no links at all.
    auto link = [](cGUIButton* b, List up, List down, List left, List right) {
        if (!b) return;
        cJoypadExtension_Button* j = b->joypad_CreateExtension(0.8f, 0.6f);
        // A place the layout does not have is no target.
        auto clean = [](List& l) { l.erase(std::remove(l.begin(), l.end(), nullptr), l.end()); };
        clean(up);
        clean(down);
        clean(left);
        clean(right);
        j->mButtonU = std::move(up);
        j->mButtonD = std::move(down);
        j->mButtonL = std::move(left);
        j->mButtonR = std::move(right);
    };
    for (int i = 0; i < m; i++) {
        // The top button has none above it and goes to the accept button or close; the bottom one
        // goes down to close.
        List up = i > 0 ? List{M(i - 1), A2, X} : List{A2, X};
        List down = i + 1 < m ? List{M(i + 1), X} : List{X};
        link(M(i), up, down, {G(c - 1, 0)}, {RP, U, G(0, 0), D(0)});
    }
    List closeUp;
    // Listed from the last button backwards, so the one nearest to close comes first.
    for (int i = m - 1; i >= 0; i--)
        closeUp.push_back(M(i));
    link(X, closeUp, {A1, M(0)}, {PN, C(p - 1)}, {U, D(p - 1), PP});
    for (int y = 0; y < r; y++)
        for (int x = 0; x < c; x++) {
            // From the top row, up offers the accept buttons and then the bottom card of the same
            // column, so the move still has a target when neither accept button is shown.
            List up = y > 0 ? List{G(x, y - 1)} : List{A2, A1, G(x, r - 1)};
            // The bottom row leads to the page button on its own half: with 5 columns, x 0 and 1
            // go to the previous-page button and x 2 to 4 to the next-page one.
            List down = y + 1 < r ? List{G(x, y + 1)} : List{x < c / 2 ? PP : PN};
            // The left edge leads into the detail panel, with the menu and close behind it for
            // when its buttons are hidden. The right edge goes straight round to the menu.
            List left = x > 0 ? List{G(x - 1, y)} : List{RN, RP, U, M(0), X};
            List right = x + 1 < c ? List{G(x + 1, y)} : List{M(0), X};
            link(G(x, y), up, down, left, right);
        }
    // Right from here enters the grid at its first column, halfway down: with 4 rows, r / 2 is row
    // 2.
    link(RN, {U, A2, A1}, {U, A1, A2}, {RP}, {G(0, r / 2)});
    link(RP, {U, A2, A1}, {U, A1, A2}, {M(0), X}, {RN});
    link(U, {RN, A2, A1}, {A1, A2, RN}, {M(0), X}, {PP});
    link(PP, {G(0, r - 1)}, {A1, A2, G(0, 0)}, {U, X}, {PN});
    link(PN, {G(c - 1, r - 1)}, {A1, A2, G(c - 1, 0)}, {PP, U, X}, {X});
    for (int j = 0; j < p; j++) {
        // The preset rows wrap like the grid: up from row 0 offers the accept buttons and then the
        // last row, and the clear buttons do the same in their own column.
        List dUp = j > 0 ? List{D(j - 1)} : List{A2, A1, D(p - 1)};
        List dDown = j + 1 < p ? List{D(j + 1)} : List{A1, A2, D(0)};
        link(D(j), dUp, dDown, {M(0), X}, {C(j)});
        List cUp = j > 0 ? List{C(j - 1)} : List{A2, A1, C(p - 1)};
        List cDown = j + 1 < p ? List{C(j + 1)} : List{A1, A2, C(0)};
        link(C(j), cUp, cDown, {D(j), X}, {M(0), X});
    }
    link(A1, {PP, D(p - 1)}, {G(0, 0), D(0)}, {X}, {PN});
    // G(3, 0) needs at least four columns; on a narrower grid it is none, link drops it, and the
    // first preset remains as the target.
    link(A2, {PP, D(p - 1)}, {G(0, 0), D(0)}, {M(0), X}, {G(3, 0), D(0)});
}
