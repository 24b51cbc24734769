// The crafting window on screen: its stand-in layout, the three views that follow the station's
// craft, the timing game, the clicks and the joypad map. The slot contents and the recipe they make
// live in cWindow_Crafting.cpp.
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>

#include "ambience/cAudioSFX.h"
#include "content/DBMapObjectBH.h"
#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "input/cInputManager.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/crafting/cWindow_CraftingModule.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/SkeletonData.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cGUIProgressBar.h"

namespace {
// What the successes so far will hand out: a batch recipe makes several items per success.
int64_t producedSoFar(const cRecipeActivity* a) {
    // Without a recipe each success counts as one item. With a multiplier of 5, 3 successes give
    // 15.
    const int64_t perSuccess = a->mRecipe ? a->mRecipe->mQuantityProducedMult : 1;
    return a->mRecipeItem_Result.mQuantityCurrent * perSuccess;
}

// Sizes and positions are in canvas units measured from the parent's centre with y upward, so the
// window spans -300 to 300 across and -360 to 360 in height.
constexpr float WINDOW_W = 600.0f;
constexpr float WINDOW_H = 720.0f;
constexpr float SLOT_SIZE = 76.0f;
// Where the station view and its ingredient row sit; the window's slot container sits at the same
// place, so a view's slot positions are the buttons' positions.
constexpr pf::Vec2 STATION_AT{0.0f, 150.0f};
// Relative to STATION_AT, so the slot row ends up at 150 - 70 = 80 in the window. The window's own
// slot buttons are built with the same offset.
constexpr float SLOT_ROW_Y = -70.0f;
constexpr float BAR_W = 420.0f;
constexpr pf::Color32 TEXT_COLOUR{240, 236, 224, 255};

using G = cGUITemplates;

pf::Label* label(pf::Object* parent, const char* name, pf::Vec2 size, pf::Vec2 at, float fontSize) {
    auto* l = G::rectChild(parent, name, size, at)->addComponent<pf::Label>("");
    l->setFontSize(fontSize);
    l->setColor(TEXT_COLOUR);
    return l;
}

// A tinted button with its label as child 0.
pf::Object* button(pf::Object* parent, const char* name, pf::Vec2 size, pf::Vec2 at, pf::Color32 tint,
                   const std::string& text) {
    pf::Object* b = G::rectChild(parent, name, size, at);
    b->addComponent<pf::Image>()->setColor(tint);
    // The text rectangle has the button's full size, so centred text sits in the middle of the
    // tint.
    auto* l = G::rectChild(b, "text", size, {0, 0})->addComponent<pf::Label>(text);
    l->setFontSize(22);
    l->setColor(TEXT_COLOUR);
    l->align = pf::TextAlign::Center;
    l->verticalAlign = pf::TextVAlign::Middle;
    return b;
}

// A bar frame with its fill as the first child, which the progress bar scales from the left.
pf::Object* bar(pf::Object* parent, const char* name, pf::Vec2 size, pf::Vec2 at, pf::Color32 fill) {
    pf::Object* frame = G::rectChild(parent, name, size, at);
    frame->addComponent<pf::Image>()->setColor({30, 26, 22, 255});
    // The fill is 2 units smaller than the frame on each side. For a width of 420 it is 416 wide
    // and starts at x = -208; with the pivot on its left edge that point stays put while the fill
    // is scaled, so the bar grows to the right.
    pf::Object* f = G::rectChild(frame, "bar", {size.x - 4.0f, size.y - 4.0f}, {-(size.x - 4.0f) * 0.5f, 0});
    f->getComponent<pf::RectTransform>()->setPivot({0, 0.5f});
    f->addComponent<pf::Image>()->setColor(fill);
    return frame;
}

// One station's view: its skeleton, its slot positions in a centred row and its bar's colour.
struct StationLayout {
    // The name is both the name of the built child and the path by which fullyInit finds the view
    // again.
    const char* name;
    const char* skeleton;
    int slots;
    pf::Color32 barColour;
};
// The row order matters: buildLayout and fullyInit both pick rows by number, so moving a row here
// without changing both would give a craft another one's skeleton, slots and colour.
constexpr StationLayout STATIONS[] = {
    {"module_Alchemy", "Skeletons/craftStation_Alchemy", 4, {120, 200, 140, 255}},
    {"module_ArmourSmith", "Skeletons/craftStation_ArmourSmith", 5, {170, 170, 190, 255}},
    {"module_Cooking", "Skeletons/craftStation_Cooking", 5, {230, 150, 80, 255}},
    {"module_JewelCraft", "Skeletons/craftStation_JewelCraft", 3, {120, 200, 230, 255}},
    {"module_Smelting", "Skeletons/craftStation_Smelting", 3, {230, 110, 60, 255}},
    {"module_WeaponSmith", "Skeletons/craftStation_WeaponSmith", 4, {190, 190, 200, 255}},
    {"module_MagicWeaving", "Skeletons/craftStation_MagicWeaving", 6, {190, 130, 230, 255}},
};

// Builds one view under the window: the skeleton, the slot positions and the bar's colour first,
// and the Module component last, when the children it is meant to work with are already in place.
template <typename Module> void buildStation(pf::Object* parent, const StationLayout& s) {
    pf::Object* m = G::rectChild(parent, s.name, {WINDOW_W - 40.0f, 300.0f}, STATION_AT);
    pf::Object* spine = G::rectChild(m, cWindow_CraftingModule::CHILD_SPINE, {200, 150}, {0, 50});
    auto* sk = spine->addComponent<pf::SkeletonGraphic>(pf::SkeletonData::load(s.skeleton));
    sk->unitsToCanvas = 60;
    sk->initialize();
    pf::Object* spots = G::rectChild(m, cWindow_CraftingModule::CHILD_SLOTS, {0, 0}, {0, 0});
    const float step = SLOT_SIZE + 10.0f;
    // The spots are centred on x = 0. With 4 slots and a step of 86 they land at -129, -43, 43 and
    // 129; with 3 slots at -86, 0 and 86. They only mark positions and draw nothing themselves.
    for (int i = 0; i < s.slots; i++)
        G::rectChild(spots, "spot", {SLOT_SIZE, SLOT_SIZE},
                     {(float(i) - float(s.slots - 1) * 0.5f) * step, SLOT_ROW_Y});
    // The bar's picture of this craft; the window's bar takes it when the view is shown.
    G::rectChild(m, "minigameBar", {0, 0}, {0, 0})->addComponent<pf::Image>()->setColor(s.barColour);
    m->addComponent<Module>();
}

// A missing parent, child or label component gives null, so a window built without some text still
// works as long as users of the pointer check it, as setLabel does.
pf::Label* labelAt(const pf::Object* o, const char* path) {
    pf::Object* c = o ? o->findChild(path) : nullptr;
    return c ? c->getComponent<pf::Label>() : nullptr;
}

void setLabel(pf::Label* l, const std::string& textIn) {
    if (l) l->setText(textIn);
}

void setShown(pf::Object* o, bool valIn) {
    if (o) o->setActive(valIn);
}

void setShown(cGUIButton* b, bool valIn) {
    if (b) b->setActive(valIn);
}

// The stand-in buttons are tinted rectangles: the state's colour multiplies the button's own
// tint, remembered the first time, instead of replacing it.
void setClickable(cWindow_Crafting* w, cGUIButton* b, bool valIn, const cColor& greyIn) {
    if (!b) return;
    pf::Color32 base{255, 255, 255, 255};
    // Without an image or a window there is nowhere to remember a tint, and the base stays white.
    if (b->mImage && w) {
        const pf::Color32 now = b->mImage->color();
        // try_emplace stores the colour only on the first call for this image and afterwards
        // returns the stored one. Reading the current colour each time would multiply the grey in
        // again at every sync and darken the button step by step. The four channels are packed as
        // red, green, blue, alpha: {64, 120, 72, 255} becomes 0x407848FF.
        const uint32_t packed = w->mButtonTints
                                    .try_emplace(b->mImage, uint32_t(now.r) << 24 | uint32_t(now.g) << 16 |
                                                                uint32_t(now.b) << 8 | uint32_t(now.a))
                                    .first->second;
        base = {uint8_t(packed >> 24), uint8_t(packed >> 16), uint8_t(packed >> 8), uint8_t(packed)};
    }
    const cColor& c = valIn ? cColor::mColor_White : greyIn;
    b->setClickEnabled(valIn, c, false);
    // Written after setClickEnabled so that the product is the colour that stays. Images with a
    // sprite are left to that call. A channel of 120 under a grey factor of 0.5 becomes 60, with
    // fractions cut off.
    if (b->mImage && !b->mImage->sprite())
        b->mImage->setColor(
            {uint8_t(base.r * c.r()), uint8_t(base.g * c.g()), uint8_t(base.b * c.b()), uint8_t(base.a * c.a())});
}

// UI objects are placed by their rectangle's anchored position.
pf::Vec2 placeOf(const pf::Object* o) {
    // Read and written through the same pair of functions, a position keeps its meaning: the
    // cursor is measured with placeOf and moved with place, and mixing anchored and local
    // positions would make it jump.
    const auto* rt = o->getComponent<pf::RectTransform>();
    return rt ? rt->anchoredPosition() : o->localPosition();
}
void place(pf::Object* o, pf::Vec2 p) {
    if (auto* rt = o->getComponent<pf::RectTransform>())
        rt->setAnchoredPosition(p);
    else
        o->setLocalPosition(p);
}

// The layout's bars carry only images, so the progress component is added the first time the bar
// is asked for; a bar that already has one keeps it.
cGUIProgressBar* progressBarAt(pf::Object* o) {
    if (!o) return nullptr;
    cGUIProgressBar* b = o->getComponent<cGUIProgressBar>();
    if (!b) b = o->addComponent<cGUIProgressBar>();
    return b;
}
} // namespace

// ---- quantity buttons ----

cWindow_Crafting_QuantityButton::cWindow_Crafting_QuantityButton(cWindow* windowIn, pf::Object* childIn, int stepIn)
    : mQuantityMod(stepIn), mWindow(dynamic_cast<cWindow_Crafting*>(windowIn)) {
    // Without a window or a child no button is made; setEnabled and setActive then do nothing,
    // because their helpers skip a null button.
    if (windowIn && childIn)
        mButton = windowIn->button_CreateFromUIImageTransform(childIn, nullptr, 0, cWindow::AUDIOTYPE_NORMALCLICK);
}

// Greys the button out but leaves it visible. The waiting view uses this for limits, while
// setActive hides the button altogether when a craft is running or finished.
void cWindow_Crafting_QuantityButton::setEnabled(bool valIn) {
    setClickable(mWindow, mButton, valIn, cColor(cColor::mOrmetColor_GUI_GreyedOut));
}

void cWindow_Crafting_QuantityButton::setActive(bool valIn) {
    setShown(mButton, valIn);
}

// ---- layout ----

pf::Object* cWindow_Crafting::buildLayout(pf::Object* parentIn, const std::string& nameIn) {
    // The child names given below are the paths that fullyInit searches for, so a rename here must
    // be made there as well. The function only builds objects; buttons and progress bars get their
    // behaviour in fullyInit.
    pf::Object* w = G::buildWindowFrame(parentIn, nameIn, {WINDOW_W, WINDOW_H});
    // Hung from the screen's left edge, beside the inventory.
    w->getComponent<pf::RectTransform>()->setPivot({0.0f, 0.5f});
    // Half the height, so positions near the upper edge are written as top minus a distance: the
    // skill line sits at 360 - 90 = 270, and the foot further down at -360 + 50 = -310.
    const float top = WINDOW_H * 0.5f;
    pf::Object* skill = G::rectChild(w, "Skill", {WINDOW_W - 60.0f, 60.0f}, {0, top - 90.0f});
    label(skill, "text", {WINDOW_W - 60.0f, 30.0f}, {0, 12}, 22);
    bar(skill, "bar", {WINDOW_W - 120.0f, 12.0f}, {0, -14}, {120, 190, 255, 255});
    // The template argument and the table row must name the same craft, since nothing else ties
    // the component's animations to the skeleton that the row loads.
    buildStation<cWindow_CraftingModule_Alchemy>(w, STATIONS[0]);
    buildStation<cWindow_CraftingModule_ArmourSmith>(w, STATIONS[1]);
    buildStation<cWindow_CraftingModule_Cooking>(w, STATIONS[2]);
    buildStation<cWindow_CraftingModule_JewelCraft>(w, STATIONS[3]);
    buildStation<cWindow_CraftingModule_Smelting>(w, STATIONS[4]);
    buildStation<cWindow_CraftingModule_WeaponSmith>(w, STATIONS[5]);
    buildStation<cWindow_CraftingModule_MagicWeaving>(w, STATIONS[6]);
    pf::Object* slots = G::rectChild(w, CHILD_SLOTS_WINDOW, {0, 0}, STATION_AT);
    // All the buttons start stacked on one spot. They are spread out when a view is shown, by
    // setWindowItemSlotButtonsAtCorrectPositions, because each station has its own number of slots
    // and its own row.
    for (int i = 0; i < MAX_SLOTS; i++)
        cGUIButton_InvSlot::buildTemplate(slots, "buttonItemSlot" + std::to_string(i), {0, SLOT_ROW_Y}, SLOT_SIZE);
    // The result slot between the quantity buttons, its question mark and the result line under it.
    const float resultY = -10.0f;
    pf::Object* result = G::rectChild(w, "Result", {SLOT_SIZE, SLOT_SIZE}, {0, resultY});
    cGUIButton_InvSlot::buildTemplate(result, "buttonItemSlot", {0, 0}, SLOT_SIZE + 8.0f);
    pf::Object* mark = G::rectChild(result, "result", {SLOT_SIZE, SLOT_SIZE}, {0, 0});
    auto* q = label(mark, "text", {SLOT_SIZE, SLOT_SIZE}, {0, 0}, 44);
    q->setText("?");
    label(w, "textSuccess", {WINDOW_W - 60.0f, 30.0f}, {0, resultY - 62.0f}, 22);
    // The three arrays run in parallel from left to right. The gap between x = -110 and 110 leaves
    // room for the result slot in the middle. The names carry no step; fullyInit pairs each name
    // with its number.
    const char* names[] = {"minus100", "minus10", "minus1", "plus1", "plus10", "plus100"};
    const char* texts[] = {"-100", "-10", "-1", "+1", "+10", "+100"};
    const float xs[] = {-250, -180, -110, 110, 180, 250};
    for (int i = 0; i < 6; i++)
        button(w, names[i], {60, 44}, {xs[i], resultY}, {90, 80, 70, 255}, texts[i]);
    // The timing game: the bar with its zone labels, the cursor between its two marks, the action
    // button and the progress line with its bar.
    pf::Object* crafting = G::rectChild(w, "Crafting", {WINDOW_W - 40.0f, 200.0f}, {0, -190});
    pf::Object* game = G::rectChild(crafting, "Minigame", {BAR_W, 120.0f}, {0, 30});
    label(game, "textLow", {140, 26}, {-BAR_W * 0.35f, 40}, 18);
    label(game, "textMid", {140, 26}, {0, 40}, 18);
    label(game, "textHigh", {140, 26}, {BAR_W * 0.35f, 40}, 18);
    G::rectChild(game, "bar", {BAR_W, 24}, {0, 12})->addComponent<pf::Image>()->setColor({200, 160, 90, 255});
    // The cursor is built at the left end of its path, -210, and cursorMax below marks the right
    // end, 210. fullyInit reads both positions, so moving either one changes the cursor's travel.
    pf::Object* cursor = G::rectChild(game, "cursorMin", {8, 36}, {-BAR_W * 0.5f, 12});
    cursor->addComponent<pf::Image>()->setColor({250, 250, 250, 255});
    G::rectChild(game, "cursorMax", {8, 36}, {BAR_W * 0.5f, 12});
    button(game, "button", {180, 48}, {0, -36}, {70, 110, 160, 255}, "");
    pf::Object* progress = G::rectChild(crafting, "Progress", {BAR_W, 30}, {0, -60});
    // The label sits on the Progress object itself and not on a child, which is why fullyInit
    // looks up the text at "Crafting/Progress" and the bar one level below it.
    auto* pl = progress->addComponent<pf::Label>("");
    pl->setFontSize(20);
    pl->setColor(TEXT_COLOUR);
    pf::Object* pbar = bar(progress, "bar", {BAR_W, 12}, {0, -24}, {110, 200, 110, 255});
    (void)pbar;
    // The foot: cancel, the recipe list and start / collect.
    const float footY = -top + 50.0f;
    button(w, "buttonCancel", {150, 52}, {-190, footY}, {120, 64, 56, 255}, "取消");
    button(w, "buttonRecipes", {150, 52}, {0, footY}, {90, 80, 110, 255}, "配方");
    // The text starts empty because it depends on the craft and its state: the station view
    // supplies the start text and the finished view replaces it with the collect text.
    button(w, "buttonConfirm", {150, 52}, {190, footY}, {64, 120, 72, 255}, "");
    return w;
}

// Asks for the same skeleton paths as buildStation and drops the results, so it needs no window
// and can run before one exists.
void cWindow_Crafting::loadStationSkeletons() {
    for (const StationLayout& s : STATIONS)
        pf::SkeletonData::load(s.skeleton);
}

// Returns null when there is no parent to build under. The name's suffix keeps the two players'
// windows apart in the scene.
cWindow_Crafting* cWindow_Crafting::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : G::windowParent();
    if (!parent) return nullptr;
    return buildLayout(parent, fmt::format("Window_Crafting{}", isForPlayer2In ? "_P2" : "_P1"))
        ->addComponent<cWindow_Crafting>(isForPlayer2In);
}

void cWindow_Crafting::onCreate() {
    pf::Object* o = object();
    if (!o) return;
    // The scale is noted before anything can change it, and the window then stays hidden until it
    // is opened.
    mOriginalLocalScale = o->localScale();
    o->setActive(false);
}

void cWindow_Crafting::fullyInit() {
    // Stands before the check below so that a window without a screen object still has slot arrays
    // to work with.
    if (mItemDataSlots.mItemDataSlot.empty()) mItemDataSlots.createArrays(MAX_SLOTS);
    // A margin in from the screen's left edge (16 pixels of a 1280-wide screen), so the frame shows whole.
    constexpr float LEFT_MARGIN_ANCHOR = 0.0125f;
    // This function is called at every full sync; fullyInit_Begin decides whether the lookups and
    // button creation below run, and a false ends the call here.
    if (!fullyInit_Begin(LEFT_MARGIN_ANCHOR, 0.5f)) return;
    pf::Object* o = object();
    if (!o) return;
    windowPosition_Set();
    // Logs a missing child by name but still returns null, so one missing piece leaves a message
    // and the rest of the setup goes on. Children looked up without this helper may be absent
    // without a log entry.
    auto need = [o](const char* path) {
        pf::Object* c = o->findChild(path);
        if (!c) cUtil::log(std::string("ERROR - the crafting window has no child ") + path);
        return c;
    };
    backdrop_Create(o->findChild(G::CHILD_BACKDROP), nullptr);
    mButton_Close = button_CreateFromUIImageTransform(need("buttonClose"), nullptr, -1, AUDIOTYPE_BACK);
    mButton_Cancel = button_CreateFromUIImageTransform(need("buttonCancel"), nullptr, 0, AUDIOTYPE_BACK);
    mButton_Confirm = button_CreateFromUIImageTransform(need("buttonConfirm"), nullptr, 0, AUDIOTYPE_CONFIRM);
    mButton_Recipes = button_CreateFromUIImageTransform(need("buttonRecipes"), nullptr, 0, AUDIOTYPE_NORMALCLICK);
    mText_Title = labelAt(o, G::CHILD_TITLE);
    mGameObject_Result_QuestionMark = o->findChild("Result/result/text");
    mText_Skill = labelAt(o, "Skill/text");
    mBar_Skill = progressBarAt(o->findChild("Skill/bar"));
    auto qb = [this, &need](const char* n, int step) {
        return std::make_unique<cWindow_Crafting_QuantityButton>(this, need(n), step);
    };
    // The sign of the step matters beyond the click: syncView_Waiting tests the lower limit for
    // negative steps and the upper limit for the others.
    mMinus100 = qb("minus100", -100);
    mMinus10 = qb("minus10", -10);
    mMinus1 = qb("minus1", -1);
    mPlus100 = qb("plus100", 100);
    mPlus10 = qb("plus10", 10);
    mPlus1 = qb("plus1", 1);
    // Cleared first so that a second pass would not list the buttons twice. The children's order
    // becomes the slot order, so buildLayout must create them from first to last. Each button
    // starts out empty.
    mInvSlots.clear();
    if (pf::Object* slots = need(CHILD_SLOTS_WINDOW))
        for (pf::Object* c : slots->children())
            if (cGUIButton_InvSlot* b =
                    button_CreateFromUIImageTransform_AsInvSlot(c, nullptr, AUDIOTYPE_NORMALCLICK)) {
                b->setFromItemData_Crafting(nullptr, 0, true, true);
                mInvSlots.push_back(b);
            }
    // Now that the buttons are counted, the arrays are made at least as long as their number. This
    // also empties every slot, so it has to happen before a caller fills them.
    mItemDataSlots.createArrays(std::max<int>(MAX_SLOTS, static_cast<int>(mInvSlots.size())));
    mInvSlot_Result =
        button_CreateFromUIImageTransform_AsInvSlot(need("Result/buttonItemSlot"), nullptr, AUDIOTYPE_NORMALCLICK);
    mText_Success = labelAt(o, "textSuccess");
    mCrafting_MainGameObject = need("Crafting");
    if (pf::Object* g = need("Crafting/Minigame")) {
        mCrafting_Cursor = g->findChild("cursorMin");
        pf::Object* max = g->findChild("cursorMax");
        // The travel is the distance between the two marks: 210 - (-210) = 420. The starting x is
        // kept apart because syncMinigame works out each position from it. The end mark has served
        // its purpose after this and is hidden.
        if (mCrafting_Cursor) mCrafting_Cursor_OriginalPositionX = placeOf(mCrafting_Cursor).x;
        if (mCrafting_Cursor && max) mCrafting_Cursor_MaxW = placeOf(max).x - mCrafting_Cursor_OriginalPositionX;
        setShown(max, false);
        mCrafting_Action = button_CreateFromUIImageTransform(g->findChild("button"), nullptr, 0, AUDIOTYPE_NONE);
        mCrafting_Minigame_Text_Low = labelAt(g, "textLow");
        mCrafting_Minigame_Text_Mid = labelAt(g, "textMid");
        mCrafting_Minigame_Text_High = labelAt(g, "textHigh");
        if (pf::Object* b = g->findChild("bar")) mCrafting_MinigameBar = b->getComponent<pf::Image>();
    }
    mCrafting_ProgressBar = progressBarAt(o->findChild("Crafting/Progress/bar"));
    mCrafting_ProgressText = labelAt(o, "Crafting/Progress");
    // The lookup asks for the base class and so finds whichever station component is on the child.
    // A missing view is logged and leaves a null pointer, which the users below test for.
    auto module = [o](const char* n) -> cWindow_CraftingModule* {
        pf::Object* m = o->findChild(n);
        if (!m) cUtil::log(std::string("ERROR - the crafting window has no station view ") + n);
        return m ? m->getComponent<cWindow_CraftingModule>() : nullptr;
    };
    mModule_Alchemy = module(STATIONS[0].name);
    mModule_ArmourSmith = module(STATIONS[1].name);
    mModule_Cooking = module(STATIONS[2].name);
    mModule_JewelCraft = module(STATIONS[3].name);
    mModule_Smelting = module(STATIONS[4].name);
    mModule_WeaponSmith = module(STATIONS[5].name);
    mModule_MagicWeaving = module(STATIONS[6].name);
    // No view equals null, so none is kept and all of them start hidden.
    for (cWindow_CraftingModule* m : {mModule_Alchemy, mModule_ArmourSmith, mModule_Cooking, mModule_JewelCraft,
                                      mModule_Smelting, mModule_WeaponSmith, mModule_MagicWeaving})
        if (m) m->setAsInactive_IfNot(nullptr);
    // The station may have been set before the views existed, in which case its view can be picked
    // only now. A negative kind means that no station has been set.
    if (mStationViewKind >= 0) mCurrentCraftType_Module = getModuleOfView(mStationViewKind);
    buttons_RecalcAllPixelSizes();
    // Comes at the end because the mapping links the buttons to each other and needs all of them
    // created.
    joypad_SetupMapping();
}

// Turns the map object's view kind into one of the views found by fullyInit. An unknown kind gives
// null, and the callers then go on without a station view.
cWindow_CraftingModule* cWindow_Crafting::getModuleOfView(int stationViewKindIn) const {
    using M = DBMapObjectBH;
    switch (stationViewKindIn) {
    case M::CRAFTVIEW_COOKING:
        return mModule_Cooking;
    case M::CRAFTVIEW_ALCHEMY:
        return mModule_Alchemy;
    case M::CRAFTVIEW_SMELTING:
        return mModule_Smelting;
    case M::CRAFTVIEW_WEAPONSMITH:
        return mModule_WeaponSmith;
    case M::CRAFTVIEW_ARMOURSMITH:
        return mModule_ArmourSmith;
    case M::CRAFTVIEW_JEWELCRAFT:
        return mModule_JewelCraft;
    case M::CRAFTVIEW_MAGICWEAVING:
        return mModule_MagicWeaving;
    default:
        return nullptr;
    }
}

// Leaves out buttons that have not been created, so the loops over this list do nothing for a
// window without a screen object. The order is not the one on screen.
std::vector<cWindow_Crafting_QuantityButton*> cWindow_Crafting::quantityButtons() const {
    std::vector<cWindow_Crafting_QuantityButton*> v;
    for (const auto* q : {&mMinus100, &mMinus10, &mMinus1, &mPlus100, &mPlus10, &mPlus1})
        if (*q) v.push_back(q->get());
    return v;
}

// ---- joypad ----

void cWindow_Crafting::joypad_SetupMapping() {
    joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED);
    constexpr float ax = cGameSettings::INPUT_JOYPAD_DEFAULTANCHORX;
    constexpr float ay = cGameSettings::INPUT_JOYPAD_DEFAULTANCHORY;
    // The extension keeps the set's list by reference: the set's own list, never a copy.
    static const std::vector<cWindow*> kNoWindows;
    const std::vector<cWindow*>& right = mUsePlayerWindowCollectionScaling
                                             ? mUsePlayerWindowCollectionScaling->mWindowArray_PossibleGUINavToRight
                                             : kNoWindows;
    using B = std::vector<cGUIButton*>;
    // Gives null for a button that does not exist, so each block below is skipped as a whole for a
    // missing button.
    auto ext = [](cGUIButton* b) { return b ? b->joypad_CreateExtension(ax, ay) : nullptr; };
    auto qb = [](const std::unique_ptr<cWindow_Crafting_QuantityButton>& q) -> cGUIButton* {
        return q ? q->mButton : nullptr;
    };
    cGUIButton* result = mInvSlot_Result;
    cGUIButton* recipes = mButton_Recipes;
    cGUIButton* action = mCrafting_Action;
    cGUIButton *m100 = qb(mMinus100), *m10 = qb(mMinus10), *m1 = qb(mMinus1);
    cGUIButton *p1 = qb(mPlus1), *p10 = qb(mPlus10), *p100 = qb(mPlus100);
    // Many directions name both the recipe and the action button because they take turns: the
    // first is shown while waiting, the second while crafting. The links also wrap around, with
    // close leading up to the foot and the foot leading down to close.
    if (auto* j = ext(mButton_Close))
        j->setU(mButton_Cancel)->setD(B{recipes, action})->setR(B{mButton_Confirm, mButton_Cancel, result});
    if (auto* j = ext(mButton_Cancel))
        j->setU(B{m10, result, recipes, action})
            ->setD(mButton_Close)
            ->setL(mButton_Confirm)
            ->setR(B{mButton_Confirm, result});
    if (auto* j = ext(mButton_Confirm)) {
        j->setU(B{p10, result, action, recipes})->setD(mButton_Close)->setL(mButton_Cancel);
        j->setR(right);
    }
    if (auto* j = ext(recipes)) {
        // Right can lead to the action button or to the neighbouring windows; the flag below puts
        // the button first.
        j->setU_AsCalcNearest()->setD(result)->setL(action)->setR(right, action);
        j->mPrioritiseButtonsOverWindows = true;
    }
    if (auto* j = ext(action)) {
        j->setU_AsCalcNearest()->setD(B{p100, p10, result})->setL(B{recipes, result});
        j->setR(right);
    }
    if (auto* j = ext(result)) {
        // The result slot sits in the middle of the quantity row, so left goes to -1 and right to
        // +1. As +1 is hidden outside the waiting state, the windows on the right are given as
        // well, behind the button.
        j->setU(B{recipes, action})->setD(B{mButton_Confirm, mButton_Cancel})->setL(m1)->setR(right, p1);
        j->mPrioritiseButtonsOverWindows = true;
    }
    // One row of the table below per quantity button: where down, left and right lead. Up is the
    // same for all six. A null right means the edge of the row, from which right leaves for the
    // neighbouring windows.
    struct Q {
        cGUIButton* b;
        std::vector<cGUIButton*> down;
        cGUIButton* left;
        cGUIButton* r;
    };
    // The row reads -100, -10, -1, result, +1, +10, +100. Left from -100 wraps to +100. The minus
    // buttons lead down to cancel alone, the plus buttons to confirm first.
    for (const Q& q : {Q{m100, {mButton_Cancel}, p100, m10}, Q{m10, {mButton_Cancel}, m100, m1},
                       Q{m1, {mButton_Cancel}, m10, result}, Q{p1, {mButton_Confirm, mButton_Cancel}, result, p10},
                       Q{p10, {mButton_Confirm, mButton_Cancel}, p1, p100},
                       Q{p100, {mButton_Confirm, mButton_Cancel}, p10, nullptr}})
        if (auto* j = ext(q.b)) {
            j->setU(B{recipes, action})->setD(q.down)->setL(q.left);
            if (q.r)
                j->setR(q.r);
            else
                j->setR(right);
        }
    const int n = static_cast<int>(mInvSlots.size());
    for (int i = 0; i < n; i++) {
        auto* j = ext(mInvSlots[static_cast<size_t>(i)]);
        if (!j) continue;
        j->setU_AsCalcNearest()->setD_AsCalcNearest();
        if (i > 0) {
            j->setL(mInvSlots[static_cast<size_t>(i - 1)]);
        } else {
            // Left from the first slot wraps to the end of the row. The list runs from the last
            // slot backwards because stations with fewer slots hide the later ones: with 6 buttons
            // it is 5, 4, 3, 2, 1, and at a station with 3 slots the first visible entry is slot
            // 2.
            std::vector<cGUIButton*> back;
            for (int k = n - 1; k >= 1; k--)
                back.push_back(mInvSlots[static_cast<size_t>(k)]);
            j->setL(back);
        }
        if (i < n - 1)
            j->setR(mInvSlots[static_cast<size_t>(i + 1)]);
        else
            j->setR(right);
    }
}

cGUIButton* cWindow_Crafting::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    // The recipe button is hidden once a craft is finished, and the confirm button, which then
    // collects the items, takes over as the starting point.
    return mButton_Recipes && mButton_Recipes->isActive() ? mButton_Recipes : mButton_Confirm;
}

// ---- opening and closing ----

void cWindow_Crafting::onActivated() {
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

void cWindow_Crafting::onDeactivated() {
    // Closing by any route that ends here tells the window set, which may be absent when the
    // window is used on its own.
    if (mUsePlayerWindowCollectionScaling) mUsePlayerWindowCollectionScaling->closeNotify(this);
}

void cWindow_Crafting::setActive_AsResumeCrafting() {
    // The window has to be active first, since syncFull returns early for an inactive one. Passing
    // false twice keeps the slots and the chosen recipe, which a first-time sync would clear.
    setActive(true, true);
    syncFull(false, false);
}

void cWindow_Crafting::button_HandleCancelOrBackRequest(cClickInfo*) {
    // Going back only closes the window; this method itself does not ask for the running craft to
    // be cancelled.
    setActive(false, true);
    sfx_PlayGenericBack();
}

// ---- the views ----

void cWindow_Crafting::craftState_SetFromRecipeActivity(const cMapPosition* stationIn, cRecipeActivity* activityIn,
                                                        bool isFirstTime, bool stateHasChanged) {
    // Has to come first: the station views and buttons used below are found there.
    fullyInit();
    mRecipeActivity = activityIn;
    // A null station keeps the remembered one, which is what updateWithDelta relies on when it
    // reports a finished craft.
    if (stationIn) mMapPosition_Source_Mem.set(*stationIn);
    mCurrentCraftType_Module = getModuleOfView(mStationViewKind);
    cWindow_CraftingModule* m = mCurrentCraftType_Module;
    // No activity counts as inactive, so the waiting branch also serves a station where nothing
    // has been started.
    const int state = activityIn ? activityIn->mState : cRecipeActivity::STATE_INACTIVE;
    cGUIButton* focus = nullptr;
    if (state == cRecipeActivity::STATE_INACTIVE) {
        mCraftState = CRAFTSTATE_WAITING;
        // Waiting starts afresh: a quantity of 1, empty slots and no resolved recipe, so nothing
        // from the previous craft can be started again by accident. The baked quantities are not
        // touched by resetAll.
        mCurrentRequestedQuantity = 1;
        mItemDataSlots.resetAll();
        mRecipeResolvedCurrent = nullptr;
        if (m) m->animation_SetIdle(isFirstTime);
        setShown(mButton_Recipes, true);
        setShown(mButton_Confirm, true);
        for (cWindow_Crafting_QuantityButton* q : quantityButtons())
            q->setActive(true);
        setShown(mCrafting_MainGameObject, false);
    } else if (state == cRecipeActivity::STATE_CRAFTING) {
        mCraftState = CRAFTSTATE_CRAFTING;
        // Passes true whatever isFirstTime says, unlike the two idle calls, so the working
        // animations always get the first-time request.
        if (m) m->animation_SetActive(true);
        setShown(mButton_Recipes, false);
        setShown(mButton_Confirm, false);
        // Cancel stays available during a craft because it is the way to stop it, while the
        // recipe, confirm and quantity buttons disappear.
        setClickable(this, mButton_Cancel, true, cColor::mColor_GUI_GreyedOut);
        for (cWindow_Crafting_QuantityButton* q : quantityButtons())
            q->setActive(false);
        setShown(mCrafting_MainGameObject, true);
        if (mCrafting_ProgressBar) mCrafting_ProgressBar->setImmediate(0, 1);
        focus = mCrafting_Action;
    } else {
        // Takes every state other than inactive and crafting. The activity cannot be null here,
        // since null was read as inactive above.
        mCraftState = CRAFTSTATE_FINISHED;
        if (m) m->animation_SetIdle(isFirstTime);
        // Cleared before the views are synced: updateWithDelta calls this method for a finished
        // craft as long as the flag is set, and would otherwise do so every frame.
        activityIn->mIsCompleteAndNotBeenGUISyncedYet = false;
        setShown(mButton_Recipes, false);
        // A finished craft can only be collected, so cancel is greyed out. The confirm button is
        // not shown here but in syncView_Finished, together with its new text.
        setClickable(this, mButton_Cancel, false, cColor(cColor::mColor_ButtonGreyedOut));
        for (cWindow_Crafting_QuantityButton* q : quantityButtons())
            q->setActive(false);
        setShown(mCrafting_MainGameObject, false);
        if (mCrafting_ProgressBar) mCrafting_ProgressBar->setImmediate(0, 1);
        focus = mButton_Confirm;
    }
    // The joypad focus moves only on a real change of state and only if the pad is already
    // navigating this window; otherwise it would be pulled away from another window the player is
    // using. The waiting state sets no focus.
    if (focus && stateHasChanged && mLinkedPlayer && mLinkedPlayer->mInputManager_Mem)
        if (cJoypadWrapper* pad = mLinkedPlayer->mInputManager_Mem->mJoypadWrapper.get())
            if (pad->mIsUsingJoypad && pad->mGUINav_CurrentWindow == this) pad->guiNav_SetCurrentButton(focus);
    syncFull(isFirstTime, stateHasChanged);
}

void cWindow_Crafting::syncFull(bool isFirstTime, bool stateHasChanged) {
    // A bare window (the craft rules in a test) only keeps its slot contents current.
    if (!object()) {
        if (isFirstTime) setRecipe_DoesntAutoSync(nullptr, false);
        if (craftState_IsWaiting()) resolveRecipeAndBakeQuantities();
        return;
    }
    // A hidden window is not updated, so callers that open it must activate it before they sync.
    if (!mIsActive || !mLinkedPlayer) return;
    if (mLinkedPlayer->mPlayerWindow && mLinkedPlayer->mPlayerWindow->mWindow_SmartBoxMain)
        mLinkedPlayer->mPlayerWindow->mWindow_SmartBoxMain->setSomethingChanged_ForceSyncSmartBoxes_();
    fullyInit();
    // Runs on every sync; on the first one the bar is set at once, later ones leave it to move
    // there.
    syncSkillLine(isFirstTime);
    if (isFirstTime) {
        if (mCraftSkill) cAudioSFX::play(mCraftSkill->mSFX_Ambience, 0.8f);
        setRecipe_DoesntAutoSync(nullptr, false);
    }
    // The order counts: the new view is switched on and writes its texts, then the other views are
    // hidden, and last the slot buttons move to the new view's positions.
    if (isFirstTime || stateHasChanged) {
        cWindow_CraftingModule* m = mCurrentCraftType_Module;
        if (m && m->object()) m->object()->setActive(true);
        if (m) m->setAsActive(this);
        for (cWindow_CraftingModule* other : {mModule_Alchemy, mModule_ArmourSmith, mModule_Cooking, mModule_JewelCraft,
                                              mModule_Smelting, mModule_WeaponSmith, mModule_MagicWeaving})
            if (other) other->setAsInactive_IfNot(m);
        if (m) m->setWindowItemSlotButtonsAtCorrectPositions(this);
        // A new view starts from empty slots: a running or finished craft shows what its activity holds,
        // and the slots beyond this station's count must not carry kinds of another station.
        for (size_t s = 0; s < mItemDataSlots.mItemDataSlot.size(); s++) {
            mItemDataSlots.mItemDataSlot[s] = nullptr;
            if (cGUIButton_InvSlot* b = getInvSlotButtonSafe(static_cast<int>(s)))
                b->setFromItemData_Crafting(nullptr, 0, true, true);
        }
    }
    // The view is chosen from the activity's own state and not from mCraftState. A state other
    // than the three below leaves the screen as it is.
    const int state = mRecipeActivity ? mRecipeActivity->mState : cRecipeActivity::STATE_INACTIVE;
    if (state == cRecipeActivity::STATE_CRAFTING)
        syncView_Crafting(isFirstTime, stateHasChanged);
    else if (state == cRecipeActivity::STATE_FINISHED)
        syncView_Finished();
    else if (state == cRecipeActivity::STATE_INACTIVE)
        syncView_Waiting(isFirstTime, stateHasChanged);
}

void cWindow_Crafting::syncSkillLine(bool setBarImmediate) {
    cEntity* e = getControlledEntity();
    if (!mText_Skill || !mCraftSkill) return;
    // The skill bar is handed over along with the request for the text, so that both come from one
    // call. Without a controlled entity the player data is null.
    mText_Skill->setText(
        mCraftSkill->getName_AsCraftingWindowFormat(e ? e->mPlayerData : nullptr, mBar_Skill, setBarImmediate));
}

void cWindow_Crafting::setResultSlot(cItemData* kindIn, int64_t quantityIn) {
    if (!mInvSlot_Result) return;
    // A null kind also sets the empty flag, so callers clear the slot by passing null and 0.
    mInvSlot_Result->setFromItemData_Crafting(kindIn, quantityIn, !kindIn, true);
}

void cWindow_Crafting::syncView_Waiting(bool, bool) {
    // Must run first, because the recipe, chance, maximum and craftable flag read below have to
    // match the current slots and quantity.
    resolveRecipeAndBakeQuantities();
    cUtil::log("mCurrentRequestedQuantity_MAX=" + std::to_string(mCurrentRequestedQuantity_MAX));
    cRecipeData* r = mRecipeResolvedCurrent;
    if (r) {
        setResultText_Chance(mChanceOfSuccess);
        setShown(mGameObject_Result_QuestionMark, false);
        // The widening comes before the multiplication, so large requests do not overflow an int.
        // A request of 3 with a multiplier of 5 shows 15.
        setResultSlot(r->mResult, int64_t(mCurrentRequestedQuantity) * r->mQuantityProducedMult);
    } else {
        setResultText_Nothing();
        setShown(mGameObject_Result_QuestionMark, true);
        setResultSlot(nullptr, 0);
    }
    const cColor grey(cColor::mOrmetColor_GUI_GreyedOut);
    if (mCanCraft) {
        // The limits are tested by direction and not by step size. At 5 of at most 7, all six
        // buttons are clickable, +100 included; at 1 the three minus buttons are grey, and at 7
        // the three plus buttons.
        for (cWindow_Crafting_QuantityButton* q : quantityButtons())
            q->setEnabled(q->mQuantityMod < 0 ? mCurrentRequestedQuantity > 1
                                              : mCurrentRequestedQuantity < mCurrentRequestedQuantity_MAX);
        setClickable(this, mButton_Confirm, true, grey);
    } else {
        for (cWindow_Crafting_QuantityButton* q : quantityButtons())
            q->setEnabled(false);
        setClickable(this, mButton_Confirm, false, grey);
    }
    // Cancel empties the slots while waiting, so it is clickable only when at least one slot in
    // use holds something. The loop stays within both the station's count and the array's length.
    bool any = false;
    for (int s = 0; s < std::min(mItemDataSlots.mCurrentTotalSlots, int(mItemDataSlots.mItemDataSlot.size())); s++)
        any = any || mItemDataSlots.mItemDataSlot[static_cast<size_t>(s)];
    setClickable(this, mButton_Cancel, any, grey);
}

void cWindow_Crafting::showActivityRecords(bool eachSlotOfStation) {
    cRecipeActivity* a = mRecipeActivity;
    if (!a) return;
    // Chooses the first limit on the number of records; the loop also stops at the activity's
    // ingredient count and at the end of its list. With 3 station slots and 5 ingredients, true
    // shows 3 records and false shows 5.
    const int n = eachSlotOfStation ? mItemDataSlots.mCurrentTotalSlots : a->mTotalIngredientCount;
    for (int i = 0; i < n && i < a->mTotalIngredientCount && i < int(a->mRecipeItem_Ingredients.size()); i++) {
        // The loop counts records, not slots: each record names the window slot it belongs to, so
        // the first record may well fill the third button. A quantity of 0 is still shown with its
        // kind, as the empty flag is false.
        const cRecipeActivityItem& rec = a->mRecipeItem_Ingredients[static_cast<size_t>(i)];
        if (cGUIButton_InvSlot* b = getInvSlotButtonSafe(rec.mIndexInCraftingWindow))
            b->setFromItemData_Crafting(rec.mItemData, rec.mQuantityCurrent, false, true);
    }
}

void cWindow_Crafting::syncView_Crafting(bool isFirstTime, bool stateHasChanged) {
    setShown(mGameObject_Result_QuestionMark, false);
    cRecipeActivity* a = mRecipeActivity;
    // The slots are blanked and filled from the activity only when the view is new or the state
    // changed. From then on syncMinigame refreshes them without blanking, since the set of
    // ingredients stays the same.
    if ((isFirstTime || stateHasChanged) && a) {
        for (cGUIButton_InvSlot* b : mInvSlots)
            if (b) b->setFromItemData_Crafting(nullptr, 0, true, true);
        setResultSlot(a->mRecipeItem_Result.mItemData, producedSoFar(a));
        showActivityRecords(true);
    }
    setClickable(this, mButton_Cancel, true, cColor::mColor_GUI_GreyedOut);
    syncMinigame();
}

void cWindow_Crafting::syncView_Finished() {
    cRecipeActivity* a = mRecipeActivity;
    if (mButton_Confirm) {
        // The confirm button was hidden during the craft and comes back here with a new meaning:
        // button_HandleClick reads the same button as collect once the craft is complete.
        mButton_Confirm->setText(cLanguage::GUI_CRAFT_COLLECT);
        mButton_Confirm->setActive(true);
    }
    setClickable(this, mButton_Confirm, true, cColor::mColor_GUI_GreyedOut);
    cItemData* kind = a ? a->mRecipeItem_Result.mItemData : nullptr;
    setResultSlot(kind, a ? producedSoFar(a) : 0);
    // The question mark returns only if the activity has no result kind to show.
    setShown(mGameObject_Result_QuestionMark, !kind);
    if (mText_Success) {
        mText_Success->setText(cLanguage::GUI_CRAFT_COLLECT_HELP);
        mText_Success->setColor({110, 220, 110, 255});
    }
    // All slots are blanked first, so buttons without a record do not keep what the previous view
    // put there. The records are then limited by the activity alone and not by the station's slot
    // count.
    for (cGUIButton_InvSlot* b : mInvSlots)
        if (b) b->setFromItemData_Crafting(nullptr, 0, true, true);
    showActivityRecords(false);
}

// Runs every frame while the craft is going on, so it only copies the activity's values to the
// screen and changes nothing in the activity itself.
void cWindow_Crafting::syncMinigame() {
    cRecipeActivity* a = mRecipeActivity;
    if (!a) return;
    setLabel(mCrafting_ProgressText, cLanguage::CRAFT_MINIGAME_PROGRESS + ": " + std::to_string(a->mQuantitySoFar_Int) +
                                         "/" + std::to_string(a->mQuantityMax));
    // Whole items and the share of the current one are added up: 3 items done and half of the
    // next, out of 10, fill the bar to 3.5 of 10.
    if (mCrafting_ProgressBar)
        mCrafting_ProgressBar->set(a->mCurrentOne_Progress + float(a->mQuantitySoFar_Int), float(a->mQuantityMax));
    if (mCrafting_Cursor) {
        const pf::Vec2 p = placeOf(mCrafting_Cursor);
        // Worked out from the fixed starting point each time, so no error builds up over the
        // frames. With a start of -210 and a travel of 420, a cursor value of 0.25 gives x = -105.
        // The height is kept.
        place(mCrafting_Cursor,
              {mCrafting_Cursor_OriginalPositionX + a->mMinigamePercChanger.mCurrent * mCrafting_Cursor_MaxW, p.y});
    }
    setResultSlot(a->mRecipeItem_Result.mItemData, producedSoFar(a));
    // The item in progress starts at the base chance and the timing game drains it: that is the chance.
    setResultText_Chance(a->mMinigame_CurrentOneChanceOfSuccessMult);
    const bool points = a->mRecipe && a->mRecipe->mType == DBRecipe::BASETYPE_POINTSBASED;
    // Points-based recipes are shown up to the station's slot count, the others up to their own
    // ingredient count.
    showActivityRecords(points);
    if (mCurrentCraftType_Module) mCurrentCraftType_Module->animation_SyncMinigame(a);
    syncSkillLine(false);
}

void cWindow_Crafting::setResultText_Chance(float chanceIn) {
    if (!mText_Success) return;
    // The cast cuts off the fraction, so a chance of 0.756 reads 75% and not 76%.
    mText_Success->setText("结果: " + std::to_string(static_cast<int>(chanceIn * 100.0f)) + "% 成功");
    // The colour is set again each time because the finished view paints this same label green.
    mText_Success->setColor(TEXT_COLOUR);
}

void cWindow_Crafting::setResultText_Nothing() {
    if (!mText_Success) return;
    mText_Success->setText("结果: 无");
    mText_Success->setColor(TEXT_COLOUR);
}

// ---- requests and clicks ----

void cWindow_Crafting::craftState_RequestStartCrafting() {
    // The window only passes the wish on to the game rules. Its own state and buttons change
    // later, when craftState_SetFromRecipeActivity is called with the activity.
    cGameChanger::craft_StartCrafting(this);
}

void cWindow_Crafting::craftState_RequestCancelCrafting() {
    cGameChanger::craft_CancelCrafting(this);
}

void cWindow_Crafting::craftSate_CollectItemsAndReset() {
    // Checks the state itself, so a call at the wrong moment collects nothing.
    if (craftState_IsComplete()) cGameChanger::craft_CollectItemsAndReset(this);
}

void cWindow_Crafting::craftState_ProcessUserAction() {
    // The activity judges the press first and the station then plays its stroke. The animation
    // does not depend on the outcome, and either part may be missing.
    if (mRecipeActivity) mRecipeActivity->activityProcessAction();
    if (mCurrentCraftType_Module) mCurrentCraftType_Module->animation_DoAction();
}

bool cWindow_Crafting::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    if (!bIn) return false;
    // Presses combined with L1 or R1 are not handled here; false leaves them to the caller. In the
    // branches below, true means the click is used up, even where the current state gives it no
    // effect.
    if (clickInfoIn && (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1)) return false;
    if (bIn == mButton_Close) {
        setActive(false, true);
        sfx_PlayGenericBack();
        return true;
    }
    // One button, two meanings: collect when the craft is complete, start while waiting. During a
    // craft neither applies.
    if (bIn == mButton_Confirm) {
        if (craftState_IsComplete())
            craftSate_CollectItemsAndReset();
        else if (craftState_IsWaiting())
            craftState_RequestStartCrafting();
        return true;
    }
    // While crafting this asks for the craft to be stopped; while waiting it empties the slots and
    // syncs as if the window were new, which also drops the chosen recipe. Once the craft is
    // finished it does nothing.
    if (bIn == mButton_Cancel) {
        if (craftState_IsCrafting()) {
            craftState_RequestCancelCrafting();
        } else if (craftState_IsWaiting()) {
            resetAllItemData();
            syncFull(true, false);
        }
        return true;
    }
    if (bIn == mButton_Recipes) {
        if (craftState_IsWaiting() && mUsePlayerWindowCollectionScaling)
            mUsePlayerWindowCollectionScaling->request_Recipe_Choose(this);
        return true;
    }
    if (bIn == mCrafting_Action) {
        craftState_ProcessUserAction();
        return true;
    }
    for (cWindow_Crafting_QuantityButton* q : quantityButtons())
        if (bIn == q->mButton) {
            // The quantity changes first and the sync then resolves the recipe and the button
            // limits again. Both flags are false there, so the ingredients stay in their slots.
            setQuantity_Modify(q->mQuantityMod, false);
            syncFull(false, false);
            return true;
        }
    // From here on only ingredient slots matter, and they can be picked up only while waiting; the
    // items of a running or finished craft stay where they are.
    if (!craftState_IsWaiting()) return false;
    auto* slot = dynamic_cast<cGUIButton_InvSlot*>(bIn);
    const int s = getInvSlotIndex(slot);
    // Refuses a button that is not an ingredient slot, a slot beyond this station's count and an
    // empty slot. The range has to be tested before the array is read.
    if (s < 0 || s >= mItemDataSlots.mCurrentTotalSlots || s >= int(mItemDataSlots.mItemDataSlot.size()) ||
        !mItemDataSlots.mItemDataSlot[static_cast<size_t>(s)])
        return false;
    // A left mouse click, a touch or a joypad press starts a drag. Other clicks, such as the right
    // mouse button, and calls without click information return false.
    const bool dragging = clickInfoIn && ((clickInfoIn->mIsMouse && clickInfoIn->mMouse_LeftClick) ||
                                          clickInfoIn->mTouch || clickInfoIn->mJoypad);
    if (!dragging || !mLinkedPlayer || !mLinkedPlayer->mDragAndDropManager) return false;
    mLinkedPlayer->mDragAndDropManager->setDrag_FromCrafting(clickInfoIn, slot);
    return true;
}

// ---- every frame ----

void cWindow_Crafting::update() {
    cWindow::update();
    updateWithDelta(pf::Time::deltaTime());
}

// The elapsed time is not used: the activity holds the progress, and this method only reacts to
// its state.
void cWindow_Crafting::updateWithDelta(float) {
    if (!mIsActive || !mRecipeActivity) return;
    cRecipeActivity* a = mRecipeActivity;
    // Catches a craft that ends while the window is open. The call below clears the flag, so the
    // switch to the finished view happens once, with the station left as remembered.
    if (a->mState == cRecipeActivity::STATE_FINISHED && a->mIsCompleteAndNotBeenGUISyncedYet) {
        cUtil::log("cWindow_Crafting - the craft finished while the window showed it");
        craftState_SetFromRecipeActivity(nullptr, a, false, true);
    } else if (a->mState == cRecipeActivity::STATE_CRAFTING) {
        syncMinigame();
        // On the game's one-second tick, so every station's ambience keeps the same beat.
        if (mCraftSkill && cUtil::isUniversalTimeActiveThisFrame_1000ms())
            cAudioSFX::play(mCraftSkill->mSFX_Ambience, cUtil::randomFloat(0.4f, 0.8f));
    }
}
