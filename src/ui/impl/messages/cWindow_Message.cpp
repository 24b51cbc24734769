/*
 * Runs the one message box on screen: notices, questions with or without text input, waits and
 * item progress. A reqNew_ call fills a queue entry, request makes it current, and the request_
 * method for its type sets text, answers and panels before requestComplete shows the result. A
 * newer request covers the current one, which stays queued; closing the current entry brings up
 * the next or hides the window. Static calls reach the box through mSpecificClassInstance, and
 * entries made while there is none wait until onCreate. Answers run the stored action after the
 * box has moved on.
 */
#include "ui/messages/cWindow_Message.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/Atlas.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cGUIProgressBar.h"

namespace {
// The received-items pages' own texts.
const std::string ITEMS_RECEIVED_TITLE = "收到物品";
const std::string ITEMS_RECEIVED_TEXT = "新物品已增加到你的包裹";
// Counts just the slots that buildTemplate makes. Paging and display go by mButton_InvSlot.size(),
// so a layout with another number of slots works without a change here.
constexpr int ITEM_SLOT_COUNT = 5;

pf::Label* label(pf::Object* o, float size, pf::Color32 col) {
    auto* l = o->addComponent<pf::Label>("");
    l->setFontSize(size);
    l->setColor(col);
    return l;
}

// A button: its picture and, as child 0, its label.
pf::Object* buttonObject(pf::Object* parent, const char* name, pf::Vec2 at, pf::Color32 tint) {
    pf::Object* b = cGUITemplates::rectChild(parent, name, {220, 64}, at);
    cGUITemplates::guiImage(b, "gui_button", tint);
    // Centred in the button both ways: a label's own default is the top left corner.
    pf::Label* l = label(cGUITemplates::rectChild(b, "text", {200, 56}, {0, 0}), 30, {250, 244, 230, 255});
    l->align = pf::TextAlign::Center;
    l->verticalAlign = pf::TextVAlign::Middle;
    return b;
}

// A progress panel: a dark track with the scaled bar as its first child.
pf::Object* barObject(pf::Object* parent, const char* name, pf::Vec2 at, float speed) {
    pf::Object* track = cGUITemplates::rectChild(parent, name, {560, 28}, at);
    cGUITemplates::guiImage(track, "gui_barTrack", {20, 22, 30, 255});
    // The bar has to be the track's first child, because cGUIProgressBar::init takes the front
    // child as the object to scale.
    pf::Object* fill = cGUITemplates::rectChild(track, "bar", {560, 28}, {0, 0});
    // With the pivot on the left edge the scaling grows the bar to the right. The position -280 is
    // half of the 560 width, which puts that edge on the track's left end; a centred pivot would
    // shrink the bar from both sides.
    fill->getComponent<pf::RectTransform>()->setPivot({0, 0.5f});
    fill->getComponent<pf::RectTransform>()->setAnchoredPosition({-280, 0});
    cGUITemplates::guiImage(fill, "gui_barFill", {96, 170, 230, 255});
    // The speed can be set after the component is added because init copies it no earlier than the
    // first update or setImmediate. Without dampening, 1.0 fills an empty bar in one second and
    // 0.5 in two.
    track->addComponent<cGUIProgressBar>()->mTransitionSpeed = speed;
    return track;
}

// One key of the on-screen keyboard: its picture and, as child 0, its label (fixed text where given).
pf::Object* keyObject(pf::Object* parent, const char* name, pf::Vec2 at, float width, const char* text = "") {
    pf::Object* b = cGUITemplates::rectChild(parent, name, {width, 54}, at);
    cGUITemplates::guiImage(b, "gui_button", {70, 84, 128, 255});
    pf::Label* l = label(cGUITemplates::rectChild(b, "text", {width - 6, 48}, {0, 0}), 28, {250, 244, 230, 255});
    l->setText(text);
    l->align = pf::TextAlign::Center;
    l->verticalAlign = pf::TextVAlign::Middle;
    return b;
}

// The joypad button that works a control key, drawn in the key's corner when the seat has one.
void keySprite(pf::Object* key, float width) {
    // For a 60 wide key the centre lands at (20, 20), so the 26 wide picture sticks out 3 units
    // past the right edge at 30. The image starts without a sprite.
    cGUITemplates::guiImage(cGUITemplates::rectChild(key, "keySprite", {26, 26}, {width / 2 - 10, 20}), "",
                            {255, 255, 255, 255});
}

// The on-screen keyboard below the box, so a player with only a mouse, a touch screen or a joypad can type.
// Key order is the keyboard's: Q to P, A to L, Z to M; the control keys sit where its joypad neighbours say.
void keyboardObject(pf::Object* box) {
    // A step of 68 with keys 60 wide leaves a gap of 8; the wide keys keep the same gap through
    // WIDE + 8.
    constexpr float STEP = 68, KEY = 60, WIDE = 100;
    pf::Object* kb = cGUITemplates::rectChild(box, "keyboard", {0, 0}, {0, 0});
    cGUITemplates::guiImage(cGUITemplates::rectChild(kb, "backdrop", {860, 196}, {0, -335}), "gui_backdrop",
                            {38, 44, 58, 255});
    pf::Object* keys = cGUITemplates::rectChild(kb, "keys", {0, 0}, {0, 0});
    constexpr float ROW1 = -275, ROW2 = -335, ROW3 = -395;
    // The index runs through the letters in reading order: 0 to 9 are the top row, 10 to 18 the
    // middle and 19 to 25 the bottom. It also becomes part of the object's name, so the order here
    // ties a key's place to its name.
    for (int i = 0; i < 26; i++) {
        float x = 0, y = 0;
        if (i <= 9) {
            // Ten keys centred on the box: index 0 lands at -306 and index 9 at 306.
            x = (static_cast<float>(i) - 4.5f) * STEP, y = ROW1;
        } else if (i <= 18) {
            // Nine keys from -272 to 272. The places one step further out, -340 and 340, are left
            // for buttonCase and buttonBackspace.
            x = (static_cast<float>(i - 10 + 1) - 5) * STEP, y = ROW2;
        } else {
            // The + 2 skips the two cells of the arrow keys at -380 and -312, so index 19 starts
            // at -244 and index 25 ends the letters at 164.
            x = -414 + STEP / 2 + static_cast<float>(i - 19 + 2) * STEP, y = ROW3;
        }
        keyObject(keys, ("key" + std::to_string(i)).c_str(), {x, y}, KEY);
    }
    keySprite(keyObject(kb, "buttonCase", {-5 * STEP, ROW2}, KEY, "Aa"), KEY);
    keySprite(keyObject(kb, "buttonBackspace", {5 * STEP, ROW2}, KEY, "<-"), KEY);
    keySprite(keyObject(kb, "buttonArrowL", {-414 + STEP / 2, ROW3}, KEY, "<"), KEY);
    keySprite(keyObject(kb, "buttonArrowR", {-414 + STEP / 2 + STEP, ROW3}, KEY, ">"), KEY);
    // The row goes on after nine cells: -414 + 612 + 54 puts the centre at 252. The key begins at
    // 202, 8 units after the last letter's edge at 194; the confirm key follows one WIDE + 8
    // further on, at 360.
    keySprite(keyObject(kb, "buttonSpace", {-414 + 9 * STEP + (WIDE + 8) / 2, ROW3}, WIDE, "空格"), WIDE);
    pf::Object* confirm = keyObject(kb, "buttonConfirm", {-414 + 9 * STEP + (WIDE + 8) * 1.5f, ROW3}, WIDE, "确认");
    keySprite(confirm, WIDE);
    label(cGUITemplates::rectChild(confirm, "textPS4", {WIDE, 20}, {0, -20}), 16, {250, 244, 230, 255});
    label(cGUITemplates::rectChild(kb, "textCount", {90, 40}, {330, -40}), 22, {200, 196, 186, 255});
}

// Gives null for a missing root, object or label alike. The text setters check their labels, so a
// layout may leave one out.
pf::Label* labelAt(pf::Object* root, const char* path) {
    pf::Object* o = root ? root->findChild(path) : nullptr;
    return o ? o->getComponent<pf::Label>() : nullptr;
}

// Absent parts are skipped, which lets setPanels and setAnswerButtons work on a layout that has
// just some of them.
void show(pf::Object* o, bool on) {
    if (o) o->setActive(on);
}

// Goes through the button's own setActive rather than its object's, since defaultButton later asks
// the button itself whether it is active.
void show(cGUIButton* b, bool on) {
    if (b) b->setActive(on);
}
} // namespace

// The instance is registered on construction, before the layout is looked up. Requests can
// therefore reach the box at once; fullyInit follows with the first of them.
cWindow_Message::cWindow_Message() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
    mOnScreenKeyboardModule = std::make_unique<cGUIModule_OnScreenKeyboard>();
}

cWindow_Message::~cWindow_Message() {
    // A box built later has already taken over the pointer; clearing it unconditionally would cut
    // that newer box off from the static calls.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

// The object names are a contract with fullyInit, which finds the parts by these strings and
// paths. A name changed on one side alone leaves the matching member null, and the part then
// silently stays out of use.
pf::Object* cWindow_Message::buildTemplate(pf::Object* parentIn) {
    // A frame without the usual close button: "buttonClose" is the No answer here.
    pf::Object* w = pf::Object::create("Window_Message", parentIn);
    w->addComponent<pf::RectTransform>()->setSizeDelta({760, 460});
    w->addComponent<pf::CanvasGroup>();
    cGUITemplates::guiImage(cGUITemplates::rectChild(w, cGUITemplates::CHILD_BACKDROP, {760, 460}, {0, 0}),
                            "gui_backdrop", {38, 44, 58, 255});
    pf::Object* bar = cGUITemplates::rectChild(w, "imgNamebar", {720, 56}, {0, 194});
    cGUITemplates::guiImage(bar, "gui_titleBar", {92, 74, 48, 255});
    label(cGUITemplates::rectChild(bar, "text", {640, 48}, {0, 0}), 32, {240, 228, 200, 255});
    // A long message without line breaks of its own breaks at the box's edge instead of running past it.
    label(cGUITemplates::rectChild(w, "text_Normal", {680, 150}, {0, 70}), 30, {236, 232, 220, 255})->wrap = true;
    // Sits higher than text_Normal to leave room for the item row. This label ends at y 55, while
    // the 84 high slots centred at -40 reach up to 2; text_Normal goes down to -5 and would
    // overlap them.
    label(cGUITemplates::rectChild(w, "text_TalkingAboutItem", {680, 90}, {0, 100}), 28, {236, 232, 220, 255});
    buttonObject(w, "buttonClose", {-150, -170}, {150, 62, 56, 255});
    buttonObject(w, "buttonSubmit", {150, -170}, {64, 128, 76, 255});
    // Shares the row with the other two answers and overlaps them: it spans -110 to 110 while
    // buttonSubmit begins at 40. The request_ methods therefore show OK or the Yes and No pair,
    // not both.
    buttonObject(w, "buttonOK", {0, -170}, {64, 128, 76, 255});
    // The slots are stacked on one spot here; setItemButtons spreads them out once it knows how
    // many are in use.
    pf::Object* slots = cGUITemplates::rectChild(w, "buttonItemContainer", {0, 0}, {0, -40});
    for (int i = 0; i < ITEM_SLOT_COUNT; i++) {
        const std::string name = "slot" + std::to_string(i);
        pf::Object* s = cGUITemplates::rectChild(slots, name.c_str(), {84, 84}, {0, 0});
        cGUITemplates::guiImage(s, "gui_slot", {70, 66, 60, 255});
        cGUITemplates::guiImage(cGUITemplates::rectChild(s, "imageItem", {64, 64}, {0, 0}), "", {0, 0, 0, 0});
        label(cGUITemplates::rectChild(s, "textQuantity", {80, 30}, {0, -30}), 22, {255, 255, 255, 255});
    }
    pf::Object* field = cGUITemplates::rectChild(w, "stringInputField", {560, 60}, {0, -40});
    cGUITemplates::guiImage(field, "gui_textField", {20, 22, 30, 255});
    label(cGUITemplates::rectChild(field, "text", {540, 52}, {0, 0}), 28, {250, 244, 230, 255});
    barObject(w, "progressBarWait", {0, -60}, 1.0f);
    cGUITemplates::rectChild(w, "progressBarWaitShadow", {0, 0}, {0, -60});
    pf::Object* identify = cGUITemplates::rectChild(w, "identifyPanel", {0, 0}, {0, -60});
    barObject(identify, "progressBar", {0, 0}, 0.5f);
    pf::Object* enchant = cGUITemplates::rectChild(w, "enchantPanel", {0, 0}, {0, -60});
    barObject(enchant, "progressBar", {0, 0}, 0.5f);
    cGUITemplates::rectChild(w, "imageContext", {96, 96}, {0, 150});
    cGUITemplates::rectChild(w, "console_xbo", {0, 0}, {0, 0});
    keyboardObject(w);
    return w;
}

cWindow_Message* cWindow_Message::createInScene() {
    // Without a parent for windows no box is made and null is returned; requests then keep
    // collecting in the queue.
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    return buildTemplate(parent)->addComponent<cWindow_Message>();
}

// Hiding comes before the look at the queue. The request at the end may open the box right away,
// and hiding it afterwards would close what was just shown.
void cWindow_Message::onCreate() {
    if (object()) {
        mOriginalLocalScale = object()->localScale();
        object()->setActive(false);
    }
    // Requests made before the box existed wait for it.
    if (cWindow_Message_Entry* next = cWindow_Message_Entry::findNextInQueue()) request(next);
}

void cWindow_Message::fullyInit() {
    // Reached again with each request, so the rest has to be skipped once it is done: a second
    // pass would append the same slots to mButton_InvSlot again and double the row.
    if (!fullyInit_Begin(0.5f, 0.45f)) return;
    windowPosition_Set();
    pf::Object* o = object();
    if (!o) return;
    backdrop_Create(o->findChild(cGUITemplates::CHILD_BACKDROP), nullptr);
    auto wrap = [&](const char* name, int audio) -> cGUIButton* {
        pf::Object* b = o->findChild(name);
        if (!b) return nullptr;
        // Child 0 is the label in the buttons that buildTemplate makes; an object without children
        // passes -1 instead of an index.
        return button_CreateFromUIImageTransform(b, nullptr, b->children().empty() ? -1 : 0, audio);
    };
    mButton_No = wrap("buttonClose", AUDIOTYPE_BACK);
    mButton_Yes = wrap("buttonSubmit", AUDIOTYPE_CONFIRM);
    mButton_OK = wrap("buttonOK", AUDIOTYPE_CONFIRM);
    // buttonOK is not part of this check because request_OK falls back to Yes without it. The
    // setup carries on after the message, so later uses of these two still test for null.
    if (!mButton_No || !mButton_Yes)
        cUtil::log(cTextCol::red("ERROR - the message box layout has no buttonClose or buttonSubmit"));
    mButton_StringInput = wrap("stringInputField", AUDIOTYPE_NORMALCLICK);
    mImage_Context = o->findChild("imageContext");
    mXboxOneWidget = o->findChild("console_xbo");
    mTMP_Title = labelAt(o, cGUITemplates::CHILD_TITLE);
    mTMP_Context = labelAt(o, "text_Normal");
    mTMP_Context_TalkingAboutItem = labelAt(o, "text_TalkingAboutItem");
    if (pf::Object* bar = o->findChild("progressBarWait")) mProgressBarWAIT = bar->getComponent<cGUIProgressBar>();
    mProgressBarWAIT_ShadowAndExtras = o->findChild("progressBarWaitShadow");
    mItemIdentify_GameObject = o->findChild("identifyPanel");
    if (pf::Object* bar = o->findChild("identifyPanel/progressBar"))
        mItemIdentify_ProgressBar = bar->getComponent<cGUIProgressBar>();
    mItemEnchant_GameObject = o->findChild("enchantPanel");
    if (pf::Object* bar = o->findChild("enchantPanel/progressBar"))
        mItemEnchant_ProgressBar = bar->getComponent<cGUIProgressBar>();
    // Slots are taken in child order, and that order is also the left to right order in which
    // setItemButtons places the items.
    if (pf::Object* slots = o->findChild("buttonItemContainer")) {
        for (pf::Object* s : slots->children())
            mButton_InvSlot.push_back(button_CreateFromUIImageTransform_AsInvSlot(s, nullptr, AUDIOTYPE_NORMALCLICK));
        mItemReceivedNotification_Items.reserve(mButton_InvSlot.size());
    }
    // The module gets the input field's label to work with, or null where the layout has no such
    // field.
    if (mOnScreenKeyboardModule)
        mOnScreenKeyboardModule->fullyInit(this, mButton_StringInput ? mButton_StringInput->mTMP : nullptr,
                                           o->findChild("keyboard"));
    buttons_RecalcAllPixelSizes();
    // The mapping links buttons by pointer, so it has to wait until the window's buttons are
    // wrapped and the keyboard module has been set up. Run earlier, it would store null
    // neighbours.
    joypad_SetupMapping();
    if (mOnScreenKeyboardModule) mOnScreenKeyboardModule->joypad_SetupMapping();
}

void cWindow_Message::joypad_SetupMapping() {
    joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED);
    constexpr float ax = cGameSettings::INPUT_JOYPAD_DEFAULTANCHORX;
    constexpr float ay = cGameSettings::INPUT_JOYPAD_DEFAULTANCHORY;
    if (mButton_OK) mButton_OK->joypad_CreateExtension(ax, ay);
    // Kept beyond their own lines because the links up and down are added below, where the
    // keyboard module is known to exist.
    cJoypadExtension_Button* no = nullptr;
    cJoypadExtension_Button* yes = nullptr;
    // With two answers side by side, left and right both lead to the other one, so the focus goes
    // round. No also names mButton_OK as its second choice.
    if (mButton_No)
        no = mButton_No->joypad_CreateExtension(ax, ay)->setL(mButton_Yes, mButton_OK)->setR(mButton_Yes, mButton_OK);
    if (mButton_Yes) yes = mButton_Yes->joypad_CreateExtension(ax, ay)->setL(mButton_No)->setR(mButton_No);
    // Up and down from the answers reach the keyboard's nearest keys, so a joypad can type.
    if (cGUIModule_OnScreenKeyboard* kb = mOnScreenKeyboardModule.get()) {
        if (no)
            no->setD(kb->joypad_SetupMapping_GetButton_FromNO_D())->setU(kb->joypad_SetupMapping_GetButton_FromNO_U());
        if (yes)
            yes->setD(kb->joypad_SetupMapping_GetButton_FromYES_D())
                ->setU(kb->joypad_SetupMapping_GetButton_FromYES_U());
    }
    // The received-items row has as many slots as the layout gives; they find each other by place.
    for (cGUIButton* b : mButton_InvSlot)
        if (b) b->joypad_CreateExtension(ax, ay)->mOverride_CalculateNearest = true;
}

void cWindow_Message::setJoypadGUINav(cPlayer* p) {
    // A player without an input manager or joypad wrapper has no focus to move. The same check
    // covers a null player, which remains possible when there is no main player either.
    if (!p || !p->mInputManager_Mem || !p->mInputManager_Mem->mJoypadWrapper) return;
    p->mInputManager_Mem->mJoypadWrapper->guiNav_SetCurrentButton(defaultButton());
}

// --- requests ---

cWindow_Message_Entry* cWindow_Message::takeEntry(cPlayer* p, int typeIn, const std::string& descriptionIn,
                                                  const std::string& titleIn) {
    // Fills the fields that the message kinds have in common. Actions, items, text input and the
    // progress bar flag are the caller's part and must be set before request, which reads the
    // entry at once if a box exists.
    cWindow_Message_Entry* e = cWindow_Message_Entry::findFree();
    e->mSourcePlayer = p;
    e->mMessageType = typeIn;
    e->mDescription = descriptionIn;
    e->mTitle = titleIn;
    return e;
}

void cWindow_Message::reqNew_OK(cPlayer* p, const std::string& descriptionIn,
                                std::shared_ptr<cAction> actionOnYesPressedIn, const std::string& titleIn) {
    cWindow_Message_Entry* e =
        takeEntry(p, TYPE_OK, descriptionIn, titleIn.empty() ? cLanguage::GUI_MESSAGE_TITLE_INFO : titleIn);
    e->mActionOnYesPressed = std::move(actionOnYesPressedIn);
    request(e);
}

void cWindow_Message::reqNew_OK_Error(cPlayer* p, const std::string& descriptionIn,
                                      std::shared_ptr<cAction> actionOnYesPressedIn) {
    request(reqNew_OK_Error_NotYet(p, descriptionIn, std::move(actionOnYesPressedIn)));
}

void cWindow_Message::reqNew_YES_NO(cPlayer* p, const std::string& descriptionIn, std::shared_ptr<cAction> onYesIn,
                                    std::shared_ptr<cAction> onNoIn, const std::string& titleIn, cItem* sourceItemIn) {
    request(reqNew_YES_NO_NotYet(p, descriptionIn, std::move(onYesIn), std::move(onNoIn), titleIn, sourceItemIn));
}

void cWindow_Message::reqNew_STRING_INPUT(cPlayer* p, const std::string& descriptionIn,
                                          std::shared_ptr<cAction> onYesIn, std::shared_ptr<cAction> onNoIn,
                                          const std::string& titleIn, const std::string& startingStringIn,
                                          int stringInputTypeIn, int maxCharactersIn) {
    // A text input is a Yes/No question with extra fields, so its type stays TYPE_YESNO. It starts
    // from the _NotYet form because the box would otherwise open before the text field is switched
    // on in the entry.
    cWindow_Message_Entry* e =
        reqNew_YES_NO_NotYet(p, descriptionIn, std::move(onYesIn), std::move(onNoIn), titleIn, nullptr);
    e->mStringInput_Enabled = true;
    e->mStringInput_StartingString = startingStringIn;
    e->mStringInput_Type = stringInputTypeIn;
    e->mStringInput_MaxCharacters = maxCharactersIn;
    request(e);
}

void cWindow_Message::reqNew_WAIT(cPlayer* p, const std::string& descriptionIn, bool useProgressBarIn,
                                  const std::string& titleIn) {
    cWindow_Message_Entry* e =
        takeEntry(p, TYPE_WAIT, descriptionIn, titleIn.empty() ? cLanguage::GUI_MESSAGE_TITLE_INFO : titleIn);
    e->mUseProgressBar = useProgressBarIn;
    request(e);
}

void cWindow_Message::reqNew_IdentifyItem(cPlayer* p, const cItem* itemIn, const std::string& titleIn,
                                          const std::string& descriptionIn, std::shared_ptr<cAction> actionIn) {
    cWindow_Message_Entry* e = takeEntry(p, TYPE_SPECIAL_IDENTIFYITEM, descriptionIn, titleIn);
    e->addItem(itemIn, 0);
    // For this kind the item and action stay on the entry: request hands neither to the box, and
    // request_SpecialProgress clears the box's own actions. Code that needs them can reach the
    // entry through getCurrent.
    e->mActionOnYesPressed = std::move(actionIn);
    request(e);
}

void cWindow_Message::reqNew_EnchantingItem(cPlayer* p, const cItem* itemIn, const std::string& titleIn,
                                            const std::string& descriptionIn, std::shared_ptr<cAction> actionIn) {
    cWindow_Message_Entry* e = takeEntry(p, TYPE_SPECIAL_ENCHANTITEM, descriptionIn, titleIn);
    e->addItem(itemIn, 0);
    e->mActionOnYesPressed = std::move(actionIn);
    request(e);
}

// Takes the title before the description, the other way round from reqNew_OK; both are strings, so
// swapped arguments compile. An empty title is not replaced by the default one here. The entry
// comes back filled but not shown, which leaves room to add items first.
cWindow_Message_Entry* cWindow_Message::reqNew_OK_NotYet(cPlayer* p, const std::string& titleIn,
                                                         const std::string& descriptionIn,
                                                         std::shared_ptr<cAction> actionOnYesPressedIn) {
    cWindow_Message_Entry* e = takeEntry(p, TYPE_OK, descriptionIn, titleIn);
    e->mActionOnYesPressed = std::move(actionOnYesPressedIn);
    return e;
}

cWindow_Message_Entry* cWindow_Message::reqNew_OK_Error_NotYet(cPlayer* p, const std::string& descriptionIn,
                                                               std::shared_ptr<cAction> actionOnYesPressedIn) {
    return reqNew_OK_NotYet(p, cLanguage::GUI_MESSAGE_TITLE_ERROR, descriptionIn, std::move(actionOnYesPressedIn));
}

cWindow_Message_Entry* cWindow_Message::reqNew_YES_NO_NotYet(cPlayer* p, const std::string& descriptionIn,
                                                             std::shared_ptr<cAction> onYesIn,
                                                             std::shared_ptr<cAction> onNoIn,
                                                             const std::string& titleIn, cItem* sourceItemIn) {
    cWindow_Message_Entry* e =
        takeEntry(p, TYPE_YESNO, descriptionIn, titleIn.empty() ? cLanguage::GUI_MESSAGE_TITLE_INFO : titleIn);
    e->mActionOnYesPressed = std::move(onYesIn);
    e->mActionOnNoPressed = std::move(onNoIn);
    // Not shown in the box; answer passes this item on to the action that runs.
    e->mSourceItem = sourceItemIn;
    return e;
}

// Shows an entry at once, over whatever is on screen. A null entry is ignored.
void cWindow_Message::request(cWindow_Message_Entry* entryIn) {
    if (!entryIn) return;
    cWindow_Message* w = mSpecificClassInstance;
    // Without a box in the scene the entry waits in the queue for it.
    if (!w) return;
    // The entry displaced here is not marked inactive. It therefore stays in the queue and can
    // come back through closeCurrentAndGetNext when the newer one is answered.
    w->mWindowMessageEntry_Current = entryIn;
    cWindow_Message_Entry* e = entryIn;
    switch (e->mMessageType) {
    case TYPE_YESNO:
        w->request_YESNO(e->mSourcePlayer, e->mDescription, nullptr, e->mActionOnYesPressed, e->mActionOnNoPressed,
                         e->mTitle, e->mStringInput_Enabled, e->mStringInput_StartingString, e->mStringInput_Type,
                         e->mStringInput_MaxCharacters);
        break;
    case TYPE_OK:
        // The item list is passed by address and stays owned by the entry; the slots end up
        // pointing at the items in it.
        w->request_OK(e->mSourcePlayer, e->mDescription, nullptr, e->mActionOnYesPressed, e->mTitle, e->mItemTotal,
                      &e->mItemArray);
        break;
    case TYPE_WAIT:
        w->request_WAIT(e->mSourcePlayer, e->mDescription, e->mTitle, nullptr, e->mUseProgressBar, e->mItemTotal,
                        &e->mItemArray);
        break;
    case TYPE_SPECIAL_IDENTIFYITEM:
        w->request_SPECIAL_IDENTIFYITEM(e->mSourcePlayer, e->mDescription, e->mTitle);
        break;
    case TYPE_SPECIAL_ENCHANTITEM:
        w->request_SPECIAL_ENCHANTITEM(e->mSourcePlayer, e->mDescription, e->mTitle);
        break;
    default:
        break;
    }
}

void cWindow_Message::request_OK_Titled(cPlayer* p, const std::string& titleIn, const std::string& descriptionIn,
                                        std::shared_ptr<cAction> actionIn) {
    cWindow_Message* w = mSpecificClassInstance;
    if (!w) return;
    // No entry stands for this box: the one showing until now stays queued and returns once it is answered.
    w->mWindowMessageEntry_Current = nullptr;
    // Called directly instead of through request, so the box is active with no current entry.
    // answer recognises that state and still runs the action given here.
    w->request_OK(p, descriptionIn, nullptr, std::move(actionIn), "", 0, nullptr);
    w->setTitle(titleIn);
}

// A notice with no entry, no answers and no actions. It goes away when code closes it or another
// request replaces it; a joypad submit is swallowed in button_HandleClick.
void cWindow_Message::request_SpecialXBOXONE(cPlayer* p, const std::string& descriptionIn) {
    cWindow_Message* w = mSpecificClassInstance;
    if (!w) return;
    w->mWindowMessageEntry_Current = nullptr;
    w->request_Begin(p, TYPE_XBOXONESPECIAL, descriptionIn, false);
    w->mAction_Yes = nullptr;
    w->mAction_No = nullptr;
    w->setAnswerButtons(false, false, false);
    w->setPanels(false, true, false, false, false);
    w->requestComplete(0.05f);
}

// --- showing ---

void cWindow_Message::resolveLinkedPlayer_WarnIfError() {
    // A request without a player is taken over by the main player. If there is none, the link
    // stays null and the later steps have to cope with that.
    if (mLinkedPlayer) return;
    if (!cPlayer::mMainPlayer) return;
    mLinkedPlayer = cPlayer::mMainPlayer;
}

// The common first half of the request_ methods; requestComplete is the second. In between, the
// caller sets answers, panels and title, which would otherwise still be those of the previous box.
void cWindow_Message::request_Begin(cPlayer* p, int typeIn, const std::string& descriptionIn, bool itemBasedTextIn) {
    mLinkedPlayer = p;
    resolveLinkedPlayer_WarnIfError();
    // Labels and buttons are null until this has run, so writes to them, starting with setText
    // below, must come after it.
    fullyInit();
    // The console notice leaves the text that setActiveFalseIfCurrentTextIs matches as it was.
    if (typeIn != TYPE_XBOXONESPECIAL) mCurrentText = descriptionIn;
    mType = typeIn;
    setText(descriptionIn, itemBasedTextIn);
    // No request carries a picture.
    show(mImage_Context, false);
}

void cWindow_Message::setAnswerButtons(bool yesIn, bool noIn, bool okIn) {
    show(mButton_Yes, yesIn);
    show(mButton_No, noIn);
    show(mButton_OK, okIn);
}

// Sets the whole group in one call so that nothing from the previous box stays visible. Five flags
// in a row are easily mixed up: the order is wait bar, console notice, text field, identify,
// enchant.
void cWindow_Message::setPanels(bool waitBarIn, bool consoleIn, bool textFieldIn, bool identifyIn, bool enchantIn) {
    if (mProgressBarWAIT) mProgressBarWAIT->setActive(waitBarIn);
    show(mProgressBarWAIT_ShadowAndExtras, waitBarIn);
    show(mXboxOneWidget, consoleIn);
    show(mButton_StringInput, textFieldIn);
    // The keyboard goes off whatever textFieldIn says. request_YESNO turns it on again afterwards,
    // once the starting text and limits are in place, so setPanels must come first there.
    if (mOnScreenKeyboardModule) mOnScreenKeyboardModule->setActive(false);
    show(mItemIdentify_GameObject, identifyIn);
    show(mItemEnchant_GameObject, enchantIn);
}

void cWindow_Message::request_YESNO(cPlayer* p, const std::string& descriptionIn, const pf::Sprite*,
                                    std::shared_ptr<cAction> onYesIn, std::shared_ptr<cAction> onNoIn,
                                    const std::string& titleIn, bool stringInputIn, const std::string& startingStringIn,
                                    int stringInputTypeIn, int maxCharactersIn) {
    request_Begin(p, TYPE_YESNO, descriptionIn, false);
    setItemButtons(0, nullptr);
    mAction_Yes = std::move(onYesIn);
    mAction_No = std::move(onNoIn);
    setAnswerButtons(true, true, false);
    if (mButton_Yes) mButton_Yes->setText(cLanguage::GUI_MESSAGE_YES_NO_YESBUTTONTITLE);
    if (mButton_No) mButton_No->setText(cLanguage::GUI_MESSAGE_YES_NO_NOBUTTONTITLE);
    setPanels(false, false, stringInputIn, false, false);
    if (!titleIn.empty()) setTitle(titleIn);
    // A question glides up from where it stands.
    setActive(true, true);
    // The module receives the starting text, type and length limit before it is activated, so it
    // does not open with the settings of an earlier question.
    if (stringInputIn && mOnScreenKeyboardModule) {
        mOnScreenKeyboardModule->setAboutToUse(startingStringIn, stringInputTypeIn, maxCharactersIn);
        mOnScreenKeyboardModule->setActive(true);
        // Rises by 10 percent instead of the usual 5, as the keyboard takes up space below the
        // box.
        requestComplete(0.1f);
        // The joypad pictures beside the keys are those of the seat that types.
        mOnScreenKeyboardModule->syncKeySprites(mLinkedPlayer);
        return;
    }
    requestComplete(0.05f);
}

void cWindow_Message::request_OK(cPlayer* p, const std::string& descriptionIn, const pf::Sprite*,
                                 std::shared_ptr<cAction> onYesIn, const std::string& titleIn, int itemCountIn,
                                 const std::vector<std::unique_ptr<cItem>>* itemsIn) {
    // Item layout needs both a positive count and a list; with one of them missing the text goes
    // into the ordinary label.
    request_Begin(p, TYPE_OK, descriptionIn, itemCountIn > 0 && itemsIn);
    setItemButtons(itemCountIn, itemsIn);
    mAction_Yes = std::move(onYesIn);
    mAction_No = nullptr;
    // Without an OK button of its own the layout confirms OK boxes with Yes.
    setAnswerButtons(!mButton_OK, false, mButton_OK != nullptr);
    // Yes gets a caption too because it stands in for OK in a layout without buttonOK. An earlier
    // question may have left its own caption on it.
    if (mButton_Yes) mButton_Yes->setText(cLanguage::GUI_MESSAGE_OK_YESBUTTONTITLE);
    if (mButton_OK) mButton_OK->setText("OK");
    setPanels(false, false, false, false, false);
    if (!titleIn.empty()) setTitle(titleIn);
    // A notice opening a closed box stays at its anchor.
    requestComplete(0.05f);
}

void cWindow_Message::request_WAIT(cPlayer* p, const std::string& descriptionIn, const std::string& titleIn,
                                   const pf::Sprite*, bool useProgressBarIn, int itemCountIn,
                                   const std::vector<std::unique_ptr<cItem>>* itemsIn) {
    // A wait box offers no way to answer. It lasts until code calls closeCurrentAndGetNext,
    // setActiveFalseIfCurrentTextIs or resetAll, or until a newer request covers it.
    request_Begin(p, TYPE_WAIT, descriptionIn, itemCountIn > 0 && itemsIn);
    setItemButtons(itemCountIn, itemsIn);
    mAction_Yes = nullptr;
    mAction_No = nullptr;
    setAnswerButtons(false, false, false);
    // Emptied before it can become visible, so the fill of an earlier wait does not flash up.
    if (mProgressBarWAIT) mProgressBarWAIT->setImmediate(0, 1);
    setPanels(useProgressBarIn, false, false, false, false);
    if (!titleIn.empty()) setTitle(titleIn);
    requestComplete(0.05f);
}

void cWindow_Message::request_SPECIAL_IDENTIFYITEM(cPlayer* p, const std::string& descriptionIn,
                                                   const std::string& titleIn) {
    request_SpecialProgress(p, TYPE_SPECIAL_IDENTIFYITEM, descriptionIn, titleIn);
}

void cWindow_Message::request_SPECIAL_ENCHANTITEM(cPlayer* p, const std::string& descriptionIn,
                                                  const std::string& titleIn) {
    request_SpecialProgress(p, TYPE_SPECIAL_ENCHANTITEM, descriptionIn, titleIn);
}

void cWindow_Message::request_SpecialProgress(cPlayer* p, int typeIn, const std::string& descriptionIn,
                                              const std::string& titleIn) {
    request_Begin(p, typeIn, descriptionIn, false);
    setItemButtons(0, nullptr);
    // The rule completes these kinds, not an answer.
    mAction_Yes = nullptr;
    mAction_No = nullptr;
    setAnswerButtons(false, false, false);
    if (mProgressBarWAIT) mProgressBarWAIT->setImmediate(0, 1);
    const bool identify = typeIn == TYPE_SPECIAL_IDENTIFYITEM;
    setPanels(false, false, false, identify, !identify);
    // The bar runs from empty each time the box shows, also when it returns from the queue.
    if (cGUIProgressBar* bar = identify ? mItemIdentify_ProgressBar : mItemEnchant_ProgressBar) {
        // Shown value 0 with target 1 starts the run, and the bar's own updates carry it on.
        // updateManual2 watches for the shown value to reach 1 and then calls the rule, so this
        // bar is the timer of the process and not just decoration.
        bar->setImmediate(0, 1);
        bar->set(1, 1);
    }
    if (!titleIn.empty()) setTitle(titleIn);
    setActive(true, true);
    requestComplete(0.05f);
}

void cWindow_Message::requestComplete(float riseIn) {
    // The anchor is set afresh first, so the rise is measured from the resting place and does not
    // add up when one box follows another. At y 200 a rise of 0.05 moves the box to 210; x stays
    // the same.
    windowPosition_Set();
    const pf::Vec2 at = mOnScreenPosition_FromWindowPositionSet;
    windowPosition_SetAutoMove({at.x, at.y * (1.0f + riseIn)});
    setActive(true, true);
    // Comes last because defaultButton chooses among the buttons that the request has just made
    // active.
    setJoypadGUINav(mLinkedPlayer);
}

void cWindow_Message::setText(const std::string& textIn, bool itemBasedTextIn) {
    // The two labels lie in overlapping places, so the one not in use is blanked; otherwise the
    // last box's text would show through. A layout without the item label falls through to the
    // ordinary one.
    if (itemBasedTextIn && mTMP_Context_TalkingAboutItem) {
        mTMP_Context_TalkingAboutItem->setText(textIn);
        if (mText_Context) mText_Context->setText("");
        if (mTMP_Context) mTMP_Context->setText("");
        return;
    }
    if (mText_Context) mText_Context->setText(textIn);
    if (mTMP_Context) mTMP_Context->setText(textIn);
    if (mTMP_Context_TalkingAboutItem) mTMP_Context_TalkingAboutItem->setText("");
}

void cWindow_Message::setTitle(const std::string& titleIn) {
    if (mTMP_Title) mTMP_Title->setText(titleIn);
}

void cWindow_Message::setItemButtons(int countIn, const std::vector<std::unique_ptr<cItem>>* itemsIn) {
    const int slots = static_cast<int>(mButton_InvSlot.size());
    // The smallest of the three limits wins: 7 items asked for, a list of 6 and 5 slots give 5.
    // This keeps the index inside both the slot row and the list in the loop below.
    const int n = (countIn < 1 || !itemsIn) ? 0 : std::min({countIn, slots, static_cast<int>(itemsIn->size())});
    // With items on show the answers find the row by place, so a joypad can go back up to it.
    for (cGUIButton* b : {mButton_OK, mButton_Yes, mButton_No})
        if (b && b->mExtension_Joypad) b->mExtension_Joypad->mOverride_CalculateNearest = n > 0;
    float w = 0.0f;
    // The first slot's width stands for the whole row, with a tenth added as the gap: 84 at scale
    // 1 gives a spacing of 92.4.
    if (slots > 0 && mButton_InvSlot[0]->mGameObject) {
        pf::Object* first = mButton_InvSlot[0]->mGameObject;
        auto* rt = first->getComponent<pf::RectTransform>();
        w = (rt ? rt->size().x : 0.0f) * 1.1f * first->localScale().x;
    }
    for (int i = 0; i < slots; i++) {
        cGUIButton_InvSlot* b = mButton_InvSlot[i];
        if (i >= n) {
            b->setActive(false);
            // The item belongs to an entry that can be reused for another message, so a hidden
            // slot must not go on pointing at it.
            b->mLinkedItem = nullptr;
            continue;
        }
        cItem* item = (*itemsIn)[i].get();
        b->setActive(true);
        b->mLinkedItem = item;
        // The listed copies belong to no inventory: their own quantity is the one to show.
        b->setFromItem(item, nullptr, true);
        // Centres the row on the container: with a spacing of 92.4, three items stand at -92.4, 0
        // and 92.4, and two at -46.2 and 46.2. The height is left as the layout has it.
        if (auto* rt = b->mGameObject ? b->mGameObject->getComponent<pf::RectTransform>() : nullptr)
            rt->setAnchoredPosition(
                {-0.5f * w * static_cast<float>(n - 1) + w * static_cast<float>(i), rt->anchoredPosition().y});
    }
}

// --- answers ---

cGUIButton* cWindow_Message::defaultButton() const {
    // The order decides where a joypad starts: Yes while typing, then the first item if items are
    // shown, then OK. Yes is the last resort even when hidden, and it can be null.
    if (mOnScreenKeyboardModule && mOnScreenKeyboardModule->mIsActive) return mButton_Yes;
    if (!mButton_InvSlot.empty() && mButton_InvSlot[0]->isActive()) return mButton_InvSlot[0];
    if (mButton_OK && mButton_OK->isActive()) return mButton_OK;
    return mButton_Yes;
}

cGUIButton* cWindow_Message::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool forceIn) {
    // Offers a button just when forced; otherwise null leaves the choice open. The other argument
    // has no influence.
    return forceIn ? defaultButton() : nullptr;
}

// Without a box, the entry that would be shown next counts as the current one. With a box the
// result can be null although it is open, namely when it was shown without an entry.
const cWindow_Message_Entry* cWindow_Message::getCurrent() {
    if (mSpecificClassInstance) return mSpecificClassInstance->mWindowMessageEntry_Current;
    return cWindow_Message_Entry::findNextInQueue();
}

bool cWindow_Message::isWaiting_OrWaitingForXBOXOneSpecial() {
    const cWindow_Message* w = mSpecificClassInstance;
    // Closing leaves mType at its last value, so the type alone would still report a wait after
    // the box is gone; mIsActive has to be tested with it.
    return w && w->mIsActive && (w->mType == TYPE_WAIT || w->mType == TYPE_XBOXONESPECIAL);
}

bool cWindow_Message::isOnXBOXOneSpecial() {
    const cWindow_Message* w = mSpecificClassInstance;
    return w && w->mIsActive && w->mType == TYPE_XBOXONESPECIAL;
}

bool cWindow_Message::isShowingXboxOneSpecial() const {
    return mIsActive && mType == TYPE_XBOXONESPECIAL;
}

void cWindow_Message::answer(bool yesIn) {
    cWindow_Message* w = mSpecificClassInstance;
    cWindow_Message_Entry* e = w ? w->mWindowMessageEntry_Current : cWindow_Message_Entry::findNextInQueue();
    // A box shown without an entry (an OK box with its own title) is answered like any other.
    const bool entrylessBox = w && w->mIsActive && !e;
    if (!e && !entrylessBox) return;
    if (yesIn && w && w->mOnScreenKeyboardModule) w->mOnScreenKeyboardModule->setActive(false);
    // With a box the linked player was settled when it opened. Without one, the entry's player or
    // else the main player is used; e cannot be null in that branch, because the return above
    // covers it.
    cPlayer* player = w ? w->mLinkedPlayer : (e->mSourcePlayer ? e->mSourcePlayer : cPlayer::mMainPlayer);
    cEntity* entity = e ? e->getSourceEntity() : nullptr;
    // An entry without a source entity acts through whatever the player controls at this moment,
    // read before the next message comes up.
    if (!entity && player) entity = player->mCurrentlyControllingEntity;
    cItem* item = e ? e->mSourceItem : nullptr;
    // A shared pointer of its own keeps the action alive once the entry is released and the box's
    // actions are overwritten by the next request.
    std::shared_ptr<cAction> action;
    if (w) {
        action = yesIn ? w->mAction_Yes : w->mAction_No;
    } else if (e->mMessageType == TYPE_YESNO || e->mMessageType == TYPE_OK) {
        // Without a box the action comes straight from the entry. No on an OK entry gives none,
        // and wait or progress entries run nothing either way, though they are still closed below.
        action = yesIn ? e->mActionOnYesPressed : (e->mMessageType == TYPE_YESNO ? e->mActionOnNoPressed : nullptr);
    }
    // Player, entity, item and action had to be collected before this call, since it can put the
    // next message in the box and replace them. The action runs last, so a message it requests
    // appears over that next one instead of being covered by it.
    closeCurrentAndGetNext();
    if (action) cActionManager::processAction(action.get(), entity, player, nullptr, 1.0f, entity, item, nullptr);
}

void cWindow_Message::button_OKClicked() {
    answer(true);
}

void cWindow_Message::button_NoClicked() {
    answer(false);
}

void cWindow_Message::closeCurrentAndGetNext() {
    cWindow_Message* w = mSpecificClassInstance;
    if (!w) {
        if (cWindow_Message_Entry* e = cWindow_Message_Entry::findNextInQueue()) e->mIsActive = false;
        return;
    }
    if (cWindow_Message_Entry* e = w->mWindowMessageEntry_Current) {
        if (w->mOnScreenKeyboardModule) w->mOnScreenKeyboardModule->setActive(false);
        // Must happen before the search below, or findNextInQueue could return the very entry that
        // was just answered.
        e->mIsActive = false;
        w->mWindowMessageEntry_Current = nullptr;
    }
    // A following message takes over the open window without closing it first. This matters
    // because onDeactivated empties the queue: hiding the box in between would lose the messages
    // still waiting.
    if (cWindow_Message_Entry* next = cWindow_Message_Entry::findNextInQueue())
        request(next);
    else
        w->setActive(false, true);
}

void cWindow_Message::syncKeySprites(cPlayer* p) {
    if (mOnScreenKeyboardModule) mOnScreenKeyboardModule->syncKeySprites(p);
}

void cWindow_Message::removeAllEntriesForPlayer(cPlayer* p) {
    const cWindow_Message_Entry* current = getCurrent();
    const bool currentIsTheirs = current && current->mSourcePlayer == p;
    // The player's waiting entries go first and the current one last. Closing the current one
    // earlier could bring up another message of the same player.
    for (auto& e : cWindow_Message_Entry::mStaticContainer)
        if (e->mIsActive && e->mSourcePlayer == p && e.get() != current) e->mIsActive = false;
    if (currentIsTheirs) closeCurrentAndGetNext();
}

bool cWindow_Message::setActiveFalseIfCurrentTextIs(const std::string& textIn) {
    const cWindow_Message* w = mSpecificClassInstance;
    // The text is compared exactly with the last description shown. Code that opened a wait can so
    // end its own message, and false tells it that another box has taken over or none is open.
    if (!w || !w->mIsActive || w->mCurrentText != textIn) return false;
    closeCurrentAndGetNext();
    return true;
}

void cWindow_Message::resetAll() {
    // The queue is emptied before the window closes, and the window is closed directly rather than
    // through closeCurrentAndGetNext, so no waiting message comes up in between.
    cWindow_Message_Entry::ensureAllSetInactive();
    if (cWindow_Message* w = mSpecificClassInstance) {
        w->mWindowMessageEntry_Current = nullptr;
        if (w->mOnScreenKeyboardModule) w->mOnScreenKeyboardModule->setActive(false);
        if (w->mIsActive) w->setActive(false, true);
    }
}

bool cWindow_Message::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    if (!bIn) return false;
    const bool keyboard = mOnScreenKeyboardModule && mOnScreenKeyboardModule->mIsActive;
    // The shoulder buttons are tested ahead of the clicked button: while typing they move the
    // cursor by one character whatever has the focus, and the matching arrow key lights up as if
    // pressed.
    if (clickInfoIn && keyboard && clickInfoIn->mJoypad_L1) {
        mOnScreenKeyboardModule->modify_CursorPosition(-1);
        mOnScreenKeyboardModule->setButtonAlphaFromKeypress(mOnScreenKeyboardModule->mButton_ArrowL);
        return true;
    }
    if (clickInfoIn && keyboard && clickInfoIn->mJoypad_R1) {
        mOnScreenKeyboardModule->modify_CursorPosition(1);
        mOnScreenKeyboardModule->setButtonAlphaFromKeypress(mOnScreenKeyboardModule->mButton_ArrowR);
        return true;
    }
    // Reported as handled without doing anything, so a submit cannot answer the notice through a
    // button that still has the focus.
    if (mType == TYPE_XBOXONESPECIAL && clickInfoIn && clickInfoIn->mJoypad_Submit) return true;
    if (bIn == mButton_No) {
        sfx_PlayGenericBack();
        button_NoClicked();
        return true;
    }
    if (bIn == mButton_Yes || (mButton_OK && bIn == mButton_OK) ||
        (keyboard && bIn == mOnScreenKeyboardModule->mButton_Submit)) {
        button_OKClicked();
        return true;
    }
    // What is left can only be a key. With the keyboard closed the click counts as unhandled,
    // which includes clicks on item slots.
    return keyboard && mOnScreenKeyboardModule->button_HandleClick(bIn);
}

void cWindow_Message::button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) {
    // Cancel and back never close the box; from a joypad while typing they delete a character.
    const bool fromJoypad = clickInfoIn && clickInfoIn->mJoypad;
    if (fromJoypad && mOnScreenKeyboardModule && mOnScreenKeyboardModule->mIsActive) {
        mOnScreenKeyboardModule->modify_Backspace();
        mOnScreenKeyboardModule->setButtonAlphaFromKeypress(mOnScreenKeyboardModule->mButton_Backspace);
    }
}

// Polls the progress bars and hands over to the game rule when one is full. Nothing here notes
// that the rule was called, so the call repeats on each update while the box stays open with a
// full bar.
void cWindow_Message::updateManual2() {
    if (mOnScreenKeyboardModule) mOnScreenKeyboardModule->updateManual();
    if (!mIsActive || !mWindowMessageEntry_Current) return;
    // The test against 1 is reliable because the bar stops exactly on its target, either through
    // the clamp of the linear step or through the snap after dampening.
    if (mType == TYPE_SPECIAL_ENCHANTITEM && mItemEnchant_ProgressBar &&
        mItemEnchant_ProgressBar->mPercChanger.mCurrent >= 1.0f)
        cGameChanger::enchant_RequestFinallyPerform_ShowConfirmation(mLinkedPlayer);
    else if (mType == TYPE_SPECIAL_IDENTIFYITEM && mItemIdentify_ProgressBar &&
             mItemIdentify_ProgressBar->mPercChanger.mCurrent >= 1.0f)
        cGameChanger::item_Identify_Fulfil(mLinkedPlayer);
}

// --- received-items pages ---

void cWindow_Message::itemNotification_Begin() {
    // The number of slots is known only after the layout has been read. Without slots no
    // collection starts, and itemNotification_Add then ignores its calls. The order is Begin, one
    // Add per item, End.
    fullyInit();
    if (mButton_InvSlot.empty()) return;
    // Resets the count but keeps the holders in the list for reuse.
    mItemReceivedNotification_Total = 0;
    mItemReceivedNotification_Active = true;
}

void cWindow_Message::itemNotification_Add(const cItem* itemIn, int64_t quantityIn) {
    if (!mItemReceivedNotification_Active || !itemIn) return;
    auto& items = mItemReceivedNotification_Items;
    if (items.size() == items.capacity()) items.reserve(items.capacity() + 5);
    // The list is as long as the largest collection so far, and mItemReceivedNotification_Total
    // marks the part in use. With 3 holders left from before, the first three items reuse them and
    // the fourth adds one.
    if (static_cast<int>(items.size()) <= mItemReceivedNotification_Total)
        items.push_back(std::make_unique<cItem>(nullptr, 0));
    cItem* holder = items[mItemReceivedNotification_Total].get();
    holder->set(itemIn, false);
    // Written after set, so the received amount is what the holder ends up with, whatever the
    // source item's own quantity is.
    holder->mQuantity = quantityIn;
    mItemReceivedNotification_Total++;
}

void cWindow_Message::itemNotification_End(cPlayer* p) {
    if (mButton_InvSlot.empty()) return;
    mItemReceivedNotification_Active = false;
    const int count = mItemReceivedNotification_Total;
    if (count < 1) return;
    const int perPage = static_cast<int>(mButton_InvSlot.size());
    // Rounds up: 7 items with 5 slots give (7 + 4) / 5 = 2 pages, while 5 items still fit on one.
    const int pages = (count + perPage - 1) / perPage;
    std::vector<cWindow_Message_Entry*> entries;
    for (int i = 0; i < pages; i++)
        entries.push_back(reqNew_OK_NotYet(mLinkedPlayer, ITEMS_RECEIVED_TITLE, ITEMS_RECEIVED_TEXT, nullptr));
    // The last page is the newest: it shows first and the others return down to the first.
    for (int i = pages - 1; i >= 0; i--) {
        cWindow_Message_Entry* page = entries[i];
        // Page i takes its own range of items, cut off at the count: with 7 items, page 0 gets 0
        // to 4 and page 1 gets 5 and 6.
        for (int k = i * perPage; k < std::min((i + 1) * perPage, count); k++)
            page->addItem(mItemReceivedNotification_Items[k].get(), mItemReceivedNotification_Items[k]->mQuantity);
        page->mSourcePlayer = p;
        // Shown after its items and player are set, since the box reads them from the entry when
        // it opens.
        if (i == pages - 1) page->requestShowNow();
    }
}

// --- progress ---

void cWindow_Message::setProgressBar(float valueIn, float maxIn, bool immediateIn) {
    // Works on the wait bar alone, and does nothing until fullyInit has found it.
    if (!mProgressBarWAIT) return;
    if (immediateIn)
        mProgressBarWAIT->setImmediate(valueIn, maxIn);
    else
        mProgressBarWAIT->set(valueIn, maxIn);
}

void cWindow_Message::setProgressBar_Speed(float speedIn) {
    if (!mProgressBarWAIT) return;
    // Both values are needed. The bar copies mTransitionSpeed into its changer a single time in
    // init, so afterwards just the changer's mSpeed counts, while before that init would overwrite
    // it with mTransitionSpeed.
    mProgressBarWAIT->mTransitionSpeed = speedIn;
    mProgressBarWAIT->mPercChanger.mSpeed = speedIn;
}

void cWindow_Message::onActivated() {
    // The game is paused under a condition of the box's own, which onDeactivated has to lift
    // again. Passing from one queued message to the next keeps the window open and the pause in
    // place.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_MESSAGEOPEN, true);
}

void cWindow_Message::onDeactivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_MESSAGEOPEN, false);
    // Closing the box by any path drops every queued request.
    cWindow_Message_Entry::ensureAllSetInactive();
    mWindowMessageEntry_Current = nullptr;
}
