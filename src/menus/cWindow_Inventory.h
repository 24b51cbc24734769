#pragma once

#include <string>
#include <vector>

#include "menus/cWindow_CharacterFrame.h"
#include "ui/messages/cGUIPageSystem.h"

class cGUIButton_InvSlot;
class cInventory;
class cMapObject;

// One container of items as pages of 6 by 5 slots: the player's own carried items, or another
// container (a chest, the bank), with the container's coins, an autosort button and, for a chest, a
// take-all button. The window changes nothing itself: its clicks go to the rule hub.
class cWindow_Inventory : public cWindow_CharacterFrame {
public:
    static constexpr int INVENTORYWINDOWTYPE_PLAYER = 0;
    static constexpr int INVENTORYWINDOWTYPE_OTHER = 1;
    inline static const std::string DONTSETTITLE = "DONTSETTITLE";
    static constexpr const char* CHILD_SLOTS = "slots";
    static constexpr const char* CHILD_AUTOSORT = "buttonAutosort";
    static constexpr const char* CHILD_TAKEALL = "buttonTakeAll";
    static constexpr const char* CHILD_TAKEALL_ARROW = "arrow";
    static constexpr const char* CHILD_COIN = "coin";

    pf::Object* mGameObject_TemplateInventoryButton = nullptr;
    int mInventoryWindowType = INVENTORYWINDOWTYPE_PLAYER;
    int mSlots_X = 6;
    int mSlots_Y = 5;
    float mInventorySlotSpacingOffsetX = -0.25f;
    float mInventorySlotSpacingOffsetY = -0.25f;
    int mPage_SlotsPerPage = 30;
    pf::Object* mTransform_TakeAllArrow = nullptr;
    cGUIPageSystem mPageSystem;
    cGUIButton* mButton_Coin = nullptr;
    // Optional: a layout without "buttonTakeAll" has no take-all.
    cGUIButton* mButton_TakeAll = nullptr;
    std::vector<cGUIButton_InvSlot*> mButton_InventorySlot;
    cInventory* mCurrentSyncedInventory = nullptr;
    cMapObject* mSource_MapObject = nullptr;
    cGUIButton* mButton_AutoSort = nullptr;
    pf::Object* mT_Button_Autosort = nullptr;
    // Set in the scene for the second seat's copy.
    bool mIsForPlayer2 = false;

    explicit cWindow_Inventory(int typeIn, bool isForPlayer2In);
    // The stand-in layout: a framed window with the template slot, page controls, coins, autosort and take-all.
    static pf::Object* buildTemplate(pf::Object* parentIn, const std::string& nameIn);
    // The coin total as the window shows it, with thousands separators.
    static std::string coinText(int64_t coinsIn);

    bool isPlayerWindow() const { return mInventoryWindowType == INVENTORYWINDOWTYPE_PLAYER; }
    // Binds a container, optionally opening the window, and redraws.
    void syncToInventory(cInventory* invIn, bool setActiveNow, const std::string& titleIn,
                         cMapObject* source_MapObjectIn);
    // Redraws from the bound container; nothing while closed or unbound.
    void syncToInventory();
    void sync() { syncToInventory(); }
    cGUIButton_InvSlot* getInvButtonFromXY(int xIn, int yIn) const;
    // Plays the remembered chest's close animation, then closes.
    void requestClose();
    // The layout comes from the scene.
    void initLayout() {}
    // A chest's take-all is shown: the other window bound to a container that is not a bank.
    bool isTakeAllShown() const;

    void onActivated() override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool fromOtherWindowIn, bool forceIn) override;

protected:
    // Link-table numbers of the window's own buttons: the slots are x + y * 6.
    static constexpr int LINK_AUTOSORT = 30;
    static constexpr int LINK_TAKEALL = 31;

    cGUIPageSystem* frame_PageSystem() override { return &mPageSystem; }
    const char* frame_PageContentChild() const override { return CHILD_SLOTS; }
    std::function<void()> frame_PageSyncFunction() override {
        return [this] { syncToInventory(); };
    }
    void frame_BuildContent() override;
    std::string frame_FixedTitle() const override { return isPlayerWindow() ? "Inventory" : ""; }
    void frame_SetupJoypad() override;
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void frame_Close() override { requestClose(); }
    cGUIButton* frame_LinkButton(int idIn) override;
};
