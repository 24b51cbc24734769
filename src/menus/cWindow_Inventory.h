#pragma once

#include <string>
#include <vector>

#include "ui/cWindow.h"
#include "ui/messages/cGUIPageSystem.h"

class cGUIButton_InvSlot;
class cInventory;
class cMapObject;

// One container of items as pages of 6 by 5 slots: the player's own carried items, or another
// container (a chest, the bank). The window changes nothing itself: its clicks go to the rule hub.
class cWindow_Inventory : public cWindow {
public:
    static constexpr int INVENTORYWINDOWTYPE_PLAYER = 0;
    static constexpr int INVENTORYWINDOWTYPE_OTHER = 1;
    inline static const std::string DONTSETTITLE = "DONTSETTITLE";

    pf::Object* mGameObject_TemplateInventoryButton = nullptr;
    int mInventoryWindowType = INVENTORYWINDOWTYPE_PLAYER;
    int mSlots_X = 6;
    int mSlots_Y = 5;
    float mInventorySlotSpacingOffsetX = -0.25f;
    float mInventorySlotSpacingOffsetY = -0.25f;
    int mPage_SlotsPerPage = 30;
    cGUIPageSystem mPageSystem;
    cGUIButton* mButton_Close = nullptr;
    // The other container's take-all button, or none where the layout has no "buttonTakeAll" (no stand-in
    // layout has one yet). LATER(menus)
    cGUIButton* mButton_TakeAll = nullptr;
    std::vector<cGUIButton_InvSlot*> mButton_InventorySlot;
    cInventory* mCurrentSyncedInventory = nullptr;
    cMapObject* mSource_MapObject = nullptr;
    // Set in the scene for the second seat's copy.
    bool mIsForPlayer2 = false;

    explicit cWindow_Inventory(int typeIn, bool isForPlayer2In);
    // The stand-in layout: a framed window with the template slot, page controls and close button.
    static pf::Object* buildTemplate(pf::Object* parentIn, const std::string& nameIn);

    bool isPlayerWindow() const { return mInventoryWindowType == INVENTORYWINDOWTYPE_PLAYER; }
    // Binds a container, optionally opening the window, and redraws.
    void syncToInventory(cInventory* invIn, bool setActiveNow, const std::string& titleIn,
                         cMapObject* source_MapObjectIn);
    // Redraws from the bound container; nothing while closed or unbound.
    void syncToInventory();
    void sync() { syncToInventory(); }
    cGUIButton_InvSlot* getInvButtonFromXY(int xIn, int yIn) const;
    void requestClose();

    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool fromOtherWindowIn, bool forceIn) override;
    // Slots walk their grid; the player window's left edge and the other window's right edge lead
    // to the neighbouring windows of the seat's set.
    void joypad_SetupMapping();
};
