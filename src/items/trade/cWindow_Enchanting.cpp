/*
 * Runs the window in which a player pairs one piece of equipment with power gems and asks for the
 * enchantment. buildTemplate lays out named children, onCreate collects them and hides the window,
 * and fullyInit turns them into buttons. Items come in through addGeneralItemToWindow, which sets
 * plain pointers (mItemToEnchant and a slot's mLinkedItem); sync then redraws the window from
 * those links. Nothing here moves an item out of the inventory, so notifyAboutToBeRemoved has to
 * be called before a linked one goes. Confirming hands the whole window to cGameChanger.
 */
#include "items/trade/cWindow_Enchanting.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/crafting/DBRecipe.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"

namespace {
constexpr float SLOT_SIZE = 80.0f;

pf::Object* rect(pf::Object* parent, const char* name, pf::Vec2 size, pf::Vec2 at) {
    pf::Object* o = pf::Object::create(name, parent);
    auto* rt = o->addComponent<pf::RectTransform>();
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return o;
}

// Shows an error with the item pictured. The entry is created without being shown, so that the
// item can be attached before the request puts it up; if no entry could be made, the error is
// dropped silently.
void errorBoxWithItem(cPlayer* p, const cItem* itemIn, const std::string& textIn) {
    cWindow_Message_Entry* e = cWindow_Message::reqNew_OK_NotYet(p, cLanguage::ERROR, textIn, nullptr);
    if (!e) return;
    if (itemIn) e->addItem(itemIn, itemIn->mQuantity);
    cWindow_Message::request(e);
}
// An active entry of that very pool (not another container's item of the same kind).
bool carries(const cInventory* inv, const cItem* itemIn) {
    if (!inv || !itemIn || !itemIn->mPooled_IsActive) return false;
    // Compares addresses, not kinds. The loop is bounded by both the pool's own count and the
    // vector's real length, so a count larger than the vector cannot index past its end.
    for (int32_t i = 0; i < inv->mTotalInArray && i < static_cast<int32_t>(inv->mItem.size()); i++)
        if (inv->mItem[static_cast<size_t>(i)].get() == itemIn) return true;
    return false;
}
} // namespace

// ---- Gem slots ----

void cWindow_Enchanting_Sub::setItem(cItem* itemIn) {
    // The link is set even while the button does not exist yet; null empties the slot.
    mLinkedItem = itemIn;
    if (mButtonInvSlot) mButtonInvSlot->setFromItem_Enchanting(itemIn);
}

// Only changes how the slot looks: a dimmed slot keeps its mLinkedItem, so its gem still counts in
// getTotalPowerGems. The reset flag blanks the button, not the link.
void cWindow_Enchanting_Sub::setEnabled(bool valIn, bool resetItemIfFalse) {
    mEnabled = valIn;
    if (mCanvasGroup) mCanvasGroup->alpha = valIn ? 1.0f : cWindow_Enchanting::ALPHA_DISABLED;
    if (!valIn && resetItemIfFalse && mButtonInvSlot) mButtonInvSlot->setFromItem(nullptr, nullptr, false);
}

// Borrows the slot's cooldown display as the mark for a gem that does not suit the item: a full
// cooldown means incompatible, a cooldown of 0 out of 1 means fine.
void cWindow_Enchanting_Sub::setCompatible(bool valIn) {
    if (!mButtonInvSlot) return;
    if (valIn)
        mButtonInvSlot->setCooldown(0, 1, false);
    else
        mButtonInvSlot->setCooldown_AsFull_DontUpdate();
}

// ---- The window ----

cWindow_Enchanting::cWindow_Enchanting(bool isForPlayer2In) : mIsForPlayer2(isForPlayer2In) {
    mWindowType = WINDOWTYPE_NONCRITICAL;
}

// The child names are the contract with onCreate and fullyInit, which find the parts by these
// exact strings. Renaming one here without changing the lookup leaves that part unset.
pf::Object* cWindow_Enchanting::buildTemplate(pf::Object* parentIn, const std::string& nameIn) {
    pf::Object* w = cGUITemplates::buildWindowFrame(parentIn, nameIn, {420, 560});
    cGUIButton_InvSlot::buildTemplate(w, "buttonItemToEnchant", {0, 150}, SLOT_SIZE + 16);
    pf::Object* gems = rect(w, "gemSlots", {360, 200}, {0, -10});
    // Cells are created row by row, which gives them the same numbering that getGemButtonFromXY
    // computes as long as the grid is three wide.
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 3; x++) {
            // The pitch is 80 + 12 = 92, so the columns stand at -92, 0 and 92 and the rows at 45
            // and -47.
            pf::Object* cell = rect(gems, "gemSlot", {SLOT_SIZE, SLOT_SIZE},
                                    {(static_cast<float>(x) - 1.0f) * (SLOT_SIZE + 12), 45.0f - y * (SLOT_SIZE + 12)});
            cell->addComponent<pf::CanvasGroup>();
            cGUIButton_InvSlot::buildTemplate(cell, "buttonItemSlot", {0, 0}, SLOT_SIZE);
        }
    auto* label = rect(w, "textGems", {360, 40}, {0, -130})->addComponent<pf::Label>("");
    label->setFontSize(26);
    label->setColor({240, 228, 200, 255});
    // Captioned: the two coloured buttons alone do not say which empties the slots and which enchants.
    const struct {
        const char* name;
        const char* caption;
        float x;
        pf::Color32 colour;
    } buttons[] = {{"buttonCancel", "取消", -90, {120, 64, 56, 255}},
                   {"buttonConfirm", "附魔", 90, {64, 120, 72, 255}}};
    // Both buttons are 150 wide and centred at -90 and 90, which leaves a gap of 30 between them.
    for (const auto& b : buttons) {
        pf::Object* o = rect(w, b.name, {150, 52}, {b.x, -215});
        o->addComponent<pf::Image>()->setColor(b.colour);
        auto* caption = rect(o, "text", {150, 52}, {0, 0})->addComponent<pf::Label>(b.caption);
        caption->setFontSize(24);
        caption->setColor({240, 228, 200, 255});
        caption->align = pf::TextAlign::Center;
        caption->verticalAlign = pf::TextVAlign::Middle;
    }
    return w;
}

// Without a given parent the common window parent is used; if that is missing too, the result is
// null and callers have to expect it.
cWindow_Enchanting* cWindow_Enchanting::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    const std::string name = fmt::format("Window_Enchanting{}", isForPlayer2In ? "_P2" : "_P1");
    return buildTemplate(parent, name)->addComponent<cWindow_Enchanting>(isForPlayer2In);
}

void cWindow_Enchanting::onCreate() {
    pf::Object* o = object();
    if (!o) return;
    mOriginalLocalScale = o->localScale();
    mTransform_Backdrop = o->findChild(cGUITemplates::CHILD_BACKDROP);
    mButtonTransform_ItemToEnchant_InitOnly = o->findChild("buttonItemToEnchant");
    if (pf::Object* gems = o->findChild("gemSlots"))
        for (pf::Object* cell : gems->children()) {
            // Both arrays grow together, one entry per cell, so that an index means the same slot
            // in each; fullyInit pairs them by that index.
            mButtonTransformArray_GemSlots_InitOnly.push_back(cell->findChild("buttonItemSlot"));
            mButtonCanvasGroupArray_GemSlots_InitOnly.push_back(cell->getComponent<pf::CanvasGroup>());
        }
    if (pf::Object* t = o->findChild("textGems")) mText_GemsLabel = t->getComponent<pf::Label>();
    // Hidden last, once the parts are collected; the window shows only when it is activated.
    o->setActive(false);
}

// Reached from sync and from both addGemToGemSlots overloads, so it can be called many times;
// whenever fullyInit_Begin returns false, the setup below is skipped.
void cWindow_Enchanting::fullyInit() {
    // Our frames are placed by their centre: the window stands left of the screen's middle, beside the
    // inventory, rather than on the left edge.
    if (!fullyInit_Begin(0.3f, 0.5f)) return;
    pf::Object* o = object();
    if (!o) return;
    backdrop_Create(mTransform_Backdrop, nullptr);
    if (pf::Object* t = o->findChild(cGUITemplates::CHILD_TITLE)) mText_Title = t->getComponent<pf::Label>();
    mButton_Close = button_CreateFromUIImageTransform(o->findChild("buttonClose"), nullptr, -1, AUDIOTYPE_BACK);
    mButton_Cancel = button_CreateFromUIImageTransform(o->findChild("buttonCancel"), nullptr, -1, AUDIOTYPE_BACK);
    mButton_Confirm = button_CreateFromUIImageTransform(o->findChild("buttonConfirm"), nullptr, -1, AUDIOTYPE_CONFIRM);
    mButton_ItemToEnchant = button_CreateFromUIImageTransform_AsInvSlot(mButtonTransform_ItemToEnchant_InitOnly,
                                                                        nullptr, AUDIOTYPE_NORMALCLICK);
    // The lookups hand out pointers into this vector, so its size must not change while such a
    // pointer is in use.
    mGemSlots.resize(mButtonTransformArray_GemSlots_InitOnly.size());
    for (size_t i = 0; i < mGemSlots.size(); i++) {
        mGemSlots[i].mButtonInvSlot = button_CreateFromUIImageTransform_AsInvSlot(
            mButtonTransformArray_GemSlots_InitOnly[i], nullptr, AUDIOTYPE_NORMALCLICK);
        mGemSlots[i].mCanvasGroup = i < mButtonCanvasGroupArray_GemSlots_InitOnly.size()
                                        ? mButtonCanvasGroupArray_GemSlots_InitOnly[i]
                                        : nullptr;
    }
    setTitle("附魔中");
    buttons_RecalcAllPixelSizes();
    // Has to follow the button creation above, since the mapping links the finished buttons to
    // each other.
    joypad_SetupMapping();
}

// Wires the fixed joypad neighbours. With 3 columns, the item button leads down to the middle gem
// (3 / 2 = 1), and from the bottom row column 0 leads down to cancel while columns 1 and 2 lead to
// confirm.
void cWindow_Enchanting::joypad_SetupMapping() {
    joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED);
    constexpr float ax = cGameSettings::INPUT_JOYPAD_DEFAULTANCHORX;
    constexpr float ay = cGameSettings::INPUT_JOYPAD_DEFAULTANCHORY;
    cPlayerWindowCollection* set = mUsePlayerWindowCollectionScaling;
    const int cols = mGridSizeX, rows = mGridSizeY;
    if (mButton_ItemToEnchant) {
        cJoypadExtension_Button* j = mButton_ItemToEnchant->joypad_CreateExtension(ax, ay);
        j->setU(mButton_Close)->setD(getGemButtonFromXY(cols / 2, 0))->setL(getGemButtonFromXY(0, 0));
        if (set) j->setR(set->mWindowArray_PossibleGUINavToRight);
    }
    if (mButton_Close)
        mButton_Close->joypad_CreateExtension(ax, ay)
            ->setU(mButton_Cancel)
            ->setD(mButton_ItemToEnchant)
            ->setR(mButton_Confirm);
    if (mButton_Cancel)
        mButton_Cancel->joypad_CreateExtension(ax, ay)
            ->setU(getGemButtonFromXY(0, rows - 1))
            ->setD(mButton_Close)
            ->setL(mButton_Confirm)
            ->setR(mButton_Confirm);
    if (mButton_Confirm) {
        cJoypadExtension_Button* j = mButton_Confirm->joypad_CreateExtension(ax, ay);
        j->setU(getGemButtonFromXY(cols - 1, rows - 1))->setD(mButton_Close)->setL(mButton_Cancel);
        if (set) j->setR(set->mWindowArray_PossibleGUINavToRight);
    }
    for (int y = 0; y < rows; y++)
        for (int x = 0; x < cols; x++) {
            cGUIButton_InvSlot* b = getGemButtonFromXY(x, y);
            if (!b) continue;
            cJoypadExtension_Button* j = b->joypad_CreateExtension(ax, ay);
            j->setU(y > 0 ? static_cast<cGUIButton*>(getGemButtonFromXY(x, y - 1)) : mButton_ItemToEnchant);
            j->setD(y < rows - 1 ? static_cast<cGUIButton*>(getGemButtonFromXY(x, y + 1))
                                 : (x < cols / 2 ? mButton_Cancel : mButton_Confirm));
            // Left wraps within the row, so column 0 leads to the last column. Right does not
            // wrap: the last column leads out to the neighbouring window instead, when there is a
            // window collection.
            j->setL(getGemButtonFromXY(x > 0 ? x - 1 : cols - 1, y));
            if (x < cols - 1)
                j->setR(getGemButtonFromXY(x + 1, y));
            else if (set)
                j->setR(set->mWindowArray_PossibleGUINavToRight);
        }
}

void cWindow_Enchanting::setTitle(const std::string& titleIn) {
    if (mText_Title) mText_Title->setText(titleIn);
}

void cWindow_Enchanting::onActivated() {
    // Reset before sync, which reads the flag to tell the first refresh of an opening from later
    // ones.
    mHasBeenSyncedSinceActive = false;
    sync();
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

void cWindow_Enchanting::onDeactivated() {
    if (mUsePlayerWindowCollectionScaling) mUsePlayerWindowCollectionScaling->closeNotify(this);
}

// Maps a grid position to a slot index, row by row: with 3 columns, x 2 and y 1 give 2 + 1 * 3 =
// 5. Positions off the grid give null, which the joypad wiring passes on as a missing neighbour.
cGUIButton_InvSlot* cWindow_Enchanting::getGemButtonFromXY(int x, int y) const {
    const int i = x + y * mGridSizeX;
    if (x < 0 || y < 0 || x >= mGridSizeX || i >= static_cast<int>(mGemSlots.size())) return nullptr;
    return mGemSlots[static_cast<size_t>(i)].mButtonInvSlot;
}

// Null for a null button or one that is not a gem slot, such as the item button;
// addGeneralItemToWindow then picks a slot itself.
cWindow_Enchanting_Sub* cWindow_Enchanting::getEnchantingSubItem_FromGUIButton(const cGUIButton* bIn) {
    for (auto& s : mGemSlots)
        if (bIn && s.mButtonInvSlot == bIn) return &s;
    return nullptr;
}

cWindow_Enchanting_Sub* cWindow_Enchanting::getEnchantingSubItem_FromItem(const cItem* itemIn) {
    for (auto& s : mGemSlots)
        if (itemIn && s.mLinkedItem == itemIn) return &s;
    return nullptr;
}

cWindow_Enchanting_Sub* cWindow_Enchanting::findFirstEmpty() {
    for (auto& s : mGemSlots)
        if (!s.mLinkedItem) return &s;
    return nullptr;
}

int cWindow_Enchanting::getTotalPowerGems() const {
    return static_cast<int>(
        std::count_if(mGemSlots.begin(), mGemSlots.end(), [](const auto& s) { return s.mLinkedItem; }));
}

// Before the full setup no item counts as used, whatever the links hold.
bool cWindow_Enchanting::isItemBeingUsedInAnySlot(const cItem* itemIn) const {
    if (!mHasFullyInit || !itemIn) return false;
    if (itemIn == mItemToEnchant) return true;
    return std::any_of(mGemSlots.begin(), mGemSlots.end(), [itemIn](const auto& s) { return s.mLinkedItem == itemIn; });
}

// Run before a gem is placed, so that one item never stands in two slots.
void cWindow_Enchanting::removeGemEverywhere(const cItem* itemIn) {
    for (auto& s : mGemSlots)
        if (s.mLinkedItem == itemIn) s.setItem(nullptr);
}

// Puts the gem in the first empty slot. A gem already placed frees its own slot first and so finds
// room again; a new gem is left out without a message when all slots are taken.
void cWindow_Enchanting::addGemToGemSlots(cItem* itemIn, bool syncNow) {
    fullyInit();
    removeGemEverywhere(itemIn);
    if (cWindow_Enchanting_Sub* s = findFirstEmpty()) s->setItem(itemIn);
    if (syncNow) sync();
}

void cWindow_Enchanting::addGemToGemSlots(cItem* itemIn, cWindow_Enchanting_Sub* target, bool syncNow) {
    fullyInit();
    removeGemEverywhere(itemIn);
    if (target) target->setItem(itemIn);
    if (syncNow) sync();
}

void cWindow_Enchanting::addGeneralItemToWindow(cItem* itemIn, cGUIButton_InvSlot* targetButton_CanBeNull,
                                                bool syncNow) {
    if (!itemIn || !itemIn->mItemData) return;
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    // Only the player's own carried items can be enchanted or spent, whatever window they came from.
    if (!e || !carries(e->mInventory, itemIn)) return;
    if (itemIn->mItemData->mBaseType == cItemData::BASETYPE_POWERGEM) {
        // Null when the item was dropped on no particular gem slot; the gem then goes to the first
        // empty one.
        cWindow_Enchanting_Sub* target = getEnchantingSubItem_FromGUIButton(targetButton_CanBeNull);
        if (!target) {
            addGemToGemSlots(itemIn, syncNow);
            return;
        }
        if (!target->mLinkedItem) {
            addGemToGemSlots(itemIn, target, syncNow);
            return;
        }
        if (target->mLinkedItem == itemIn) return;
        // A gem dropped on another placed gem swaps with it: with A in slot 0 and B in slot 2,
        // dropping B on slot 0 leaves B in 0 and A in 2. A gem from outside the slots simply
        // replaces the old one, whose link is dropped.
        if (cWindow_Enchanting_Sub* from = getEnchantingSubItem_FromItem(itemIn)) {
            cItem* other = target->mLinkedItem;
            from->setItem(other);
            target->setItem(itemIn);
        } else {
            target->setItem(itemIn);
        }
        if (syncNow) sync();
        return;
    }
    if (!itemIn->mItemData->isEquipment()) {
        errorBoxWithItem(mLinkedPlayer, itemIn, "在附魔期间不能使用此物品,请使用能量宝石或装备物品!");
        return;
    }
    // Equipment without a free buff slot also clears the item chosen before, so the window ends up
    // with none rather than keeping the earlier choice. The gems stay linked.
    if (itemIn->calcFreeBuffSlotsLeft() <= 0) {
        mItemToEnchant = nullptr;
        errorBoxWithItem(mLinkedPlayer, itemIn, "无法附魔此物品,因为它没有可用的附魔槽!");
    } else {
        mItemToEnchant = itemIn;
    }
    if (syncNow) sync();
}

// The links are plain pointers, so this must run while the item still exists. An item that is not
// linked here causes no refresh.
void cWindow_Enchanting::notifyAboutToBeRemoved(cItem* itemIn, bool syncNow) {
    if (!itemIn) return;
    bool changed = false;
    if (itemIn == mItemToEnchant) {
        mItemToEnchant = nullptr;
        changed = true;
    }
    for (auto& s : mGemSlots)
        if (s.mLinkedItem == itemIn) {
            s.setItem(nullptr);
            changed = true;
        }
    if (changed && syncNow) sync();
}

// Shows gems placed against free buff slots: 2 gems for 2 slots read 2/2 in the normal colour, 3
// gems for 2 slots read 3/2 in red. Without an item the limit is unknown and a red question mark
// stands in for it.
std::string cWindow_Enchanting::gemsLabel() const {
    const int n = getTotalPowerGems();
    if (!mItemToEnchant) return "附魔用宝石: " + std::to_string(n) + "/" + cTextCol::red("?");
    const int f = mItemToEnchant->calcFreeBuffSlotsLeft();
    const std::string counts = std::to_string(n) + "/" + std::to_string(f);
    return "附魔用宝石: " + (n > f ? cTextCol::red(counts) : counts);
}

void cWindow_Enchanting::sync() {
    // While the window is closed, links may still change but nothing is redrawn; onActivated
    // catches up with its own sync.
    if (!mIsActive || !mLinkedPlayer) return;
    if (cPlayerWindowCollection* set = mLinkedPlayer->mPlayerWindow)
        if (set->mWindow_SmartBoxMain) set->mWindow_SmartBoxMain->setSomethingChanged_ForceSyncSmartBoxes_();
    fullyInit();
    // Gems close up towards the first slots, in slot order.
    std::vector<cItem*> placed;
    // Collected in full before any slot is rewritten, because setItem overwrites the links being
    // read. A, empty, B becomes A, B, empty, so a gem dropped on a far slot may end up nearer the
    // front.
    for (auto& s : mGemSlots)
        if (s.mLinkedItem) placed.push_back(s.mLinkedItem);
    for (size_t i = 0; i < mGemSlots.size(); i++)
        mGemSlots[i].setItem(i < placed.size() ? placed[i] : nullptr);
    if (mItemToEnchant) {
        if (mButton_ItemToEnchant) {
            mButton_ItemToEnchant->setFromItem(mItemToEnchant, nullptr, false);
            mButton_ItemToEnchant->mLinkedItem = mItemToEnchant;
        }
        const int f = mItemToEnchant->calcFreeBuffSlotsLeft();
        for (size_t i = 0; i < mGemSlots.size(); i++) {
            cWindow_Enchanting_Sub& s = mGemSlots[i];
            // With 2 free buff slots, slots 0 and 1 are bright and the rest dimmed. Surplus gems
            // stay linked in the dimmed ones, and the label turns red.
            s.setEnabled(static_cast<int>(i) < f, false);
            s.setCompatible(!s.mLinkedItem ||
                            DBRecipe::powerGem_IsCompatibleWithItem(s.mLinkedItem->mItemData, mItemToEnchant));
        }
    } else {
        if (mButton_ItemToEnchant) {
            mButton_ItemToEnchant->setFromItem(nullptr, nullptr, false);
            mButton_ItemToEnchant->mLinkedItem = nullptr;
        }
        for (auto& s : mGemSlots) {
            // Only the first refresh after opening empties the slots, and only when no item is
            // chosen. Later refreshes keep the gems, so a player may place gems before the
            // equipment.
            if (!mHasBeenSyncedSinceActive) {
                s.setItem(nullptr);
                s.setCompatible(true);
            }
            s.setEnabled(true, false);
        }
    }
    if (mText_GemsLabel) mText_GemsLabel->setText(gemsLabel());
    mHasBeenSyncedSinceActive = true;
    // Refreshed last, when links and slots have reached their final state.
    if (mLinkedPlayer->mPlayerWindow && mLinkedPlayer->mPlayerWindow->mWindow_Inventory_Player)
        mLinkedPlayer->mPlayerWindow->mWindow_Inventory_Player->syncToInventory();
}

bool cWindow_Enchanting::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    // Clicks made with L1 or R1 are left unhandled, even on the close and confirm buttons.
    if (clickInfoIn && (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1)) return false;
    if (!bIn) return false;
    if (bIn == mButton_Close) {
        setActive(false, true);
        sfx_PlayGenericBack();
        return true;
    }
    if (bIn == mButton_Cancel) {
        // Cancel only takes the gems out; the chosen item stays and the window remains open.
        for (auto& s : mGemSlots)
            s.setItem(nullptr);
        sync();
        return true;
    }
    if (bIn == mButton_Confirm) {
        cGameChanger::enchant_RequestConfirm(this);
        return true;
    }
    cDragAndDropManager* drag = mLinkedPlayer ? mLinkedPlayer->mDragAndDropManager : nullptr;
    // False without click info, so the drag code below can use clickInfoIn without checking it
    // again.
    const bool press = clickInfoIn && (clickInfoIn->mMouse_LeftClick || clickInfoIn->mTouch || clickInfoIn->mJoypad);
    if (bIn == mButton_ItemToEnchant) {
        if (!mItemToEnchant || !press || !drag) return false;
        drag->setDrag_FromEnchanting(clickInfoIn, mButton_ItemToEnchant);
        // A joypad drag starts without the click sound.
        return !clickInfoIn->mJoypad;
    }
    cWindow_Enchanting_Sub* s = getEnchantingSubItem_FromGUIButton(bIn);
    if (!s || !s->mLinkedItem || !press || !drag) return false;
    drag->setDrag_FromEnchanting(clickInfoIn, s->mButtonInvSlot);
    return true;
}

cGUIButton* cWindow_Enchanting::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    // The same start button whichever way the joypad enters the window.
    return mButton_ItemToEnchant;
}

// Does the same as the close button: the links are not cleared here, and the next opening decides
// what is kept.
void cWindow_Enchanting::button_HandleCancelOrBackRequest(cClickInfo*) {
    setActive(false, true);
    sfx_PlayGenericBack();
}
