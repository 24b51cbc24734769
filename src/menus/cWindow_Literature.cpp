#include "menus/cWindow_Literature.h"

#include <algorithm>
#include <string>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cGameTimer.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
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
#include "ui/cGUITemplates.h"

namespace {
constexpr float WINDOW_W = 900.0f;
constexpr float WINDOW_H = 560.0f;
constexpr float PAGE_W = 380.0f;
constexpr float PAGE_H = 400.0f;

pf::Label* textLabel(pf::Object* o, float size, pf::TextAlign alignIn) {
    auto* l = o->addComponent<pf::Label>("");
    l->setFontSize(size);
    l->setColor({48, 36, 24, 255});
    l->align = alignIn;
    l->wrap = true;
    return l;
}

void pageButton(pf::Object* w, const char* nameIn, const char* textIn, float xIn) {
    pf::Object* b = cGUITemplates::rectChild(w, nameIn, {90, 56}, {xIn, -WINDOW_H * 0.5f + 50.0f});
    b->addComponent<pf::Image>()->setColor({120, 92, 60, 255});
    auto* l = cGUITemplates::rectChild(b, "text", {80, 48})->addComponent<pf::Label>(textIn);
    l->setFontSize(30);
    l->setColor({250, 240, 220, 255});
    l->align = pf::TextAlign::Center;
}
} // namespace

cWindow_Literature::cWindow_Literature() : cWindow_CharacterFrame(0.5f, 0.45f) {
    mWindowType = WINDOWTYPE_CRITICAL;
    mFrame_NotifiesWindowSet = false;
    mSpecificClassInstance = this;
}

cWindow_Literature::~cWindow_Literature() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

pf::Object* cWindow_Literature::buildLayout(pf::Object* parentIn) {
    pf::Object* w = buildFrameLayout(parentIn, "Window_Literature", {WINDOW_W, WINDOW_H});
    // The paper: one board for a sign, two facing pages for a book.
    pf::Object* sign = cGUITemplates::rectChild(w, CHILD_SIGN, {WINDOW_W - 120.0f, PAGE_H}, {0, 10});
    sign->addComponent<pf::Image>()->setColor({196, 160, 112, 255});
    textLabel(cGUITemplates::rectChild(sign, "text", {WINDOW_W - 160.0f, PAGE_H - 40.0f}), 30, pf::TextAlign::Center);
    for (const auto& [name, x] :
         {std::pair{CHILD_PAGE_L, -PAGE_W * 0.5f - 15.0f}, {CHILD_PAGE_R, PAGE_W * 0.5f + 15.0f}}) {
        pf::Object* page = cGUITemplates::rectChild(w, name, {PAGE_W, PAGE_H}, {x, 10});
        page->addComponent<pf::Image>()->setColor({236, 222, 190, 255});
        textLabel(cGUITemplates::rectChild(page, "text", {PAGE_W - 40.0f, PAGE_H - 40.0f}), 24, pf::TextAlign::Left);
    }
    pageButton(w, CHILD_PREV, "<", -WINDOW_W * 0.5f + 80.0f);
    pageButton(w, CHILD_NEXT, ">", WINDOW_W * 0.5f - 80.0f);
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

void cWindow_Literature::frame_BuildContent() {
    pf::Object* o = object();
    auto labelOf = [o](const char* nameIn) {
        pf::Object* t = o->findChild(std::string(nameIn) + "/text");
        return t ? t->getComponent<pf::Label>() : nullptr;
    };
    mText_Sign = labelOf(CHILD_SIGN);
    mText_PageL = labelOf(CHILD_PAGE_L);
    mText_PageR = labelOf(CHILD_PAGE_R);
    mButton_Prev = button_CreateFromUIImageTransform(o->findChild(CHILD_PREV), nullptr, -1, AUDIOTYPE_PAGETURN);
    mButton_Next = button_CreateFromUIImageTransform(o->findChild(CHILD_NEXT), nullptr, -1, AUDIOTYPE_PAGETURN);
}

void cWindow_Literature::onActivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_LITERATUREOPEN, true);
}

void cWindow_Literature::onDeactivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_LITERATUREOPEN, false);
    // The sign just read is still in reach: the reader's finder looks again, so it can be read again at once.
    if (mLinkedPlayer)
        if (cInteractionManager* finder = mLinkedPlayer->getInteractionManager()) finder->resetAndLookForNew();
}

int cWindow_Literature::getSpreadCount() const {
    return mCurrentLiterature ? (mCurrentLiterature->getPageCount() + 1) / 2 : 0;
}

bool cWindow_Literature::isSignLayout() const {
    return mCurrentLiterature && mCurrentLiterature->mGUIContext == DBLiterature::GUI_CONTEXT_SIGN_WOOD;
}

void cWindow_Literature::setCurrent(cPlayer* p, cLiteratureData* lit, bool skipToLastPage) {
    if (!lit) {
        cUtil::log("ERROR! Literature is null!");
        return;
    }
    fullyInit();
    mCurrentLiterature = lit;
    mLinkedPlayer = p;
    mClickableFrom = pf::Time::unscaledTime() + CLICK_DELAY;
    const int spreads = getSpreadCount();
    mCurrentSpread = skipToLastPage ? std::clamp((lit->getPageCount() + 1) / 2, 0, std::max(0, spreads - 1)) : 0;
    setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, p);
    sync();
}

void cWindow_Literature::page_Change(int modIn) {
    const int before = mCurrentSpread;
    mCurrentSpread = std::clamp(mCurrentSpread + modIn, 0, std::max(0, getSpreadCount() - 1));
    if (mCurrentSpread != before) cAudioSFX::play(cAudioSFXBH::sGUI_PageTurn, 1.0f);
    sync();
}

void cWindow_Literature::sync() {
    const cLiteratureData* lit = mCurrentLiterature;
    if (!lit) return;
    const bool sign = lit->mGUIContext == DBLiterature::GUI_CONTEXT_SIGN_WOOD;
    const bool book = lit->mGUIContext == DBLiterature::GUI_CONTEXT_BOOK;
    if (!sign && !book) {
        // A layout nobody built: nothing of the record is drawn into the layout shown before.
        cUtil::log(cTextCol::red("FATAL ERROR! GUI CONTEXT FOR LITERATURE DOESNT EXIST! GUIContext ID = " +
                                 std::to_string(lit->mGUIContext)));
        return;
    }
    if (mText_Title) mText_Title->setText(lit->mTitle);
    pf::Object* o = object();
    auto show = [o](const char* nameIn, bool on) {
        if (pf::Object* c = o ? o->findChild(nameIn) : nullptr) c->setActive(on);
    };
    show(CHILD_SIGN, sign);
    show(CHILD_PAGE_L, book);
    show(CHILD_PAGE_R, book);
    const int spreads = getSpreadCount();
    show(CHILD_PREV, book && spreads >= 2 && mCurrentSpread > 0);
    show(CHILD_NEXT, book && mCurrentSpread + 1 < spreads);
    if (sign && mText_Sign)
        mText_Sign->setText(DBLiterature::replaceAnyCodeInLiteratureString(mLinkedPlayer, lit->mText_Main));
    if (!book) return;
    if (lit->getPageCount() == 0)
        cUtil::log(cTextCol::red("FATAL ERROR! book is not set up correctly! " + std::to_string(lit->mIndexInDatabase) +
                                 ", title=" + lit->mTitle));
    const int left = mCurrentSpread * 2;
    if (mText_PageL)
        mText_PageL->setText(
            DBLiterature::replaceAnyCodeInLiteratureString(mLinkedPlayer, lit->getTextArraySafe(left)));
    if (mText_PageR)
        mText_PageR->setText(
            DBLiterature::replaceAnyCodeInLiteratureString(mLinkedPlayer, lit->getTextArraySafe(left + 1)));
}

bool cWindow_Literature::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    const bool pageKey = clickInfoIn && (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1);
    // A click in the first moments after opening is swallowed, so the click that opened it turns no page.
    if (!pageKey && pf::Time::unscaledTime() < mClickableFrom) return true;
    return cWindow_CharacterFrame::button_HandleClick(bIn, clickInfoIn);
}

bool cWindow_Literature::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo*) {
    if (bIn != mButton_Prev && bIn != mButton_Next) return false;
    page_Change(bIn == mButton_Prev ? -1 : 1);
    return true;
}

namespace {
enum BookButton { PREV, NEXT };
} // namespace

cGUIButton* cWindow_Literature::frame_LinkButton(int idIn) {
    return idIn == PREV ? mButton_Prev : idIn == NEXT ? mButton_Next : nullptr;
}

void cWindow_Literature::frame_SetupJoypad() {
    joypad_ApplyLinks({
        {LINK_CLOSE, {NEXT, PREV}, {NEXT, PREV}, {PREV}, {NEXT}},
        {PREV, {LINK_CLOSE}, {LINK_CLOSE}, {NEXT, LINK_CLOSE}, {NEXT, LINK_CLOSE}},
        {NEXT, {LINK_CLOSE}, {LINK_CLOSE}, {PREV, LINK_CLOSE}, {PREV, LINK_CLOSE}},
    });
}

cGUIButton* cWindow_Literature::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    if (mButton_Next && mButton_Next->isActive()) return mButton_Next;
    return mButton_Close;
}

void cWindow_Literature::button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) {
    if (!clickInfoIn || !clickInfoIn->mJoypad_Cancel) return;
    cWindow_CharacterFrame::button_HandleCancelOrBackRequest(clickInfoIn);
}
