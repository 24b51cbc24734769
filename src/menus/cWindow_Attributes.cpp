/*
 * Shows the attributes of the entity a seat controls and lets points be placed, then confirmed or
 * taken back. createInScene builds the objects, frame_BuildContent finds them again by path and
 * fills one cWindow_Attributes_Sub per row, and syncToPlayer redraws the rows from cPlayerData.
 * The window keeps no points itself: frame_HandleOwnClick changes the pending points through the
 * player data or cGameChanger, then calls syncToPlayer to read the result back. The row index ties
 * everything together, as it picks the object name, the row record, the attribute array entry and
 * the joypad link numbers.
 */
#include "menus/cWindow_Attributes.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "core/cGameSettings.h"
#include "core/cOrmetAnimationHelper.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"

namespace {
// Clamping first keeps a channel outside 0 to 1 from wrapping around in the byte. Rounding to
// nearest lets a byte survive the trip through from32 and back: 200 becomes about 0.784 and
// returns as 200.
pf::Color32 to32(const cColor& c) {
    const auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {b(c.r()), b(c.g()), b(c.b()), b(c.a())};
}
cColor from32(pf::Color32 c) {
    return cColor(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f);
}
// A missing parent, child or label component all give null, so the callers keep the result and
// test it before use.
pf::Label* labelAt(pf::Object* parentIn, const std::string& pathIn) {
    pf::Object* o = parentIn ? parentIn->findChild(pathIn) : nullptr;
    return o ? o->getComponent<pf::Label>() : nullptr;
}
// Accepts null, so rows or buttons that the layout lacks need no test at the call.
void enable(cGUIButton* bIn, bool onIn) {
    if (bIn) bIn->setClickEnabled(onIn, onIn ? cColor(1, 1, 1, 1) : cColor(cColor::mColor_ButtonGreyedOut), false);
}
} // namespace

cWindow_Attributes_Sub::cWindow_Attributes_Sub() = default;
cWindow_Attributes_Sub::cWindow_Attributes_Sub(int indexIn) : mIndexInArray(indexIn) {}
// Defined here because destroying the owned cOrmetAnimationHelper needs its complete type, which
// this file includes.
cWindow_Attributes_Sub::~cWindow_Attributes_Sub() = default;

cWindow_Attributes::cWindow_Attributes(bool isForPlayer2In)
    : cWindow_CharacterFrame(0.0f, 0.5f), mIsForPlayer2(isForPlayer2In) {}

// Both slots are compared, and only one that still holds this window is cleared, so the other
// seat's window stays reachable.
cWindow_Attributes::~cWindow_Attributes() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

cWindow_Attributes* cWindow_Attributes::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    // The child names given below are a contract with frame_BuildContent, which looks up paths
    // such as "label2/value/text". A name changed on one side only leaves that pointer null.
    pf::Object* w =
        buildFrameLayout(parent, fmt::format("Window_Attributes{}", isForPlayer2In ? "_P2" : "_P1"), {440, 520});
    auto text = [](pf::Object* o, const std::string& name, pf::Vec2 size, pf::Vec2 at, float fontSize) {
        pf::Object* t = cGUITemplates::rectChild(o, name, size, at);
        t->addComponent<pf::Label>("")->setFontSize(fontSize);
        return t;
    };
    // A button's label sits in the middle of its picture whatever its state.
    auto centred = [&text](pf::Object* o, pf::Vec2 size, float fontSize) {
        pf::Object* t = text(o, "text", size, {0, 0}, fontSize);
        auto* l = t->getComponent<pf::Label>();
        l->align = pf::TextAlign::Center;
        l->verticalAlign = pf::TextVAlign::Middle;
        return l;
    };
    // Below the title bar (which hangs 8 to 64 units under the top edge) with a margin.
    text(w, CHILD_LEVEL, {380, 30}, {0, 170}, 22);
    text(w, CHILD_POINTS, {380, 30}, {0, 138}, 22);
    for (int i = 0; i < ROWS; i++) {
        // Rows are 50 high at a step of 58, which leaves gaps of 8: row 0 is centred at 94, row 1
        // at 36, row 2 at -22. The top of row 0 is at 119, just under the points text, which ends
        // at 123.
        pf::Object* row = cGUITemplates::rectChild(w, "label" + std::to_string(i), {380, 50},
                                                   {0, 94.0f - 58.0f * static_cast<float>(i)});
        row->addComponent<pf::Image>()->setColor({60, 48, 40, 200});
        text(row, "text", {200, 40}, {-80, 0}, 20);
        pf::Object* value = cGUITemplates::rectChild(row, "value", {60, 40}, {70, 0});
        text(value, "text", {60, 40}, {0, 0}, 22)->getComponent<pf::Label>()->setColor({240, 236, 224, 255});
        // Pictures, not plain fills: enabling a button tints its image white, which shows a picture as drawn
        // and would turn a plain fill into a bare white block.
        pf::Object* minus = cGUITemplates::rectChild(row, "minus", {40, 40}, {125, 0});
        cGUITemplates::guiImage(minus, "gui_button_minus", {150, 70, 60, 255});
        centred(minus, {40, 40}, 24)->setText("-");
        // At x = 170 and 40 wide, the plus ends at 190, exactly the right edge of the 380 wide
        // row; the minus ends 5 units to its left.
        pf::Object* plus = cGUITemplates::rectChild(row, "plus", {40, 40}, {170, 0});
        cGUITemplates::guiImage(plus, "gui_button_plus", {70, 140, 70, 255});
        centred(plus, {40, 40}, 24)->setText("+");
        auto* anim = plus->addComponent<pf::Animator>();
        // syncToPlayer plays these two states by name, so both have to exist under the same
        // constants.
        anim->addState(pf::AnimationClip{ANIM_PLUS_IDLE, {}, 12, 1.0f, true, {}});
        anim->addState(pf::AnimationClip{ANIM_PLUS_ATTENTION, {}, 12, 0.6f, true, {}});
    }
    // Confirm stands on the right and cancel on the left with 20 units between them; the left and
    // right links in linkTable follow this placement.
    for (const auto& [name, x] : {std::pair{CHILD_CONFIRM, 90.0f}, {CHILD_CANCEL, -90.0f}}) {
        pf::Object* b = cGUITemplates::rectChild(w, name, {160, 44}, {x, -210});
        cGUITemplates::guiImage(b, "gui_button_normal", {52, 60, 88, 240});
        centred(b, {150, 40}, 20);
    }
    return w->addComponent<cWindow_Attributes>(isForPlayer2In);
}

// The seat decides which static pointer is filled. The window starts hidden, with its scale
// recorded for later use.
void cWindow_Attributes::onCreate() {
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    if (object()) mOriginalLocalScale = object()->localScale();
    if (object()) object()->setActive(false);
}

void cWindow_Attributes::frame_BuildContent() {
    pf::Object* o = object();
    auto button = [this, o](const std::string& pathIn, int audioIn, bool withText) -> cGUIButton* {
        pf::Object* c = o->findChild(pathIn);
        // A missing child gives a null button. Only cancel and confirm pass 0 instead of -1, and
        // these are the two whose text is set through the button itself.
        return c ? button_CreateFromUIImageTransform(c, nullptr, withText ? 0 : -1, audioIn) : nullptr;
    };
    mButton_Cancel = button(CHILD_CANCEL, AUDIOTYPE_BACK, true);
    mButton_Confirm = button(CHILD_CONFIRM, AUDIOTYPE_CONFIRM, true);
    if (mButton_Cancel) mButton_Cancel->setText("Cancel");
    if (mButton_Confirm) mButton_Confirm->setText("Confirm");
    mText_Level = labelAt(o, CHILD_LEVEL);
    mText_PointsLeft = labelAt(o, CHILD_POINTS);
    for (int i = 0; i < ROWS; i++) {
        cWindow_Attributes_Sub& r = mAttributesSubData[static_cast<size_t>(i)];
        // Set before the check for a missing row, because syncToPlayer indexes the player's arrays
        // with it for every record, whether or not the row has objects.
        r.mIndexInArray = i;
        const std::string row = "label" + std::to_string(i);
        if (!o->findChild(row)) continue;
        r.mButton_Label = button(row, AUDIOTYPE_NORMALCLICK, false);
        r.mButton_Minus = button(row + "/minus", AUDIOTYPE_NORMALCLICK, false);
        r.mButton_Plus = button(row + "/plus", AUDIOTYPE_NORMALCLICK, false);
        if (pf::Object* p = o->findChild(row + "/plus"))
            if (auto* a = p->getComponent<pf::Animator>())
                r.mOrmetAnimationHelper_Plus = std::make_unique<cOrmetAnimationHelper>(a);
        r.mText_Label = labelAt(o, row + "/text");
        r.mText_Value = labelAt(o, row + "/value/text");
        // Taken from the first row while its text still has the layout's colour, before
        // syncToPlayer can paint it green. The value is static, so all rows go back to this one
        // colour.
        if (i == 0 && r.mText_Value) cWindow_Attributes_Sub::mColor_Original = from32(r.mText_Value->color());
        // The names are picked by the same index as the player's attribute arrays, so both must
        // keep the same order.
        if (r.mText_Label) r.mText_Label->setText(cLanguage::ATTRIBUTE_NAME_LONG_NOCOL[static_cast<size_t>(i)]);
    }
}

void cWindow_Attributes::setTitle(const std::string& sIn) {
    if (mText_Title) mText_Title->setText(sIn);
}

// Redraws the whole window and may be called at any time: while closed, or without a seat, a
// controlled entity or player data, it does nothing.
void cWindow_Attributes::syncToPlayer() {
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    cPlayerData* d = e ? e->mPlayerData : nullptr;
    if (!mIsActive || !d) return;
    frame_TellDetailPanels();
    fullyInit();
    // Recalculated before the number is read, since the texts, the plus buttons and their
    // animation below all depend on it.
    d->attribute_RecalcPointsLeft();
    const int left = d->mAttribute_PointsToSpend;
    if (mText_Level) mText_Level->setText(cLanguage::GUI_ATTRIBUTES_LEVEL + std::to_string(d->mLevel));
    // Points still to spend are shown in green; a zero keeps the label's own colour.
    if (mText_PointsLeft)
        mText_PointsLeft->setText(cLanguage::GUI_ATTRIBUTES_POINTSTOSPEND +
                                  (left < 1 ? std::to_string(left) : cTextCol::green(std::to_string(left))));
    // True as soon as one attribute has a placed point. It is needed in full before the row loop,
    // because every row's plus animation depends on it.
    bool hasPending = false;
    for (int32_t p : d->mAttribute_CurrentlyEditing_PendingConfirm)
        hasPending = hasPending || p > 0;
    const bool canSpend = left > 0;
    for (cWindow_Attributes_Sub& r : mAttributesSubData) {
        const auto i = static_cast<size_t>(r.mIndexInArray);
        // The total does not include pending points, so they are added for display only: a total
        // of 12 with 2 pending shows a green 14 and enables the minus.
        const int pending = d->mAttribute_CurrentlyEditing_PendingConfirm[i];
        const bool edited = pending > 0;
        if (r.mText_Value) {
            r.mText_Value->setText(std::to_string(d->mAttribute_Total[i] + pending));
            // The same green as the points number, so a placed point reads as part of what is being spent.
            r.mText_Value->setColor(
                to32(edited ? cColor(cTextCol::mOrmetColor_Text_Green) : cWindow_Attributes_Sub::mColor_Original));
        }
        // The minus works only on points that are still pending, so a confirmed attribute cannot
        // be lowered here.
        enable(r.mButton_Minus, edited);
        // The plus asks for attention only while points wait and none is placed yet.
        if (r.mOrmetAnimationHelper_Plus)
            r.mOrmetAnimationHelper_Plus->play(canSpend && !hasPending ? ANIM_PLUS_ATTENTION : ANIM_PLUS_IDLE, true,
                                               false, 0, false);
        // All rows share this condition, so every plus goes grey together once no point is left.
        enable(r.mButton_Plus, canSpend);
    }
    // Both act on the pending points as a whole and are therefore enabled and greyed together.
    enable(mButton_Confirm, hasPending);
    enable(mButton_Cancel, hasPending);
}

cWindow_Attributes_Sub* cWindow_Attributes::getAttributeSubItem_FromGUIButton(const cGUIButton* bIn) {
    // Buttons of a row missing from the layout are null, so a null argument would otherwise match
    // such a row.
    if (!bIn) return nullptr;
    for (cWindow_Attributes_Sub& r : mAttributesSubData)
        if (bIn == r.mButton_Label || bIn == r.mButton_Minus || bIn == r.mButton_Plus) return &r;
    return nullptr;
}

bool cWindow_Attributes::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    if (bIn == mButton_Cancel) {
        // Drops the pending points only; confirmed totals are not touched.
        if (e && e->mPlayerData) e->mPlayerData->attribute_ResetCurrentlyEditingPoints();
        syncToPlayer();
        return true;
    }
    if (bIn == mButton_Confirm) {
        // The hub's recalculation redraws the window through the seat's set.
        cGameChanger::attributes_ConfirmCurrentlyEditingSpend(mLinkedPlayer);
        syncToPlayer();
        return true;
    }
    for (cWindow_Attributes_Sub& r : mAttributesSubData) {
        // Clicks on the row's name button pass through this loop and may reach the touch handling
        // below.
        if (!bIn || (bIn != r.mButton_Minus && bIn != r.mButton_Plus)) continue;
        // One click moves one point, up for the plus and down for the minus. The outcome is not
        // assumed here; the redraw shows what the player data holds afterwards.
        cGameChanger::attributes_ModifyCurrentlyEditing(mLinkedPlayer, r.mIndexInArray, bIn == r.mButton_Plus ? 1 : -1);
        syncToPlayer();
        return true;
    }
    // On a phone a touched name makes the detail panel explain the attribute; the touch stays unclaimed.
    if (bIn && clickInfoIn && clickInfoIn->mTouch && cUtil::isMobile() && mSeatLastUsedTouch &&
        mSeatLastUsedTouch(mLinkedPlayer)) {
        cPlayerWindowCollection* set = mLinkedPlayer ? mLinkedPlayer->mPlayerWindow : nullptr;
        // Only a row's name button leads to an explanation; other buttons, or a seat without a
        // window set or detail panel, change nothing.
        for (const cWindow_Attributes_Sub& r : mAttributesSubData)
            if (bIn == r.mButton_Label && set && set->mWindow_SmartBoxMain)
                set->mWindow_SmartBoxMain->updateHovering_SetFromTouch(bIn, clickInfoIn->mTouch);
    }
    return false;
}

// Row buttons are numbered in pairs, even for minus and odd for plus: 5 gives row 2 and its plus.
// This has to agree with linkMinus and linkPlus, and the confirm and cancel numbers, tested first,
// must lie outside 0 to 2 * ROWS - 1.
cGUIButton* cWindow_Attributes::frame_LinkButton(int idIn) {
    if (idIn == LINK_CONFIRM) return mButton_Confirm;
    if (idIn == LINK_CANCEL) return mButton_Cancel;
    if (idIn < 0 || idIn >= 2 * ROWS) return nullptr;
    const cWindow_Attributes_Sub& r = mAttributesSubData[static_cast<size_t>(idIn / 2)];
    return idIn % 2 ? r.mButton_Plus : r.mButton_Minus;
}

// Picks the first useful button: the top plus while points can be spent, else confirm while points
// are pending, else close. With the last point just placed, every plus is grey and the joypad
// starts on confirm.
cGUIButton* cWindow_Attributes::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    auto usable = [](cGUIButton* b) { return b && b->isActive() && b->mClickEnabled; };
    if (usable(mAttributesSubData[0].mButton_Plus)) return mAttributesSubData[0].mButton_Plus;
    if (usable(mButton_Confirm)) return mButton_Confirm;
    return mButton_Close;
}

// Generated in a loop so that the links follow ROWS. Each list names its targets in order of
// preference, which lets a move pass over buttons that are greyed out.
std::vector<cWindow_CharacterFrame::Link> cWindow_Attributes::linkTable() {
    const std::vector<int> tail{LINK_CONFIRM, LINK_CANCEL, LINK_CLOSE};
    // Takes its list by value, so the shared tail is appended to a copy and stays unchanged for
    // the next row.
    auto with = [&](std::vector<int> headIn) {
        headIn.insert(headIn.end(), tail.begin(), tail.end());
        return headIn;
    };
    std::vector<Link> links;
    for (int i = 0; i < ROWS; i++) {
        const int m = linkMinus(i), p = linkPlus(i);
        Link minus{m, {}, {}, {}, {}}, plus{p, {}, {}, {}, {}};
        // A vertical move prefers its own column, then the other one, then the tail. From the
        // minus of row 1, up tries minus 0, plus 0, confirm, cancel and close; the top row goes
        // straight to close.
        minus.up = i == 0 ? std::vector<int>{LINK_CLOSE} : with({linkMinus(i - 1), linkPlus(i - 1)});
        plus.up = i == 0 ? std::vector<int>{LINK_CLOSE} : with({linkPlus(i - 1), linkMinus(i - 1)});
        minus.down = i + 1 < ROWS ? with({linkMinus(i + 1), linkPlus(i + 1)}) : tail;
        plus.down = i + 1 < ROWS ? with({linkPlus(i + 1), linkMinus(i + 1)}) : tail;
        // With only two buttons in a row, left and right from the minus both reach the plus; the
        // way out to LINK_RIGHTWINDOWS is right from the plus.
        minus.left = minus.right = {p};
        plus.left = {m};
        plus.right = {LINK_RIGHTWINDOWS};
        links.push_back(minus);
        links.push_back(plus);
    }
    // Taken from ROWS - 1, so these are the last row's buttons whatever the row count.
    const int p4 = linkPlus(ROWS - 1), m4 = linkMinus(ROWS - 1);
    links.push_back({LINK_CONFIRM, {p4, m4, LINK_CLOSE}, {LINK_CLOSE}, {LINK_CANCEL}, {LINK_RIGHTWINDOWS}});
    links.push_back({LINK_CANCEL, {p4, m4, LINK_CLOSE}, {LINK_CLOSE}, {LINK_RIGHTWINDOWS}, {LINK_CONFIRM}});
    // Closes the vertical ring: up from close enters at the bottom buttons, down at the first row,
    // with confirm and cancel as the fallback when that row has nothing to offer.
    Link close{LINK_CLOSE,
               {LINK_CONFIRM, LINK_CANCEL, p4, m4},
               {linkPlus(0), linkMinus(0), LINK_CONFIRM, LINK_CANCEL},
               {LINK_CONFIRM, LINK_CANCEL, LINK_RIGHTWINDOWS},
               {LINK_CONFIRM, LINK_RIGHTWINDOWS}};
    close.buttonsFirst = true;
    links.push_back(close);
    return links;
}
