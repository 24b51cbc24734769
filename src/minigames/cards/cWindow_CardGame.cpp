/*
 * Draws a card match and hands its clicks to cCardGameManager, which holds the rules and the match
 * state. buildTemplate makes the object tree, fullyInit later finds those objects by name and
 * keeps pointers to them, and syncViews then compares the state of cards, slots and decks with
 * what was last drawn and moves the objects after it. The build and bind steps share nothing but
 * child names and child order, so a change to one needs the same change in the other. Bindings
 * that find nothing stay null and most drawing code tests for that, so a match can run with a
 * partial layout or none. Calls such as cardSlots_Show or takeACard_Hide start fades that the
 * per-frame update finishes.
 */
#include "minigames/cards/cWindow_CardGame.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "core/cColor.h"
#include "core/cOrmetAnimationHelper.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "entities/cSpineHelper.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardGamePlayer.h"
#include "minigames/cards/cCardInventory.h"
#include "minigames/cards/cCardPlacement.h"
#include "platform/Animator.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/SkeletonData.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Time.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"

namespace {
using M = cCardGameManager;

// Positions are measured from the middle of the window, so its edges lie at 750 and 430. The close
// button, for example, is centred 44 in from the top right corner, at (706, 386).
constexpr pf::Vec2 WINDOW_SIZE{1500, 860};
constexpr pf::Vec2 CARD_SIZE{96, 128};
// The deck row's spacing a and the rows' heights; a lifted card rises towards the board.
constexpr float DECK_SPACING = cCardDeck_GameObject::CARD_SPACING_FALLBACK;
// The rows keep clear of the game's quick messages, which stand a fifth of the screen below its middle.
constexpr float DECK_Y = 310;
constexpr float LIFT = cCardDeck_GameObject::LIFTED_HEIGHT_FALLBACK;
// At a spacing of 150 these 124 wide slots leave a gap of 26 between neighbours.
constexpr pf::Vec2 SLOT_SIZE{124, 168};
constexpr float SLOT_SPACING = 150;
// Where a card the winner has chosen glides to. At 124 wide, its slot covers x 538 to 662, which
// is still inside the window's right edge at 750.
constexpr float TAKEACARD_X = 600;
constexpr pf::Vec2 TAKEACARD_PROMPT{640, 280};
constexpr float TAKEACARD_PROMPT_Y = -12;
// The banner is 90 high, so here it covers y 147 to 237. That fits between the upper deck row,
// whose cards start at 310 - 64 = 246, and the take-a-card prompt, which ends at 140 - 12 = 128. A
// change to any of these heights has to keep those gaps.
constexpr float GAMEMESSAGE_Y = 192;
// Where a deck row's cards go out of play, in the row's space.
constexpr float OFFSCREEN_X = 1400;
// Added away from the board, so it is negative for the lower row and positive for the upper one.
// Together with OFFSCREEN_X it is relative to the row, not to the window.
constexpr float OFFSCREEN_DROP = 160;
constexpr pf::Color32 TEXT_COLOUR{240, 228, 200, 255};
constexpr pf::Color32 BUTTON_COLOUR{92, 74, 48, 255};
// An empty count reads dark on its greyed-out plate.
constexpr pf::Color32 GREYED{60, 60, 60, 210};

pf::Label* text(pf::Object* o, float sizeIn) {
    auto* l = o->addComponent<pf::Label>("");
    l->setFontSize(sizeIn);
    l->setColor(TEXT_COLOUR);
    l->align = pf::TextAlign::Center;
    l->verticalAlign = pf::TextVAlign::Middle;
    l->wrap = true;
    l->setMarkupSizeUnit(cGUITemplates::TEXT_MARKUP_SIZE_UNIT);
    return l;
}

// Makes only the picture and its label. The object takes no clicks until fullyInit wraps it with
// button_CreateFromUIImageTransform. The label is inset by 6 at the sides and 4 above and below,
// so a 160 by 46 button gets a text area of 148 by 38.
pf::Object* button(pf::Object* parentIn, const std::string& nameIn, pf::Vec2 sizeIn, pf::Vec2 atIn,
                   const char* labelIn) {
    pf::Object* b = cGUITemplates::rectChild(parentIn, nameIn, sizeIn, atIn);
    cGUITemplates::guiImage(b, "gui_button_normal", BUTTON_COLOUR);
    text(cGUITemplates::rectChild(b, "text", {sizeIn.x - 12, sizeIn.y - 8}), 24)->setText(labelIn);
    return b;
}

// Channels are limited to 0..1 before the conversion, because turning an out-of-range float into a
// uint8_t is undefined. Adding 0.5 rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
pf::Color32 to32(const cColor& c) {
    const auto v = [](float f) { return static_cast<uint8_t>(f <= 0 ? 0 : f >= 1 ? 255 : f * 255.0f + 0.5f); };
    return {v(c.r()), v(c.g()), v(c.b()), v(c.a())};
}

// Sides are told apart by address. Anything that is not mPlayer1, null included, gets player 2's
// colour, so a caller that may have no owner has to test for that first, as syncViews_SlotLabels
// does.
pf::Color32 ownerColour(const cCardGamePlayer* p) {
    return to32(p == &M::mPlayer1 ? cColor::mColor_CardGame_BelongToPlayer1 : cColor::mColor_CardGame_BelongToPlayer2);
}

// Yields null when the object, the child or the component is absent, so a binding made through it
// can be left empty without a check at the place of binding. The path may go through several
// levels, as in "takeACard/textBody".
template <typename T> T* childOf(pf::Object* o, const char* pathIn) {
    pf::Object* c = o ? o->findChild(pathIn) : nullptr;
    return c ? c->getComponent<T>() : nullptr;
}

// Skips the call when the object is already in the wanted state, so the per-frame code can ask for
// the same state again and again without switching the object each time.
void show(pf::Object* o, bool valIn) {
    if (o && o->activeSelf() != valIn) o->setActive(valIn);
}

void show(cGUIButton* b, bool valIn) {
    if (b && b->isActive() != valIn) b->setActive(valIn);
}

pf::RectTransform* rectOf(pf::Object* o) {
    return o ? o->getComponent<pf::RectTransform>() : nullptr;
}

// A part of the table that fades in and out rather than popping.
void fadingPanel(pf::Object* o) {
    o->addComponent<pf::CanvasGroup>();
    o->addComponent<cGUIModule_CanvasGroupFader>();
}
} // namespace

// Starts the panel hidden with mShown at false, so the first request(true) counts as a change and
// fades in. The object is switched off as well, not merely made transparent.
void cWindow_CardGame::FadingPanel::bind(pf::Object* objectIn) {
    mObject = objectIn;
    mFader = objectIn ? objectIn->getComponent<cGUIModule_CanvasGroupFader>() : nullptr;
    mShown = false;
    if (mFader) mFader->requestHidden(true, mSpeedOut);
    show(mObject, false);
}

// Asking for the state already requested returns at once. Repeated calls therefore do not restart
// a fade, and a later call with immediatelyIn does not shorten a fade that is already under way.
void cWindow_CardGame::FadingPanel::request(bool inIn, bool immediatelyIn) {
    if (inIn == mShown) return;
    mShown = inIn;
    if (!mObject) return;
    // A hidden panel's object is inactive, so it has to be switched on before the fade in can be
    // seen.
    if (inIn) show(mObject, true);
    if (mFader) {
        if (inIn)
            mFader->requestVisible(immediatelyIn, mSpeedIn, 0.0f);
        else
            mFader->requestHidden(immediatelyIn, mSpeedOut);
    }
    // Lets a hide without a fader, or one that has already reached zero alpha, switch the object
    // off within this call instead of on the next frame.
    update();
}

// Fading out leaves the object active until its alpha reaches 0, and this is the step that then
// switches it off. syncViews calls it for the four panels, so without that call a faded panel
// would stay active and invisible.
void cWindow_CardGame::FadingPanel::update() {
    if (mObject && !mShown && (!mFader || mFader->getAlpha() <= 0.0f)) show(mObject, false);
}

float cWindow_CardGame::FadingPanel::alpha() const {
    if (!mObject || !mObject->activeSelf()) return 0.0f;
    return mFader ? mFader->getAlpha() : 1.0f;
}

cWindow_CardGame::cWindow_CardGame() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mPushWindowToTopIfClicked = false;
    mSpecificClassInstance = this;
    resetBoard();
}

// Clears the shared pointer only while it still points here. If a newer table has registered
// itself meanwhile, destroying the older one leaves the newer registration in place.
cWindow_CardGame::~cWindow_CardGame() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_CardGame::onCreate() {
    mSpecificClassInstance = this;
    if (!object()) return;
    mOriginalLocalScale = object()->localScale();
    // A table made from its layout waits hidden for a match; a bare one (the rules' tests) has nothing to hide.
    if (object()->findChild(cGUITemplates::CHILD_BACKDROP)) object()->setActive(false);
}

// Siblings made later are drawn over earlier ones, so the order of these calls is the stacking
// order: slots, deck rows, scores, markers and logo, then the prompts on top. Moving a call
// changes what covers what.
pf::Object* cWindow_CardGame::buildTemplate(pf::Object* parentIn) {
    pf::Object* w = pf::Object::create("Window_CardGame", parentIn);
    w->addComponent<pf::RectTransform>()->setSizeDelta(WINDOW_SIZE);
    w->addComponent<pf::CanvasGroup>();
    // This child also serves as the mark of a table with a layout: onCreate hides the window only
    // if it finds it, and fullyInit stops before binding anything if it does not.
    cGUITemplates::guiImage(cGUITemplates::rectChild(w, cGUITemplates::CHILD_BACKDROP, WINDOW_SIZE), "gui_backdrop",
                            {30, 40, 36, 255});
    button(w, cGUITemplates::CHILD_CLOSE, {56, 56}, {WINDOW_SIZE.x / 2 - 44, WINDOW_SIZE.y / 2 - 44}, "X");
    buildTemplate_Slots(w);
    buildTemplate_Decks(w);
    buildTemplate_Scores(w);
    buildTemplate_MarkersAndLogo(w);
    buildTemplate_Prompts(w);
    return w;
}

void cWindow_CardGame::buildTemplate_Slots(pf::Object* w) {
    pf::Object* slots = cGUITemplates::rectChild(w, "cardSlots", {SLOT_SPACING * MAX_CARDSLOTS, SLOT_SIZE.y + 60});
    fadingPanel(slots);
    for (int i = 0; i < MAX_CARDSLOTS; i++) {
        // The x comes from the same rowX call that cardTargetPosition uses for a card on a slot.
        // The two must keep the same count and spacing, or cards would come to rest beside their
        // slots.
        pf::Object* s = cGUITemplates::rectChild(slots, "slot" + std::to_string(i), SLOT_SIZE,
                                                 {rowX(i, MAX_CARDSLOTS, SLOT_SPACING), 0});
        s->addComponent<pf::Image>()->setColor({52, 70, 60, 255});
        // The count's plate takes the stack's colour and flashes whenever the count or the colour changes.
        pf::Object* plate = cGUITemplates::rectChild(s, "labelColour", {76, 30}, {0, -SLOT_SIZE.y / 2 - 20});
        plate->addComponent<pf::CanvasGroup>();
        plate->addComponent<cGUIModule_CanvasGroupFader>();
        plate->addComponent<pf::Image>();
        // The count is a sibling of the plate, made after it. It is therefore drawn on top, and
        // the plate's canvas group can flash the colour without fading the number. Both are
        // centred at y -168 / 2 - 20 = -104, just below the slot.
        text(cGUITemplates::rectChild(s, "text", {SLOT_SIZE.x, 30}, {0, -SLOT_SIZE.y / 2 - 20}), 22);
        // Each card of a stack lies a step lower than the one under it, and one being compared a little more.
        cGUITemplates::rectChild(s, cCardSlot_GameObject::CHILD_STACKING, {0, 0},
                                 cCardSlot_GameObject::STACKING_FALLBACK);
        cGUITemplates::rectChild(s, cCardSlot_GameObject::CHILD_COMPARED, {0, 0},
                                 {0, cCardSlot_GameObject::COMPARED_FALLBACK});
    }
    // Under the full slots' veils and the cards: one veil per slot, in slot order.
    pf::Object* cantPlace =
        cGUITemplates::rectChild(w, "cantPlaceHolders", {SLOT_SPACING * MAX_CARDSLOTS, SLOT_SIZE.y + 60});
    for (int i = 0; i < MAX_CARDSLOTS; i++) {
        // The names are not used for binding: fullyInit_Slots takes the children of this holder by
        // position, the first for slot 0 and so on. Any other child added to the holder would
        // shift the veils onto the wrong slots.
        pf::Object* c = cGUITemplates::rectChild(cantPlace, "cantPlace" + std::to_string(i), SLOT_SIZE,
                                                 {rowX(i, MAX_CARDSLOTS, SLOT_SPACING), 0});
        // A veil's object stays active for good and is hidden by alpha alone, so it has to start
        // at 0 here or it would cover its slot until the first hide request.
        c->addComponent<pf::CanvasGroup>()->alpha = 0.0f;
        c->addComponent<cGUIModule_CanvasGroupFader>();
        c->addComponent<pf::Image>()->setColor({120, 24, 24, 150});
        cGUITemplates::rectChild(c, "bar", {SLOT_SIZE.x * 0.7f, 14})
            ->addComponent<pf::Image>()
            ->setColor({230, 80, 70, 230});
    }
}

void cWindow_CardGame::buildTemplate_Decks(pf::Object* w) {
    // The turn glows are made before the deck rows so that they lie behind the cards. Their colour
    // starts with an alpha of 0, and the decks bring it up when it is their turn.
    for (const auto& [name, y] : {std::pair{"myTurnP1", -DECK_Y}, std::pair{"myTurnP2", DECK_Y}})
        cGUITemplates::rectChild(w, name, {DECK_SPACING * 9 + 24, CARD_SIZE.y + 28}, {0, y})
            ->addComponent<pf::Image>()
            ->setColor({255, 226, 130, 0});
    for (const auto& [name, y] : {std::pair{CHILD_DECK_P1, -DECK_Y}, std::pair{CHILD_DECK_P2, DECK_Y}}) {
        pf::Object* d = cGUITemplates::rectChild(w, name, {DECK_SPACING * 9, CARD_SIZE.y}, {0, y});
        fadingPanel(d);
        // The views are built once, all at the row's middle, and reused from match to match. Their
        // real places come from cardTargetPosition, so the position given here does not matter.
        for (int k = 0; k < cCardDeck_GameObject::MAX_CARDS; k++)
            cCard_GameObject::buildViewTemplate(d, cCardDeck_GameObject::CHILD_CARD + std::to_string(k), CARD_SIZE,
                                                {0, 0});
        // Past the right edge and away from the board, so cards leave past their own side.
        cGUITemplates::rectChild(d, cCardDeck_GameObject::CHILD_OFFSCREEN, {0, 0},
                                 {OFFSCREEN_X, y < 0 ? -OFFSCREEN_DROP : OFFSCREEN_DROP});
        // An empty child carries a layout value as its position. This lets the spacing be changed
        // in the layout without touching the code, with the constant as the starting value.
        cGUITemplates::rectChild(d, cCardDeck_GameObject::CHILD_SPACING, {0, 0}, {DECK_SPACING, 0});
        // Both rows lift their cards towards the board between them.
        cGUITemplates::rectChild(d, cCardDeck_GameObject::CHILD_LIFTED, {0, 0}, {0, y < 0 ? LIFT : -LIFT});
    }
    pf::Object* take = cGUITemplates::rectChild(w, CHILD_TAKEACARDSLOT, SLOT_SIZE, {TAKEACARD_X, 0});
    take->addComponent<pf::Image>()->setColor({70, 60, 40, 255});
}

void cWindow_CardGame::buildTemplate_Scores(pf::Object* w) {
    for (const auto& [label, score, badge, y] : {std::tuple{"textNameP1", "textScoreP1", "winnerP1", -180.0f},
                                                 std::tuple{"textNameP2", "textScoreP2", "winnerP2", 180.0f}}) {
        // The score lies on the far side of the name as seen from the board. A name at y -180 has
        // its score at -226, and one at 180 has it at 226.
        const float scoreY = y + (y < 0 ? -46.0f : 46.0f);
        // The winner's badge: a gold plate behind its score.
        pf::Object* b = cGUITemplates::rectChild(w, badge, {200, 66}, {-600, scoreY});
        // The badge is made before the score at the same spot, so the number is drawn over it.
        // Alpha 0 keeps it out of sight until winnerBadges_Sync finds a winner.
        b->addComponent<pf::CanvasGroup>()->alpha = 0.0f;
        b->addComponent<cGUIModule_CanvasGroupFader>();
        b->addComponent<pf::Image>()->setColor({222, 178, 64, 255});
        // The darker inner plate is 12 smaller each way, which leaves a gold rim 6 wide around it.
        cGUITemplates::rectChild(b, "inner", {188, 54})->addComponent<pf::Image>()->setColor({60, 44, 20, 255});
        text(cGUITemplates::rectChild(w, label, {260, 40}, {-600, y}), 26);
        pf::Object* s = cGUITemplates::rectChild(w, score, {260, 60}, {-600, scoreY});
        s->addComponent<pf::CanvasGroup>();
        s->addComponent<cGUIModule_CanvasGroupFader>();
        text(s, 44);
    }
    pf::Object* decider = cGUITemplates::rectChild(w, "turnDecider", {150, 150}, {0, 0});
    fadingPanel(decider);
    decider->addComponent<pf::Image>()->setColor({200, 180, 120, 255});
    // The dial turns; its pointer is drawn on its rim.
    cGUITemplates::rectChild(decider, "pointer", {30, 30}, {DECIDER_POINTER_RADIUS, 0})
        ->addComponent<pf::Image>()
        ->setColor({180, 40, 40, 255});
}

void cWindow_CardGame::buildTemplate_MarkersAndLogo(pf::Object* w) {
    // The markers share a layer of their own over the cards, so the one put in front stays under the prompts.
    pf::Object* markers = cGUITemplates::rectChild(w, "battleMarkers", WINDOW_SIZE);
    for (int i = 0; i < MAX_BATTLEMARKERS; i++)
        cCardBattleMarker_GameObject::buildViewTemplate(markers, "battleMarker" + std::to_string(i));
    cCardTurnCursor::buildViewTemplate(w, "turnCursor", TURNCURSOR_POSITION_ORIGINAL);
    // These empty children hold nothing but a position. turnCursorPosition and battleMarkerTargetY
    // read them and use the same constants when a child is absent, so a layout may move the spots
    // or leave them out.
    cGUITemplates::rectChild(w, CHILD_TURNCURSOR_P1, {0, 0}, TURNCURSOR_POSITION_P1);
    cGUITemplates::rectChild(w, CHILD_TURNCURSOR_P2, {0, 0}, TURNCURSOR_POSITION_P2);
    cGUITemplates::rectChild(w, CHILD_MARKERTARGET_NORMAL, {0, 0}, {0, BATTLEMARKER_TARGET_NORMAL_Y});
    cGUITemplates::rectChild(w, CHILD_MARKERTARGET_HIGHER, {0, 0}, {0, BATTLEMARKER_TARGET_HIGHER_Y});
    // The logo skeleton stands on its rectangle's bottom middle.
    pf::Object* logo = cGUITemplates::rectChild(w, "gameLogo", {640, 400}, {0, 0});
    logo->addComponent<pf::SkeletonGraphic>(pf::SkeletonData::load(GAMELOGO_SKELETON))->unitsToCanvas = 180;
}

void cWindow_CardGame::buildTemplate_Prompts(pf::Object* w) {
    // Between the opponent's row and the prompts: the board is gone by the time both show.
    pf::Object* message = cGUITemplates::rectChild(w, "gameMessage", {900, 90}, {0, GAMEMESSAGE_Y});
    // The banner has a canvas group but no fader, because syncViews_GameMessage writes the alpha
    // itself from the progress of the clip.
    message->addComponent<pf::CanvasGroup>();
    message->addComponent<pf::Image>()->setColor({20, 20, 24, 230});
    // The state serves as a clock for the banner: syncViews_GameMessage reads its normalised time
    // and works out the scale and alpha from it. It does not loop, so the banner goes once the
    // clip has played through.
    message->addComponent<pf::Animator>()->addState(
        pf::AnimationClip{GAMEMESSAGE_ANIMATIONNAME, {}, 12, GAMEMESSAGE_SHOWTIME, false, {}});
    text(cGUITemplates::rectChild(message, "text", {880, 84}), 34);
    // Tall enough for the longest question (six lines), and above the quick messages' place.
    const float promptTop = TAKEACARD_PROMPT.y / 2;
    pf::Object* takePrompt = cGUITemplates::rectChild(w, "takeACard", TAKEACARD_PROMPT, {0, TAKEACARD_PROMPT_Y});
    fadingPanel(takePrompt);
    takePrompt->addComponent<pf::Image>()->setColor({28, 24, 36, 240});
    text(cGUITemplates::rectChild(takePrompt, "textWinner", {620, 36}, {0, promptTop - 24}), 30);
    // The question has a canvas group of its own inside the prompt, so it can flash when its words
    // change while the panel around it stays steady.
    pf::Object* takeBody = cGUITemplates::rectChild(takePrompt, "textBody", {620, 186}, {0, 2});
    fadingPanel(takeBody);
    text(takeBody, 22);
    // Confirm stands on the right and Cancel on the left. fullyInit_JoypadNavigation links the
    // buttons on that basis, so swapping their places means swapping the links as well.
    button(takePrompt, "buttonConfirm", {160, 46}, {110, -promptTop + 30}, "确定");
    button(takePrompt, "buttonCancel", {160, 46}, {-110, -promptTop + 30}, "取消");
    pf::Object* rematch = cGUITemplates::rectChild(w, "rematch", {640, 200}, {0, 0});
    fadingPanel(rematch);
    rematch->addComponent<pf::Image>()->setColor({28, 24, 36, 240});
    text(cGUITemplates::rectChild(rematch, "textBody", {620, 120}, {0, 30}), 26);
    button(rematch, "buttonConfirm", {160, 50}, {110, -65}, "再来一局");
    button(rematch, "buttonCancel", {160, 50}, {-110, -65}, "离开");
}

cWindow_CardGame* cWindow_CardGame::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    // The tree is complete before the component is added, because onCreate looks for the backdrop
    // child to decide whether to hide the table until a match opens it.
    cWindow_CardGame* w = buildTemplate(parent)->addComponent<cWindow_CardGame>();
    w->faceSprites_Load();
    return w;
}

// sync calls this on every pass, so the test of fullyInit_Begin has to let the rest run a single
// time. A second run would make further buttons for the same objects and bind the panels back to
// hidden.
void cWindow_CardGame::fullyInit() {
    if (!fullyInit_Begin(0.5f, 0.5f)) return;
    windowPosition_Set();
    pf::Object* o = object();
    // Without a layout no view is bound. The pointers stay null and the drawing code passes over
    // them, while the decks and slots still serve the rules.
    if (!o || !o->findChild(cGUITemplates::CHILD_BACKDROP)) {
        cUtil::log("Card table: no layout, the match runs undrawn");
        return;
    }
    backdrop_Create(o->findChild(cGUITemplates::CHILD_BACKDROP), nullptr);
    if (pf::Object* c = o->findChild(cGUITemplates::CHILD_CLOSE))
        mButton_Close = button_CreateFromUIImageTransform(c, nullptr, -1, AUDIOTYPE_BACK);
    fullyInit_Slots(o);
    fullyInit_DecksAndScores(o);
    fullyInit_MarkersAndLogo(o);
    fullyInit_Prompts(o);
    buttons_RecalcAllPixelSizes();
    // Has to follow the four binding steps, since the navigation lists store pointers to buttons
    // that those steps create.
    fullyInit_JoypadNavigation();
    // The board starts down: its slots take no click until the first turn shows it.
    setSlotButtonsClickable(false);
    // First everything that may be left over is hidden without a fade, then the immediate sync
    // puts the cards in their places, so opening the table shows no movement from the template's
    // positions.
    animations_HideAllImmediately();
    syncViews(true);
}

void cWindow_CardGame::fullyInit_Slots(pf::Object* o) {
    mTransform_CardSlots = o->findChild("cardSlots");
    mFade_CardSlots.bind(mTransform_CardSlots);
    for (int i = 0; i < MAX_CARDSLOTS; i++) {
        pf::Object* s = o->findChild(CHILD_SLOT + std::to_string(i));
        // A missing slot is skipped and its button stays null. The rules can still use that slot:
        // syncViews_Card then leaves the card under its deck row and works out the slot's place
        // from there.
        if (!s) {
            cUtil::log(cTextCol::red("ERROR - card table has no slot " + std::to_string(i)));
            continue;
        }
        mCardSlot_Button[static_cast<size_t>(i)] = button_CreateFromUIImageTransform(s, nullptr, -1, AUDIOTYPE_NONE);
        mCardSlot_Label[static_cast<size_t>(i)] = childOf<pf::Label>(s, "text");
        mCardSlot_LabelColour[static_cast<size_t>(i)] = childOf<pf::Image>(s, "labelColour");
        mCardSlot_LabelColour_CanvasFader[static_cast<size_t>(i)] =
            childOf<cGUIModule_CanvasGroupFader>(s, "labelColour");
        cCardSlot_GameObject& slot = mCardSlots[static_cast<size_t>(i)];
        slot.mCardStackingDistance = s->findChild(cCardSlot_GameObject::CHILD_STACKING);
        slot.mTransform_CardBeingComparedToCardUnderneath_YDistance =
            s->findChild(cCardSlot_GameObject::CHILD_COMPARED);
        if (!slot.mCardStackingDistance || !slot.mTransform_CardBeingComparedToCardUnderneath_YDistance)
            cUtil::log(cTextCol::red("ERROR - card slot " + std::to_string(i) +
                                     " lacks its stacking placements, it stacks as a default slot"));
    }
    if (pf::Object* holders = o->findChild("cantPlaceHolders")) {
        const auto& children = holders->children();
        if (children.size() != static_cast<size_t>(MAX_CARDSLOTS))
            cUtil::log(cTextCol::red("ERROR - card table has " + std::to_string(children.size()) +
                                     " can't-place markers for " + std::to_string(MAX_CARDSLOTS) + " slots"));
        // Stops at the shorter of the two lists. With too few markers the last slots have no veil,
        // and surplus markers are left unbound.
        for (size_t k = 0; k < children.size() && k < mCantPlace_CanvasFaders.size(); k++)
            mCantPlace_CanvasFaders[k] = children[k]->getComponent<cGUIModule_CanvasGroupFader>();
    }
}

void cWindow_CardGame::fullyInit_DecksAndScores(pf::Object* o) {
    mTransform_Deck_P1 = o->findChild(CHILD_DECK_P1);
    mTransform_Deck_P2 = o->findChild(CHILD_DECK_P2);
    // The decks bind their own card views and are given this window, on which the card buttons are
    // made. This has to happen before the joypad navigation walks through those buttons.
    mDeck_Player1.fullyInit(mTransform_Deck_P1, this);
    mDeck_Player2.fullyInit(mTransform_Deck_P2, this);
    mTransform_TakeACardSlot = o->findChild(CHILD_TAKEACARDSLOT);
    mText_PlayerName_P1 = childOf<pf::Label>(o, "textNameP1");
    mText_PlayerName_P2 = childOf<pf::Label>(o, "textNameP2");
    mText_Score_Value_P1 = childOf<pf::Label>(o, "textScoreP1");
    mText_Score_Value_P2 = childOf<pf::Label>(o, "textScoreP2");
    mCanvasFader_Score_P1 = childOf<cGUIModule_CanvasGroupFader>(o, "textScoreP1");
    mCanvasFader_Score_P2 = childOf<cGUIModule_CanvasGroupFader>(o, "textScoreP2");
    mCanvasFader_Winner_P1 = childOf<cGUIModule_CanvasGroupFader>(o, "winnerP1");
    mCanvasFader_Winner_P2 = childOf<cGUIModule_CanvasGroupFader>(o, "winnerP2");
    mDeck_Player1.mCanvasFader = childOf<cGUIModule_CanvasGroupFader>(o, CHILD_DECK_P1);
    mDeck_Player2.mCanvasFader = childOf<cGUIModule_CanvasGroupFader>(o, CHILD_DECK_P2);
    mDeck_Player1.mImage_MyTurnGraphic = childOf<pf::Image>(o, "myTurnP1");
    mDeck_Player2.mImage_MyTurnGraphic = childOf<pf::Image>(o, "myTurnP2");
}

void cWindow_CardGame::fullyInit_MarkersAndLogo(pf::Object* o) {
    for (int i = 0; i < MAX_BATTLEMARKERS; i++)
        mBattleMarkers[static_cast<size_t>(i)].fullyInit(
            o->findChild("battleMarkers/battleMarker" + std::to_string(i)));
    mTurnCursor.fullyInit(o->findChild("turnCursor"));
    // Taken before the cursor first moves, since turnCursor_GoTo with no side and turnCursor_Reset
    // both send it back to this spot.
    mTurnCursor_OriginalLocalPosition = mTurnCursor.localPosition();
    mTransform_MyTurnCursorPosition_Player1 = o->findChild(CHILD_TURNCURSOR_P1);
    mTransform_MyTurnCursorPosition_Player2 = o->findChild(CHILD_TURNCURSOR_P2);
    if (!mTransform_MyTurnCursorPosition_Player1 || !mTransform_MyTurnCursorPosition_Player2)
        cUtil::log(
            cTextCol::red("ERROR - card table lacks a turn cursor placement, the cursor takes its default spots"));
    mTransform_LocationBattleMarkerTargetNormal = o->findChild(CHILD_MARKERTARGET_NORMAL);
    mTransform_LocationBattleMarkerTargetHigher = o->findChild(CHILD_MARKERTARGET_HIGHER);
    if (!mTransform_LocationBattleMarkerTargetNormal || !mTransform_LocationBattleMarkerTargetHigher)
        cUtil::log(cTextCol::red("ERROR - card table lacks a battle marker height, its markers rise to the defaults"));
    mGameLogo_Object = o->findChild("gameLogo");
    mGameLogo_SkeletonGraphic = mGameLogo_Object ? mGameLogo_Object->getComponent<pf::SkeletonGraphic>() : nullptr;
    // If the skeleton could not be loaded no helper is made, and animation_GameLogo_Play then does
    // nothing.
    if (mGameLogo_SkeletonGraphic && mGameLogo_SkeletonGraphic->skeletonData()) {
        mGameLogo_SkeletonGraphic->initialize(false);
        // The callback switches the logo off when the animation sends its completion event, so no
        // timer is needed. It captures this window, which works because the window owns the
        // helper.
        mGameLogo_SpineHelper = std::make_unique<cSpineHelper>(mGameLogo_SkeletonGraphic,
                                                               [this](pf::TrackEntry*, const std::string& eventIn) {
                                                                   if (eventIn == GAMELOGO_SPINE_ANIM_EVENT_COMPLETE)
                                                                       show(mGameLogo_Object, false);
                                                               });
    }
    show(mGameLogo_Object, false);
    mTransform_TurnDecider = o->findChild("turnDecider");
    mTransform_TurnDeciderPointer = o->findChild("turnDecider/pointer");
    mFade_TurnDecider.bind(mTransform_TurnDecider);
}

void cWindow_CardGame::fullyInit_Prompts(pf::Object* o) {
    mGameMessage_Object = o->findChild("gameMessage");
    mGameMessage_Text = childOf<pf::Label>(o, "gameMessage/text");
    mGameMessage_Animator = childOf<pf::Animator>(o, "gameMessage");
    mGameMessage_CanvasGroup = childOf<pf::CanvasGroup>(o, "gameMessage");
    // The helper's presence decides how messages are shown. With it they follow the clip, and
    // without it gameMessage_Request leaves the banner to the countdown in mGameMessage_TimeLeft.
    if (mGameMessage_Animator)
        mOrmetAnimationHelper_GameMessage = std::make_unique<cOrmetAnimationHelper>(mGameMessage_Animator);
    show(mGameMessage_Object, false);
    mTakeACard_Object = o->findChild("takeACard");
    mTakeACard_Text_Body = childOf<pf::Label>(o, "takeACard/textBody");
    mTakeACard_Text_Winner = childOf<pf::Label>(o, "takeACard/textWinner");
    mTakeACard_CanvasFader_TextBody = childOf<cGUIModule_CanvasGroupFader>(o, "takeACard/textBody");
    mFade_TakeACard.bind(mTakeACard_Object);
    if (pf::Object* b = o->findChild("takeACard/buttonConfirm"))
        mTakeACard_Button_Confirm = button_CreateFromUIImageTransform(b, nullptr, 0, AUDIOTYPE_NORMALCLICK);
    if (pf::Object* b = o->findChild("takeACard/buttonCancel"))
        mTakeACard_Button_Cancel = button_CreateFromUIImageTransform(b, nullptr, 0, AUDIOTYPE_NORMALCLICK);
    mRematch_Object = o->findChild("rematch");
    mRematch_Text_Body = childOf<pf::Label>(o, "rematch/textBody");
    mFade_Rematch.bind(mRematch_Object);
    if (pf::Object* b = o->findChild("rematch/buttonConfirm"))
        mRematch_Button_Confirm = button_CreateFromUIImageTransform(b, nullptr, 0, AUDIOTYPE_CONFIRM);
    if (pf::Object* b = o->findChild("rematch/buttonCancel"))
        mRematch_Button_Cancel = button_CreateFromUIImageTransform(b, nullptr, 0, AUDIOTYPE_BACK);
}

void cWindow_CardGame::fullyInit_JoypadNavigation() {
    // Prebaked lists for the fixed buttons; the cards and slots move, so they search the nearest button.
    joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED);
    // Passes a missing button through as null, so the loops below can skip it with the same test
    // that guards the extension.
    auto ext = [](cGUIButton* b) { return b ? b->joypad_CreateExtension(0.8f, 0.6f) : nullptr; };
    for (cCardDeck_GameObject* d : {&mDeck_Player1, &mDeck_Player2})
        for (cCard_GameObject& c : d->mCards)
            if (cJoypadExtension_Button* j = ext(c.mButton)) j->mOverride_CalculateNearest = true;
    for (cGUIButton* s : mCardSlot_Button)
        if (cJoypadExtension_Button* j = ext(s)) j->mOverride_CalculateNearest = true;
    // The close button gets long lists because a card that is off its row is out of the joypad's
    // reach (setGUINavActive), so one fixed neighbour would often be unavailable. Up holds the
    // last slot and then both decks from the highest index down, alternating: player 1's card 8,
    // player 2's card 8, player 1's card 7 and so on.
    if (cJoypadExtension_Button* j = ext(mButton_Close)) {
        cGUIButton* lastSlot = mCardSlot_Button[MAX_CARDSLOTS - 1];
        if (lastSlot) j->mButtonU.push_back(lastSlot);
        for (int k = cCardDeck_GameObject::MAX_CARDS - 1; k >= 0; k--)
            for (cCardDeck_GameObject* d : {&mDeck_Player1, &mDeck_Player2})
                if (cGUIButton* b = d->mCards[static_cast<size_t>(k)].mButton) j->mButtonU.push_back(b);
        // Left holds player 1's cards from 8 to 0, then the last slot, then player 2's cards from
        // 8 to 0, so the two decks are not mixed as they are for Up.
        for (cCardDeck_GameObject* d : {&mDeck_Player1, &mDeck_Player2}) {
            for (int k = cCardDeck_GameObject::MAX_CARDS - 1; k >= 0; k--)
                if (cGUIButton* b = d->mCards[static_cast<size_t>(k)].mButton) j->mButtonL.push_back(b);
            if (d == &mDeck_Player1 && lastSlot) j->mButtonL.push_back(lastSlot);
        }
    }
    // With just two buttons in the rematch prompt, left and right both lead to the other one, so
    // the cursor goes round instead of stopping at an end.
    auto pair = [&ext](cGUIButton* a, cGUIButton* b) {
        if (cJoypadExtension_Button* j = ext(a); j && b) j->mButtonL = j->mButtonR = {b};
    };
    pair(mRematch_Button_Cancel, mRematch_Button_Confirm);
    pair(mRematch_Button_Confirm, mRematch_Button_Cancel);
    auto card = [](cCardDeck_GameObject& d, int k) { return d.mCards[static_cast<size_t>(k)].mButton; };
    // In a row of nine, index 4 is the middle card. Confirm stands right of the middle, so it
    // links to card 5 above and below and to card 6 on its right. Cancel mirrors this with cards 3
    // and 2.
    if (cJoypadExtension_Button* j = ext(mTakeACard_Button_Confirm)) {
        j->mButtonU = {card(mDeck_Player2, 5)};
        j->mButtonD = {card(mDeck_Player1, 5)};
        j->mButtonL = {mTakeACard_Button_Cancel};
        j->mButtonR = {card(mDeck_Player1, 6), card(mDeck_Player2, 6)};
    }
    if (cJoypadExtension_Button* j = ext(mTakeACard_Button_Cancel)) {
        j->mButtonU = {card(mDeck_Player2, 3)};
        j->mButtonD = {card(mDeck_Player1, 3)};
        j->mButtonL = {card(mDeck_Player1, 2), card(mDeck_Player2, 2)};
        j->mButtonR = {mTakeACard_Button_Confirm};
    }
    // The prompts' buttons are switched separately from their panels, so they start off here and
    // are turned on by the function that shows the matching prompt.
    for (cGUIButton* b :
         {mTakeACard_Button_Confirm, mTakeACard_Button_Cancel, mRematch_Button_Confirm, mRematch_Button_Cancel})
        show(b, false);
}

void cWindow_CardGame::onActivated() {
    // The table slides in from the side it stands nearer to.
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
    // This comes before syncViews because on the first opening it runs fullyInit, which binds the
    // objects that syncViews moves.
    sync(true);
    syncViews(true);
}

// Forgets the default button, so the joypad is not handed a choice from the last session when the
// table opens again.
void cWindow_CardGame::onDeactivated() {
    mCurrentDefaultButton = nullptr;
}

void cWindow_CardGame::sync(bool hasJustOpenedIn) {
    if (!mIsActive) return;
    // The seat's detail panels may describe what the table now covers.
    if (mLinkedPlayer && mLinkedPlayer->mPlayerWindow && mLinkedPlayer->mPlayerWindow->mWindow_SmartBoxMain)
        mLinkedPlayer->mPlayerWindow->mWindow_SmartBoxMain->setSomethingChanged_ForceSyncSmartBoxes_();
    // Runs before the calls below because they hide graphics and veils through pointers that are
    // bound here.
    fullyInit();
    if (!hasJustOpenedIn) return;
    mDeck_Player1.animation_MyTurnGraphic_ForceHiddenImmediately();
    mDeck_Player2.animation_MyTurnGraphic_ForceHiddenImmediately();
    cantPlaceHolders_SetAllHidden(true);
}

void cWindow_CardGame::update() {
    cWindow::update();
    if (mIsActive && mHasFullyInit) syncViews(false);
}

// Picks the size first, between 8 and 13 degrees, and then the direction with a second draw, so a
// draw of 10 becomes a tilt of 10 or -10. Both draws come from mRandom_Views.
float cWindow_CardGame::tilt_ForLaidCard() {
    const float tilt = mRandom_Views.range(8.0f, 13.0f);
    return mRandom_Views.range(0, 2) == 0 ? tilt : -tilt;
}

// Works out where a card belongs on the table from its state alone and moves nothing. The result
// is measured from the middle of the window, whatever the card's parent is, so syncViews_Card has
// to convert it and cardStatPosition can add to it directly.
pf::Vec2 cWindow_CardGame::cardTargetPosition(const cCard_GameObject& cardIn) const {
    const cCardDeck_GameObject* d = cardIn.mLinkedCardDeck;
    const bool p1 = d == &mDeck_Player1;
    const float rowY = p1 ? -DECK_Y : DECK_Y;
    switch (cardIn.mState_Current) {
    case cCard_GameObject::STATE_ONCARDSLOT: {
        const cCardSlot_GameObject* s = cardIn.mCardSlot_CurrentlyOn;
        const float x = s ? rowX(s->mIndexInArray, MAX_CARDSLOTS, SLOT_SPACING) : 0.0f;
        // The stack builds from its bottom card on the slot, each next one a step on.
        const pf::Vec2 step = s ? s->stackStep() : cCardSlot_GameObject::STACKING_FALLBACK;
        // The bottom card has index 0 and lies on the slot itself. With a step of (0, -20), the
        // third card has index 2 and lies at y -40. While it is being compared, with a drop of
        // -10, it goes to -40 - 20 - 10 = -70.
        const float i = static_cast<float>(cardIn.mIndexOnSlot);
        const pf::Vec2 at{x + step.x * i, step.y * i};
        // Compared with the card under it, it lies one step further down and a little more.
        if (cardIn.mMovedDown_AboutToBeCompared && !cardIn.mIsDoingFlipAnimation)
            return {at.x + step.x, at.y + step.y + (s ? s->comparedDrop() : cCardSlot_GameObject::COMPARED_FALLBACK)};
        return at;
    }
    case cCard_GameObject::STATE_ABOUTTOTAKE:
        return {TAKEACARD_X, 0};
    default:
        break;
    }
    // A view without a deck does not match mDeck_Player1, so it gets the middle of the upper row.
    if (!d) return {0, rowY};
    // The row holds the cards in the deck or lifted, in index order; automatic picks land on their final places.
    // A card the winner is choosing keeps its place, so the loser's row stands still and takes it back there.
    int k = 0, n = 0;
    for (const cCard_GameObject& c : d->mCards) {
        const bool inRow = c.mState_Current == cCard_GameObject::STATE_INDECK ||
                           c.mState_Current == cCard_GameObject::STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE ||
                           c.mState_Current == cCard_GameObject::STATE_ABOUTTOTAKE;
        // Cards on the board or out of play do not count, so the row closes up around them. If
        // cards 0, 1 and 4 are in the row, card 4 is placed as k = 2 of n = 3. A card that is not
        // in the row itself keeps k = 0.
        if (!inRow) continue;
        if (&c == &cardIn) k = n;
        n++;
    }
    const bool picking =
        M::mState_Current == M::STATE_PICK_CARDS___PLAYER_1 || M::mState_Current == M::STATE_PICK_CARDS___PLAYER_2;
    // Uses the full row of nine and the card's own index while cards are picked automatically. The
    // first three cards then land on places 0, 1 and 2 of nine, instead of being spread as a row
    // of three and pushed aside by each further card.
    if (picking && d->mPickingCards_RandomiseAutoPick) {
        n = cCardDeck_GameObject::MAX_CARDS;
        k = cardIn.mIndexInDeckContainer;
    }
    const float lifted =
        cardIn.mState_Current == cCard_GameObject::STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE ? d->liftedHeight() : 0;
    return {rowX(k, n, d->cardSpacing()), rowY + lifted};
}

namespace {
// Where an object lies on the table: a card on the board rides on its slot, so a stack draws in the order its
// cards came; every other card is its deck row's.
pf::Vec2 offsetOf(pf::Object* o) {
    // Adds up the positions of the object and its parents, stopping below the window itself. A
    // card at (0, -20) on a slot at (150, 0) is at (150, -20) on the table. Scales and rotations
    // are left out, and a null object gives (0, 0).
    pf::Vec2 at{};
    for (pf::Object* p = o; p && p->getComponent<cWindow_CardGame>() == nullptr; p = p->parent())
        if (pf::RectTransform* rt = rectOf(p)) at = {at.x + rt->anchoredPosition().x, at.y + rt->anchoredPosition().y};
    return at;
}
} // namespace

void cWindow_CardGame::syncViews(bool immediately) {
    // An immediate sync passes no time, so it places things without advancing any movement. Frame
    // time is unscaled, so the table keeps moving when the game's time scale is changed or
    // stopped.
    const float dt = immediately ? 0.0f : pf::Time::unscaledDeltaTime();
    for (cCardDeck_GameObject* d : {&mDeck_Player1, &mDeck_Player2}) {
        pf::Object* rowParent = d == &mDeck_Player1 ? mTransform_Deck_P1 : mTransform_Deck_P2;
        for (cCard_GameObject& c : d->mCards)
            syncViews_Card(d, rowParent, c, immediately, dt);
    }
    syncViews_SlotLabels(immediately);
    for (FadingPanel* panel : {&mFade_TurnDecider, &mFade_CardSlots, &mFade_TakeACard, &mFade_Rematch})
        panel->update();
    if (mTransform_TurnDecider) mTransform_TurnDecider->setLocalRotation(mTurnDecider_Angle);
    syncViews_GameMessage(immediately);
    // Comes last, so a tilt or move that syncViews_Card has just set up already advances in this
    // frame.
    if (!immediately) animations_Update(pf::Time::unscaledDeltaTime());
}

void cWindow_CardGame::syncViews_Card(const cCardDeck_GameObject* d, pf::Object* rowParent, cCard_GameObject& c,
                                      bool immediately, float dtIn) {
    if (!c.mGameObject) return;
    // A card can keep its data after it has left play, so both tests are needed. One that fails
    // either is handed to syncViews_LeavingCard, which lets it glide away before it is hidden.
    const bool shown = c.mCardData && c.mState_Current != cCard_GameObject::STATE_NOTPARTOFGAME;
    if (!shown) {
        syncViews_LeavingCard(c, immediately, dtIn);
        return;
    }
    // Dealt again before it got off the table: it comes in as a fresh deal.
    if (c.mLeaving_ToDeck) c.mState_LastDrawn = cCard_GameObject::STATE_NOTPARTOFGAME;
    // Cleared after the test above has used it. Were it left set, the card would be treated as a
    // fresh deal again on the next frame.
    c.mLeaving_ToDeck = nullptr;
    c.syncToCard_OnTable();
    const cCardSlot_GameObject* slot = c.mCardSlot_CurrentlyOn;
    // Compares states, not places. A card that changes slot while its state stays the same is
    // moved but does not land anew, and neither does one whose state changes and changes back
    // between two frames.
    const bool landed = c.mState_Current != c.mState_LastDrawn;
    if (landed && c.mState_Current == cCard_GameObject::STATE_ONCARDSLOT) {
        // A card laid on a stack lands askew and straightens.
        c.rotation_Set(tilt_ForLaidCard(), false);
    } else if (landed && c.mState_LastDrawn == cCard_GameObject::STATE_NOTPARTOFGAME &&
               c.mState_Current == cCard_GameObject::STATE_INDECK) {
        // A freshly picked card swings in from the side.
        c.rotation_Set(d == &mDeck_Player1 ? -20.0f : 20.0f, true);
        // The call before sets the angle at once and this one sets just the target, so the card
        // starts at 20 degrees to one side and eases upright. In the other order it would ease
        // away to the slant.
        c.rotation_Set(0.0f, false);
    }
    // A card dealt, lifted, chosen to take or handed back lies over the rest of its row while it moves.
    using C = cCard_GameObject;
    if (landed && (c.mState_Current == C::STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE ||
                   c.mState_Current == C::STATE_ABOUTTOTAKE ||
                   (c.mState_Current == C::STATE_INDECK &&
                    (c.mState_LastDrawn == C::STATE_NOTPARTOFGAME || c.mState_LastDrawn == C::STATE_ABOUTTOTAKE))))
        c.mGameObject->setAsLastSibling();
    if (landed && c.mState_LastDrawn == C::STATE_NOTPARTOFGAME) c.animation_Show(immediately);
    // Has to come after the tests that use landed or the last drawn state. Set any earlier, it
    // would make a newly dealt card look as if it had been there before, and the card would not
    // fade in.
    c.mState_LastDrawn = c.mState_Current;
    pf::Object* wanted = rowParent;
    // The index is checked before it is cast, since a negative value would become a huge size_t.
    // Without a usable slot button the card stays under its deck row.
    if (c.mState_Current == cCard_GameObject::STATE_ONCARDSLOT && slot && slot->mIndexInArray >= 0 &&
        slot->mIndexInArray < MAX_CARDSLOTS && mCardSlot_Button[static_cast<size_t>(slot->mIndexInArray)])
        wanted = mCardSlot_Button[static_cast<size_t>(slot->mIndexInArray)]->mGameObject;
    pf::RectTransform* rt = rectOf(c.mGameObject);
    if (!rt || !wanted) return;
    if (c.mGameObject->parent() != wanted) {
        // The card keeps its place on the table as it changes parent, then glides on from there.
        const pf::Vec2 from = offsetOf(c.mGameObject);
        // The new parent has its own origin and the local position is carried over unchanged, so
        // it is rewritten below. A card at (0, -310) on the table that joins a slot at (150, 0)
        // gets the local position (-150, -310), which is the same point, and glides from there.
        c.mGameObject->setParent(wanted, false);
        const pf::Vec2 base = offsetOf(wanted);
        rt->setAnchoredPosition({from.x - base.x, from.y - base.y});
    }
    const pf::Vec2 base = offsetOf(wanted);
    pf::Vec2 target = cardTargetPosition(c);
    // A turning card rises off its stack, the higher the further up it lies, and settles back after.
    if (c.mIsDoingFlipAnimation) {
        const float step = c.mCardSlot_CurrentlyOn ? c.mCardSlot_CurrentlyOn->stackStep().y
                                                   : cCardSlot_GameObject::STACKING_FALLBACK.y;
        // The rise grows with the card's place in the stack, so turning cards spread apart. With a
        // step of 20, the bottom card rises 1.4 * 20 * 1 = 28 and the third one 1.4 * 20 * 3 = 84.
        target.y += 1.4f * std::fabs(step) * static_cast<float>(c.mIndexOnSlot + 1);
    }
    // The target is measured on the table but the card is placed relative to its parent, so the
    // parent's own position is taken off.
    const pf::Vec2 local{target.x - base.x, target.y - base.y};
    const float shake = c.shakeOffset();
    if (shake != 0.0f || c.mShake_Offset != 0.0f) {
        // The shake swings about the card's place, never dragging the glide along.
        c.movement_GoTo(local, true);
        rt->setAnchoredPosition({local.x + shake, local.y});
        c.mShake_Offset = shake;
        return;
    }
    if (immediately) {
        // Also cancels any move in progress, which would otherwise carry the card away again on a
        // later frame.
        c.movement_GoTo(local, true);
        return;
    }
    // A new place (or a card put somewhere else meanwhile) starts a move from where the card stands.
    c.movement_GoTo_UnlessThere(local);
    c.movement_Update(dtIn);
}

void cWindow_CardGame::syncViews_LeavingCard(cCard_GameObject& c, bool immediately, float dtIn) {
    // A card leaving play that is still on the table goes off screen by its row before it is hidden.
    const cCardDeck_GameObject* to = c.mLeaving_ToDeck;
    pf::Object* toRow = to ? to->mGameObject : nullptr;
    pf::RectTransform* rt = rectOf(c.mGameObject);
    // A card that is already hidden, has no deck to go to or is synced immediately skips the glide
    // and falls through to animation_LeaveEnd.
    if (!immediately && toRow && rt && c.mGameObject->activeSelf()) {
        // A card won by the other side moves into that side's row, since its exit spot is given in
        // that row's space. It keeps its place on the table in the change and is put on top so
        // that it passes over the row's other cards.
        if (c.mGameObject->parent() != toRow) {
            const pf::Vec2 from = offsetOf(c.mGameObject);
            c.mGameObject->setParent(toRow, false);
            const pf::Vec2 base = offsetOf(toRow);
            rt->setAnchoredPosition({from.x - base.x, from.y - base.y});
            c.mGameObject->setAsLastSibling();
        }
        const pf::Vec2 spot = to->offScreenCardLocation();
        c.movement_GoTo_UnlessThere(spot);
        // The card is kept until both the glide and the fade are finished, whichever takes longer.
        if (c.movement_Update(dtIn) || !c.leaving_HasFaded()) return;
    }
    c.animation_LeaveEnd();
}

void cWindow_CardGame::syncViews_SlotLabels(bool immediately) {
    for (int i = 0; i < MAX_CARDSLOTS; i++) {
        const size_t k = static_cast<size_t>(i);
        const cCardSlot_GameObject& s = mCardSlots[k];
        // The stack is its bottom card's side: the card just laid on it may still be of the other.
        const cCard_GameObject* bottom = s.getCardSafe(0);
        const cCardGamePlayer* owner = bottom ? bottom->mBelongsToPlayer : nullptr;
        // A card laid on the stack, a turned stack and an emptied slot each flash the plate, even when its colour
        // and count stay as they were.
        const bool changed = s.mStackLabel_Syncs != mCardSlot_LabelShown_Syncs[k];
        // Recorded on an immediate sync as well, which then shows no flash. The change is used up
        // there and does not flash on the following frame.
        mCardSlot_LabelShown_Syncs[k] = s.mStackLabel_Syncs;
        if (pf::Label* l = mCardSlot_Label[k]) {
            const std::string t = std::to_string(s.mCardsOnSlot_Total) + "/" + std::to_string(s.getCountLabelMax());
            if (l->text() != t) l->setText(t);
            // The colour is written every time, since it depends on whether the stack has a card
            // and not on whether the text changed.
            l->setColor(bottom ? TEXT_COLOUR : GREYED);
        }
        if (pf::Image* plate = mCardSlot_LabelColour[k])
            plate->setColor(bottom && owner ? ownerColour(owner)
                                            : to32(cColor(cColor::mColor_ButtonGreyedOut_SolidAlpha)));
        if (changed && !immediately)
            if (cGUIModule_CanvasGroupFader* f = mCardSlot_LabelColour_CanvasFader[k]) f->requestFade();
    }
}

void cWindow_CardGame::syncViews_GameMessage(bool immediately) {
    // The countdown runs with or without an animator, but its value decides the banner's
    // visibility only when there is none.
    if (!immediately) mGameMessage_TimeLeft -= pf::Time::unscaledDeltaTime();
    if (mGameMessage_Animator) {
        // The banner's clip: it swells in, holds, and fades as it grows a little.
        const bool playing = mGameMessage_Animator->isPlaying(0) &&
                             mGameMessage_Animator->currentState(0) == GAMEMESSAGE_ANIMATIONNAME &&
                             !mGameMessage_Current.empty();
        // Hides the banner as soon as the clip ends, another state takes over or the message is
        // emptied, so nobody has to switch it off.
        show(mGameMessage_Object, playing);
        if (playing && mGameMessage_Object) {
            const float t = std::clamp(mGameMessage_Animator->normalizedTime(0), 0.0f, 1.0f);
            const float in = std::min(1.0f, t / 0.12f);
            // The banner swells during the first 12 percent, holds, and fades over the last 18. At
            // t = 0.06 in is 0.5, giving alpha 0.5 and scale 0.925. At t = 0.91 out is 0.5, giving
            // alpha 0.5 and scale 1.025. In between, alpha and scale are both 1.
            const float out = std::clamp((1.0f - t) / 0.18f, 0.0f, 1.0f);
            if (mGameMessage_CanvasGroup) mGameMessage_CanvasGroup->alpha = std::min(in, out);
            const float sc = t < 0.12f ? 0.85f + 0.15f * in : 1.0f + 0.05f * (1.0f - out);
            mGameMessage_Object->setLocalScale({sc, sc});
        }
    } else {
        show(mGameMessage_Object, mGameMessage_TimeLeft > 0 && !mGameMessage_Current.empty());
    }
    if (mGameMessage_Text && mGameMessage_Text->text() != mGameMessage_Current)
        mGameMessage_Text->setText(mGameMessage_Current);
}

namespace {
void setText(pf::Label* l, const std::string& s) {
    if (l && l->text() != s) l->setText(s);
}
} // namespace

// The board stays active while it fades out, so its slot buttons are switched separately. This
// stops a click from reaching a slot that is already on its way out.
void cWindow_CardGame::setSlotButtonsClickable(bool valIn) {
    for (cGUIButton* b : mCardSlot_Button)
        if (b) b->setClickEnabled(valIn);
}

// Keeps a copy of the manager's angle, which syncViews applies to the dial each frame. The copy
// changes only here, so whoever turns the dial has to call this after each change.
void cWindow_CardGame::turnDecider_SyncAngle() {
    mTurnDecider_Angle = M::mTurnDecider_CurrentAngle_Deg;
    if (mTransform_TurnDecider) mTransform_TurnDecider->setLocalRotation(mTurnDecider_Angle);
}

// The decider and the board fade even when asked for at once: the argument is the callers' habit, not a pop.
void cWindow_CardGame::turnDecider_Show(bool) {
    mFade_TurnDecider.request(true, false);
}

void cWindow_CardGame::turnDecider_Hide(bool) {
    mFade_TurnDecider.request(false, false);
}

void cWindow_CardGame::cardSlots_Show(bool) {
    mFade_CardSlots.request(true, false);
    setSlotButtonsClickable(true);
}

void cWindow_CardGame::cardSlots_Hide(bool) {
    mFade_CardSlots.request(false, false);
    setSlotButtonsClickable(false);
}

void cWindow_CardGame::cantPlaceHolders_SetAllHidden(bool immediatelyIn) {
    for (size_t k = 0; k < mCantPlace_CanvasFaders.size(); k++) {
        // The flag is set before the fader is looked at, so the record of what is marked is right
        // even on a table without veils.
        mCantPlace_Shown[k] = false;
        if (cGUIModule_CanvasGroupFader* f = mCantPlace_CanvasFaders[k]) f->requestHidden(immediatelyIn, 1.6f);
    }
}

void cWindow_CardGame::cantPlaceHolders_SyncAllThatNeedShowing(bool immediatelyIn) {
    for (size_t k = 0; k < mCantPlace_CanvasFaders.size(); k++) {
        // Starts from the slots as they are now, so one call both marks the full slots and clears
        // the marks of those that have room again.
        const bool want = mCardSlots[k].isFull();
        mCantPlace_Shown[k] = want;
        cGUIModule_CanvasGroupFader* f = mCantPlace_CanvasFaders[k];
        if (!f) continue;
        if (want)
            f->requestVisible(immediatelyIn, 1.3f, 0.0f);
        else
            f->requestHidden(immediatelyIn, 1.6f);
    }
}

void cWindow_CardGame::takeACard_Show_AsChooseCard() {
    mFade_TakeACard.request(true, false);
    const cCardGamePlayer* w = M::mCurrentGame_Winner;
    setText(mTakeACard_Text_Winner, w ? w->getName() + cLanguage::CARDGAME_HAS_WON : std::string());
    setText(mTakeACard_Text_Body, cLanguage::CARDGAME_CHOOSEACARD);
    if (mTakeACard_CanvasFader_TextBody) mTakeACard_CanvasFader_TextBody->requestFade();
    // No card has been chosen at this point, so there is nothing to confirm or put back.
    // takeACard_Show_AsConfirm brings the buttons up later.
    show(mTakeACard_Button_Confirm, false);
    show(mTakeACard_Button_Cancel, false);
}

void cWindow_CardGame::takeACard_Show_AsConfirm() {
    mFade_TakeACard.request(true, false);
    const cCardGamePlayer* w = M::mCurrentGame_Winner;
    const cCard_GameObject* chosen = M::mCurrentGame_TakeACard_Chosen;
    // Stays false unless a human winner has a chosen card to decide on. An AI winner's choice is
    // announced without buttons, and a missing winner or card leaves the general request for a
    // card in place.
    bool buttons = false;
    if (!w || !chosen || !chosen->mCardData) {
        // Nothing chosen to confirm: the prompt keeps asking for a card.
        cUtil::log("Card table: the take-a-card prompt has no winner or chosen card to confirm");
        setText(mTakeACard_Text_Body, cLanguage::CARDGAME_CHOOSEACARD);
    } else if (w->isAI()) {
        setText(mTakeACard_Text_Body, cLanguage::CARDGAME_CHOOSEACARD_AI_CHOSE(w, chosen->mCardData));
    } else {
        // Filled in by getInformationAboutCard from the loser's inventory. If the loser has none,
        // both stay false, and a winner without an inventory likewise counts as owning 0 copies.
        bool fromPlayer = false, unique = false;
        // The loser is the side whose deck the card lies in.
        const cCardGamePlayer* loser = chosen->mLinkedCardDeck && chosen->mLinkedCardDeck->mLinkedPlayer
                                           ? chosen->mLinkedCardDeck->mLinkedPlayer
                                           : M::getOtherCardGamePlayer(w);
        if (loser->mLinkedCardInventory)
            loser->mLinkedCardInventory->getInformationAboutCard(chosen->mCardData, fromPlayer, unique);
        const int owned = w->mLinkedCardInventory ? w->mLinkedCardInventory->getQuantityOwned(chosen->mCardData) : 0;
        setText(mTakeACard_Text_Body,
                cLanguage::CARDGAME_CHOOSEACARD_PLAYER_CHOSE(w, chosen->mCardData, owned, fromPlayer, unique));
        buttons = true;
    }
    setText(mTakeACard_Text_Winner, w ? w->getName() + cLanguage::CARDGAME_HAS_WON : std::string());
    if (mTakeACard_CanvasFader_TextBody) mTakeACard_CanvasFader_TextBody->requestFade();
    show(mTakeACard_Button_Confirm, buttons);
    show(mTakeACard_Button_Cancel, buttons);
}

void cWindow_CardGame::takeACard_Hide(bool immediatelyIn) {
    // The panel may take a while to fade, but the buttons below go at once, so the answer cannot
    // be given a second time during the fade. rematch_Hide works the same way.
    mFade_TakeACard.request(false, immediatelyIn);
    show(mTakeACard_Button_Confirm, false);
    show(mTakeACard_Button_Cancel, false);
}

void cWindow_CardGame::rematch_Show() {
    mFade_Rematch.request(true, false);
    setText(mRematch_Text_Body, cLanguage::CARDGAME_REMATCH(&M::mPlayer2));
    show(mRematch_Button_Confirm, true);
    show(mRematch_Button_Cancel, true);
}

void cWindow_CardGame::rematch_Hide(bool immediatelyIn) {
    mFade_Rematch.request(false, immediatelyIn);
    show(mRematch_Button_Confirm, false);
    show(mRematch_Button_Cancel, false);
}

void cWindow_CardGame::syncPlayerNames() {
    setText(mText_PlayerName_P1, M::mPlayer1.getName());
    setText(mText_PlayerName_P2, M::mPlayer2.getName());
    if (mText_Score_Value_P1) mText_Score_Value_P1->setColor(ownerColour(&M::mPlayer1));
    if (mText_Score_Value_P2) mText_Score_Value_P2->setColor(ownerColour(&M::mPlayer2));
}

// The label's own text is the record of the last score shown, so a flash follows a real change
// without a stored old value. forceFlashIn flashes an unchanged score too. Without a label nothing
// happens, not even the flash.
void cWindow_CardGame::syncScores_Sub(pf::Label* labelIn, cGUIModule_CanvasGroupFader* faderIn, int scoreIn,
                                      bool forceFlashIn) {
    if (!labelIn) return;
    const std::string v = std::to_string(scoreIn);
    const bool changed = labelIn->text() != v;
    if (changed) labelIn->setText(v);
    if (faderIn && (changed || forceFlashIn)) faderIn->requestFade();
}

void cWindow_CardGame::syncScores(bool forceFlashCanvasFadersIn) {
    syncScores_Sub(mText_Score_Value_P1, mCanvasFader_Score_P1, M::mPlayer1.mScore, forceFlashCanvasFadersIn);
    syncScores_Sub(mText_Score_Value_P2, mCanvasFader_Score_P2, M::mPlayer2.mScore, forceFlashCanvasFadersIn);
}

void cWindow_CardGame::winnerBadges_Sync(bool immediatelyIn) {
    for (auto [fader, shown, side] : {std::tuple{mCanvasFader_Winner_P1, &mWinnerShown_P1, &M::mPlayer1},
                                      std::tuple{mCanvasFader_Winner_P2, &mWinnerShown_P2, &M::mPlayer2}}) {
        *shown = side->mIsWinner;
        if (!fader) continue;
        if (*shown)
            fader->requestVisible(immediatelyIn, 1.0f, 0.0f);
        else
            fader->requestHidden(immediatelyIn, 1.0f);
    }
}

void cWindow_CardGame::animations_Update(float dtIn) {
    for (cCardBattleMarker_GameObject& m : mBattleMarkers)
        m.state_Update(dtIn);
    mTurnCursor.update(dtIn);
    for (cCardDeck_GameObject* d : {&mDeck_Player1, &mDeck_Player2}) {
        d->animation_MyTurnGraphic_Update(dtIn);
        // Views that are unbound or hold no card have nothing to animate and are passed over.
        for (cCard_GameObject& c : d->mCards)
            if (c.mGameObject && c.mCardData) c.animations_Update(dtIn);
    }
}

// Puts the moving extras back to rest without fades: markers, turn glows, turn cursor, winner
// badges and veils. The shown flags are reset along with the faders, so the two agree when a match
// starts.
void cWindow_CardGame::animations_HideAllImmediately() {
    for (cCardBattleMarker_GameObject& m : mBattleMarkers)
        m.animation_Hide(true, 1.0f);
    for (cCardDeck_GameObject* d : {&mDeck_Player1, &mDeck_Player2})
        d->animation_MyTurnGraphic_ForceHiddenImmediately();
    turnCursor_Reset();
    for (cGUIModule_CanvasGroupFader* f : {mCanvasFader_Winner_P1, mCanvasFader_Winner_P2})
        if (f) f->requestHidden(true, 1.0f);
    mWinnerShown_P1 = mWinnerShown_P2 = false;
    for (size_t k = 0; k < mCantPlace_CanvasFaders.size(); k++) {
        if (mCantPlace_CanvasFaders[k]) mCantPlace_CanvasFaders[k]->requestHidden(true, 1.6f);
        mCantPlace_Shown[k] = false;
    }
}

void cWindow_CardGame::gameMessage_Request(const std::string& textIn) {
    mGameMessage_Current = textIn;
    mGameMessage_TimeLeft = GAMEMESSAGE_SHOWTIME;
    // Without the helper the stored text and countdown are enough, as syncViews_GameMessage then
    // shows the banner until the time runs out.
    if (!mOrmetAnimationHelper_GameMessage) return;
    show(mGameMessage_Object, true);
    // Writes the text now instead of waiting for the next sync, so the restarted banner does not
    // begin with the old message.
    if (mGameMessage_Text && mGameMessage_Text->text() != textIn) mGameMessage_Text->setText(textIn);
    // A forced replay: a new message restarts the banner even while one is still up.
    mOrmetAnimationHelper_GameMessage->play(GAMEMESSAGE_ANIMATIONNAME, false, false, 0, true);
}

void cWindow_CardGame::animation_GameLogo_Play() {
    if (!mGameLogo_SpineHelper) return;
    show(mGameLogo_Object, true);
    mGameLogo_SpineHelper->play(GAMELOGO_SPINE_ANIM_PLAY, false, 0, true, false, true, 1.0f, false, 1.0f, false);
}

cCardBattleMarker_GameObject*
cWindow_CardGame::battleMarker_FindFree(const cCardBattleMarker_GameObject* ignoreThisOneIn) {
    // Three passes, from the least to the most visible loss: an idle marker, then one already
    // hiding, then the first that is not the excluded one, even if it is in full view. A caller
    // may thus be given a marker still in use, and null comes back only when there is no other
    // marker. The result points into mBattleMarkers and stays owned by the window.
    for (cCardBattleMarker_GameObject& m : mBattleMarkers)
        if (&m != ignoreThisOneIn && !m.isActive()) return &m;
    for (cCardBattleMarker_GameObject& m : mBattleMarkers)
        if (&m != ignoreThisOneIn && m.mState_Current == cCardBattleMarker_GameObject::STATE_HIDING) return &m;
    for (cCardBattleMarker_GameObject& m : mBattleMarkers)
        if (&m != ignoreThisOneIn) return &m;
    return nullptr;
}

pf::Vec2 cWindow_CardGame::cardStatPosition(const cCard_GameObject& cardIn, int statIndexIn) const {
    // Uses the place the card is heading for, not where it is drawn now, so a marker started
    // during a glide appears where the card will come to rest.
    const pf::Vec2 at = cardTargetPosition(cardIn);
    const int i = std::clamp(statIndexIn, 0, 2);
    const pf::Label* l = cardIn.mText_StatArray_Attack[i];
    const pf::RectTransform* rt = l && l->object() ? l->object()->getComponent<pf::RectTransform>() : nullptr;
    // Without its label the statistic sits where the layout puts it: on the lower third, left, middle or right.
    const pf::Vec2 off = rt ? rt->anchoredPosition()
                            : pf::Vec2{(static_cast<float>(i) - 1.0f) * CARD_SIZE.x * 0.3f, -CARD_SIZE.y * 0.3f};
    // Without a label, the left statistic of a 96 by 128 card is offset by (-28.8, -38.4) from the
    // card's middle, the middle one by (0, -38.4) and the right one by (28.8, -38.4). Indices
    // outside 0 to 2 have been brought to the nearest end.
    return {at.x + off.x, at.y + off.y};
}

void cWindow_CardGame::turnCursor_GoTo(const cCardGamePlayer* sideIn) {
    // No side means that nobody is to move: the cursor fades out while it travels back to its
    // starting spot.
    if (!sideIn) {
        mTurnCursor.animation_Hide(false);
        mTurnCursor.movement_GoTo_LocalPosition(mTurnCursor_OriginalLocalPosition, false);
        return;
    }
    const bool p1 = sideIn == &M::mPlayer1;
    mTurnCursor.animation_Show(false);
    mTurnCursor.movement_GoTo_LocalPosition(turnCursorPosition(p1), false);
    if (p1)
        mTurnCursor.animation_Play_P1(true);
    else
        mTurnCursor.animation_Play_P2(true);
}

// The layout's placement decides the height, and the constant stands in when the layout has none.
// Only the y is used, so the x of the placement has no effect.
float cWindow_CardGame::battleMarkerTargetY(bool higherIn) const {
    return higherIn ? cardPlacement(mTransform_LocationBattleMarkerTargetHigher, {0, BATTLEMARKER_TARGET_HIGHER_Y}).y
                    : cardPlacement(mTransform_LocationBattleMarkerTargetNormal, {0, BATTLEMARKER_TARGET_NORMAL_Y}).y;
}

pf::Vec2 cWindow_CardGame::turnCursorPosition(bool player1In) const {
    return player1In ? cardPlacement(mTransform_MyTurnCursorPosition_Player1, TURNCURSOR_POSITION_P1)
                     : cardPlacement(mTransform_MyTurnCursorPosition_Player2, TURNCURSOR_POSITION_P2);
}

void cWindow_CardGame::turnCursor_Reset() {
    mTurnCursor.animation_Hide(true);
    mTurnCursor.movement_GoTo_LocalPosition(mTurnCursor_OriginalLocalPosition, true);
}

// Finds the clicked button by comparing pointers and passes the request to the manager, which
// decides whether the move is allowed. The result says whether the button belongs to this table,
// not whether the rules accepted the click.
bool cWindow_CardGame::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    // Presses of the shoulder buttons are left unhandled, so they remain available to whoever else
    // handles them.
    if (clickInfoIn && (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1)) return false;
    if (!bIn) return false;
    if (bIn == mButton_Close || bIn == mRematch_Button_Cancel) {
        button_HandleCancelOrBackRequest(clickInfoIn);
        return true;
    }
    // The request is made in the name of the player who clicked. Without click information it
    // counts as coming from the player linked to the window.
    cPlayer* source = clickInfoIn ? clickInfoIn->mSourcePlayer : mLinkedPlayer;
    const bool mouse = clickInfoIn && (clickInfoIn->mMouse_LeftClick || clickInfoIn->mMouse_RightClick ||
                                       clickInfoIn->mMouse_MiddleClick);
    for (cCardDeck_GameObject* d : {&mDeck_Player1, &mDeck_Player2})
        for (cCard_GameObject& c : d->mCards)
            if (c.mButton == bIn) {
                M::game_RequestPickCard(d, &c, source, mouse);
                return true;
            }
    for (int i = 0; i < MAX_CARDSLOTS; i++)
        if (mCardSlot_Button[static_cast<size_t>(i)] == bIn) {
            M::game_RequestChooseCardSlot(&mCardSlots[static_cast<size_t>(i)], source, nullptr);
            return true;
        }
    if (bIn == mTakeACard_Button_Confirm) {
        M::game_RequestPickCard_ForTakeCard_ConfirmCurrentCard(source);
        return true;
    }
    if (bIn == mTakeACard_Button_Cancel) {
        M::game_RequestPickCard_ForTakeCard_PutCurrentCardBack(source);
        return true;
    }
    if (bIn == mRematch_Button_Confirm) {
        M::request_Rematch();
        return true;
    }
    return false;
}

void cWindow_CardGame::button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) {
    cCardGamePlayer* side = M::getCardGamePlayerFromPlayerOrCharacter(mLinkedPlayer, nullptr);
    // Putting a card back is offered only for the joypad's cancel press, and only to the side
    // whose turn it is. A click on the close button or a press in the other side's turn goes on to
    // the quit request below.
    if (clickInfoIn && clickInfoIn->mJoypad_Cancel && side && side == M::mCurrentGame_CurrentTurnPlayer) {
        // During the player's own turn but outside normal play, cancel does nothing at all. It
        // does not fall through to quitting.
        if (M::mState_Current != M::STATE_PLAY_GAME) return;
        if (cCard_GameObject* lifted = side->mDeck ? side->mDeck->getCard_WhichHasState(
                                                         cCard_GameObject::STATE_HASBEENSELECTEDFROMDECK_ABOUTOTPLACE)
                                                   : nullptr) {
            // Only the card goes down: the side may still pick again, and the full slots stay marked until it lays one.
            side->mDeck->animation_PutCardBackInDeck(lifted);
            // The cursor stays on the card just put down, so a second look at it is one press away.
            M::setWindowPlayerAndGUINavForPlayerBasedOnState(side, false, lifted);
            return;
        }
    }
    // Reached as well when the side to move has no lifted card, so a first cancel puts the card
    // down and a second one asks to quit.
    sfx_PlayGenericBack();
    M::request_Quit(true);
}

// Both arguments are ignored: the joypad gets whatever button was last set as the default, or null
// if none has been set since the table was closed.
cGUIButton* cWindow_CardGame::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    cUtil::log(std::string("Returning default button=") + (mCurrentDefaultButton ? "True" : "False"));
    return mCurrentDefaultButton;
}
