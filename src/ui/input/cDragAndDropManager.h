#pragma once

#include <memory>

#include "platform/Math.h"

class cAbilityData;
class cClickInfo;
class cDragAndDropImageLink;
class cGUIButton;
class cGUIButton_InvSlot;
class cGUIButton_Slider;
class cInventory;
class cItem;
class cPlayer;
class cShopData;
class cTouch;
class cWindow;
class cWindow_Hotbar;
namespace pf {
class Image;
class Object;
class Sprite;
} // namespace pf

// A seat's one drag: what was picked up and from where, the picture that follows the pointer, finger
// or joypad cursor, and what the drop means. Windows start drags from their click handlers; the
// seat's input flow moves the drag once per frame and drops it on release. A drop changes nothing
// itself: it asks the rule hub or the target window, which check and refuse on their own.
class cDragAndDropManager {
public:
    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_DRAGGINGFROM_INVENTORY = 1;
    static constexpr int STATE_DRAGGINGFROM_HOTBAR = 2;
    static constexpr int STATE_DRAGGINGFROM_EQUIPMENT = 3;
    static constexpr int STATE_DRAGGINGFROM_SHOP = 4;
    static constexpr int STATE_DRAGGINGFROM_SLIDER = 5;
    static constexpr int STATE_DRAGGINGFROM_CRAFTING = 6;
    static constexpr int STATE_DRAGGINGFROM_ABILITY = 7;
    static constexpr int STATE_DRAGGINGFROM_ENCHANTING = 8;
    static constexpr const char* TEMPLATE_PATH = "Prefab/VM3/gui/_AB_dragAndDrop";

    cPlayer* mLinkedPlayer = nullptr;
    pf::Image* mGUIImageDragging = nullptr;
    pf::Vec2 mCurrentDragPosition;
    bool mIsActive = false;
    int mCurrentState = STATE_INACTIVE;
    float mTimeSinceActivated = 0.0f;
    std::unique_ptr<cClickInfo> mSourceClickInfo;
    cInventory* mSource_Inventory = nullptr;
    cItem* mSource_Item = nullptr;
    cGUIButton_InvSlot* mSource_ItemButton = nullptr;
    cShopData* mSource_ShopData = nullptr;
    cGUIButton_Slider* mSource_GUIButtonSlider = nullptr;
    cWindow* mSource_Window = nullptr;
    cWindow_Hotbar* mSource_HotbarWindow = nullptr;
    cGUIButton_InvSlot* mSource_HotbarButton = nullptr;
    cAbilityData* mSourceAbilityData = nullptr;
    cGUIButton* mHovering_OverButton = nullptr;
    float mHovering_TimeHoveringOverCurrent = 0.0f;

    explicit cDragAndDropManager(cPlayer* playerIn);
    ~cDragAndDropManager();
    // The drag picture: a small image that survives scene changes.
    static pf::Object* buildTemplate();

    void setActive(bool valIn);
    // Forgets the sources, the state and the lingering; a drag in progress stays active with state
    // 0, so its release drops nothing.
    void reset();
    bool canDragAndDrop() const;
    bool isDraggingFromInventory() const { return mIsActive && mCurrentState == STATE_DRAGGINGFROM_INVENTORY; }

    void setDrag_FromInventory(cClickInfo* clickInfoIn, cInventory* sourceInventoryIn, cItem* itemIn,
                               cGUIButton_InvSlot* sourceButtonIn);
    void setDrag_FromEquipment(cClickInfo* clickInfoIn, cItem* itemIn, cGUIButton_InvSlot* sourceButtonIn);
    void setDrag_FromShop(cClickInfo* clickInfoIn, cWindow* sourceWindowIn, cShopData* shopDataIn, cItem* itemIn);
    void setDrag_FromCrafting(cClickInfo* clickInfoIn, cGUIButton_InvSlot* sourceButtonIn);
    void setDrag_FromEnchanting(cClickInfo* clickInfoIn, cGUIButton_InvSlot* sourceButtonIn);
    void setDrag_FromSlider(cClickInfo* clickInfoIn, cGUIButton_Slider* sliderButtonIn);
    void setDrag_FromHotbar(cClickInfo* clickInfoIn, cWindow_Hotbar* hotbarWindowIn,
                            cGUIButton_InvSlot* hotbarButtonIn);
    void setDrag_FromAbility(cClickInfo* clickInfoIn, cAbilityData* abilityIn);

    // Per frame while dragging: follows the device, drops on release, turns pages on lingering.
    void update();
    // Per frame with an explicit frame time.
    void updateWithDelta(float dtIn);
    // A touch ended: drops when it is the touch that started the drag.
    void processDrop(cTouch* touchIn, pf::Vec2 posIn);
    void processDrop();
    void hover_Update(float dtIn);
    void hover_ProcessSuccess(cWindow* w, cGUIButton* b);
    void sceneChange_PrepareForSceneChange();
    void sceneChange_ResyncFromSceneChange();
    // The picture went away with the scene objects.
    void forgetImage();

private:
    pf::Object* mImageObject = nullptr;
    cDragAndDropImageLink* mImageLink = nullptr;
    // Common start: reset, the seat test (not for sliders), copy of the click and the drag point.
    bool beginDrag(cClickInfo* clickInfoIn, bool checkSeat);
    void finishStart(int stateIn, pf::Sprite* spriteIn);
    void placeImage(pf::Vec2 at);
    bool targetUnderDrag(cWindow*& w, cGUIButton*& b, bool excludeDetailPanels) const;
    void processDrop_FromInventory();
    void drop_FromInventory_SameInventory(cWindow* w, cGUIButton_InvSlot* slot);
    void drop_FromInventory_Transfer(cWindow* w, cGUIButton_InvSlot* slot);
    void drop_FromEquipment();
    void drop_FromShop();
    void drop_FromHotbar();
    void drop_FromCrafting();
    void drop_FromAbility();
    void drop_FromEnchanting();
};
