/*
 * Dresses the crafting window for a station: its texts, timing bar, slot positions and skeleton
 * animations. onCreate collects the view's optional children, setAsActive writes the station's
 * texts into the window, and setWindowItemSlotButtonsAtCorrectPositions lays out the shared slot
 * buttons. The station classes play nothing themselves; they return lists of animation requests
 * for idle, active, action and timing game, in the form that run hands to the skeleton helper.
 * Requests on different tracks play side by side, while one on the same track replaces or follows
 * what is there.
 */
#include "items/crafting/cWindow_CraftingModule.h"

#include <algorithm>
#include <string_view>

#include "core/cUtil.h"
#include "entities/cSpineHelper.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cWindow_Crafting.h"
#include "platform/AnimationState.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/SkeletonGraphic.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/input/cGUIButton_InvSlot.h"

namespace {
using Req = cWindow_CraftingModule::cAnimRequest;
using List = std::vector<Req>;
// The soft blend of a tool into its idle loop when the window opens.
constexpr float MIX_FIRSTTIME = 0.1f;
// A tool action cuts in quickly over whatever plays.
constexpr float MIX_ACTION = 0.2f;

Req loop(const char* nameIn, int trackIn, float mixIn = 1.0f) {
    return {nameIn, true, trackIn, false, mixIn, false};
}
Req once(const char* nameIn, int trackIn) {
    return {nameIn, false, trackIn, false, 1.0f, false};
}
// The one builder that sets the restart flag, so a repeated action begins again from its start.
Req action(const char* nameIn, int trackIn) {
    return {nameIn, false, trackIn, true, MIX_ACTION, false};
}
// Lines a loop up behind an action on the same track, so it has to come after that action in the
// list.
Req queued(const char* nameIn, int trackIn) {
    return {nameIn, true, trackIn, false, 1.0f, true};
}
// UI objects are placed by their rectangle's anchored position; plain objects by their own.
pf::Vec2 placeOf(const pf::Object* o) {
    const auto* rt = o->getComponent<pf::RectTransform>();
    return rt ? rt->anchoredPosition() : o->localPosition();
}
// Makes the same choice as placeOf, so a position read from a UI spot is written to a UI button in
// the same terms.
void place(pf::Object* o, pf::Vec2 p) {
    if (auto* rt = o->getComponent<pf::RectTransform>())
        rt->setAnchoredPosition(p);
    else
        o->setLocalPosition(p);
}
void setLabel(pf::Label* l, const std::string* textIn) {
    if (l && textIn) l->setText(*textIn);
}

float firstMix(bool first) {
    return first ? MIX_FIRSTTIME : 1.0f;
}

// The loop a band of the timing bar asks for: slow at or below the lower edge, fast at or above
// the upper one.
const char* band(const cRecipeActivity* r, const char* slow, const char* normal, const char* fast) {
    if (!r) return normal;
    // Both edges belong to the outer bands: with edges at 30 and 70, 30 is slow, 31 is normal and
    // 70 is fast.
    const float c = r->mMinigamePercChanger.mCurrent;
    if (c <= r->mBar_Threshold_TooLow) return slow;
    if (c >= r->mBar_Threshold_TooHigh) return fast;
    return normal;
}

// Points at cLanguage's own strings without copying them; for an unknown station every pointer is
// null.
struct CraftTexts {
    const std::string* title;
    const std::string* start;
    const std::string* actionButton;
    const std::string* low;
    const std::string* mid;
    const std::string* high;
};

CraftTexts textsOf(std::string_view key) {
    using L = cLanguage;
// The argument serves both as the key text and as part of the cLanguage names. A new station needs
// all six strings under that name and a craftKey spelled exactly like it, capitals included.
#define CRAFT_TEXTS(K)                                                                                                 \
    if (key == #K)                                                                                                     \
        return {&L::CRAFT_WINDOWTITLE_##K,    &L::CRAFT_STARTBUTTON_##K,    &L::CRAFT_MINIGAME_##K##_ACTIONBUTTON,     \
                &L::CRAFT_MINIGAME_##K##_LOW, &L::CRAFT_MINIGAME_##K##_MID, &L::CRAFT_MINIGAME_##K##_HIGH};
    CRAFT_TEXTS(ALCHEMY)
    CRAFT_TEXTS(ARMOURSMITH)
    CRAFT_TEXTS(COOKING)
    CRAFT_TEXTS(JEWELCRAFT)
    CRAFT_TEXTS(MAGICWEAVING)
    CRAFT_TEXTS(SMELTING)
    CRAFT_TEXTS(WEAPONSMITH)
#undef CRAFT_TEXTS
    return {};
}
} // namespace

cWindow_CraftingModule::cWindow_CraftingModule() = default;
// Defined here, where cSpineHelper is a complete type, as destroying the owned helper requires.
cWindow_CraftingModule::~cWindow_CraftingModule() = default;

void cWindow_CraftingModule::onCreate() {
    pf::Object* o = object();
    if (!o) return;
    if (pf::Object* spine = o->findChild(CHILD_SPINE)) {
        // The callback captures this view, so the helper must not outlive it; holding it as a
        // member ensures that.
        if (auto* g = spine->getComponent<pf::SkeletonGraphic>())
            mSpineHelper_Main = std::make_unique<cSpineHelper>(
                g, [this](pf::TrackEntry*, const std::string& e) { anim_HandleEvent(e); });
        else
            cUtil::log("ERROR - the station view " + o->name() + " has a spine child without a skeleton");
    }
    mTransform_ItemSlotContainer = o->findChild(CHILD_SLOTS);
    if (pf::Object* bar = o->findChild(CHILD_MINIGAMEBAR)) {
        mImage_MinigameBar = bar->getComponent<pf::Image>();
        if (mImage_MinigameBar) mSprite_MinigameBar = mImage_MinigameBar->sprite();
    }
    // Each child of the container is one slot, so the layout alone decides how many a station
    // offers.
    if (mTransform_ItemSlotContainer)
        mItemSlotTotal = static_cast<int>(mTransform_ItemSlotContainer->children().size());
}

void cWindow_CraftingModule::run(const std::vector<cAnimRequest>& requestsIn) {
    if (!mSpineHelper_Main) return;
    for (const cAnimRequest& r : requestsIn) {
        // A queued request passes on only its name, loop and track; its blend and restart values
        // have no effect.
        if (r.mQueued)
            mSpineHelper_Main->queue(r.mName, r.mLoop, r.mTrack);
        else
            mSpineHelper_Main->play(r.mName, r.mLoop, r.mTrack, !r.mRestart, false, true, 1.0f, false, r.mMix, false);
    }
}

void cWindow_CraftingModule::setAsActive(cWindow_Crafting* w) {
    if (!w) return;
    const CraftTexts t = textsOf(craftKey());
    // The title stands for all six texts, as textsOf fills either all or none. An unknown station
    // leaves the window as it was.
    if (!t.title) return;
    w->setTitle(*t.title);
    w->mText_StartButton = *t.start;
    if (w->mButton_Confirm) w->mButton_Confirm->setText(*t.start);
    if (w->mCrafting_Action) w->mCrafting_Action->setText(*t.actionButton);
    setLabel(w->mCrafting_Minigame_Text_Low, t.low);
    setLabel(w->mCrafting_Minigame_Text_Mid, t.mid);
    setLabel(w->mCrafting_Minigame_Text_High, t.high);
}

// Meant to be called on each view with the one to keep; none switches this view off too. It does
// not switch the kept view on.
void cWindow_CraftingModule::setAsInactive_IfNot(cWindow_CraftingModule* keepIn) {
    if (keepIn != this && object()) object()->setActive(false);
}

void cWindow_CraftingModule::setWindowItemSlotButtonsAtCorrectPositions(cWindow_Crafting* w) {
    if (!w) return;
    if (w->mCrafting_MinigameBar && mSprite_MinigameBar) w->mCrafting_MinigameBar->setSprite(mSprite_MinigameBar);
    // The bar's colour is taken over only when the station's bar has no sprite to show.
    if (w->mCrafting_MinigameBar && mImage_MinigameBar && !mSprite_MinigameBar)
        w->mCrafting_MinigameBar->setColor(mImage_MinigameBar->color());
    // A station with four spots and arrays of six gives 4: buttons 0 to 3 are placed and shown, 4
    // and 5 are hidden.
    w->mItemDataSlots.mCurrentTotalSlots =
        std::min(mItemSlotTotal, static_cast<int>(w->mItemDataSlots.mItemDataSlot.size()));
    // An empty list that lives as long as the reference below, for a station without a slot
    // container.
    const std::vector<pf::Object*> none;
    const auto& spots = mTransform_ItemSlotContainer ? mTransform_ItemSlotContainer->children() : none;
    for (int i = 0; i < static_cast<int>(w->mInvSlots.size()); i++) {
        cGUIButton_InvSlot* b = w->mInvSlots[static_cast<size_t>(i)];
        if (!b || !b->mGameObject) continue;
        const bool used = i < w->mItemDataSlots.mCurrentTotalSlots && i < static_cast<int>(spots.size());
        if (used) place(b->mGameObject, placeOf(spots[static_cast<size_t>(i)]));
        b->mGameObject->setActive(used);
    }
}

// ---- the seven stations ----

List cWindow_CraftingModule_Alchemy::requests_SetIdle(bool first) const {
    return {loop(SPINEANIM_BKG_IDLE, SPINETRACK_BKG), loop("top_Idle", SPINETRACK_SPINNINGTOP_MAIN, firstMix(first)),
            loop("top_SpinStop", SPINETRACK_SPINNINGTOP_SUB)};
}
List cWindow_CraftingModule_Alchemy::requests_SetActive(bool first) const {
    List l{loop(SPINEANIM_BKG_ACTIVE, SPINETRACK_BKG), loop("top_Active", SPINETRACK_SPINNINGTOP_MAIN),
           loop("top_SpinNormal", SPINETRACK_SPINNINGTOP_SUB)};
    // The glow announces the start of a craft once; later refreshes of the active state leave its
    // track alone.
    if (first) l.push_back(once(SPINEANIM_SUPERGLOW_ACTIVATE, SPINETRACK_SUPERGLOW));
    return l;
}
List cWindow_CraftingModule_Alchemy::requests_DoAction() const {
    return {once(SPINEANIM_SUPERGLOW_FLICK, SPINETRACK_SUPERGLOW)};
}
// Changes only the spin on the sub track, so the top's main loop plays on undisturbed.
List cWindow_CraftingModule_Alchemy::requests_SyncMinigame(const cRecipeActivity* r) const {
    return {loop(band(r, "top_SpinSlow", "top_SpinNormal", "top_SpinFast"), SPINETRACK_SPINNINGTOP_SUB)};
}

List cWindow_CraftingModule_Cooking::requests_SetIdle(bool) const {
    // The pan never takes the soft first-time blend.
    return {loop(SPINEANIM_BKG_IDLE, SPINETRACK_BKG), loop(SPINEANIM_PAN_IDLE, SPINETRACK_PAN)};
}
List cWindow_CraftingModule_Cooking::requests_SetActive(bool first) const {
    List l{loop(SPINEANIM_BKG_ACTIVE, SPINETRACK_BKG), loop(SPINEANIM_PAN_ACTIVE, SPINETRACK_PAN)};
    if (first) l.push_back(once(SPINEANIM_SUPERGLOW_ACTIVATE, SPINETRACK_SUPERGLOW));
    return l;
}
List cWindow_CraftingModule_Cooking::requests_DoAction() const {
    // The pan's action cuts in first, then its active loop follows on the same track, while the
    // glow flicks on its own.
    return {action(SPINEANIM_PAN_ACTION, SPINETRACK_PAN), queued(SPINEANIM_PAN_ACTIVE, SPINETRACK_PAN),
            once(SPINEANIM_SUPERGLOW_FLICK, SPINETRACK_SUPERGLOW)};
}

List cWindow_CraftingModule_ToolBase::toolRequests_SetIdle(const cCraftingToolAnims& a, bool first) {
    List l;
    // The piece never takes the soft first-time blend; the tool does.
    if (a.mPieceIdle) l.push_back(loop(a.mPieceIdle, a.mPieceTrack));
    l.push_back(loop(a.mToolIdle, a.mToolTrack, firstMix(first)));
    l.push_back(once(SPINEANIM_SUPERGLOW_IDLE, a.mSuperglowTrack));
    return l;
}
List cWindow_CraftingModule_ToolBase::toolRequests_SetActive(const cCraftingToolAnims& a, bool first) {
    List l;
    if (a.mPieceActive) l.push_back(loop(a.mPieceActive, a.mPieceTrack));
    l.push_back(loop(a.mToolActive, a.mToolTrack));
    if (first) l.push_back(once(SPINEANIM_SUPERGLOW_ACTIVATE, a.mSuperglowTrack));
    return l;
}
// A tool without an action animation keeps its current loop, and only the glow answers the player.
List cWindow_CraftingModule_ToolBase::toolRequests_DoAction(const cCraftingToolAnims& a) {
    List l;
    if (a.mToolAction) {
        l.push_back(action(a.mToolAction, a.mToolTrack));
        l.push_back(queued(a.mToolActive, a.mToolTrack));
    }
    l.push_back(once(SPINEANIM_SUPERGLOW_FLICK, a.mSuperglowTrack));
    return l;
}

List cWindow_CraftingModule_MagicWeaving::requests_SyncMinigame(const cRecipeActivity* r) const {
    // Without an activity, band picks the normal loom loop.
    return {loop(band(r, "loom_ActiveSlow", "loom_Active", "loom_ActiveFast"), SPINETRACK_LOOM)};
}
