/*
 * Keeps a zero-based page index and a page count for a window that shows a long list in parts.
 * After initFromWindowFullyInit the owner sets the count and passes its clicks to
 * button_HandleClick, which turns the page through page_Change; that requests the fade and calls
 * the owner's sync function. setCurrentPage and setMaxPages do not call it, and the page label
 * changes only through setText, so the owner has to refresh both after using them.
 */
#include "ui/messages/cGUIPageSystem.h"

#include <algorithm>

#include "core/cUtil.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "saves/cPlatform.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cWindow.h"

void cGUIPageSystem::initFromWindowFullyInit(cWindow* windowIn, cGUIModule_CanvasGroupFader* faderIn,
                                             pf::Object* parentOverrideIn, Delegate_SyncFunction syncIn) {
    mParentWindow = windowIn;
    mCanvasFaderOnPageTurn = faderIn;
    mSyncFunction = std::move(syncIn);
    pf::Object* parent = parentOverrideIn ? parentOverrideIn : (windowIn ? windowIn->object() : nullptr);
    // The fader and the sync function are already stored, so page_Change works even without page
    // buttons.
    if (!windowIn || !parent) return;
    if (pf::Object* o = parent->findChild("buttonPageNext"))
        mButton_PageNext = windowIn->button_CreateFromUIImageTransform(o, nullptr, -1, cWindow::AUDIOTYPE_PAGETURN);
    if (pf::Object* o = parent->findChild("buttonPagePrev"))
        mButton_PagePrev = windowIn->button_CreateFromUIImageTransform(o, nullptr, -1, cWindow::AUDIOTYPE_PAGETURN);
    if (pf::Object* o = parent->findChild("buttonPageMiddle/text")) mText_Page = o->getComponent<pf::Label>();
}

void cGUIPageSystem::setKeySprites(pf::Image* leftIn, pf::Image* rightIn) {
    mKeySprite_PageL = leftIn;
    mKeySprite_PageR = rightIn;
    // The joypad page keys show on consoles only, with the pad's shoulder-key pictures.
    const bool show = cUtil::isConsole();
    if (show) {
        if (leftIn) leftIn->setSprite(cPlatform::mSprite_Button_L1);
        if (rightIn) rightIn->setSprite(cPlatform::mSprite_Button_R1);
    }
    for (pf::Image* img : {leftIn, rightIn})
        if (img && img->object()) img->object()->setActive(show && img->sprite());
}

void cGUIPageSystem::setText() {
    if (!mText_Page) return;
    // The index counts from 0 and the label from 1, so index 0 of 3 pages reads "1/3".
    mText_Page->setText(cLanguage::GUI_PAGE + std::to_string(mPage_Current + 1) + "/" + std::to_string(mPage_Max));
}

void cGUIPageSystem::setText(const std::string& textIn, bool addPageCountToThis) {
    if (!mText_Page) return;
    if (!addPageCountToThis) {
        mText_Page->setText(textIn);
        return;
    }
    mText_Page->setText(textIn + " " + std::to_string(mPage_Current + 1) + "/" + std::to_string(mPage_Max));
}

// The order of the tests matters: with no pages the first gives -1, and the second brings it back
// to 0.
void cGUIPageSystem::clampCurrent() {
    if (mPage_Current >= mPage_Max) mPage_Current = mPage_Max - 1;
    if (mPage_Current < 0) mPage_Current = 0;
}

int cGUIPageSystem::getCurrentPage() {
    clampCurrent();
    return mPage_Current;
}

void cGUIPageSystem::setCurrentPage(int pageIn, bool flickerNow) {
    mPage_Current = pageIn;
    clampCurrent();
    if (flickerNow && mCanvasFaderOnPageTurn) mCanvasFaderOnPageTurn->requestFade();
}

void cGUIPageSystem::setMaxPages(int countIn) {
    mPage_Max = countIn;
    clampCurrent();
}

// Rounds up: 25 entries at 10 per page give 2 + 1 = 3 pages, 20 give 2, and none give 0. The lower
// limit of 1 prevents a division by zero.
void cGUIPageSystem::setMaxPages(int totalInArrayIn, int totalDisplayedIn) {
    const int perPage = std::max(1, totalDisplayedIn);
    setMaxPages(totalInArrayIn / perPage + (totalInArrayIn % perPage != 0 ? 1 : 0));
}

// Wraps at both ends: with 3 pages, next from index 2 leads to 0 and previous from 0 leads to 2. A
// larger offset beyond an end also lands on the first or last page, without carrying the rest
// over. The second argument is ignored.
void cGUIPageSystem::page_Change(int offsetIn, bool) {
    mPage_Current += offsetIn;
    if (mPage_Current >= mPage_Max) mPage_Current = 0;
    if (mPage_Current < 0) mPage_Current = std::max(0, mPage_Max - 1);
    if (mCanvasFaderOnPageTurn) mCanvasFaderOnPageTurn->requestFade();
    // Comes after the wrap, so the callback reads a valid new page.
    if (mSyncFunction) mSyncFunction();
}

bool cGUIPageSystem::button_HandleClick(cGUIButton* bIn) {
    // Refusing null here also keeps a page button that was not found, and is itself null, from
    // matching.
    if (!mParentWindow || !bIn) return false;
    if (bIn == mButton_PageNext) {
        page_Change(1, true);
        return true;
    }
    if (bIn == mButton_PagePrev) {
        page_Change(-1, true);
        return true;
    }
    return false;
}
