/*
 * Carries one drag at a time for a player: what was picked up follows a touch, a joypad cursor or
 * the mouse and is handed on release to whatever lies under it. Each setDrag_ method calls
 * beginDrag, which resets the previous drag, then records its sources and ends in finishStart,
 * which sets the state and shows the picture. From then on updateWithDelta moves the picture,
 * watches for the release and otherwise feeds the hover timer. On release processDrop picks a
 * handler by state and then deactivates; the recorded sources stay until the next reset.
 */
#include "ui/input/cDragAndDropManager.h"

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/DBAbility.h"
#include "combat/cAbilityData.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "input/cTouch.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/trade/cWindow_Enchanting.h"
#include "items/trade/cWindow_Shop.h"
#include "menus/cWindow_Drop.h"
#include "menus/cWindow_Equipment.h"
#include "menus/cWindow_Inventory.h"
#include "menus/cWindow_Inventory_Other.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "story/cDialogueManager.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIManager.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cHotbar.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cFadeManager.h"

namespace {
// Goes into the hit test that hovering and dropping share, so both judge the pointer's position by
// the same measure.
constexpr float HOVER_MARGIN = 1.09f;

bool isOpen(const cWindow* w) {
    return w && w->mIsActive;
}
// Gives null both for a missing player and for one controlling no entity, so a caller has one case
// to test.
cEntity* entityOf(const cPlayer* p) {
    return p ? p->mCurrentlyControllingEntity : nullptr;
}
} // namespace

// Tells the manager when its picture goes with the scene objects (leaving the program, tests), so
// it never points at a freed object.
class cDragAndDropImageLink : public pf::Component {
public:
    // The manager's destructor clears this, so a picture destroyed after it doesn't call back into
    // a freed manager.
    cDragAndDropManager* mManager = nullptr;
    void onDestroy() override {
        if (mManager) mManager->forgetImage();
    }
};

// Makes a bare picture without a sprite; finishStart supplies one for each drag, and placeImage
// moves it through the RectTransform.
pf::Object* cDragAndDropManager::buildTemplate() {
    pf::Object* o = pf::Object::create("_AB_dragAndDrop");
    o->addComponent<pf::RectTransform>()->setSizeDelta({72.0f, 72.0f});
    o->addComponent<pf::Image>();
    return o;
}

// Takes the picture from the first source that yields one: the configured prefab, the template at
// TEMPLATE_PATH, or the object built in code. The steps after that rely on having an object.
cDragAndDropManager::cDragAndDropManager(cPlayer* playerIn)
    : mLinkedPlayer(playerIn), mSourceClickInfo(std::make_unique<cClickInfo>(nullptr)) {
    pf::Object* o = nullptr;
    if (!cSpawnManager::mPrefab_GUI_DragAndDropImage.empty()) o = cSpawnManager::spawnGUIDragAndDrop();
    if (!o && pf::Templates::exists(TEMPLATE_PATH)) o = pf::instantiate(TEMPLATE_PATH);
    // Without the pack's template (tools, tests) the drag still has its picture.
    if (!o) o = buildTemplate();
    mImageObject = o;
    // Reports the object's destruction back here, because the GUI container can take the picture
    // with it while the manager lives on.
    mImageLink = o->addComponent<cDragAndDropImageLink>();
    mImageLink->mManager = this;
    mGUIImageDragging = o->getComponent<pf::Image>();
    // A prefab or template may lack an Image of its own; one is added so that drags can still set
    // a sprite.
    if (!mGUIImageDragging) mGUIImageDragging = o->addComponent<pf::Image>();
    if (cGUIManager::mInstance && cGUIManager::mInstance->mGameObjectContainer_DragAndDrop) {
        o->setParent(cGUIManager::mInstance->mGameObjectContainer_DragAndDrop, true);
        o->setLocalScale({1, 1});
    }
    // Only a root object can be kept across scenes; asked of a child, the whole GUI root would stay. In the
    // container the picture leaves with the scene change pair instead.
    if (!o->parent()) o->setKeepAcrossScenes(true);
    // Starts hidden. This also closes the player's drop window if that already exists.
    setActive(false);
}

cDragAndDropManager::~cDragAndDropManager() {
    // The picture outlives scenes, so it goes with its seat.
    if (mImageLink) mImageLink->mManager = nullptr;
    if (mImageObject && !mImageObject->isDestroyed()) pf::Object::destroy(mImageObject);
}

// Runs from the link's onDestroy. The manager keeps working without a picture: setActive,
// finishStart and placeImage test these pointers, so a drag can still be made and dropped, just
// unseen.
void cDragAndDropManager::forgetImage() {
    mImageObject = nullptr;
    mGUIImageDragging = nullptr;
    mImageLink = nullptr;
}

// Switches the drag and its picture on or off. Switching off also closes the drop window a joypad
// drag may have opened, but leaves the state and the sources as they are.
void cDragAndDropManager::setActive(bool valIn) {
    mIsActive = valIn;
    if (mGUIImageDragging) mGUIImageDragging->setEnabled(valIn);
    if (valIn) {
        cAudioSFX::play(cAudioSFXBH::sGUI_DragAndDrop_Activate, 1.0f);
        // A picture without a sprite stays hidden, as in a slider drag, which passes none, or for
        // an item that has no item data.
        if (mGUIImageDragging && !mGUIImageDragging->sprite()) mGUIImageDragging->setEnabled(false);
        return;
    }
    if (mLinkedPlayer && mLinkedPlayer->mPlayerWindow && mLinkedPlayer->mPlayerWindow->mWindow_Drop)
        mLinkedPlayer->mPlayerWindow->mWindow_Drop->setActive(false, true);
}

// Puts the state back to inactive and closes the drop window without touching mIsActive or the
// picture, which are left to setActive.
void cDragAndDropManager::reset() {
    mHovering_OverButton = nullptr;
    mHovering_TimeHoveringOverCurrent = 0.0f;
    mCurrentState = STATE_INACTIVE;
    mTimeSinceActivated = 0.0f;
    mSource_Inventory = nullptr;
    mSource_Item = nullptr;
    mSource_ItemButton = nullptr;
    mSource_ShopData = nullptr;
    mSource_Window = nullptr;
    mSource_HotbarWindow = nullptr;
    mSource_HotbarButton = nullptr;
    mSourceAbilityData = nullptr;
    if (mLinkedPlayer && mLinkedPlayer->mPlayerWindow && mLinkedPlayer->mPlayerWindow->mWindow_Drop)
        mLinkedPlayer->mPlayerWindow->mWindow_Drop->setActive(false, true);
}

// Asked once, when a drag starts; updateWithDelta doesn't repeat it, so a dialogue that opens
// later does not end a running drag here.
bool cDragAndDropManager::canDragAndDrop() const {
    if (!mLinkedPlayer || !mLinkedPlayer->mIsActive_) return false;
    cEntity* e = entityOf(mLinkedPlayer);
    if (!e || !e->isOK(true)) return false;
    if (cDialogueManager::isActive() || cFadeManager::isCurrentlyFadingToBlack()) return false;
    return true;
}

// Common start of the setDrag_ methods. The reset comes first, so even a refused start clears the
// earlier drag's state, and callers must record their sources after this call or they would be
// wiped. Pass checkSeat as false to drag without a usable entity.
bool cDragAndDropManager::beginDrag(cClickInfo* clickInfoIn, bool checkSeat) {
    reset();
    if (checkSeat && !canDragAndDrop()) return false;
    // The copy decides for the whole drag which device is followed: updateWithDelta looks for a
    // touch, then a joypad, and otherwise uses the mouse.
    if (clickInfoIn) mSourceClickInfo->copyClickInfo(*clickInfoIn);
    mCurrentDragPosition = clickInfoIn ? clickInfoIn->mScreenPixelPosition : pf::Vec2{};
    return true;
}

// The sprite goes in before setActive, which hides a picture that has none, and the position is
// set first so that the picture doesn't show up where the last drag ended.
void cDragAndDropManager::finishStart(int stateIn, pf::Sprite* spriteIn) {
    mCurrentState = stateIn;
    if (mGUIImageDragging) mGUIImageDragging->setSprite(spriteIn);
    placeImage(mCurrentDragPosition);
    setActive(true);
}

// A picture with a RectTransform is placed by its world position, other objects by their plain
// position. After forgetImage this does nothing.
void cDragAndDropManager::placeImage(pf::Vec2 at) {
    if (!mImageObject) return;
    if (auto* rt = mImageObject->getComponent<pf::RectTransform>())
        rt->setWorldPosition(at);
    else
        mImageObject->setPosition(at);
}

void cDragAndDropManager::setDrag_FromInventory(cClickInfo* clickInfoIn, cInventory* sourceInventoryIn, cItem* itemIn,
                                                cGUIButton_InvSlot* sourceButtonIn) {
    // The item is tested before beginDrag runs, so a call without one leaves a running drag
    // untouched.
    if (!itemIn || !beginDrag(clickInfoIn, true)) return;
    mSource_Inventory = sourceInventoryIn;
    mSource_Item = itemIn;
    mSource_ItemButton = sourceButtonIn;
    mSource_Window = sourceButtonIn ? sourceButtonIn->mParentWindow : nullptr;
    cPlayerWindowCollection* set = mLinkedPlayer ? mLinkedPlayer->mPlayerWindow : nullptr;
    // A joypad player needs a target for the ground: the drop window, when no other container is
    // open to take the item instead.
    if (clickInfoIn && clickInfoIn->mJoypad && set && set->mWindow_Drop && !isOpen(set->mWindow_Inventory_Other) &&
        !isOpen(set->mWindow_Shop) && !isOpen(set->mWindow_Crafting) && !isOpen(set->mWindow_Enchanting))
        set->mWindow_Drop->setActive(true, false);
    finishStart(STATE_DRAGGINGFROM_INVENTORY, itemIn->mItemData ? itemIn->mItemData->mSprite : nullptr);
    // Brings up the equipment window, where possible, so that there is a slot to drop the piece
    // on.
    if (itemIn->mItemData && itemIn->mItemData->isEquipment() && set) set->request_ShowEquipWindow_IfPossible(false);
}

void cDragAndDropManager::setDrag_FromEquipment(cClickInfo* clickInfoIn, cItem* itemIn,
                                                cGUIButton_InvSlot* sourceButtonIn) {
    // mSource_Inventory stays null for a worn item; the drop goes through the player's entity and
    // has no use for it.
    if (!itemIn || !beginDrag(clickInfoIn, true)) return;
    mSource_Item = itemIn;
    mSource_ItemButton = sourceButtonIn;
    mSource_Window = sourceButtonIn ? sourceButtonIn->mParentWindow : nullptr;
    finishStart(STATE_DRAGGINGFROM_EQUIPMENT, itemIn->mItemData ? itemIn->mItemData->mSprite : nullptr);
}

void cDragAndDropManager::setDrag_FromShop(cClickInfo* clickInfoIn, cWindow* sourceWindowIn, cShopData* shopDataIn,
                                           cItem* itemIn) {
    if (!itemIn || !beginDrag(clickInfoIn, true)) return;
    // No source button is recorded: the drop reads the shop data and, through this window, the
    // character the shop belongs to.
    mSource_Window = sourceWindowIn;
    mSource_ShopData = shopDataIn;
    mSource_Item = itemIn;
    finishStart(STATE_DRAGGINGFROM_SHOP, itemIn->mItemData ? itemIn->mItemData->mSprite : nullptr);
}

void cDragAndDropManager::setDrag_FromCrafting(cClickInfo* clickInfoIn, cGUIButton_InvSlot* sourceButtonIn) {
    // Crafting slots are dragged by item kind. mSource_Item stays null, and the drop refers to the
    // slot by its button.
    if (!sourceButtonIn || !sourceButtonIn->mLinkedItemData || !beginDrag(clickInfoIn, true)) return;
    mSource_ItemButton = sourceButtonIn;
    mSource_Window = sourceButtonIn->mParentWindow;
    finishStart(STATE_DRAGGINGFROM_CRAFTING, sourceButtonIn->mLinkedItemData->mSprite);
}

void cDragAndDropManager::setDrag_FromEnchanting(cClickInfo* clickInfoIn, cGUIButton_InvSlot* sourceButtonIn) {
    // The item data is required here because the sprite is read from it below without another
    // test.
    if (!sourceButtonIn || !sourceButtonIn->mLinkedItem || !sourceButtonIn->mLinkedItem->mItemData) return;
    if (!beginDrag(clickInfoIn, true)) return;
    mSource_ItemButton = sourceButtonIn;
    mSource_Item = sourceButtonIn->mLinkedItem;
    mSource_Window = sourceButtonIn->mParentWindow;
    finishStart(STATE_DRAGGINGFROM_ENCHANTING, mSource_Item->mItemData->mSprite);
}

void cDragAndDropManager::setDrag_FromSlider(cClickInfo* clickInfoIn, cGUIButton_Slider* sliderButtonIn) {
    // Sliders skip the seat check, so they can be moved during a dialogue or a fade, or with no
    // entity under control.
    if (!sliderButtonIn || !beginDrag(clickInfoIn, false)) return;
    mSource_GUIButtonSlider = sliderButtonIn;
    mSource_Window = sliderButtonIn->mParentWindow;
    finishStart(STATE_DRAGGINGFROM_SLIDER, nullptr);
}

void cDragAndDropManager::setDrag_FromHotbar(cClickInfo* clickInfoIn, cWindow_Hotbar* hotbarWindowIn,
                                             cGUIButton_InvSlot* hotbarButtonIn) {
    cHotbar* bar = hotbarWindowIn ? hotbarWindowIn->mCurrentlySyncedHotbar : nullptr;
    cHotbarSlot* s = bar && hotbarButtonIn ? bar->getHotbarSlotSafe(hotbarButtonIn->mIndexInContainer) : nullptr;
    // An empty slot can't be picked up. This is settled before beginDrag, so pressing one doesn't
    // reset anything.
    if (!s || !s->hasValidLinkedData() || !beginDrag(clickInfoIn, true)) return;
    mSource_HotbarWindow = hotbarWindowIn;
    mSource_HotbarButton = hotbarButtonIn;
    finishStart(STATE_DRAGGINGFROM_HOTBAR, s->resolveSprite());
}

void cDragAndDropManager::setDrag_FromAbility(cClickInfo* clickInfoIn, cAbilityData* abilityIn) {
    if (!abilityIn || !beginDrag(clickInfoIn, true)) return;
    // A passive ability stops short of finishStart, so the state stays inactive and there is
    // nothing to drop on a hotbar.
    if (abilityIn->mBaseType == DBAbility::BASETYPE_PASSIVE) return;
    mSourceAbilityData = abilityIn;
    finishStart(STATE_DRAGGINGFROM_ABILITY, abilityIn->mSprite);
}

void cDragAndDropManager::update() {
    // Unscaled time keeps the tap and hover timers in real seconds even when game time is slowed
    // or stopped.
    updateWithDelta(pf::Time::unscaledDeltaTime());
}

// One step of a drag. The position is refreshed before the release is tested, so the drop lands
// where the pointer was last, and the method returns right after a drop so that no hovering is
// counted for a finished drag.
void cDragAndDropManager::updateWithDelta(float dtIn) {
    if (!mIsActive) return;
    mTimeSinceActivated += dtIn;
    cInputManager* in = mLinkedPlayer ? mLinkedPlayer->mInputManager_Mem.get() : nullptr;
    const float screenH = static_cast<float>(cUtil::screen_GetH());
    if (mSourceClickInfo->mTouch) {
        cTouch* t = mSourceClickInfo->mTouch;
        mCurrentDragPosition = t->mPosition_OrmetScreenPixels;
        // Only the picture is shifted, by a share of the screen height; the drop still uses the
        // finger's own position. With a share of 0.1, a screen 1080 pixels high would shift it by
        // 108.
        placeImage(mCurrentDragPosition +
                   pf::Vec2{0, screenH * cGameSettings::INPUT_TOUCH_DRAGANDDROP_GRAPHICOFFSET_PERCENTH_Y});
        // An inactive touch means the finger has left the screen, which counts as the release.
        if (!t->mIsActive) {
            processDrop();
            return;
        }
    } else if (mSourceClickInfo->mJoypad) {
        cJoypadWrapper* pad = mSourceClickInfo->mJoypad;
        const float lift = screenH * cGameSettings::INPUT_JOYPAD_DRAGANDDROP_GRAPHICOFFSET_PERCENTH_Y;
        // While Square is held the picture rides with the cursor as drawn; the drop lands on its button.
        mCurrentDragPosition = pad->guiNav_GetDrawnPosition();
        placeImage(mCurrentDragPosition + pf::Vec2{0, lift});
        cInputManagerButton* square = pad->mJoypadDevice ? pad->mJoypadDevice->getButton_GUINav_Drag() : nullptr;
        // Without a joypad device there is no button to read, and the drag goes on following the
        // cursor instead of dropping.
        if (square && !square->mIsHeldDown) {
            // The hit test in processDrop reads mCurrentDragPosition, so the change from the drawn
            // position to the navigation position has to be made before that call.
            mCurrentDragPosition = pad->mGUINav_CurrentPosition;
            placeImage(mCurrentDragPosition + pf::Vec2{0, lift});
            processDrop();
            return;
        }
    } else {
        if (in) mCurrentDragPosition = in->mMousePos_OrmetScreenPixels;
        placeImage(mCurrentDragPosition);
        // A missing input manager counts as a released button: the drag ends at its last known
        // position instead of hanging on for good.
        if (!in || !in->mButton_MouseButtonLeft.mIsHeldDown) {
            processDrop();
            return;
        }
    }
    // A slider takes its value continuously while dragged, so it needs no hover handling and has
    // no case of its own in processDrop.
    if (mCurrentState == STATE_DRAGGINGFROM_SLIDER) {
        if (mSource_GUIButtonSlider) mSource_GUIButtonSlider->setValueFromNewScreenPosition(mCurrentDragPosition);
        return;
    }
    hover_Update(dtIn);
}

void cDragAndDropManager::processDrop(cTouch* touchIn, pf::Vec2 posIn) {
    mCurrentDragPosition = posIn;
    // Only the touch that began the drag can drop it; lifting another finger doesn't.
    if (mIsActive && touchIn && touchIn == mSourceClickInfo->mTouch) processDrop();
}

// True means a window was found; b may still be null when the pointer is beside its buttons, so
// callers test it separately. With excludeDetailPanels the windows in mSmartBox_Windows are left
// out, so they can't catch the drop in place of what is behind them.
bool cDragAndDropManager::targetUnderDrag(cWindow*& w, cGUIButton*& b, bool excludeDetailPanels) const {
    // Gives the reference below an empty list that outlives the expression, without building one
    // per call.
    static const std::vector<cWindow*> none;
    w = nullptr;
    b = nullptr;
    const std::vector<cWindow*>& excluded = excludeDetailPanels ? cGUIManager::mSmartBox_Windows : none;
    return cGUIManager::hovering_GetIsOverWindow(mLinkedPlayer, mSourceClickInfo.get(), mCurrentDragPosition, w, b,
                                                 excluded, HOVER_MARGIN) &&
           w;
}

void cDragAndDropManager::hover_Update(float dtIn) {
    cWindow* w = nullptr;
    cGUIButton* b = nullptr;
    if (!targetUnderDrag(w, b, false)) {
        // The remembered button is kept, but its time is lost: coming back to it starts the wait
        // again.
        mHovering_TimeHoveringOverCurrent = 0.0f;
        return;
    }
    // The null test matters: without it, resting on a window's bare area would match a remembered
    // null and count as hovering over a button.
    if (b && b == mHovering_OverButton) {
        mHovering_TimeHoveringOverCurrent += dtIn;
        // With a delay of 0.5 and steps of 0.2, the first step over a button only records it, the
        // next three reach 0.2, 0.4 and 0.6, and the third of those fires. The timer then
        // restarts, so staying on the button fires again and again.
        if (mHovering_TimeHoveringOverCurrent >= cGameSettings::GUI_DRAGANDDROP_HOVERPROCESSDELAY) {
            hover_ProcessSuccess(w, b);
            mHovering_TimeHoveringOverCurrent = 0.0f;
        }
        return;
    }
    mHovering_OverButton = b;
    mHovering_TimeHoveringOverCurrent = 0.0f;
}

// Lets an item be carried to another page: resting on a page button of an inventory window turns
// the page while the drag goes on. Other buttons and windows don't react.
void cDragAndDropManager::hover_ProcessSuccess(cWindow* w, cGUIButton* b) {
    auto* inv = dynamic_cast<cWindow_Inventory*>(w);
    if (!inv || !b) return;
    if (b == inv->mPageSystem.mButton_PageNext) inv->mPageSystem.page_Change(1, true);
    if (b == inv->mPageSystem.mButton_PagePrev) inv->mPageSystem.page_Change(-1, true);
}

// Hands the drop to the handler for the current state. Handlers may return early at any point,
// since setActive(false) below ends the drag whatever they did.
void cDragAndDropManager::processDrop() {
    switch (mCurrentState) {
    case STATE_DRAGGINGFROM_INVENTORY:
        processDrop_FromInventory();
        break;
    case STATE_DRAGGINGFROM_EQUIPMENT:
        drop_FromEquipment();
        break;
    case STATE_DRAGGINGFROM_SHOP:
        drop_FromShop();
        break;
    case STATE_DRAGGINGFROM_HOTBAR:
        drop_FromHotbar();
        break;
    case STATE_DRAGGINGFROM_CRAFTING:
        drop_FromCrafting();
        break;
    case STATE_DRAGGINGFROM_ABILITY:
        drop_FromAbility();
        break;
    case STATE_DRAGGINGFROM_ENCHANTING:
        drop_FromEnchanting();
        break;
    default:
        break;
    }
    setActive(false);
}

// ---- From the inventory ----

void cDragAndDropManager::processDrop_FromInventory() {
    cItem* item = mSource_Item;
    // The item may have changed during the drag; one that was used up or went back to its pool is
    // no longer acted on.
    if (!item || item->mQuantity < 1 || !item->mPooled_IsActive) return;
    cEntity* e = entityOf(mLinkedPlayer);
    cWindow* w = nullptr;
    cGUIButton* b = nullptr;
    // Released over no window the item goes to the floor; the drop window gives joypad players the
    // same result.
    if (!targetUnderDrag(w, b, true) || dynamic_cast<cWindow_Drop*>(w)) {
        cGameChanger::itemMap_RequestDropOnFloorFromEntity(item, e);
        return;
    }
    auto* slot = dynamic_cast<cGUIButton_InvSlot*>(b);
    // The player's own-item drops (equip, sell, bind, enchant) take nothing from another container.
    const bool ownItem = e && e->mInventory == mSource_Inventory;
    if (auto* inv = dynamic_cast<cWindow_Inventory*>(w)) {
        if (!slot) return;
        // Inventories are compared, not windows: if two windows show the same inventory, the item
        // is rearranged and not added to and removed from one container.
        if (inv->mCurrentSyncedInventory == mSource_Inventory)
            drop_FromInventory_SameInventory(w, slot);
        else
            drop_FromInventory_Transfer(w, slot);
        return;
    }
    // Released beside the slots, the equip request carries -1 in place of a slot index.
    if (dynamic_cast<cWindow_Equipment*>(w)) {
        if (ownItem)
            cGameChanger::equip_RequestEquipItem(item, e, slot ? slot->mIndexInGUISlot : -1, true, true, true, false);
        return;
    }
    if (cWindow_Shop* shop =
            mLinkedPlayer && mLinkedPlayer->mPlayerWindow ? mLinkedPlayer->mPlayerWindow->mWindow_Shop : nullptr;
        shop && w == shop) {
        if (ownItem) cGameChanger::shop_Request_Preconfirm_Sell(e, item, shop->mSourcedFromCharacter);
        return;
    }
    if (auto* hotbar = dynamic_cast<cWindow_Hotbar*>(w)) {
        if (ownItem) cGameChanger::hotbar_RequestSet(hotbar, b, item, nullptr, true);
        return;
    }
    if (auto* craft = dynamic_cast<cWindow_Crafting*>(w)) {
        if (slot)
            craft->setItemSlot(slot, item, true);
        else
            craft->addToAvailableItemSlot(item, true);
        return;
    }
    if (auto* ench = dynamic_cast<cWindow_Enchanting*>(w)) {
        if (ownItem) ench->addGeneralItemToWindow(item, slot, true);
        return;
    }
}

// Moves, merges or swaps within one inventory. The caller has already checked that w is an
// inventory window and that slot isn't null.
void cDragAndDropManager::drop_FromInventory_SameInventory(cWindow* w, cGUIButton_InvSlot* slot) {
    auto* inv = static_cast<cWindow_Inventory*>(w);
    cItem* item = mSource_Item;
    // The position is compared as well as the button, because after a page change the same button
    // can stand for another position.
    if (slot == mSource_ItemButton && slot->mSlotPosition == item->mInventory_SlotPosition) return;
    cItem* there = slot->mLinkedItem;
    if (!there || !there->mPooled_IsActive || there == item) {
        item->mInventory_SlotPosition = slot->mSlotPosition;
    } else if (there->canMerge(item)) {
        // Through the remove path, so a worn stack merged away is taken off and nothing points at the
        // freed entry.
        const int64_t q = item->mQuantity;
        // The quantity is saved first because the removal changes the dragged entry: 5 dropped on
        // 3 makes 8, and then those 5 are taken away.
        there->mQuantity += q;
        mSource_Inventory->removeQuantity(item, q, false, false);
    } else {
        // Only the positions change hands: with the dragged item at 2 and the other at 7, they end
        // at 7 and 2, and both entries stay in the inventory.
        std::swap(item->mInventory_SlotPosition, there->mInventory_SlotPosition);
    }
    inv->syncToInventory();
}

// Moves the whole stack into another inventory, merging it or placing it at the slot. The target
// receives it before the source gives it up, because both ways of adding still read the item.
void cDragAndDropManager::drop_FromInventory_Transfer(cWindow* w, cGUIButton_InvSlot* slot) {
    auto* target = static_cast<cWindow_Inventory*>(w);
    cInventory* to = target->mCurrentSyncedInventory;
    cItem* item = mSource_Item;
    if (!to || !mSource_Inventory) return;
    const int64_t q = item->mQuantity;
    auto* source = dynamic_cast<cWindow_Inventory*>(mSource_Window);
    // Quest items are held back only when they leave a player's window; taking one out of another
    // container is allowed. The transfer is refused even when no message can be shown.
    if (item->mItemData && item->mItemData->isQuestItem() && source && source->isPlayerWindow()) {
        if (cWindow_Message::mSpecificClassInstance)
            cWindow_Message::reqNew_OK_Error(mLinkedPlayer, cLanguage::GUI_CANNOTTRANSFERQUESTITEMS, nullptr);
        return;
    }
    cItem* there = slot->mLinkedItem && slot->mLinkedItem->mPooled_IsActive ? slot->mLinkedItem : nullptr;
    // Only an item added to the container is reported as received; a merge onto a stack adds none.
    cItem* arrived = nullptr;
    if (there && there->canMerge(item)) {
        there->mQuantity += q;
        to->mHasBeenModified_TreasureOnly = true;
    } else {
        // An item that can't merge gives up its position to the newcomer. It remains in the target
        // inventory and isn't sent back in exchange.
        if (there) there->mInventory_SlotPosition = -1;
        arrived = to->addItem_AtSpecificSlot(item, slot->mSlotPosition, target->isPlayerWindow());
        to->mHasBeenModified_TreasureOnly = true;
    }
    // Comes after both branches because the entry may be freed here; from now on the saved q
    // stands for its quantity.
    mSource_Inventory->removeQuantity(item, q, false, false);
    if (source) {
        source->syncToInventory();
        if (source->mCurrentSyncedInventory) source->mCurrentSyncedInventory->guiSyncWithAll();
    }
    target->syncToInventory();
    if (target->isPlayerWindow()) to->guiSyncWithAll();
    if (arrived) cGameChanger::item_NotifyJustReceived(to, arrived, q, cGameChanger::ITEM_GOT_NOTIFY_CONTEXT_NONE);
}

// ---- From the other sources ----

void cDragAndDropManager::drop_FromEquipment() {
    cItem* item = mSource_Item;
    if (!item) return;
    cEntity* e = entityOf(mLinkedPlayer);
    cWindow* w = nullptr;
    cGUIButton* b = nullptr;
    // Taking the item off is the answer both to a release over no window and to one over an
    // inventory; a worn item isn't dropped on the floor from here.
    if (!targetUnderDrag(w, b, false) || dynamic_cast<cWindow_Inventory*>(w)) {
        cGameChanger::equip_RequestUnequipItem(item, e, false);
        return;
    }
    auto* slot = dynamic_cast<cGUIButton_InvSlot*>(b);
    if (!slot || !dynamic_cast<cWindow_Equipment*>(w) || w != mSource_Window || slot == mSource_ItemButton) return;
    cItem* other = slot->mLinkedItem;
    // Both directions must fit. Moving from slot 4 to an occupied slot 5, the dragged item must
    // suit 5 and the other must suit 4; if slot 5 is empty, only the first test applies.
    if (!cGameChangerBH::equip_CanEquipItem_SlotOnly(item, slot->mIndexInGUISlot)) return;
    if (other && !cGameChangerBH::equip_CanEquipItem_SlotOnly(other, item->mEquippedToSlot)) return;
    cGameChanger::equip_SwapItems(e, item, other, slot->mIndexInGUISlot);
}

void cDragAndDropManager::drop_FromShop() {
    cWindow* w = nullptr;
    cGUIButton* b = nullptr;
    // Only a release over an inventory window leads to a purchase; anywhere else the drag ends
    // without effect.
    if (!targetUnderDrag(w, b, false) || !dynamic_cast<cWindow_Inventory*>(w)) return;
    auto* slot = dynamic_cast<cGUIButton_InvSlot*>(b);
    auto* shop = dynamic_cast<cWindow_Shop*>(mSource_Window);
    // When the release is not on a slot, -1 is passed as the wanted position.
    cGameChanger::shop_Request_Preconfirm_Buy(entityOf(mLinkedPlayer), mSource_ShopData, mSource_Item,
                                              shop ? shop->mSourcedFromCharacter : nullptr,
                                              slot ? slot->mSlotPosition : -1);
}

void cDragAndDropManager::drop_FromHotbar() {
    // A touch on a hotbar slot begins as a drag, so whether it was meant as a tap is decided at
    // the release, from the time the drag lasted.
    const bool tap = mSourceClickInfo->mTouch &&
                     mTimeSinceActivated < cGameSettings::INPUT_TOUCH_DRAGANDDROP_TIMETHATCOUNTSASASINGLECLICK;
    cWindow* w = nullptr;
    cGUIButton* b = nullptr;
    const bool over = targetUnderDrag(w, b, false);
    const int index = mSource_HotbarButton ? mSource_HotbarButton->mIndexInContainer : -1;
    const bool onOwnBar = over && w == mSource_HotbarWindow && dynamic_cast<cGUIButton_InvSlot*>(b);
    // Tested before the clearing below, so a quick tap that slid off the bar uses the slot and
    // doesn't empty it.
    if (tap && (!over || onOwnBar)) {
        cGameChanger::hotbar_RequestProcess(entityOf(mLinkedPlayer), index);
        return;
    }
    // Dragged off every window the slot is cleared; onto another slot of the same bar the two swap.
    if (!over) {
        cGameChanger::hotbar_ResetSlot(mSource_HotbarWindow, mSource_HotbarButton, true);
        return;
    }
    if (onOwnBar && b != mSource_HotbarButton)
        cGameChanger::hotbar_SwapSlots(mSource_HotbarWindow, mSource_HotbarButton, mSource_HotbarWindow, b, true);
}

void cDragAndDropManager::drop_FromCrafting() {
    auto* source = dynamic_cast<cWindow_Crafting*>(mSource_Window);
    cWindow* w = nullptr;
    cGUIButton* b = nullptr;
    if (!targetUnderDrag(w, b, true) || dynamic_cast<cWindow_Inventory*>(w)) {
        // A null item empties the slot the drag came from.
        if (source) source->setItemSlot(mSource_ItemButton, nullptr, true);
        return;
    }
    auto* slot = dynamic_cast<cGUIButton_InvSlot*>(b);
    if (auto* craft = dynamic_cast<cWindow_Crafting*>(w); craft && slot)
        craft->setItemSlot_Swap(slot, mSource_ItemButton);
}

void cDragAndDropManager::drop_FromAbility() {
    cWindow* w = nullptr;
    cGUIButton* b = nullptr;
    if (!targetUnderDrag(w, b, true)) return;
    // Hotbars are the only target for an ability. It fills the ability argument and leaves the
    // item null, the reverse of a drop from the inventory.
    if (auto* hotbar = dynamic_cast<cWindow_Hotbar*>(w))
        cGameChanger::hotbar_RequestSet(hotbar, b, nullptr, mSourceAbilityData, true);
}

void cDragAndDropManager::drop_FromEnchanting() {
    auto* source = dynamic_cast<cWindow_Enchanting*>(mSource_Window);
    cWindow* w = nullptr;
    cGUIButton* b = nullptr;
    // Released over an inventory or over no window, the item is withdrawn from the enchanting
    // window; on one of that window's slots it is added there instead.
    if (!targetUnderDrag(w, b, true) || dynamic_cast<cWindow_Inventory*>(w)) {
        if (source && mSource_ItemButton) source->notifyAboutToBeRemoved(mSource_ItemButton->mLinkedItem, true);
        return;
    }
    auto* slot = dynamic_cast<cGUIButton_InvSlot*>(b);
    if (auto* ench = dynamic_cast<cWindow_Enchanting*>(w); ench && slot)
        ench->addGeneralItemToWindow(mSource_Item, slot, true);
}

// Run this before the old scene's GUI goes. Left in the container the picture would be destroyed
// with it, and the manager creates one only in its constructor.
void cDragAndDropManager::sceneChange_PrepareForSceneChange() {
    if (!mImageObject) return;
    mImageObject->setParent(nullptr, true);
    mImageObject->setKeepAcrossScenes(true);
}

void cDragAndDropManager::sceneChange_ResyncFromSceneChange() {
    // Needs the new scene's GUI manager and its container; without them the picture simply stays a
    // root object.
    if (!mImageObject || !cGUIManager::mInstance || !cGUIManager::mInstance->mGameObjectContainer_DragAndDrop) return;
    mImageObject->setParent(cGUIManager::mInstance->mGameObjectContainer_DragAndDrop, true);
    mImageObject->setLocalScale({1, 1});
}
