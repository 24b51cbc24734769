/*
 * Shows one piece of literature in a single shared window, either as a sign with one text or as a
 * book with two facing pages. setCurrent stores the record and its reader, opens the window and
 * calls sync, which picks the matching layout, writes the texts and shows or hides the page
 * buttons. The current page counts spreads, not single pages, and is clamped wherever it changes.
 * The game's literature pause condition holds from activation to deactivation. Clicks pass a short
 * delay after opening before they can turn a page or close the sign.
 */
#include "menus/cWindow_Literature.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cGameTimer.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "menus/cWindow_Literature_Context.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "story/DBLiterature.h"
#include "story/cInteractionManager.h"
#include "story/cLiteratureData.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"
#include "ui/input/cJoypadWrapper.h"

namespace {
constexpr float WINDOW_W = 900.0f;
constexpr float WINDOW_H = 560.0f;
constexpr float PAGE_W = 380.0f;
constexpr float PAGE_H = 400.0f;
// Centred on the window, this reaches 20000 units to each side.
constexpr float BACKDROP_EXTENT = 40000.0f;

pf::Label* textLabel(pf::Object* o, float size, pf::TextAlign alignIn) {
    auto* l = o->addComponent<pf::Label>("");
    l->setFontSize(size);
    l->setColor({48, 36, 24, 255});
    l->align = alignIn;
    l->wrap = true;
    return l;
}

// With the window 560 high, the button centres lie at -280 + 50 = -230 and their tops at -202,
// just under the pages, which end at -190.
pf::Object* pageButton(pf::Object* w, const char* nameIn, const char* textIn, float xIn) {
    pf::Object* b = cGUITemplates::rectChild(w, nameIn, {90, 56}, {xIn, -WINDOW_H * 0.5f + 50.0f});
    b->addComponent<pf::Image>()->setColor({120, 92, 60, 255});
    auto* l = cGUITemplates::rectChild(b, "text", {80, 48})->addComponent<pf::Label>(textIn);
    l->setFontSize(30);
    l->setColor({250, 240, 220, 255});
    l->align = pf::TextAlign::Center;
    return b;
}
} // namespace

// Registers itself as the one instance; there is no second pointer for player 2, since setCurrent
// links whichever player is reading.
cWindow_Literature::cWindow_Literature() : cWindow_CharacterFrame(0.5f, 0.45f) {
    mWindowType = WINDOWTYPE_CRITICAL;
    mFrame_NotifiesWindowSet = false;
    mSpecificClassInstance = this;
}

// Clears the pointer only if it is still this window's, so a newer window keeps its registration.
cWindow_Literature::~cWindow_Literature() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

// Builds both layouts side by side under one window; sync_SetGUIContext later shows one of them at
// a time. Each gets a cWindow_Literature_Context that records its parts, so the window can address
// either layout the same way.
pf::Object* cWindow_Literature::buildLayout(pf::Object* parentIn) {
    pf::Object* w = buildFrameLayout(parentIn, "Window_Literature", {WINDOW_W, WINDOW_H});
    // The window is modal: a click anywhere around the board must reach it, so the frame's picture becomes the
    // board and an invisible backdrop far larger than any screen takes the clicks that hit no button.
    if (pf::Object* board = w->findChild(cGUITemplates::CHILD_BACKDROP)) board->setName(CHILD_BOARD);
    // Created after the frame's picture was renamed, because both use the same child name: a later
    // lookup by that name must find this backdrop and not the board.
    cGUITemplates::rectChild(w, cGUITemplates::CHILD_BACKDROP, {BACKDROP_EXTENT, BACKDROP_EXTENT});
    // A text on its paper, faded in when it changes.
    auto paper = [](pf::Object* parent, const char* nameIn, pf::Vec2 sizeIn, float xIn, pf::Color32 colourIn,
                    float fontIn, pf::TextAlign alignIn) {
        pf::Object* page = cGUITemplates::rectChild(parent, nameIn, sizeIn, {xIn, 10});
        page->addComponent<pf::Image>()->setColor(colourIn);
        pf::Object* text = cGUITemplates::rectChild(page, "text", {sizeIn.x - 40.0f, sizeIn.y - 40.0f});
        pf::Label* l = textLabel(text, fontIn, alignIn);
        // The fader sits on the text and not on the page, so the paper stays solid while the words
        // fade in.
        addPageFader(text);
        return l;
    };
    // Comes to (410, 244), near the top right corner. The position is stored in a small marker
    // object in each layout, from which the close button takes its place.
    const pf::Vec2 closeAt{WINDOW_W * 0.5f - 40.0f, WINDOW_H * 0.5f - 36.0f};
    // The sign board.
    pf::Object* sign = cGUITemplates::rectChild(w, CHILD_CONTEXT_SIGN, {WINDOW_W, WINDOW_H});
    auto* signLayout = sign->addComponent<cWindow_Literature_Context>();
    signLayout->mText_Main =
        paper(sign, "textSign", {WINDOW_W - 120.0f, PAGE_H}, 0, {196, 160, 112, 255}, 30, pf::TextAlign::Center);
    signLayout->mCloseButtonPosition = cGUITemplates::rectChild(sign, "closePosition", {1, 1}, closeAt);
    // The open book: two facing pages and the page buttons under them.
    pf::Object* book = cGUITemplates::rectChild(w, CHILD_CONTEXT_BOOK, {WINDOW_W, WINDOW_H});
    auto* bookLayout = book->addComponent<cWindow_Literature_Context>();
    // The page centres lie at -205 and 205; with a width of 380 the left page ends at -15 and the
    // right one starts at 15, leaving a gap of 30 between them.
    bookLayout->mText_Main = paper(book, "textPageL", {PAGE_W, PAGE_H}, -PAGE_W * 0.5f - 15.0f, {236, 222, 190, 255},
                                   24, pf::TextAlign::Left);
    bookLayout->mText_Other = paper(book, "textPageR", {PAGE_W, PAGE_H}, PAGE_W * 0.5f + 15.0f, {236, 222, 190, 255},
                                    24, pf::TextAlign::Left);
    bookLayout->buttonTransform_PagePrev = pageButton(book, "buttonPrev", "<", -WINDOW_W * 0.5f + 80.0f);
    bookLayout->buttonTransform_PageNext = pageButton(book, "buttonNext", ">", WINDOW_W * 0.5f - 80.0f);
    bookLayout->mCloseButtonPosition = cGUITemplates::rectChild(book, "closePosition", {1, 1}, closeAt);
    // Both start hidden, so nothing shows until a record has chosen its layout.
    sign->setActive(false);
    book->setActive(false);
    return w;
}

cWindow_Literature* cWindow_Literature::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    return buildLayout(parent)->addComponent<cWindow_Literature>();
}

void cWindow_Literature::onCreate() {
    mSpecificClassInstance = this;
    if (!object()) return;
    mOriginalLocalScale = object()->localScale();
    object()->setActive(false);
}

// Either layout may come out null if its child or component is absent, which is why the rest of
// the code checks both pointers before use.
void cWindow_Literature::frame_BuildContent() {
    pf::Object* o = object();
    auto layout = [o](const char* nameIn) {
        pf::Object* c = o->findChild(nameIn);
        return c ? c->getComponent<cWindow_Literature_Context>() : nullptr;
    };
    mContext_Sign_Wood = layout(CHILD_CONTEXT_SIGN);
    mContext_Book = layout(CHILD_CONTEXT_BOOK);
    fullyInit_Contexts();
}

void cWindow_Literature::fullyInit_Contexts() {
    for (cWindow_Literature_Context* c : {mContext_Sign_Wood, mContext_Book})
        if (c) c->fullyInit(this);
}

// Must stay paired with onDeactivated, which lifts the same condition; otherwise the game would
// remain paused after reading.
void cWindow_Literature::onActivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_LITERATUREOPEN, true);
}

void cWindow_Literature::onDeactivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_LITERATUREOPEN, false);
    // The sign just read is still in reach: the reader's finder looks again, so it can be read again at once.
    if (mLinkedPlayer)
        if (cInteractionManager* finder = mLinkedPlayer->getInteractionManager()) finder->resetAndLookForNew();
}

// Rounds up, so an odd last page gets a spread of its own: 5 pages give 3 spreads, 4 give 2, and a
// missing record gives 0.
int cWindow_Literature::getSpreadCount() const {
    return mLiteratureData ? (mLiteratureData->getPageCount() + 1) / 2 : 0;
}

bool cWindow_Literature::isSignLayout() const {
    return mLiteratureData && mLiteratureData->mGUIContext == DBLiterature::GUI_CONTEXT_SIGN_WOOD;
}

// Opens the window on a record for player p. A null record is logged and changes nothing, so a
// text already open stays as it was. The record must be stored before sync, which draws from it.
void cWindow_Literature::setCurrent(cPlayer* p, cLiteratureData* lit, bool skipToLastPage) {
    if (!lit) {
        cUtil::log("ERROR! Literature is null!");
        return;
    }
    fullyInit();
    mLiteratureData = lit;
    mLinkedPlayer = p;
    // Uses unscaled time because opening the window pauses the game, and the delay has to run out
    // all the same.
    mClickableFrom = pf::Time::unscaledTime() + CLICK_DELAY;
    const int spreads = getSpreadCount();
    // The last spread is reached by clamping: 5 pages give (5 + 1) / 2 = 3, brought down to index
    // 2. The inner max keeps the upper bound at 0 for a record without pages, as std::clamp
    // requires the upper bound not to lie below the lower.
    mPage_Current = skipToLastPage ? std::clamp((lit->getPageCount() + 1) / 2, 0, std::max(0, spreads - 1)) : 0;
    setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, p);
    sync(true);
}

// At either end the clamp leaves the page where it is; the text is then drawn again, but no
// page-turn sound plays.
void cWindow_Literature::page_Change(int modIn) {
    const int before = mPage_Current;
    mPage_Current = std::clamp(mPage_Current + modIn, 0, std::max(0, getSpreadCount() - 1));
    if (mPage_Current != before) cAudioSFX::play(cAudioSFXBH::sGUI_PageTurn, 1.0f);
    sync();
}

// Shows the layout for contextIn, hides the others and moves the shared close button to the place
// the layout asks for. The result is nullptr for an unknown context or a layout that was not
// found.
cWindow_Literature_Context* cWindow_Literature::sync_SetGUIContext(int contextIn) {
    cWindow_Literature_Context* chosen = contextIn == DBLiterature::GUI_CONTEXT_SIGN_WOOD ? mContext_Sign_Wood
                                         : contextIn == DBLiterature::GUI_CONTEXT_BOOK    ? mContext_Book
                                                                                          : nullptr;
    // A record of a layout nobody built hides every layout, so no earlier record's text stays on show.
    mCurrentContext = chosen;
    // mCurrentContext has to be set already, since the helper hides whatever differs from it.
    sync_SetGUIContextInactiveIfNotCurrentContext(mContext_Sign_Wood);
    sync_SetGUIContextInactiveIfNotCurrentContext(mContext_Book);
    if (!chosen) return nullptr;
    if (chosen->object()) chosen->object()->setActive(true);
    // Each layout spans the window, so its close position is a place in the window's own space.
    if (mButton_Close && mButton_Close->mGameObject && chosen->mCloseButtonPosition) {
        auto* to = mButton_Close->mGameObject->getComponent<pf::RectTransform>();
        const auto* at = chosen->mCloseButtonPosition->getComponent<pf::RectTransform>();
        if (to && at) to->setAnchoredPosition(at->anchoredPosition());
    }
    return chosen;
}

void cWindow_Literature::sync_SetGUIContextInactiveIfNotCurrentContext(cWindow_Literature_Context* contextIn) {
    if (contextIn && contextIn != mCurrentContext && contextIn->object()) contextIn->object()->setActive(false);
}

// Can run without a record: the window is then initialised, but nothing is drawn.
void cWindow_Literature::sync(bool isFirstTime) {
    frame_TellDetailPanels();
    fullyInit();
    const cLiteratureData* lit = mLiteratureData;
    if (!lit) return;
    sync_Draw(lit);
    // The window was raised before its layout showed, when the next-page button was still hidden: the cursor of a
    // pad reader is placed once the spread is drawn.
    cJoypadWrapper* pad = cJoypadWrapper::ofPlayer(mLinkedPlayer);
    if (!pad || !pad->mIsUsingJoypad) return;
    if (isFirstTime) {
        // Moves the cursor only if the pad's navigation is on this window, so another window in
        // front keeps its cursor.
        if (pad->mGUINav_CurrentWindow == this)
            pad->guiNav_SetCurrentButton(joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false));
    } else {
        // A page turn can hide the button under the cursor, such as the next button on reaching
        // the last spread; the pad then looks for another one here.
        pad->guiNav_LookForNewOnSameWindow_IfCurrentButtonIsNoLongerActive();
    }
}

// Has three outcomes after the layout is chosen: a sign shows its main text without page buttons,
// a book without pages is logged and blanked, and any other book shows the current spread. Each
// part of a layout is optional and skipped when null.
void cWindow_Literature::sync_Draw(const cLiteratureData* lit) {
    cWindow_Literature_Context* c = sync_SetGUIContext(lit->mGUIContext);
    if (!c) {
        cUtil::log(cTextCol::red("FATAL ERROR! GUI CONTEXT FOR LITERATURE DOESNT EXIST! GUIContext ID = " +
                                 std::to_string(lit->mGUIContext)));
        return;
    }
    if (mText_Title) mText_Title->setText(lit->mTitle);
    if (c->mText_Title) c->mText_Title->setText(lit->mTitle);
    auto show = [](cGUIButton* b, bool on) {
        if (b && b->mGameObject) b->mGameObject->setActive(on);
    };
    if (lit->mGUIContext == DBLiterature::GUI_CONTEXT_SIGN_WOOD) {
        // The text goes through the code replacement with the linked player, so the same record
        // can read differently for each reader.
        if (c->mText_Main)
            c->mText_Main->setText(DBLiterature::replaceAnyCodeInLiteratureString(mLinkedPlayer, lit->mText_Main));
        if (c->mText_Other && c->mText_Other->object()) c->mText_Other->object()->setActive(false);
        show(c->mButton_PagePrev, false);
        show(c->mButton_PageNext, false);
    } else if (lit->getPageCount() == 0) {
        cUtil::log(cTextCol::red("FATAL ERROR! book is not set up correctly! " + std::to_string(lit->mIndexInDatabase) +
                                 ", title=" + lit->mTitle));
        if (c->mText_Main) c->mText_Main->setText("");
        if (c->mText_Other) c->mText_Other->setText("");
        show(c->mButton_PagePrev, false);
        show(c->mButton_PageNext, false);
    } else {
        mPage_Max = getSpreadCount();
        // Clamped again here because the index may not fit the record now being drawn.
        mPage_Current = std::clamp(mPage_Current, 0, std::max(0, mPage_Max - 1));
        // Spread 1 shows pages 2 and 3, counted from 0. On the last spread of a 5-page book the
        // right side asks for page 5, one past the end, which is why the text is fetched through
        // getTextArraySafe.
        const int left = mPage_Current * 2;
        for (auto [text, fader, page] : {std::tuple{c->mText_Main, c->mCanvasFader_Main, left},
                                         std::tuple{c->mText_Other, c->mCanvasFader_Other, left + 1}}) {
            if (!text) continue;
            text->setText(DBLiterature::replaceAnyCodeInLiteratureString(mLinkedPlayer, lit->getTextArraySafe(page)));
            if (fader) fader->requestFade();
        }
        // In a book of 3 spreads, the first shows just the next button, the middle one both, and
        // the last just the previous button. A single spread shows neither.
        show(c->mButton_PagePrev, mPage_Max >= 2 && mPage_Current > 0);
        show(c->mButton_PageNext, mPage_Max >= 2 && mPage_Current + 1 < mPage_Max);
    }
}

void cWindow_Literature::processClose() {
    sfx_PlayGenericBack();
    setActive(false, true);
}

bool cWindow_Literature::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    // The shoulder buttons are exempt from the opening delay and turn pages at once.
    const bool pageKey = clickInfoIn && (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1);
    // A click in the first moments after opening is swallowed, so the click that opened it turns no page.
    if (!pageKey && pf::Time::unscaledTime() < mClickableFrom) return true;
    return cWindow_CharacterFrame::button_HandleClick(bIn, clickInfoIn);
}

// Returns true only for the book's page buttons. The null test on bIn matters because a page
// button may itself be null and would then match a null click.
bool cWindow_Literature::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo*) {
    if (!mContext_Book || !bIn) return false;
    if (bIn == mContext_Book->mButton_PageNext) {
        page_Change(1);
        return true;
    }
    if (bIn == mContext_Book->mButton_PagePrev) {
        page_Change(-1);
        return true;
    }
    return false;
}

namespace {
// Ids for the joypad links, starting at 0 like the row ids of the journal; frame_LinkButton turns
// them into the real buttons.
enum BookButton { PREV, NEXT };
} // namespace

cGUIButton* cWindow_Literature::frame_LinkButton(int idIn) {
    if (!mContext_Book) return nullptr;
    return idIn == PREV ? mContext_Book->mButton_PagePrev : idIn == NEXT ? mContext_Book->mButton_PageNext : nullptr;
}

// The page buttons refer to each other and to close as well, because the previous button is hidden
// on the first spread and the next button on the last, leaving close as a place to go.
void cWindow_Literature::frame_SetupJoypad() {
    // The page buttons lie at the foot of the pages: the cursor rests low on them, towards the book's middle.
    Link prev{PREV, {LINK_CLOSE}, {LINK_CLOSE}, {NEXT, LINK_CLOSE}, {NEXT, LINK_CLOSE}};
    prev.anchorX = 0.3f;
    prev.anchorY = 0.88f;
    Link next{NEXT, {LINK_CLOSE}, {LINK_CLOSE}, {PREV, LINK_CLOSE}, {PREV, LINK_CLOSE}};
    next.anchorX = 0.7f;
    next.anchorY = 0.88f;
    joypad_ApplyLinks({{LINK_CLOSE, {NEXT, PREV}, {NEXT, PREV}, {PREV}, {NEXT}}, prev, next});
}

// The next button is inactive on a sign, in a book of one spread and on the last spread; the
// cursor then starts on close.
cGUIButton* cWindow_Literature::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    cGUIButton* next = mContext_Book ? mContext_Book->mButton_PageNext : nullptr;
    if (next && next->isActive()) return next;
    return mButton_Close;
}

// A click beside the board closes a sign, but a book stays open, so a click that misses its page
// buttons does not end the reading. Clicks within the opening delay are ignored here too. Without
// click data or a board to test against, the click counts as outside.
void cWindow_Literature::onBackdropClicked(cClickInfo* clickInfoIn) {
    if (pf::Time::unscaledTime() < mClickableFrom || mCurrentContext == mContext_Book) return;
    // The backdrop lies under the board too: a click on the sign itself is a reader's, not a way out.
    const pf::Object* board = object() ? object()->findChild(CHILD_BOARD) : nullptr;
    const auto* boardRect = board ? board->getComponent<pf::RectTransform>() : nullptr;
    if (clickInfoIn && boardRect && boardRect->containsScreenPoint(clickInfoIn->mScreenPixelPosition)) return;
    processClose();
}

// Lets through nothing but the pad's cancel button; a request from another source, or one without
// click data, leaves the window open.
void cWindow_Literature::button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) {
    if (!clickInfoIn || !clickInfoIn->mJoypad_Cancel) return;
    cWindow_CharacterFrame::button_HandleCancelOrBackRequest(clickInfoIn);
}
