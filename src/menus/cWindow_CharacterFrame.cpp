/*
 * Runs a menu window's first set-up, routes its clicks and turns its joypad link table into links
 * between real buttons. The static builders create children under fixed names, and fullyInit later
 * finds them by the same names, so the two sides must agree. Subclasses join in through the frame_
 * hooks, which fullyInit and button_HandleClick call at set points. Links come last, because
 * joypad_ApplyLinks resolves each number to a button that must already exist and drops a number it
 * can't resolve.
 */
#include "menus/cWindow_CharacterFrame.h"

#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cGUIPageSystem.h"

cWindow_CharacterFrame::cWindow_CharacterFrame(float anchorXIn, float anchorYIn)
    : mFrame_AnchorX(anchorXIn), mFrame_AnchorY(anchorYIn) {
    mWindowType = WINDOWTYPE_NONCRITICAL;
}

pf::Object* cWindow_CharacterFrame::buildFrameLayout(pf::Object* parentIn, const std::string& nameIn, pf::Vec2 sizeIn) {
    return cGUITemplates::buildWindowFrame(parentIn, nameIn, sizeIn);
}

// The hints lie 56 units beyond halfSpanIn on either side: with atIn.x 0 and halfSpanIn 100 their
// centres are at -156 and 156.
void cWindow_CharacterFrame::buildPageControls(pf::Object* windowIn, pf::Vec2 atIn, float halfSpanIn) {
    if (!windowIn) return;
    cGUIButton_InvSlot::buildPageControls(windowIn, atIn, halfSpanIn);
    // The shoulder-key hints sit outside the page buttons; they show only where the platform has the pictures.
    for (const auto& [name, dx] :
         {std::pair{CHILD_KEYSPRITE_L, -halfSpanIn - 56.0f}, {CHILD_KEYSPRITE_R, halfSpanIn + 56.0f}}) {
        pf::Object* o = cGUITemplates::rectChild(windowIn, name, {40, 40}, {atIn.x + dx, atIn.y});
        o->addComponent<pf::Image>()->setColor({255, 255, 255, 255});
    }
}

// An existing canvas group is kept, but a fader is added on each call, so call this once per
// content object. fullyInit finds the fader through frame_PageContentChild, which has to name this
// same child.
void cWindow_CharacterFrame::addPageFader(pf::Object* contentIn) {
    if (!contentIn) return;
    if (!contentIn->getComponent<pf::CanvasGroup>()) contentIn->addComponent<pf::CanvasGroup>();
    contentIn->addComponent<cGUIModule_CanvasGroupFader>();
}

// Can be called before every redraw, as cWindow_CreatureManage::sync does: when fullyInit_Begin
// answers false, nothing below runs.
void cWindow_CharacterFrame::fullyInit() {
    if (!fullyInit_Begin(mFrame_AnchorX, mFrame_AnchorY)) return;
    pf::Object* o = object();
    // The window's pivot follows its anchor, so a window anchored to a screen edge lies inside that edge.
    if (auto* rt = o ? o->getComponent<pf::RectTransform>() : nullptr)
        rt->setPivot({mFrame_AnchorX, 1.0f - mFrame_AnchorY});
    // Placed only after the pivot is set, since the pivot decides which point of the window lands
    // on the anchor. The two y values run in opposite directions: anchor (0, 0) gives pivot (0,
    // 1), while anchor (0, 0.5) gives pivot (0, 0.5).
    windowPosition_Set();
    if (!o) return;
    // A missing expected child is logged but doesn't stop the set-up; the caller gets null.
    auto find = [o](const char* nameIn, bool expected) {
        pf::Object* c = o->findChild(nameIn);
        if (!c && expected) cUtil::log(cTextCol::red("ERROR - window " + o->name() + " has no child " + nameIn));
        return c;
    };
    if (mFrame_HasBackdrop) backdrop_Create(find(cGUITemplates::CHILD_BACKDROP, true), nullptr);
    if (mFrame_HasClose)
        mButton_Close =
            button_CreateFromUIImageTransform(find(cGUITemplates::CHILD_CLOSE, true), nullptr, -1, AUDIOTYPE_BACK);
    // The fader is looked up first because the page system receives it in the init call; it stays
    // null when the window names no content child or that child is absent.
    if (cGUIPageSystem* pages = frame_PageSystem()) {
        if (const char* content = frame_PageContentChild())
            if (pf::Object* c = o->findChild(content))
                mCanvasFaderOnPageTurn = c->getComponent<cGUIModule_CanvasGroupFader>();
        pages->initFromWindowFullyInit(this, mCanvasFaderOnPageTurn, nullptr, frame_PageSyncFunction());
        auto image = [o](const char* nameIn) {
            pf::Object* c = o->findChild(nameIn);
            return c ? c->getComponent<pf::Image>() : nullptr;
        };
        mKeySprite_PageL = image(CHILD_KEYSPRITE_L);
        mKeySprite_PageR = image(CHILD_KEYSPRITE_R);
        pages->setKeySprites(mKeySprite_PageL, mKeySprite_PageR);
    }
    if (pf::Object* t = o->findChild(cGUITemplates::CHILD_TITLE)) mText_Title = t->getComponent<pf::Label>();
    // The close button, page system and title label are ready for this hook. A fixed title is
    // written after it and replaces any text the hook gave the title.
    frame_BuildContent();
    if (const std::string title = frame_FixedTitle(); !title.empty() && mText_Title) mText_Title->setText(title);
    // Has to follow frame_BuildContent, so that the window's own buttons are measured too.
    buttons_RecalcAllPixelSizes();
    joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED);
    frame_SetupJoypad();
}

// True means that the window has pages, not that the page changed: the outcome of page_Change is
// not looked at.
bool cWindow_CharacterFrame::frame_PageTurn(int offsetIn) {
    cGUIPageSystem* pages = frame_PageSystem();
    if (!pages) return false;
    pages->page_Change(offsetIn, true);
    return true;
}

bool cWindow_CharacterFrame::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    // Tested before bIn, so a shoulder key works without a button. If both keys are set, L1 wins
    // and turns back by one.
    if (clickInfoIn && (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1)) {
        if (!frame_PageTurn(clickInfoIn->mJoypad_L1 ? -1 : 1)) return false;
        // A row that the new page leaves empty is hidden; the cursor moves off it.
        if (clickInfoIn->mJoypad) clickInfoIn->mJoypad->guiNav_LookForNewOnSameWindow_IfCurrentButtonIsNoLongerActive();
        return true;
    }
    // Must come before the comparison below: in a window without a close button mButton_Close is
    // null, and a null click would match it and close the window.
    if (!bIn) return false;
    if (bIn == mButton_Close) {
        frame_Close();
        sfx_PlayGenericBack();
        return true;
    }
    if (frame_HandleOwnClick(bIn, clickInfoIn)) return true;
    cGUIPageSystem* pages = frame_PageSystem();
    return pages && pages->button_HandleClick(bIn);
}

void cWindow_CharacterFrame::button_HandleCancelOrBackRequest(cClickInfo*) {
    frame_Close();
    sfx_PlayGenericBack();
}

void cWindow_CharacterFrame::onDeactivated() {
    if (mFrame_NotifiesWindowSet && mUsePlayerWindowCollectionScaling)
        mUsePlayerWindowCollectionScaling->closeNotify(this);
}

void cWindow_CharacterFrame::frame_TellDetailPanels() {
    cPlayerWindowCollection* set = mLinkedPlayer ? mLinkedPlayer->mPlayerWindow : nullptr;
    if (set && set->mWindow_SmartBoxMain) set->mWindow_SmartBoxMain->setSomethingChanged_ForceSyncSmartBoxes_();
}

cGUIButton* cWindow_CharacterFrame::frame_LinkedButton(int idIn) {
    cGUIPageSystem* pages = frame_PageSystem();
    switch (idIn) {
    case LINK_CLOSE:
        return mButton_Close;
    case LINK_PAGEPREV:
        return pages ? pages->mButton_PagePrev : nullptr;
    case LINK_PAGENEXT:
        return pages ? pages->mButton_PageNext : nullptr;
    // Answered here so that window-list ids don't reach frame_LinkButton, whose numbers belong to
    // the subclass.
    case LINK_LEFTWINDOWS:
    case LINK_RIGHTWINDOWS:
        return nullptr;
    default:
        return frame_LinkButton(idIn);
    }
}

const std::vector<cWindow*>* cWindow_CharacterFrame::frame_LinkedWindows(int idIn) const {
    const cPlayerWindowCollection* set = mUsePlayerWindowCollectionScaling;
    if (!set) return nullptr;
    if (idIn == LINK_LEFTWINDOWS) return &set->mWindowArray_PossibleGUINavToLeft;
    if (idIn == LINK_RIGHTWINDOWS) return &set->mWindowArray_PossibleGUINavToRight;
    return nullptr;
}

void cWindow_CharacterFrame::joypad_ApplyLinks(const std::vector<Link>& linksIn) {
    for (const Link& l : linksIn) {
        cGUIButton* b = frame_LinkedButton(l.button);
        if (!b) continue;
        cJoypadExtension_Button* j = b->joypad_CreateExtension(l.anchorX, l.anchorY);
        j->mPrioritiseButtonsOverWindows = l.buttonsFirst;
        // Old targets are emptied first, so applying a table again replaces the links. Buttons
        // keep their table order, but only the first window list of a direction is kept:
        // {LINK_RIGHTWINDOWS, 1} gives that list plus button 1, and buttonsFirst decides which is
        // tried first.
        auto fill = [this](const std::vector<int>& idsIn, cJoypadExtension_Button::Buttons& buttonsOut,
                           const cJoypadExtension_Button::Windows*& windowsOut) {
            buttonsOut.clear();
            windowsOut = nullptr;
            for (int id : idsIn) {
                if (const auto* w = frame_LinkedWindows(id)) {
                    // This is the address of the set's own vector, not a copy, so the set must
                    // outlive the link.
                    if (!windowsOut) windowsOut = w;
                } else if (cGUIButton* to = frame_LinkedButton(id)) {
                    buttonsOut.push_back(to);
                }
            }
        };
        fill(l.up, j->mButtonU, j->mTravelToWindowU);
        fill(l.down, j->mButtonD, j->mTravelToWindowD);
        fill(l.left, j->mButtonL, j->mTravelToWindowL);
        fill(l.right, j->mButtonR, j->mTravelToWindowR);
    }
}

std::vector<cWindow_CharacterFrame::Link> cWindow_CharacterFrame::frame_ListLinks(int rowCountIn) {
    std::vector<Link> links;
    std::vector<int> upFromPages;
    // Bottom row first: three rows give 2, 1, 0, close, so going up from the page buttons tries
    // the lowest row before the others.
    for (int i = rowCountIn - 1; i >= 0; i--)
        upFromPages.push_back(i);
    upFromPages.push_back(LINK_CLOSE);
    for (int i = 0; i < rowCountIn; i++) {
        Link l{i};
        l.up = {i > 0 ? i - 1 : LINK_CLOSE};
        // With three rows, row 0 leads to row 1 and then the next-page button, while row 2 leads
        // only to the next-page button.
        l.down = i + 1 < rowCountIn ? std::vector<int>{i + 1, LINK_PAGENEXT} : std::vector<int>{LINK_PAGENEXT};
        l.left = l.right = {LINK_RIGHTWINDOWS};
        links.push_back(l);
    }
    links.push_back({LINK_PAGENEXT, upFromPages, {LINK_CLOSE}, {LINK_PAGEPREV}, {LINK_RIGHTWINDOWS}});
    links.push_back({LINK_PAGEPREV, upFromPages, {LINK_CLOSE}, {LINK_PAGENEXT}, {LINK_PAGENEXT}});
    links.push_back({LINK_CLOSE, {LINK_PAGEPREV}, {0}, {LINK_RIGHTWINDOWS}, {LINK_RIGHTWINDOWS}});
    return links;
}
