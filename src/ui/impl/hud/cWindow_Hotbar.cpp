/*
 * Builds and drives one player's hotbar, which has two looks: a normal bar, and two joypad banks
 * where holding a bank's key enlarges it and fades out the other. buildLayout makes the object
 * tree; fullyInit later finds the groups in it and lets them fill mButton_Slot, with the normal
 * slots first, then the left bank, then the right. An index in that list is the slot number that
 * sync and clicks work with. updateManual2 passes the held bank keys to the groups and then
 * advances their scale. The list is empty until fullyInit has run, so sync calls it first.
 */
#include "ui/hud/cWindow_Hotbar.h"

#include <algorithm>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "saves/cPlatform.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIManager.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/hud/cHotbar.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadWrapper.h"

namespace {
constexpr float SLOT_SIZE = 64.0f;
// Neighbouring slots sit SLOT_SIZE + SLOT_GAP = 70 units apart, and a group of n slots counts as n
// * 70 wide: 4 slots give 280, with half a gap to spare at either end.
constexpr float SLOT_GAP = 6.0f;
// At scale 1 the offset factor in updateScale is 1 - (1 - 0.5) * 2 = 0, so a held bank sits
// centred in its group.
constexpr float BANK_SCALE_HELD = 1.0f;
// Between the two joypad banks at rest.
constexpr float BANK_GAP = 24.0f;

// One group: its slot container with n slot images, its bank key icon and a fader. sideIn is 0 for the normal bar,
// -1 for the left bank and +1 for the right one.
pf::Object* buildGroup(pf::Object* parent, const char* name, int n, pf::Vec2 at, int sideIn, bool withMouse) {
    const bool bank = sideIn != 0;
    const float width = (SLOT_SIZE + SLOT_GAP) * float(n);
    pf::Object* g = cGUITemplates::rectChild(parent, name, {width, SLOT_SIZE}, at);
    // The normal bar gets no fader, so setAllVisible switches it at once, while a bank fades.
    if (bank) {
        g->addComponent<pf::CanvasGroup>();
        g->addComponent<cGUIModule_CanvasGroupFader>();
    }
    // A bank's slots start towards the middle of the bar: the scale animation moves them by this offset as they
    // shrink, so the two banks at rest stand side by side as one bar, BANK_GAP apart, instead of shrinking
    // around their own centres and leaving a hole between them.
    const float rest = cGameSettings::GUI_HOTBAR_JOYPAD_L1R1_SCALEDOWN_AMOUNT;
    // The factor updateScale applies to the stored offset, taken at the rest scale: 0.5 gives 1,
    // 0.75 gives 0.5. The division below cancels it out, so both formulas have to change together.
    // The rest scale has to stay below 1, because at 1 the factor is 0.
    const float restShift = 1.0f - (rest - 0.5f) * 2.0f;
    // How far the slots must travel at rest. The group's centre lies width / 2 + SLOT_SIZE / 2
    // from the middle of the bar, and the shrunken bank's centre belongs at BANK_GAP / 2 + width *
    // rest / 2. With 4 slots and a rest scale of 0.5 that is 172 - 82 = 90, which leaves the
    // bank's inner edge 82 - 70 = 12 from the middle, half of BANK_GAP.
    const float inward =
        bank ? (width * 0.5f + SLOT_SIZE * 0.5f - BANK_GAP * 0.5f - width * rest * 0.5f) / restShift : 0;
    // The minus sign sends the left bank (-1) to the right and the right bank (+1) to the left.
    // init stores this x as the full offset.
    pf::Object* slots =
        cGUITemplates::rectChild(g, cGUIModule_HotbarSubContainer::CHILD_SLOTS, {0, 0}, {-float(sideIn) * inward, 0});
    for (int k = 0; k < n; k++) {
        // Centres the row on its container: 4 slots land at -105, -35, 35 and 105.
        const float x = (float(k) - float(n - 1) * 0.5f) * (SLOT_SIZE + SLOT_GAP);
        pf::Object* slot = cGUIButton_InvSlot::buildTemplate(slots, "slot" + std::to_string(k), {x, 0}, SLOT_SIZE);
        // A bank slot shows the joypad key that uses it while its bank is held.
        if (bank)
            if (pf::Object* icon = slot->findChild("buttonIcon")) icon->addComponent<pf::Image>()->setEnabled(false);
    }
    if (bank) {
        // The bank's key sits at its outer end as the bank rests, where the other bank never reaches. The pack
        // has one key picture per bank, so the second icon place stays without a picture of its own (a bare
        // square would stand where no key is).
        const float outer = inward * restShift - width * rest * 0.5f - SLOT_SIZE * 0.45f;
        // With 4 slots and a rest scale of 0.5, outer is 90 - 70 - 28.8 = -8.8. The left bank's
        // key then stands at x = -8.8, while its resting slots begin at 90 - 70 = 20.
        cGUITemplates::rectChild(g, cGUIModule_HotbarSubContainer::CHILD_BUTTONICON,
                                 {SLOT_SIZE * 0.5f, SLOT_SIZE * 0.5f}, {-float(sideIn) * outer, 0})
            ->addComponent<pf::Image>()
            ->setColor({200, 200, 210, 255});
        cGUITemplates::rectChild(g, cGUIModule_HotbarSubContainer::CHILD_BUTTONICON_EXTRA,
                                 {SLOT_SIZE * 0.5f, SLOT_SIZE * 0.5f}, {float(sideIn) * outer, 0});
    }
    if (withMouse) {
        // The right mouse button uses the last slot of the normal bar.
        const float x = (float(n - 1) * 0.5f) * (SLOT_SIZE + SLOT_GAP);
        cGUITemplates::rectChild(g, cGUIModule_HotbarSubContainer::CHILD_MOUSEBIND,
                                 {SLOT_SIZE * 0.3f, SLOT_SIZE * 0.3f}, {x, SLOT_SIZE * 0.6f})
            ->addComponent<pf::Image>()
            ->setColor({230, 196, 80, 255});
    }
    // Added last, when the children that onCreate looks up by name are in place.
    g->addComponent<cGUIModule_HotbarSubContainer>();
    return g;
}

} // namespace

// ---- the group ----

void cGUIModule_HotbarSubContainer::onCreate() {
    pf::Object* o = object();
    if (!o) return;
    mTransform_SlotContainer = o->findChild(CHILD_SLOTS);
    // In the layout built above, the fader and key icon belong to the banks and the mouse mark to
    // the normal bar, so the other methods test these pointers before use.
    mCanvasFader = o->getComponent<cGUIModule_CanvasGroupFader>();
    if (pf::Object* c = o->findChild(CHILD_BUTTONICON)) mButtonIcon = c->getComponent<pf::Image>();
    if (pf::Object* c = o->findChild(CHILD_BUTTONICON_EXTRA)) mButtonIcon_Extra = c->getComponent<pf::Image>();
    mMouseExtraBind = o->findChild(CHILD_MOUSEBIND);
}

// Claims totalSlotsIn consecutive entries of the window's mButton_Slot and makes their buttons.
// The start index is shared by the groups and moved on here, so the order of the init calls sets
// the numbering: with 8 normal slots and banks of 4, the groups start at 0, 8 and 12.
void cGUIModule_HotbarSubContainer::init(cWindow_Hotbar* parentIn, bool isJoypadIn, int& buttonSlotStartIndex,
                                         int totalSlotsIn, cGUIModule_HotbarSubContainer* oppositeContainerIn) {
    mParent = parentIn;
    mIsJoypad = isJoypadIn;
    mContainerOpposite = oppositeContainerIn;
    mButtonSlotStartIndex = buttonSlotStartIndex;
    mButtonSlotTotal = totalSlotsIn;
    // Has to be read before updateScale first moves the container. Later positions are worked out
    // from this value, so reading it after a move would distort the offset.
    if (auto* rt = mTransform_SlotContainer ? mTransform_SlotContainer->getComponent<pf::RectTransform>() : nullptr)
        mSlotContainer_OriginalOffset = rt->anchoredPosition().x;
    const auto& kids = mTransform_SlotContainer ? mTransform_SlotContainer->children() : std::vector<pf::Object*>{};
    for (int k = 0; k < totalSlotsIn; k++) {
        pf::Object* child = k < static_cast<int>(kids.size()) ? kids[static_cast<size_t>(k)] : nullptr;
        // A missing slot is logged but still uses up its index, so the slots after it keep their
        // numbers.
        if (!child) {
            cUtil::log("ERROR - hotbar group " + (object() ? object()->name() : std::string("?")) + " has no slot " +
                       std::to_string(k));
        }
        cGUIButton_InvSlot* b =
            parentIn->button_CreateFromUIImageTransform_AsInvSlot(child, nullptr, cWindow::AUDIOTYPE_NORMALCLICK);
        if (buttonSlotStartIndex < static_cast<int>(parentIn->mButton_Slot.size()))
            parentIn->mButton_Slot[static_cast<size_t>(buttonSlotStartIndex)] = b;
        buttonSlotStartIndex++;
    }
    if (mMouseExtraBind) mMouseExtraBind->setActive(cUtil::isPC());
}

// Shows or hides the whole group. Without a fader, or with force, the object and its key icons
// switch at once. An unforced call on a bank changes just the fader's target and leaves the object
// active, which setActive and updateScale need in order to do their work.
void cGUIModule_HotbarSubContainer::setAllVisible(bool valIn, bool force) {
    if (!mCanvasFader || force) {
        if (object()) object()->setActive(valIn);
        if (mButtonIcon) mButtonIcon->setEnabled(valIn);
        if (mButtonIcon_Extra) mButtonIcon_Extra->setEnabled(valIn);
    }
    if (mCanvasFader) mCanvasFader->setTarget(valIn ? 1.0f : 0.0f, 1.0f);
}

// Marks the group as held or released, which is separate from being visible. Holding a bank sets
// its larger scale, fades out the opposite bank and swaps the bank's own key icon for the key
// icons on its slots. Releasing reverses this and also shows the opposite bank again, so the order
// of calls on the two banks matters.
void cGUIModule_HotbarSubContainer::setActive(bool valIn) {
    // A bank under a switched-off parent keeps its old scale target and icons. updateManual2
    // repeats the request, so the bank catches up after the parent comes on.
    if (!object() || !object()->activeInHierarchy()) return;
    if (mIsJoypad) {
        const float held = cPlayer::m2PlayerModeActive
                               ? cGameSettings::GUI_HOTBAR_JOYPAD_L1R1_SCALEUPEXTRAMULT_WHEN2PLAYERMODE
                               : BANK_SCALE_HELD;
        mPercChanger_Scale.setTarget(valIn ? held : cGameSettings::GUI_HOTBAR_JOYPAD_L1R1_SCALEDOWN_AMOUNT);
    }
    if (mContainerOpposite) mContainerOpposite->setAllVisible(!valIn, false);
    if (mButtonIcon) mButtonIcon->setEnabled(!valIn);
    if (mButtonIcon_Extra) mButtonIcon_Extra->setEnabled(!valIn);
    if (!mParent) return;
    for (int k = 0; k < mButtonSlotTotal; k++) {
        const int idx = mButtonSlotStartIndex + k;
        cGUIButton_InvSlot* b = idx < static_cast<int>(mParent->mButton_Slot.size())
                                    ? mParent->mButton_Slot[static_cast<size_t>(idx)]
                                    : nullptr;
        if (b && b->mImage_ConsoleIcon) b->mImage_ConsoleIcon->setEnabled(valIn);
    }
}

// Advances the damped scale and places the slots to match. With a stored offset of 90, a bank sits
// at 90 for scale 0.5, at 45 for 0.75 and at 0 for 1. Above 1 the factor turns negative and the
// slots move past the group's centre towards the outer side.
void cGUIModule_HotbarSubContainer::updateScale(float) {
    if (!object() || !object()->activeInHierarchy()) return;
    if (!mPercChanger_Scale.updateDampening()) return;
    const float c = mPercChanger_Scale.mCurrent;
    if (!mTransform_SlotContainer) return;
    mTransform_SlotContainer->setLocalScale({c, c});
    // The slots are laid out by their rectangle, which ignores the object's own local position.
    if (auto* rt = mTransform_SlotContainer->getComponent<pf::RectTransform>())
        rt->setAnchoredPosition({mSlotContainer_OriginalOffset * (1.0f - (c - 0.5f) * 2.0f), rt->anchoredPosition().y});
}

// ---- the window ----

cWindow_Hotbar::cWindow_Hotbar(bool isForPlayer2In) : mIsForPlayer2(isForPlayer2In) {
    mWindowType = WINDOWTYPE_PASSIVE;
}

// Each pointer is cleared only while it still names this window, so destroying an old window
// leaves a newer one registered.
cWindow_Hotbar::~cWindow_Hotbar() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

pf::Object* cWindow_Hotbar::buildLayout(pf::Object* parentIn, const std::string& nameIn) {
    const int n = cGameSettings::GUI_HOTBAR_TOTALSLOTS_NORMAL;
    // Both banks are built with the L1 count, while fullyInit hands the right bank
    // GUI_HOTBAR_TOTALSLOTS_R1. The two constants have to match: a larger R1 count would be logged
    // as missing slots.
    const int nb = cGameSettings::GUI_HOTBAR_TOTALSLOTS_L1;
    pf::Object* w = cGUITemplates::rectChild(parentIn, nameIn.c_str(),
                                             {(SLOT_SIZE + SLOT_GAP) * float(n), SLOT_SIZE * 1.6f}, {0, 0});
    // With the pivot at the bottom centre, the bar keeps its bottom edge in place when
    // syncFor2PlayerModeChange scales it.
    w->getComponent<pf::RectTransform>()->setPivot({0.5f, 0.0f});
    buildGroup(w, CHILD_NORMAL, n, {0, SLOT_SIZE * 0.7f}, 0, true);
    pf::Object* joy = cGUITemplates::rectChild(w, CHILD_JOYPAD, {0, 0}, {0, SLOT_SIZE * 0.7f});
    // The bank centres lie half a bank plus half a slot from the middle, for 4 slots at -172 and
    // 172. The inward offset in buildGroup assumes the same distance, so changing it here alone
    // would break the resting gap.
    const float bankHalf = (SLOT_SIZE + SLOT_GAP) * float(nb) * 0.5f;
    buildGroup(joy, "L1", nb, {-bankHalf - SLOT_SIZE * 0.5f, 0}, -1, false);
    buildGroup(joy, "R1", nb, {bankHalf + SLOT_SIZE * 0.5f, 0}, 1, false);
    return w;
}

cWindow_Hotbar* cWindow_Hotbar::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    return buildLayout(parent, isForPlayer2In ? "Window_Hotbar_P2" : "Window_Hotbar_P1")
        ->addComponent<cWindow_Hotbar>(isForPlayer2In);
}

void cWindow_Hotbar::onCreate() {
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    if (object()) mOriginalLocalScale = object()->localScale();
    if (object()) object()->setActive(false);
}

// Links the window to its built children. The work is done only when fullyInit_Begin returns true,
// so sync and syncFor2PlayerModeChange can call this on each run.
void cWindow_Hotbar::fullyInit() {
    if (!fullyInit_Begin(0.5f, 1.0f)) return;
    windowPosition_Set();
    pf::Object* o = object();
    auto group = [o](const char* path) -> cGUIModule_HotbarSubContainer* {
        pf::Object* c = o ? o->findChild(path) : nullptr;
        if (!c) cUtil::log(std::string("ERROR - the hotbar window has no child ") + path);
        return c ? c->getComponent<cGUIModule_HotbarSubContainer>() : nullptr;
    };
    mHotbarContainer_Normal = group(CHILD_NORMAL);
    mTransform_Joypad_Overall = o ? o->findChild(CHILD_JOYPAD) : nullptr;
    mHotbarContainer_L1 = group(CHILD_L1);
    mHotbarContainer_R1 = group(CHILD_R1);
    // Filled with null before the groups run, since init drops a button whose index lies beyond
    // the list. The total has to cover all three groups, because the key icon loop below indexes
    // the list directly.
    mButton_Slot.assign(static_cast<size_t>(cGameSettings::GUI_HOTBAR_TOTALSLOTS_TOTAL), nullptr);
    int running = 0;
    // A missing normal bar still uses up its numbers, so the banks keep the same slot indices.
    if (mHotbarContainer_Normal)
        mHotbarContainer_Normal->init(this, false, running, cGameSettings::GUI_HOTBAR_TOTALSLOTS_NORMAL, nullptr);
    else
        running = cGameSettings::GUI_HOTBAR_TOTALSLOTS_NORMAL;
    // Each bank needs the other as its opposite, so they are set up as a pair or not at all.
    if (mHotbarContainer_L1 && mHotbarContainer_R1) {
        mHotbarContainer_L1->init(this, true, running, cGameSettings::GUI_HOTBAR_TOTALSLOTS_L1, mHotbarContainer_R1);
        mHotbarContainer_R1->init(this, true, running, cGameSettings::GUI_HOTBAR_TOTALSLOTS_R1, mHotbarContainer_L1);
    }
    // Starts from the joypad part switched off; a console or a joypad already in use then swaps
    // the two looks.
    joypad_SetVisible_Overall(false);
    joypad_SetVisible(false, false);
    cJoypadWrapper* jw = mLinkedPlayer && mLinkedPlayer->mInputManager_Mem
                             ? mLinkedPlayer->mInputManager_Mem->mJoypadWrapper.get()
                             : nullptr;
    if (cUtil::isConsole() || (jw && jw->mIsUsingJoypad)) joypad_NotifyHasStartedUsing(true);
    buttons_RecalcAllPixelSizes();
    // The bank key icons and, per bank slot, the joypad key that uses it (hidden until its bank is held).
    if (mHotbarContainer_L1 && mHotbarContainer_L1->mButtonIcon && cPlatform::mSprite_Button_L2)
        mHotbarContainer_L1->mButtonIcon->setSprite(cPlatform::mSprite_Button_L2);
    if (mHotbarContainer_R1 && mHotbarContainer_R1->mButtonIcon && cPlatform::mSprite_Button_R2)
        mHotbarContainer_R1->mButtonIcon->setSprite(cPlatform::mSprite_Button_R2);
    // Indexed by a slot's place within its bank, clockwise from the top: the d-pad for 0 to 3,
    // then the face buttons for 4 to 7.
    pf::Sprite* keys[8] = {cPlatform::mSprite_Button_DPad_U,   cPlatform::mSprite_Button_DPad_R,
                           cPlatform::mSprite_Button_DPad_D,   cPlatform::mSprite_Button_DPad_L,
                           cPlatform::mSprite_Button_Triangle, cPlatform::mSprite_Button_Circle,
                           cPlatform::mSprite_Button_Cross,    cPlatform::mSprite_Button_Square};
    for (cGUIModule_HotbarSubContainer* bank : {mHotbarContainer_L1, mHotbarContainer_R1}) {
        if (!bank) continue;
        for (int k = 0; k < bank->mButtonSlotTotal && k < 8; k++) {
            cGUIButton_InvSlot* b = mButton_Slot[static_cast<size_t>(bank->mButtonSlotStartIndex + k)];
            if (!b || !b->mImage_ConsoleIcon) continue;
            if (keys[k]) b->mImage_ConsoleIcon->setSprite(keys[k]);
            b->mImage_ConsoleIcon->setEnabled(false);
        }
    }
}

// Passes on real changes only. Until the state has been set once, a request to show goes through
// even if mIsActive is true, and a request to hide is dropped.
void cWindow_Hotbar::setActive(bool valIn, bool notifyJoypad) {
    if ((valIn && (!mIsActive || !mIsActive_HASBEENSETYET)) || (!valIn && mIsActive && mIsActive_HASBEENSETYET))
        cGUIManager::window_SetActive(this, valIn, true, notifyJoypad);
}

// Decides whose inventory sync shows and who uses a right-clicked slot. Null without a linked
// player.
cEntity* cWindow_Hotbar::getControlledEntity() const {
    return mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
}

int cWindow_Hotbar::getSlotIndex(const cGUIButton* bIn) const {
    // mButton_Slot may hold null entries, so a null button would otherwise match the first of them
    // and come back as a real slot number.
    if (!bIn) return -1;
    for (size_t i = 0; i < mButton_Slot.size(); i++)
        if (mButton_Slot[i] == bIn) return static_cast<int>(i);
    return -1;
}

// Returns true once the click is taken: a left click or touch goes to the drag manager, a right
// click requests use of the slot at once. The permission test asks the player who clicked, but the
// slot is used by the entity of the window's linked player.
bool cWindow_Hotbar::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    if (!clickInfoIn) return false;
    if (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1) return false;
    cPlayer* p = clickInfoIn->mSourcePlayer;
    if (p && p->mInputManager_Mem && !p->mInputManager_Mem->canDoPassiveInteraceGameButtonClick()) return false;
    const int slot = getSlotIndex(bIn);
    if (slot < 0) return false;
    if ((clickInfoIn->mIsMouse && clickInfoIn->mMouse_LeftClick) || clickInfoIn->mTouch) {
        // A drag; a touch let go quickly uses the slot when it drops.
        if (p && p->mDragAndDropManager)
            p->mDragAndDropManager->setDrag_FromHotbar(clickInfoIn, this, dynamic_cast<cGUIButton_InvSlot*>(bIn));
        return true;
    }
    if (clickInfoIn->mIsMouse && clickInfoIn->mMouse_RightClick) {
        cGameChanger::hotbar_RequestProcess(getControlledEntity(), slot);
        return true;
    }
    return false;
}

// Swaps the two looks. The normal bar is forced, so its object switches together with the joypad
// part.
void cWindow_Hotbar::joypad_NotifyHasStartedUsing(bool valIn) {
    if (mHotbarContainer_Normal) mHotbarContainer_Normal->setAllVisible(!valIn, true);
    if (mTransform_Joypad_Overall && mTransform_Joypad_Overall->activeSelf() != valIn)
        mTransform_Joypad_Overall->setActive(valIn);
}

void cWindow_Hotbar::joypad_SetVisible_Overall(bool valIn) {
    if (mTransform_Joypad_Overall) mTransform_Joypad_Overall->setActive(valIn);
}

// Sets which bank is held; the left one wins if both are. Both start as visible, then setActive on
// the held bank hides the other. With only R1 held, the left bank's release shows the right one,
// and the right bank's hold then hides the left. With neither held, both end up visible at rest.
void cWindow_Hotbar::joypad_SetVisible(bool L1, bool R1) {
    const bool any = L1 || R1;
    // Comes first, because setActive on a bank returns early while its parent is off.
    if (any && mTransform_Joypad_Overall) mTransform_Joypad_Overall->setActive(true);
    if (mHotbarContainer_L1) {
        mHotbarContainer_L1->setAllVisible(true, false);
        mHotbarContainer_L1->setActive(L1);
    }
    if (mHotbarContainer_R1) {
        if (mHotbarContainer_L1) mHotbarContainer_L1->setAllVisible(true, false);
        mHotbarContainer_R1->setActive(R1 && !L1);
    }
    // Releasing the keys does not bring the normal bar back here;
    // joypad_NotifyHasStartedUsing(false) does that.
    if (any && mHotbarContainer_Normal) mHotbarContainer_Normal->setAllVisible(false, true);
}

void cWindow_Hotbar::updateManual2() {
    cJoypadWrapper* jw = mLinkedPlayer && mLinkedPlayer->mInputManager_Mem
                             ? mLinkedPlayer->mInputManager_Mem->mJoypadWrapper.get()
                             : nullptr;
    // Done before updateScale, so a key change already affects the scale in the same update.
    if (jw && mHasFullyInit) joypad_SetVisible(jw->mHotbar_IsHoldingBindButton_L2, jw->mHotbar_IsHoldingBindButton_R2);
    const float dt = pf::Time::unscaledDeltaTime();
    if (mHotbarContainer_L1) mHotbarContainer_L1->updateScale(dt);
    if (mHotbarContainer_R1) mHotbarContainer_R1->updateScale(dt);
}

void cWindow_Hotbar::sync() {
    if (!mCurrentlySyncedHotbar) return;
    if (mLinkedPlayer && mLinkedPlayer->mPlayerWindow && mLinkedPlayer->mPlayerWindow->mWindow_SmartBoxMain)
        mLinkedPlayer->mPlayerWindow->mWindow_SmartBoxMain->setSomethingChanged_ForceSyncSmartBoxes_();
    fullyInit();
    cEntity* e = getControlledEntity();
    cPlayerData* pd = e ? e->mPlayerData : nullptr;
    cInventory* inv = e ? e->mInventory : nullptr;
    // Read after fullyInit, which gives the list its size. Taking the smaller count keeps both the
    // button and the hotbar slot lookup in range.
    const int n = std::min(static_cast<int>(mButton_Slot.size()), mCurrentlySyncedHotbar->getTotalSlots());
    for (int i = 0; i < n; i++)
        syncSub(mButton_Slot[static_cast<size_t>(i)], mCurrentlySyncedHotbar->getHotbarSlot(i), pd, inv);
}

// Shows one hotbar slot on its button. A linked instance comes before an item kind, a kind before
// an ability, and what remains is an empty slot. An early return, also for an instance without
// item data, leaves the button and its link as they were.
void cWindow_Hotbar::syncSub(cGUIButton_InvSlot* invSlotIn, cHotbarSlot* hotbarSlotIn, cPlayerData* playerData,
                             cInventory* invIn) {
    if (!invSlotIn || !hotbarSlotIn || !playerData || !invIn) return;
    cItem* it = hotbarSlotIn->mLinkedItem;
    if (it && !it->mItemData) return;
    // The button stands for the slot's instance, none for a kind, an ability or an empty slot.
    invSlotIn->mLinkedItem = it;
    if (it) {
        cItemData* d = it->mItemData;
        // A unique item is passed with 0 and false, since the slot stands for that one instance.
        // Others pass how many of the kind the inventory holds.
        const bool single = d->shouldBeStoredInHotbarAsUniqueItem() || it->isUnique();
        invSlotIn->setFromItemData_Hotbar(d, playerData, single ? 0 : invIn->getQuantity(d),
                                          playerData->equip_GetIsEquipped(d), !single);
    } else if (cItemData* d = hotbarSlotIn->mLinkedItemData) {
        invSlotIn->setFromItemData_Hotbar(d, playerData, invIn->getQuantity(d), playerData->equip_GetIsEquipped(d),
                                          true);
    } else if (hotbarSlotIn->mAbilityData) {
        invSlotIn->setFromAbilityData_Hotbar(hotbarSlotIn->mAbilityData, playerData);
    } else {
        invSlotIn->setFromItemData_Hotbar(nullptr, playerData, 0, false, false);
    }
}

void cWindow_Hotbar::syncFor2PlayerModeChange(bool isMainPlayer) {
    fullyInit();
    if (cPlayer::m2PlayerModeActive) {
        // The middles of the left and right halves of the screen.
        mPositionAnchorX = isMainPlayer ? 0.25f : 0.75f;
        // A height of 0 would otherwise divide by zero below, and a width of 0 would scale the bar
        // to nothing.
        const float w = float(std::max(1, pf::Input::screenWidth()));
        const float h = float(std::max(1, pf::Input::screenHeight()));
        // Compares the screen's shape with 16:9, adjusted by the GUI subscale. With both subscales
        // equal, 1920x1080 gives s = 1 and a scale of 0.66, and 2560x1080 gives about 1.33 and
        // 0.88. The cap is 1 / 0.66, so the bar never grows beyond its full size.
        const float s = std::min(
            (w / h) / ((cGameSettings::GUI_SUBSCALE / cGameSettings::GUI_SUBSCALE_ORIGINAL) * 1.7777778f), 1.5151515f);
        if (object()) object()->setLocalScale({s * 0.66f, s * 0.66f});
    } else {
        mPositionAnchorX = 0.5f;
        if (object()) object()->setLocalScale({1, 1});
    }
    windowPosition_Set();
}
