/*
 * Builds and refreshes the three fishing panels: the casting power bar, the prompt while waiting
 * for a bite, and the underwater view of the fight. Each createInScene makes a tree of named
 * objects and puts the window component on it last; findChildren then picks the parts up by those
 * same names. On each sync a window finishes its setup if needed, fetches the fishing data of the
 * entity its player controls and copies the values into its widgets. The windows change no fishing
 * data themselves: giving up is passed on to cFishingGameManager as a request.
 */
#include "minigames/fishing/cWindow_Fishing.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "items/cItemData.h"
#include "minigames/fishing/cFishingGameData.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Texture32.h"
#include "platform/Time.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"
#include "ui/messages/cGUIProgressBar.h"

namespace {
using FM = cFishingGameManager;

const pf::Color32 TEXT{240, 236, 224, 255};

// A null parent yields null, so findChildren can chain lookups through parents that may be
// missing.
pf::Object* child(pf::Object* o, const char* path) {
    return o ? o->findChild(path) : nullptr;
}

template <typename T> T* part(pf::Object* o, const char* path) {
    pf::Object* c = child(o, path);
    return c ? c->getComponent<T>() : nullptr;
}

pf::Label* label(pf::Object* parent, const char* name, pf::Vec2 size, pf::Vec2 at, float fontSize) {
    auto* l = cGUITemplates::rectChild(parent, name, size, at)->addComponent<pf::Label>("");
    l->setFontSize(fontSize);
    l->setColor(TEXT);
    l->align = pf::TextAlign::Center;
    return l;
}

// A trough with its fill as first child, growing from the left edge.
pf::Object* bar(pf::Object* parent, const char* name, pf::Vec2 size, pf::Vec2 at, pf::Color32 fill) {
    // The fill is 4 units smaller each way and starts 2 in from the left, which leaves a rim of 2:
    // a 360 by 26 trough gets a 356 by 22 fill. Anchor and pivot both sit on the left edge, so a
    // change of width moves the right end alone.
    pf::Object* trough = cGUITemplates::rectChild(parent, name, size, at);
    trough->addComponent<pf::Image>()->setColor({24, 20, 28, 230});
    pf::Object* f = pf::Object::create("fill", trough);
    auto* rt = f->addComponent<pf::RectTransform>();
    rt->setAnchors({0, 0.5f}, {0, 0.5f});
    rt->setPivot({0, 0.5f});
    rt->setSizeDelta({size.x - 4.0f, size.y - 4.0f});
    rt->setAnchoredPosition({2.0f, 0});
    f->addComponent<pf::Image>()->setColor(fill);
    trough->addComponent<cGUIProgressBar>();
    return trough;
}

// The common base of the three panels. The backdrop child carries the name that fullyInit later
// searches for, so the two must agree.
pf::Object* frame(pf::Object* parent, const std::string& name, pf::Vec2 size) {
    pf::Object* w = pf::Object::create(name, parent);
    w->addComponent<pf::RectTransform>()->setSizeDelta(size);
    cGUITemplates::rectChild(w, cWindow_FishingBase::CHILD_BACKDROP, size)
        ->addComponent<pf::Image>()
        ->setColor({20, 26, 38, 200});
    return w;
}

// Two periods side by side, so the window can scroll it by showing half of it at any offset.
std::shared_ptr<pf::Texture32> scrollingTexture(int periodW, int h, pf::Color32 (*at)(int x, int y, int w)) {
    // The modulo makes the right half repeat the left pixel for pixel: with a period of 32 the
    // texture is 64 wide and columns 0 and 32 are equal. at is a plain function pointer, so the
    // lambdas passed in cannot capture anything.
    auto t = pf::Texture32::create(periodW * 2, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < periodW * 2; ++x)
            t->setPixel(x, y, at(x % periodW, y, periodW));
    t->apply();
    return t;
}

// The river's three textures, made once for every catching window.
struct RiverTextures {
    // These pointers own the textures while the images receive bare ones, so the struct has to
    // outlive the windows; riverTextures keeps it in a static for that.
    std::shared_ptr<pf::Texture32> waterLine, bed, far;
};
const RiverTextures& riverTextures() {
    static const RiverTextures t{
        scrollingTexture(32, 4,
                         [](int x, int y, int) -> pf::Color32 {
                             // Crests are 4 pixels long and shift 4 to the left with each row: x 0
                             // to 3 and 16 to 19 in row 0, x 12 to 15 and 28 to 31 in row 1. The
                             // pattern repeats every 16 pixels, so a period of 32 joins without a
                             // seam.
                             const bool crest = (x / 4 + y) % 4 == 0;
                             return crest ? pf::Color32{210, 235, 255, 255} : pf::Color32{120, 180, 230, 200};
                         }),
        scrollingTexture(48, 12,
                         [](int x, int y, int) -> pf::Color32 {
                             // Stones come from a fixed formula instead of random numbers, so the
                             // bed looks the same in each run. The first test scatters single
                             // pixels; the second adds blocks 6 wide in the rows under 5, such as
                             // x 24 to 29 at y 3, where 4 + 1 = 5.
                             const bool stone = ((x * 7 + y * 13) % 11) == 0 || ((x / 6 + y / 3) % 5 == 0 && y < 5);
                             return stone ? pf::Color32{110, 98, 80, 255} : pf::Color32{70, 62, 48, 255};
                         }),
        scrollingTexture(64, 16, [](int x, int y, int w) -> pf::Color32 {
            // Far weeds: a soft row of stalks.
            const int h = 4 + static_cast<int>(6 * (0.5f + 0.5f * std::sin(static_cast<float>(x) * 6.283f * 3 / w)));
            return y < h ? pf::Color32{40, 90, 70, 150} : pf::Color32{0, 0, 0, 0};
        })};
    return t;
}

pf::RawImage* river(pf::Object* parent, const char* name, pf::Vec2 size, pf::Vec2 at, pf::Texture32* texture) {
    auto* r = cGUITemplates::rectChild(parent, name, size, at)->addComponent<pf::RawImage>();
    r->texture = texture;
    // Half the texture's width is one period, the share that scroll keeps while it shifts the
    // start.
    r->uvRect = {0, 0, 0.5f, 1};
    return r;
}

// Half of a two-period texture, shifted by the fraction of an offset in periods.
void scroll(pf::RawImage* r, float offsetIn) {
    if (!r) return;
    // floor, not a cast to int, because sync passes negative offsets: -1.25 becomes -1.25 + 2 =
    // 0.75 of a period, so the view runs from 0.375 to 0.875 and stays inside the texture.
    const float f = offsetIn - std::floor(offsetIn);
    r->uvRect = {f * 0.5f, 0, 0.5f, 1};
}
} // namespace

// ---- shared ----

void cWindow_FishingBase::onCreate() {
    // The children are looked up by name here, so they must already hang under the object. The
    // panel then hides itself and waits to be activated.
    pf::Object* o = object();
    if (!o) return;
    mOriginalLocalScale = o->localScale();
    findChildren();
    o->setActive(false);
}

// Called at the top of each sync, so fullyInit_Begin decides whether the body runs.
// fullyInit_Extra has to precede buttons_RecalcAllPixelSizes, since the catching window creates
// its give-up button there and the button would otherwise miss the recalculation.
void cWindow_FishingBase::fullyInit() {
    if (!fullyInit_Begin(0.5f, mAnchorY)) return;
    windowPosition_Set();
    if (pf::Object* b = child(object(), CHILD_BACKDROP)) backdrop_Create(b, nullptr);
    fullyInit_Extra();
    buttons_RecalcAllPixelSizes();
}

// Goes through the entity the player controls at this moment, so a change of entity is picked up
// on the next call. One output may be set and the other null when it returns false, so callers use
// them after a true result.
bool cWindow_FishingBase::fishingData(cPlayerData*& playerOut, cFishingGameData*& fishingOut) const {
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    playerOut = e ? e->mPlayerData : nullptr;
    fishingOut = e ? e->mFishingData : nullptr;
    return playerOut && fishingOut;
}

// ---- casting ----

cWindow_Fishing_Casting::cWindow_Fishing_Casting() {
    // The anchor set below is read later by fullyInit, which is why it is fixed in the
    // constructor.
    mWindowType = WINDOWTYPE_PASSIVE;
    mForceAffect2PlayerwindowEvenIfPassive = true;
    mAnchorY = 0.8f;
}

// Returns null when there is neither a given parent nor a window parent. The bar and the fader are
// added before the window component, because that component's findChildren looks for both.
cWindow_Fishing_Casting* cWindow_Fishing_Casting::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    pf::Object* w =
        frame(parent, fmt::format("Window_Fishing_Casting{}", isForPlayer2In ? "_P2" : "_P1"), {400.0f, 56.0f});
    bar(w, CHILD_BAR, {360.0f, 26.0f}, {0, 0}, {250, 190, 60, 255});
    // The bar fades away while the lure flies, so the window carries a fader over its whole content.
    w->addComponent<pf::CanvasGroup>();
    w->addComponent<cGUIModule_CanvasGroupFader>();
    return w->addComponent<cWindow_Fishing_Casting>();
}

void cWindow_Fishing_Casting::findChildren() {
    mProgressBar_CastingPower = part<cGUIProgressBar>(object(), CHILD_BAR);
    mCanvasGroupFader = object() ? object()->getComponent<cGUIModule_CanvasGroupFader>() : nullptr;
}

void cWindow_Fishing_Casting::onActivated() {
    // Every aim starts from a fully shown bar, whatever the last cast's fade left.
    if (mCanvasGroupFader) mCanvasGroupFader->requestVisible(true, 1.0f, 0.0f);
    if (mProgressBar_CastingPower) mProgressBar_CastingPower->setActive(true);
}

// Counterpart of onActivated, which brings the panel back for the next aim. Without a fader the
// bar simply stays visible.
void cWindow_Fishing_Casting::fadeOut_FromCast() {
    if (mCanvasGroupFader) mCanvasGroupFader->requestHidden(false, FADE_SPEED_FROMCAST);
}

// Power is shown against a maximum of 1, so 0.5 stands for a half full bar. immediately chooses
// between setting the bar outright and handing it a new value through set.
void cWindow_Fishing_Casting::sync(bool immediately) {
    fullyInit();
    cPlayerData* pd = nullptr;
    cFishingGameData* f = nullptr;
    if (!fishingData(pd, f) || !mProgressBar_CastingPower) return;
    const float power = f->mMinigame_PercChanger_CastingPower.mCurrent;
    if (immediately)
        mProgressBar_CastingPower->setImmediate(power, 1.0f);
    else
        mProgressBar_CastingPower->set(power, 1.0f);
}

// ---- waiting for a bite ----

cWindow_Fishing_WaitingForBite::cWindow_Fishing_WaitingForBite() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mAnchorY = 0.8f;
}

cWindow_Fishing_WaitingForBite* cWindow_Fishing_WaitingForBite::createInScene(bool isForPlayer2In,
                                                                              pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    pf::Object* w =
        frame(parent, fmt::format("Window_Fishing_WaitingForBite{}", isForPlayer2In ? "_P2" : "_P1"), {300.0f, 56.0f});
    // The text is moved 20 to the right to leave room for the 36 wide key icon on its left.
    label(w, CHILD_TEXT, {220.0f, 40.0f}, {20.0f, 0}, 28.0f);
    cGUITemplates::rectChild(w, CHILD_KEY, {36.0f, 36.0f}, {-110.0f, 0})->addComponent<pf::Image>();
    return w->addComponent<cWindow_Fishing_WaitingForBite>();
}

void cWindow_Fishing_WaitingForBite::findChildren() {
    mText_Reel = part<pf::Label>(object(), CHILD_TEXT);
    mImage_Reel_ButtonLabel = part<pf::Image>(object(), CHILD_KEY);
}

// Shows the pull text once the fish has bitten and the reel text while waiting. In other states
// the text stays as it was.
void cWindow_Fishing_WaitingForBite::sync() {
    fullyInit();
    cPlayerData* pd = nullptr;
    cFishingGameData* f = nullptr;
    if (!fishingData(pd, f)) return;
    if (mImage_Reel_ButtonLabel) {
        cInputManager* im = mLinkedPlayer ? mLinkedPlayer->mInputManager_Mem.get() : nullptr;
        pf::Sprite* icon = im ? im->buttonWrapper_GetSprite_FishingReel() : nullptr;
        mImage_Reel_ButtonLabel->setSprite(icon);
        // Without an input manager or a sprite for the reel key the icon is hidden, so no blank
        // image stands beside the text.
        if (mImage_Reel_ButtonLabel->object()) mImage_Reel_ButtonLabel->object()->setActive(icon != nullptr);
    }
    if (!mText_Reel) return;
    if (f->mCurrentState == FM::STATE_LURE_BIT)
        mText_Reel->setText(cLanguage::FISHING_BUTTON_WAITINFORBITE_PULL);
    else if (f->mCurrentState == FM::STATE_WAITING_FOR_BITE)
        mText_Reel->setText(cLanguage::FISHING_BUTTON_WAITINFORBITE_REEL);
}

// ---- catching ----

namespace {
// Heights are measured from the panel's centre: the water is 270 high and centred at (120 - 150) /
// 2 = -15. Scenery, markers and line are placed from these values, so a change here moves them
// together.
constexpr float PANEL_W = 720.0f, PANEL_H = 420.0f;
constexpr float WATER_TOP = 120.0f, WATER_BOTTOM = -150.0f;
} // namespace

cWindow_Fishing_Catching::cWindow_Fishing_Catching() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mAnchorY = 0.49f;
}

cWindow_Fishing_Catching* cWindow_Fishing_Catching::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    pf::Object* w =
        frame(parent, fmt::format("Window_Fishing_Catching{}", isForPlayer2In ? "_P2" : "_P1"), {PANEL_W, PANEL_H});
    const RiverTextures& tex = riverTextures();
    // Under water: the far weeds, the river bed, and the surface line along the top.
    cGUITemplates::rectChild(w, "water", {PANEL_W - 20.0f, WATER_TOP - WATER_BOTTOM},
                             {0, (WATER_TOP + WATER_BOTTOM) / 2})
        ->addComponent<pf::Image>()
        ->setColor({40, 90, 140, 230});
    river(w, "rawImage_Parallax", {PANEL_W - 20.0f, 90.0f}, {0, WATER_BOTTOM + 75.0f}, tex.far.get());
    river(w, "rawImage_Bed", {PANEL_W - 20.0f, 36.0f}, {0, WATER_BOTTOM + 18.0f}, tex.bed.get());
    river(w, "rawImage_WaterLine", {PANEL_W - 20.0f, 12.0f}, {0, WATER_TOP}, tex.waterLine.get());
    // The wandering box and the landing point.
    cGUITemplates::rectChild(w, "boundary_Bottom", {2, 2}, {0, WATER_BOTTOM + 60.0f});
    // With the other markers this spans a box from -280 to 280 across and -90 to 90 up, onto which
    // sync maps the fish's 0 to 1 position. Moving a marker is enough to change where the fish can
    // swim.
    cGUITemplates::rectChild(w, "boundary_Top", {2, 2}, {0, WATER_TOP - 30.0f});
    cGUITemplates::rectChild(w, "boundary_Left", {2, 2}, {-PANEL_W * 0.5f + 80.0f, 0});
    cGUITemplates::rectChild(w, "boundary_Right", {2, 2}, {PANEL_W * 0.5f - 80.0f, 0});
    // The landing point lies 10 above the surface, in the same column as the tight line, so a
    // caught fish leaves the water at the line.
    cGUITemplates::rectChild(w, "completePosition", {2, 2}, {-PANEL_W * 0.5f + 60.0f, WATER_TOP + 10.0f});
    // The line from the rod tip above the water down to the fish.
    auto* taught = cGUITemplates::rectChild(w, "image_Line_Taught", {3.0f, 200.0f}, {-PANEL_W * 0.5f + 60.0f, 40.0f})
                       ->addComponent<pf::Image>();
    // Just the starting colour; sync sets it again on each call.
    taught->setColor({255, 255, 255, 255});
    cGUITemplates::rectChild(w, "image_Line_Slack", {60.0f, 3.0f}, {-PANEL_W * 0.5f + 90.0f, WATER_TOP - 4.0f})
        ->addComponent<pf::Image>()
        ->setColor({220, 220, 220, 200});
    // The fish: its place, its tilt, its size and facing, its picture.
    pf::Object* fishMain = cGUITemplates::rectChild(w, "fishMain", {2, 2}, {0, 0});
    // Rotation and scale sit on separate nested objects, so sync can write the tilt, the mirrored
    // scale and the place without one disturbing another.
    pf::Object* fishRot = cGUITemplates::rectChild(fishMain, "fishRotation", {2, 2}, {0, 0});
    pf::Object* fishScale = cGUITemplates::rectChild(fishRot, "fishScale", {2, 2}, {0, 0});
    cGUITemplates::rectChild(fishScale, "image_Fish", {72.0f, 72.0f}, {0, 0})->addComponent<pf::Image>();
    // Hangs under fishMain but outside the rotation and scale objects, so the mark follows the
    // fish without tilting or mirroring with it.
    pf::Object* exclaim = cGUITemplates::rectChild(fishMain, "deadlockExclaim", {40, 60}, {0, 60.0f});
    auto* bang = exclaim->addComponent<pf::Label>("!");
    bang->setFontSize(48.0f);
    bang->setColor({255, 70, 60, 255});
    bang->align = pf::TextAlign::Center;
    // The text is set once here; sync shows the prompt while the fish rests and hides it
    // otherwise.
    pf::Label* prompt = label(w, "reelInPrompt", {300.0f, 36.0f}, {0, WATER_TOP + 50.0f}, 26.0f);
    prompt->setText(cLanguage::FISHING_BUTTON_WAITINFORBITE_REEL);
    // Distance and the two bars, above the water.
    label(w, "text_DistanceValue", {200.0f, 36.0f}, {PANEL_W * 0.5f - 120.0f, WATER_TOP + 50.0f}, 28.0f);
    bar(w, "progressBar_FishStamina", {260.0f, 18.0f}, {-PANEL_W * 0.5f + 150.0f, -PANEL_H * 0.5f + 22.0f},
        {90, 200, 120, 255});
    bar(w, "progressBar_LineStrength", {260.0f, 18.0f}, {PANEL_W * 0.5f - 150.0f, -PANEL_H * 0.5f + 22.0f},
        {230, 210, 120, 255});
    // Give up, and the joypad's key icons beside it.
    pf::Object* giveUp = cGUITemplates::rectChild(w, "button_GiveUp", {140.0f, 40.0f}, {0, -PANEL_H * 0.5f + 22.0f});
    // fullyInit_Extra later turns this image into the clickable button.
    giveUp->addComponent<pf::Image>()->setColor({120, 40, 40, 255});
    label(giveUp, "text", {140.0f, 36.0f}, {0, 0}, 22.0f)->setText(cLanguage::FISHING_GIVEUPCATCHING_TITLE);
    pf::Object* keys = cGUITemplates::rectChild(w, "joypadButtons", {PANEL_W, 40.0f}, {0, -PANEL_H * 0.5f + 60.0f});
    // Both key icons start without a sprite and get one in the first sync of a fight, if a joypad
    // is in use.
    cGUITemplates::rectChild(keys, "keySprite_Reel", {32, 32}, {-60.0f, 0})->addComponent<pf::Image>();
    cGUITemplates::rectChild(keys, "keySprite_GiveUp", {32, 32}, {60.0f, 0})->addComponent<pf::Image>();
    return w->addComponent<cWindow_Fishing_Catching>();
}

// The names must match those in createInScene exactly: a part that is not found leaves a null
// member, and sync then skips it. The fish's parts are searched level by level, since each is a
// child of the one before.
void cWindow_Fishing_Catching::findChildren() {
    pf::Object* o = object();
    mTransform_FishMain = child(o, "fishMain");
    mTransform_FishRotation = child(mTransform_FishMain, "fishRotation");
    mTransform_FishScale = child(mTransform_FishRotation, "fishScale");
    mImage_Fish = part<pf::Image>(mTransform_FishScale, "image_Fish");
    mImage_Line_Taught = part<pf::Image>(o, "image_Line_Taught");
    mImage_Line_Slack = part<pf::Image>(o, "image_Line_Slack");
    mRawImage_WaterLine = part<pf::RawImage>(o, "rawImage_WaterLine");
    mRawImage_Bed = part<pf::RawImage>(o, "rawImage_Bed");
    mRawImage_Parallax = part<pf::RawImage>(o, "rawImage_Parallax");
    mTransform_Button_GiveUp = child(o, "button_GiveUp");
    mText_DistanceValue = part<pf::Label>(o, "text_DistanceValue");
    mProgressBar_FishStamina = part<cGUIProgressBar>(o, "progressBar_FishStamina");
    mProgressBar_LineStrength = part<cGUIProgressBar>(o, "progressBar_LineStrength");
    mTransform_FishHeightBoundary_Bottom = child(o, "boundary_Bottom");
    mTransform_FishHeightBoundary_Top = child(o, "boundary_Top");
    mTransform_FishHorizontalBoundary_Left = child(o, "boundary_Left");
    mTransform_FishHorizontalBoundary_Right = child(o, "boundary_Right");
    mTransform_CompletePosition = child(o, "completePosition");
    mGameObject_DeadlockExclaim = child(mTransform_FishMain, "deadlockExclaim");
    mGameObject_ReelInPrompt = child(o, "reelInPrompt");
    mGameObject_JoyPadButtonsMainGameObject = child(o, "joypadButtons");
    mKeySprite_Reel = part<pf::Image>(mGameObject_JoyPadButtonsMainGameObject, "keySprite_Reel");
    mKeySprite_GiveUp = part<pf::Image>(mGameObject_JoyPadButtonsMainGameObject, "keySprite_GiveUp");
}

void cWindow_Fishing_Catching::fullyInit_Extra() {
    if (mTransform_Button_GiveUp)
        mButton_GiveUp =
            button_CreateFromUIImageTransform(mTransform_Button_GiveUp, nullptr, -1, AUDIOTYPE_NORMALCLICK);
}

// The null test matters while mButton_GiveUp is unset: a null bIn would then equal it and count as
// a click on giving up. False tells the caller that the click was not for this window's button.
bool cWindow_Fishing_Catching::button_HandleClick(cGUIButton* bIn, cClickInfo*) {
    if (!bIn || bIn != mButton_GiveUp) return false;
    FM::request_GiveUpCatchingFish(mLinkedPlayer);
    return true;
}

// Cancel leads to the same request as the button. On consoles, where sync hides the button, this
// is the window's remaining way to give up.
void cWindow_Fishing_Catching::button_HandleCancelOrBackRequest(cClickInfo*) {
    FM::request_GiveUpCatchingFish(mLinkedPlayer);
}

// One decimal and the unit, so a converted length of 12.34 reads "12.3 m". At the longest line the
// whole text turns red and becomes "Max! 12.3 m".
std::string cWindow_Fishing_Catching::distanceText(float lineLengthIn, bool atLongestLineIn) {
    const std::string value = fmt::format("{:.1f}", lineLengthIn * DISTANCE_CONVERSION_MULT) + " m";
    return atLongestLineIn ? cTextCol::red("Max! " + value) : value;
}

namespace {
// sync calls this on each refresh, so an object that is already in the wanted state is left alone.
void show(pf::Object* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}
void show(pf::Graphic* g, bool on) {
    if (g) show(g->object(), on);
}
// The markers and the fish are window objects: their rect transforms place them, so where they are drawn is read
// and set there, in screen units, and the markers may sit under any parent in the window.
pf::Vec2 drawnAt(const pf::Object* o) {
    // A missing marker or one without a rect transform yields (0, 0), so callers need no null
    // test.
    const auto* rt = o ? o->getComponent<pf::RectTransform>() : nullptr;
    return rt ? rt->worldPosition() : pf::Vec2{};
}
} // namespace

// Copies the state of the fight into the panel. isFirstTime chooses the key icons and
// syncFishGraphic the picture, so a caller passes them when a new fish is on the line; the rest is
// refreshed on each call. Without player and fishing data the panel keeps its last look.
void cWindow_Fishing_Catching::sync(bool isFirstTime, bool syncFishGraphic) {
    fullyInit();
    cPlayerData* pd = nullptr;
    cFishingGameData* f = nullptr;
    if (!fishingData(pd, f)) return;
    cInputManager* im = mLinkedPlayer ? mLinkedPlayer->mInputManager_Mem.get() : nullptr;
    // 1. The joypad's key icons, chosen once as the fight begins.
    if (isFirstTime && mGameObject_JoyPadButtonsMainGameObject) {
        // A console counts as a joypad whatever was used last. Elsewhere the most recent input
        // decides, and a missing input manager means no joypad.
        const bool pad = cUtil::isConsole() ||
                         (im && im->mMostRecentlyUsedInputMethod == cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD);
        show(mGameObject_JoyPadButtonsMainGameObject, pad);
        if (pad && im) {
            pf::Sprite* reel = im->buttonWrapper_GetSprite_FishingReel();
            pf::Sprite* cancel = im->buttonWrapper_GetSprite_GUI_Cancel();
            if (mKeySprite_Reel) mKeySprite_Reel->setSprite(reel);
            if (mKeySprite_GiveUp) mKeySprite_GiveUp->setSprite(cancel);
            // A key without a sprite is hidden on its own, while the other stays visible.
            show(mKeySprite_Reel, reel != nullptr);
            show(mKeySprite_GiveUp, cancel != nullptr);
        }
        if (cUtil::isConsole()) show(mTransform_Button_GiveUp, false);
    }
    // 2. The fish kind's picture.
    if (syncFishGraphic && mImage_Fish && f->mMinigame_Catching_FishItemData)
        mImage_Fish->setSprite(f->mMinigame_Catching_FishItemData->mSprite);
    // 3. A resting fish lets the line go slack and asks for the reel.
    const int state = f->mMinigame_Catching_FishState;
    const bool resting = state == FM::FISHSTATE_RESTING;
    // The two line images exclude each other, so exactly one of them is asked to show.
    show(mImage_Line_Taught, !resting);
    show(mImage_Line_Slack, resting);
    show(mGameObject_ReelInPrompt, resting);
    // 4. A deadlock flashes the tight line red and shows the exclamation.
    const bool deadlock = state == FM::FISHSTATE_DEADLOCK;
    if (mImage_Line_Taught) {
        // Green and blue follow the flicker value while red stays at 255: 1 gives white, 0.5 gives
        // 128 and so a light red, 0 gives full red. Outside a deadlock the factor is 1, which also
        // clears a tint left by the last flash.
        const auto g = static_cast<uint8_t>(std::lround(255.0f * (deadlock ? cColor::mFlickerColor_Fast.a() : 1.0f)));
        mImage_Line_Taught->setColor({255, g, g, 255});
    }
    show(mGameObject_DeadlockExclaim, deadlock);
    // 5. The line out.
    const float length = f->mMinigame_Catching_DistanceFromPlayer;
    // The comparison with the maximum holds exactly at the end of the line, because modDistance
    // clamps to that same value.
    if (mText_DistanceValue)
        mText_DistanceValue->setText(distanceText(length, length >= f->mMinigame_Catching_MaxDistanceFromPlayer));
    // 6. The river bed scrolls with the line; the far layer slower.
    mCurrentBackgroundUVOffsetX = length * -0.6f;
    // The offset counts in texture periods: at length 11 it is -6.6, which scroll wraps to 0.4.
    // The far layer gets a fifth of it, -1.32, wrapped to 0.68, and the difference in pace gives
    // depth.
    scroll(mRawImage_Bed, mCurrentBackgroundUVOffsetX);
    scroll(mRawImage_WaterLine, mCurrentBackgroundUVOffsetX);
    scroll(mRawImage_Parallax, mCurrentBackgroundUVOffsetX * 0.2f);
    // 7. The bars.
    if (mProgressBar_FishStamina) mProgressBar_FishStamina->setImmediate(f->mMinigame_Catching_FishStamina, 1.0f);
    if (mProgressBar_LineStrength) mProgressBar_LineStrength->setImmediate(f->mMinigame_Catching_LineHP, 1.0f);
    // 8. Tilt, size and facing.
    const float size = f->mMinigame_Catching_FishSizeMult_0To1 + 0.5f;
    // The usual range of -1 to 1 turns into -67 to -23 degrees; the landing flap between -2 and
    // -1.2 swings from -89 to -71.4.
    if (mTransform_FishRotation)
        mTransform_FishRotation->setLocalRotation(
            f->mMinigame_Catching_PercChanger_FishRotation_Random.mCurrent * 22.0f - 45.0f);
    // A size multiplier of 0.2 draws the fish at 0.7, one of 1 at 1.5. The facing multiplies the
    // width alone, so a negative value mirrors the fish without turning it upside down.
    if (mTransform_FishScale)
        mTransform_FishScale->setLocalScale(
            {size * f->mMinigame_Catching_PercChanger_FishDirectionScaleX.mCurrent, size});
    // 9. The fish wanders in its box, or swims to the landing point once complete.
    auto* fish = mTransform_FishMain ? mTransform_FishMain->getComponent<pf::RectTransform>() : nullptr;
    if (!fish) return;
    if (state == FM::FISHSTATE_COMPLETE) {
        const pf::Vec2 from = fish->worldPosition(), to = drawnAt(mTransform_CompletePosition);
        const float dx = to.x - from.x, dy = to.y - from.y;
        const float dist = std::sqrt(dx * dx + dy * dy);
        // Stops the fish once it is close enough and, with a threshold of zero or more, also keeps
        // the division by dist away from zero.
        if (dist > cGameSettings::ENTITY_AUTOMOVE_DISTANCECHECK) {
            // Limiting the step to dist keeps the fish from overshooting the landing point in a
            // long frame. The timer multiplier lets the swim follow the game's own pace.
            const float step =
                std::min(dist, FISH_COMPLETE_SPEED * pf::Time::deltaTime() * cGameTimer::mTimerMult_Generic);
            fish->setWorldPosition({from.x + dx / dist * step, from.y + dy / dist * step});
        }
        // Leaving here matters: the code below would put the fish back into its box on each call
        // and undo the swim.
        return;
    }
    // Read anew on each call, since the drawn positions change when the window moves or is scaled.
    const float left = drawnAt(mTransform_FishHorizontalBoundary_Left).x,
                right = drawnAt(mTransform_FishHorizontalBoundary_Right).x;
    const float bottom = drawnAt(mTransform_FishHeightBoundary_Bottom).y,
                top = drawnAt(mTransform_FishHeightBoundary_Top).y;
    // A position of 0 lies on the left or bottom marker, 1 on the right or top one. With left
    // drawn at 200 and right at 760, a horizontal value of 0.25 gives 200 + 560 * 0.25 = 340. The
    // smooth motion comes from the gradually moving values, as the place itself is set outright.
    fish->setWorldPosition({left + (right - left) * f->mMinigame_Catching_PercChanger_FishHorizontal_Random.mCurrent,
                            bottom + (top - bottom) * f->mMinigame_Catching_PercChanger_FishHeight_Random.mCurrent});
}
