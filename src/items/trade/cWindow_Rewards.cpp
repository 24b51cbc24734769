/*
 * Shows a player's pending rewards, lets one option of a reward be picked, and hands that pick to
 * cGameChanger. setActive_OnlyIfHasRewards links the player, activates the window and calls sync,
 * which redraws everything: it finds the reward for the current page, resets or keeps the
 * selection, and places the option cards that drawOption fills. Paging and picking only change the
 * page or mRewardOptionCurrentlySelected and then call sync again, so the display follows from
 * those two values and the player's data. The game's pause condition is raised on activation and
 * dropped on deactivation.
 */
#include "items/trade/cWindow_Rewards.h"

#include <algorithm>
#include <cmath>

#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "items/trade/cReward.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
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
#include "ui/messages/cWindow_Message.h"

namespace {
// Gives the new child a RectTransform with the given size and anchored position; the caller adds
// the picture, label or button parts itself.
pf::Object* rect(pf::Object* parent, const char* name, pf::Vec2 size, pf::Vec2 at) {
    pf::Object* o = pf::Object::create(name, parent);
    auto* rt = o->addComponent<pf::RectTransform>();
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return o;
}
// Text on a button or card that the selection tints white or grey.
constexpr pf::Color32 ON_TINTED{30, 24, 18, 255};

// Starts empty and pale. Text that stands on a tinted card gets its colour replaced through the
// returned pointer.
pf::Label* label(pf::Object* o, float size) {
    auto* l = o->addComponent<pf::Label>("");
    l->setFontSize(size);
    l->setColor({240, 228, 200, 255});
    l->align = pf::TextAlign::Center;
    l->verticalAlign = pf::TextVAlign::Middle;
    return l;
}
// Turns float channels into bytes, rounding to the nearest: 0.5 becomes 127.5 and then 128. The
// clamp has to come before the cast, since 1.2 would otherwise give 306, which wraps to 50 in a
// byte.
pf::Color32 engine(const cEngineColor& c) {
    const auto to255 = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {to255(c.r), to255(c.g), to255(c.b), to255(c.a)};
}
// Replaces the image's colour outright, so the colours given in buildTemplate for the card and its
// select button last only until the first drawOption.
void tint(cGUIButton* b, const cEngineColor& c) {
    if (b && b->mImage) b->mImage->setColor(engine(c));
}
} // namespace

// The flag is kept beside the object's own state because the click handler and the joypad default
// both test it to pass over hidden rows.
void cWindow_Rewards_Option::setActive(bool valIn) {
    mIsActive = valIn;
    if (mGameObjectMain) mGameObjectMain->setActive(valIn);
}

cWindow_Rewards::cWindow_Rewards() {
    mWindowType = WINDOWTYPE_CRITICAL;
}

// Clears the shared pointer only if it still names this window, so destroying an older instance
// does not unhook a newer one.
cWindow_Rewards::~cWindow_Rewards() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

pf::Object* cWindow_Rewards::buildTemplate(pf::Object* parentIn) {
    // The child names given from here on are the ones fullyInit looks up. Renaming one here alone
    // leaves the matching pointer null there.
    pf::Object* w = cGUITemplates::buildWindowFrame(parentIn, "Window_Rewards", {760, 560});
    label(rect(w, "textRewardDescription", {680, 50}, {0, 170}), 30);
    // Only option rows may hang from this container, because fullyInit turns each of its children
    // into one option.
    pf::Object* rows = rect(w, "choiceContainer", {700, 260}, {0, 20});
    for (int i = 0; i < STANDIN_OPTION_ROWS; i++) {
        // All rows are created on the same spot. sync spreads them sideways once it knows how many
        // options the reward has.
        pf::Object* row = rect(rows, "choice", {200, 250}, {0, 0});
        pf::Object* bkg = rect(row, "bkg", {200, 250}, {0, 0});
        bkg->addComponent<pf::Image>()->setColor({58, 64, 84, 255});
        cGUIButton_InvSlot::buildTemplate(row, "buttonItemSlot", {0, 50}, 80);
        // The card and its buttons are tinted white or grey as the selection moves, so what stands on
        // them is written dark.
        label(rect(row, "text_Normal", {180, 90}, {0, 0}), 22)->setColor(ON_TINTED);
        label(rect(row, "text_TalkingAboutItem", {180, 60}, {0, -30}), 22)->setColor(ON_TINTED);
        pf::Object* confirm = rect(row, "buttonConfirm", {150, 40}, {0, -95});
        confirm->addComponent<pf::Image>()->setColor({92, 74, 48, 255});
        pf::Label* choose = label(rect(confirm, "text", {150, 40}, {0, 0}), 22);
        choose->setText("选择");
        choose->setColor(ON_TINTED);
    }
    pf::Object* pages = rect(w, "pageSystem", {400, 60}, {0, -150});
    cGUIButton_InvSlot::buildPageControls(pages, {0, 0}, 150);
    pf::Object* submit = rect(w, "buttonSubmit", {220, 56}, {0, -225});
    submit->addComponent<pf::Image>()->setColor({64, 120, 72, 255});
    pf::Label* ok = label(rect(submit, "text", {200, 48}, {0, 0}), 28);
    ok->setText("OK");
    ok->setColor(ON_TINTED);
    return w;
}

// Gives null when there is no parent to hang windows from. The instance becomes reachable through
// mSpecificClassInstance when onCreate runs.
cWindow_Rewards* cWindow_Rewards::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    return buildTemplate(parent)->addComponent<cWindow_Rewards>();
}

void cWindow_Rewards::onCreate() {
    mSpecificClassInstance = this;
    mWindowType = WINDOWTYPE_CRITICAL;
    // The window starts hidden; its children are looked up later, when sync calls fullyInit.
    if (object()) {
        mOriginalLocalScale = object()->localScale();
        object()->setActive(false);
    }
}

void cWindow_Rewards::fullyInit() {
    // sync calls this on every redraw, so the guard is what keeps the buttons from being created
    // again and again.
    if (!fullyInit_Begin(0.5f, 0.4f)) return;
    pf::Object* o = object();
    if (!o) return;
    backdrop_Create(o->findChild("backdrop"), nullptr);
    mButton_Close = button_CreateFromUIImageTransform(o->findChild("buttonClose"), nullptr, -1, AUDIOTYPE_BACK);
    mButton_Submit = button_CreateFromUIImageTransform(o->findChild("buttonSubmit"), nullptr, -1, AUDIOTYPE_CONFIRM);
    if (pf::Object* t = o->findChild(cGUITemplates::CHILD_TITLE)) mText_Title = t->getComponent<pf::Label>();
    if (pf::Object* t = o->findChild("textRewardDescription")) mText_RewardDescription = t->getComponent<pf::Label>();
    mPageSystem_MainGameObject = o->findChild("pageSystem");
    if (!mCanvasFaderOnPageTurn) mCanvasFaderOnPageTurn = o->getComponent<cGUIModule_CanvasGroupFader>();
    // Redrawn by the clicks themselves, so the page turn needs no callback.
    mPageSystem.initFromWindowFullyInit(this, mCanvasFaderOnPageTurn, mPageSystem_MainGameObject, nullptr);
    mPageSystem.setKeySprites(mKeySprite_PageL, mKeySprite_PageR);
    if (pf::Object* rows = o->findChild("choiceContainer")) {
        // The row count comes from the layout, not from STANDIN_OPTION_ROWS, so a layout with more
        // rows works unchanged. The resize is done before the loop takes references, as growing
        // the vector later would invalidate them and the pointers from getOptionSafe.
        mRewardOptionArray.resize(rows->children().size());
        for (size_t i = 0; i < rows->children().size(); i++) {
            pf::Object* row = rows->children()[i];
            cWindow_Rewards_Option& opt = mRewardOptionArray[i];
            // The position in the container doubles as the option number: it is compared with the
            // selection and indexes the reward's action array.
            opt.indexInArray = static_cast<int>(i);
            opt.mGameObjectMain = row;
            if (pf::Object* t = row->findChild("text_Normal")) opt.mText_Normal = t->getComponent<pf::Label>();
            if (pf::Object* t = row->findChild("text_TalkingAboutItem"))
                opt.mText_TalkingAboutItem = t->getComponent<pf::Label>();
            opt.mInvSlot = button_CreateFromUIImageTransform_AsInvSlot(row->findChild("buttonItemSlot"), nullptr,
                                                                       AUDIOTYPE_NORMALCLICK);
            // The select button and the card behind it are two separate buttons, and
            // button_HandleClick treats a click on either as picking this row.
            opt.mButtonSelect =
                button_CreateFromUIImageTransform(row->findChild("buttonConfirm"), nullptr, -1, AUDIOTYPE_NORMALCLICK);
            opt.mButtonBackdrop =
                button_CreateFromUIImageTransform(row->findChild("bkg"), nullptr, -1, AUDIOTYPE_NORMALCLICK);
        }
    }
    setTitle("奖励");
    buttons_RecalcAllPixelSizes();
    // Has to come last, since the mapping copies pointers to the page, submit, close and select
    // buttons created above.
    joypad_SetupMapping();
}

// Lays out the joypad paths by hand. Each direction gets a list of candidate buttons, with the
// preferred target first and others behind it for rewards that show fewer rows.
void cWindow_Rewards::joypad_SetupMapping() {
    joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED);
    constexpr float ax = cGameSettings::INPUT_JOYPAD_DEFAULTANCHORX;
    constexpr float ay = cGameSettings::INPUT_JOYPAD_DEFAULTANCHORY;
    const int m = static_cast<int>(mRewardOptionArray.size());
    // Gives null for an index outside the rows, so the fixed indexes 0 to 2 used below are fine
    // with a smaller layout.
    auto sel = [this](int i) -> cGUIButton* {
        return i >= 0 && i < static_cast<int>(mRewardOptionArray.size())
                   ? mRewardOptionArray[static_cast<size_t>(i)].mButtonSelect
                   : nullptr;
    };
    cGUIButton* prev = mPageSystem.mButton_PagePrev;
    cGUIButton* next = mPageSystem.mButton_PageNext;
    for (int i = 0; i < m; i++) {
        cGUIButton* b = sel(i);
        if (!b) continue;
        cJoypadExtension_Button* j = b->joypad_CreateExtension(ax, ay);
        j->mButtonU = {mButton_Close};
        // Rows in the left half lead down to the previous-page button, the others to the next-page
        // button. With three rows m / 2 is 1, so row 0 goes to prev and rows 1 and 2 go to next.
        j->mButtonD = {i < m / 2 ? prev : next, mButton_Submit, mButton_Close};
        std::vector<cGUIButton*> left;
        // Left from the first row wraps round. With three rows the list is row 2, then row 1, so
        // the wrap can still land on row 1 when the reward has only two options.
        if (i == 0)
            for (int k = m - 1; k >= 1; k--)
                left.push_back(sel(k));
        else
            left.push_back(sel(i - 1));
        j->mButtonL = left;
        // Right from the last row wraps to row 0. Other rows list row 0 behind their neighbour,
        // for when that neighbour is hidden.
        j->mButtonR = i == m - 1 ? std::vector<cGUIButton*>{sel(0)} : std::vector<cGUIButton*>{sel(i + 1), sel(0)};
    }
    if (prev) {
        cJoypadExtension_Button* j = prev->joypad_CreateExtension(ax, ay);
        j->mButtonU = {sel(0), sel(1)};
        j->mButtonD = {mButton_Submit, mButton_Close};
        j->mButtonL = {next};
        j->mButtonR = {next};
    }
    if (next) {
        cJoypadExtension_Button* j = next->joypad_CreateExtension(ax, ay);
        // The next-page button lies on the right, so its way up lists the rightmost row first.
        j->mButtonU = {sel(2), sel(1), sel(0)};
        j->mButtonD = {mButton_Submit, mButton_Close};
        j->mButtonL = {prev};
        j->mButtonR = {prev};
    }
    if (mButton_Submit) {
        cJoypadExtension_Button* j = mButton_Submit->joypad_CreateExtension(ax, ay);
        j->mButtonU = {next, sel(1), sel(0)};
        j->mButtonD = {mButton_Close};
    }
    if (mButton_Close) {
        cJoypadExtension_Button* j = mButton_Close->joypad_CreateExtension(ax, ay);
        j->mButtonU = {mButton_Submit, sel(1), sel(0)};
        j->mButtonD = {sel(1), sel(0)};
    }
}

void cWindow_Rewards::setTitle(const std::string& titleIn) {
    if (mText_Title) mText_Title->setText(titleIn);
}

// The usual "nothing picked" value of -1 falls outside the range and gives null. The pointer leads
// into mRewardOptionArray, so it must not be kept across a resize.
cWindow_Rewards_Option* cWindow_Rewards::getOptionSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mRewardOptionArray.size())) return nullptr;
    return &mRewardOptionArray[static_cast<size_t>(indexIn)];
}

void cWindow_Rewards::onActivated() {
    // Must be matched by the call in onDeactivated, or the game would stay paused after the window
    // has closed.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_REWARDS_WINDOW, true);
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

void cWindow_Rewards::onDeactivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_REWARDS_WINDOW, false);
    // The reward belongs to the player's data and may be gone by the next opening, so the pointer
    // is dropped here and fetched afresh by sync.
    mCurrentlySyncedReward = nullptr;
    if (mLinkedPlayer && mLinkedPlayer->mPlayerWindow) mLinkedPlayer->mPlayerWindow->closeNotify(this);
}

// Does nothing when no window exists or the player controls no entity with player data. With an
// empty reward list the window stays as it is, and the message appears only if the caller asked
// for it.
void cWindow_Rewards::setActive_OnlyIfHasRewards(cPlayer* p, bool showMessageIsNot) {
    cWindow_Rewards* w = mSpecificClassInstance;
    if (!w) return;
    w->mLinkedPlayer = p;
    cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
    cPlayerData* d = e ? e->mPlayerData : nullptr;
    if (!d) return;
    if (d->mRewardsPending_Total > 0) {
        // The order matters: sync returns at once while mIsActive is false, so the window has to
        // be activated before it is drawn.
        w->setActive(true, true);
        w->sync(true, true);
    } else if (showMessageIsNot) {
        cWindow_Message::reqNew_OK_Error(p, cLanguage::REWARD_YOUDONTHAVEANYREWARDS, nullptr);
    }
}

// Redraws the whole window from the player's data. isFirstTimeSinceOpening also resets the title
// and page; isFreshlySelectedReward drops the old pick because another reward is now shown. With
// both false, as after a click on an option, page and pick are kept.
void cWindow_Rewards::sync(bool isFirstTimeSinceOpening, bool isFreshlySelectedReward) {
    if (!mIsActive || !mLinkedPlayer) return;
    if (cPlayerWindowCollection* set = mLinkedPlayer->mPlayerWindow)
        if (set->mWindow_SmartBoxMain) set->mWindow_SmartBoxMain->setSomethingChanged_ForceSyncSmartBoxes_();
    // Everything below uses the labels, page system and rows found there, so this must come before
    // the first of them is touched.
    fullyInit();
    cEntity* e = mLinkedPlayer->mCurrentlyControllingEntity;
    cPlayerData* d = e ? e->mPlayerData : nullptr;
    const int n = d ? d->mRewardsPending_Total : 0;
    // Closes the window when nothing is pending, which also covers a redraw after the last reward
    // has gone.
    if (n <= 0) {
        setActive(false, true);
        return;
    }
    if (isFirstTimeSinceOpening) setTitle(cLanguage::REWARD_WINDOW_TITLE);
    // Each reward fills one page, so the page count is simply the number of pending rewards. It is
    // set before the page is read to choose a reward.
    mPageSystem.setMaxPages(n);
    if (isFirstTimeSinceOpening) mPageSystem.setCurrentPage(0, false);
    mPageSystem.setText(cLanguage::REWARD + ":", true);
    if (mPageSystem_MainGameObject) mPageSystem_MainGameObject->setActive(n >= 2);
    // Page 0 shows the reward given last.
    const int index = n - 1 - mPageSystem.getCurrentPage();
    // Rewards are stored oldest first and paged newest first. With three pending, page 0 reads
    // index 2 and page 2 reads index 0. If the lookup finds none, the window closes instead of
    // drawing from a null reward.
    mCurrentlySyncedReward = d->getRewardsPendingSafe(index);
    if (!mCurrentlySyncedReward) {
        setActive(false, true);
        return;
    }
    const int count = static_cast<int>(mCurrentlySyncedReward->mRewardActionArray.size());
    // With several options nothing is picked yet, so the player has to choose before submitting. A
    // single option is picked at once and can be confirmed straight away.
    if (isFirstTimeSinceOpening || isFreshlySelectedReward) mRewardOptionCurrentlySelected = count > 1 ? -1 : 0;
    // Submit follows the selection: greyed out and unclickable at -1, white and clickable from 0
    // up.
    if (mButton_Submit)
        mButton_Submit->setClickEnabled(mRewardOptionCurrentlySelected >= 0,
                                        cColor(mRewardOptionCurrentlySelected >= 0
                                                   ? cColor::mOrmetColor_GUI_White
                                                   : cColor::mColor_ButtonGreyedOut_SolidAlpha),
                                        true);
    if (mText_RewardDescription) mText_RewardDescription->setText(mCurrentlySyncedReward->getName());
    // The distance between card centres is the first card's width at its own scale plus a 5
    // percent gap. A 200 wide card at scale 1 gives 210. Without a backdrop it stays 0 and the
    // cards lie on top of each other.
    float step = 0.0f;
    if (!mRewardOptionArray.empty() && mRewardOptionArray[0].mButtonBackdrop &&
        mRewardOptionArray[0].mButtonBackdrop->mRectTransform) {
        const pf::RectTransform* rt = mRewardOptionArray[0].mButtonBackdrop->mRectTransform;
        step = rt->size().x * 1.05f * rt->localScale().x;
    }
    for (size_t i = 0; i < mRewardOptionArray.size(); i++) {
        cWindow_Rewards_Option& o = mRewardOptionArray[i];
        // Rows past the reward's own options are hidden and skipped, which also keeps the index
        // passed to drawOption inside the action array.
        const bool shown = static_cast<int>(i) < count;
        o.setActive(shown);
        if (!shown || !o.mGameObjectMain) continue;
        // Centres the shown cards around x = 0 and leaves their height alone. With a step of 210,
        // three cards stand at -210, 0 and 210, and two at -105 and 105.
        if (auto* rt = o.mGameObjectMain->getComponent<pf::RectTransform>())
            rt->setAnchoredPosition(
                {step * (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f), rt->anchoredPosition().y});
        drawOption(o, static_cast<int>(i));
    }
    // The cards have just been moved, shown or hidden, so the button areas measured earlier no
    // longer fit.
    buttons_RecalcAllPixelSizes();
}

// Fills one card. It expects mCurrentlySyncedReward to be set and indexIn to be within its
// actions; sync checks both before calling.
void cWindow_Rewards::drawOption(cWindow_Rewards_Option& o, int indexIn) {
    const bool selected = indexIn == mRewardOptionCurrentlySelected;
    // The two tints run opposite ways: the picked card turns white while its select button greys
    // out, and the other cards are grey with a white button.
    tint(o.mButtonBackdrop, selected ? cColor::mOrmetColor_GUI_White : cColor::mColor_ButtonGreyedOut);
    tint(o.mButtonSelect, selected ? cColor::mColor_ButtonGreyedOut_SolidAlpha : cColor::mOrmetColor_GUI_White);
    const cAction* a = mCurrentlySyncedReward->mRewardActionArray[static_cast<size_t>(indexIn)].get();
    // Switches a label on or off and empties it when off, so no text from the previous page is
    // left in a hidden label.
    const auto show = [](pf::Label* l, bool on, const std::string& s) {
        if (!l) return;
        l->object()->setActive(on);
        l->setText(on ? s : std::string());
    };
    // Actions other than an item gift have no picture, so the slot is hidden and the description
    // takes its place.
    if (!a || a->mActionIndex != cActionManager::GAME_ITEM_GIVE) {
        if (o.mInvSlot) o.mInvSlot->setActive(false);
        show(o.mText_Normal, true, cLanguage::action_GetDescription(a, true));
        show(o.mText_TalkingAboutItem, false, "");
        return;
    }
    show(o.mText_Normal, false, "");
    // For an item gift mCustomInt1 is the item's index and mCustomInt2 the quantity.
    cItemData* kind = DBItem::getSafe(a->mCustomInt1);
    if (!kind) {
        // An item index the table does not have (an old or damaged save): said, not shown.
        if (o.mInvSlot) o.mInvSlot->setActive(false);
        show(o.mText_TalkingAboutItem, true, cLanguage::ERROR);
        return;
    }
    if (o.mInvSlot) {
        o.mInvSlot->setActive(true);
        o.mInvSlot->setFromItemData_Crafting(kind, a->mCustomInt2, false, true);
    }
    show(o.mText_TalkingAboutItem, true, kind->getName_WithQuantity(a->mCustomInt2));
}

bool cWindow_Rewards::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    // The shoulder buttons are handled before bIn is checked, so paging works even when the cursor
    // is on no button.
    if (clickInfoIn && clickInfoIn->mJoypad && (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1)) {
        mPageSystem.page_Change(clickInfoIn->mJoypad_L1 ? -1 : 1, true);
        // The page system was given no callback, so the redraw has to be asked for here. The
        // second argument drops the pick, which belonged to the previous reward.
        sync(false, true);
        // A reward with fewer options hides the rows past its own; the cursor must not stay on one.
        clickInfoIn->mJoypad->guiNav_LookForNewOnSameWindow_IfCurrentButtonIsNoLongerActive();
        return true;
    }
    if (!bIn) return false;
    if (bIn == mButton_Close) {
        setActive(false, true);
        sfx_PlayGenericBack();
        return true;
    }
    if (bIn == mButton_Submit) {
        cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
        // Passes on the picked row, or null if nothing is picked. The window neither grants the
        // reward nor closes itself here; both are left to the rule code.
        cGameChanger::reward_RequestProcessChoose(getOptionSafe(mRewardOptionCurrentlySelected), this,
                                                  e ? e->mPlayerData : nullptr);
        return true;
    }
    if (mPageSystem.button_HandleClick(bIn)) {
        sync(false, true);
        return true;
    }
    // Picking only moves the selection and redraws; nothing is granted until Submit is pressed.
    for (cWindow_Rewards_Option& o : mRewardOptionArray) {
        if (!o.mIsActive || (bIn != o.mButtonSelect && bIn != o.mButtonBackdrop)) continue;
        mRewardOptionCurrentlySelected = o.indexInArray;
        sync(false, false);
        // After a pick by joypad the cursor jumps to Submit, so a second press confirms without
        // any steering.
        if (clickInfoIn && clickInfoIn->mJoypad && mLinkedPlayer && mLinkedPlayer->mInputManager_Mem)
            if (cJoypadWrapper* pad = mLinkedPlayer->mInputManager_Mem->mJoypadWrapper.get())
                pad->guiNav_SetCurrentButton(mButton_Submit);
        return true;
    }
    return false;
}

// Leaves without sending a choice, so this path takes nothing from the pending rewards.
void cWindow_Rewards::button_HandleCancelOrBackRequest(cClickInfo*) {
    setActive(false, true);
    sfx_PlayGenericBack();
}

// Starts on the first option when one is shown, otherwise on Close, so the joypad has a place to
// land with an empty row list.
cGUIButton* cWindow_Rewards::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    if (!mRewardOptionArray.empty() && mRewardOptionArray[0].mIsActive && mRewardOptionArray[0].mButtonSelect)
        return mRewardOptionArray[0].mButtonSelect;
    return mButton_Close;
}
