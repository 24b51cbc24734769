#pragma once

#include <string>
#include <vector>

#include "ui/cWindow.h"

class cGUIButton_InvSlot;
class cItem;
namespace pf {
class CanvasGroup;
class Label;
class Object;
} // namespace pf

// One gem slot of the enchanting window.
class cWindow_Enchanting_Sub {
public:
    int mIndexInArray = 0;
    cGUIButton_InvSlot* mButtonInvSlot = nullptr;
    pf::CanvasGroup* mCanvasGroup = nullptr;
    cItem* mLinkedItem = nullptr;
    bool mEnabled = true;

    void setItem(cItem* itemIn);
    void setEnabled(bool valIn, bool resetItemIfFalse);
    void setCompatible(bool valIn);
};

// A seat's enchanting window beside its inventory: one target slot for an equipment item and a
// grid of power-gem slots. It only points at items that stay in the inventory; the rule hub moves
// nothing until the enchantment is performed.
class cWindow_Enchanting : public cWindow {
public:
    static constexpr float ALPHA_DISABLED = 0.3f;

    pf::Object* mTransform_Backdrop = nullptr;
    pf::Label* mText_Title = nullptr;
    pf::Label* mText_GemsLabel = nullptr;
    pf::Object* mButtonTransform_ItemToEnchant_InitOnly = nullptr;
    std::vector<pf::Object*> mButtonTransformArray_GemSlots_InitOnly;
    std::vector<pf::CanvasGroup*> mButtonCanvasGroupArray_GemSlots_InitOnly;
    int mGridSizeX = 3;
    int mGridSizeY = 2;
    cGUIButton* mButton_Close = nullptr;
    cGUIButton* mButton_Cancel = nullptr;
    cGUIButton* mButton_Confirm = nullptr;
    cGUIButton_InvSlot* mButton_ItemToEnchant = nullptr;
    // Kept while the window is closed, so reopening finds target and gems as they were.
    cItem* mItemToEnchant = nullptr;
    bool mHasBeenSyncedSinceActive = false;
    std::vector<cWindow_Enchanting_Sub> mGemSlots;
    bool mIsForPlayer2 = false;

    explicit cWindow_Enchanting(bool isForPlayer2In = false);
    // The stand-in layout: a framed window with the target slot, 3 x 2 gem slots with their canvas
    // groups, and the cancel and confirm buttons.
    static pf::Object* buildTemplate(pf::Object* parentIn, const std::string& nameIn);
    static cWindow_Enchanting* createInScene(bool isForPlayer2In, pf::Object* parentIn);

    void onCreate() override;
    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void button_HandleNewHoverFromJoypad(cGUIButton*, pf::Vec2) override {}
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;

    void addGeneralItemToWindow(cItem* itemIn, cGUIButton_InvSlot* targetButton_CanBeNull, bool syncNow);
    void addGemToGemSlots(cItem* itemIn, bool syncNow);
    void addGemToGemSlots(cItem* itemIn, cWindow_Enchanting_Sub* target, bool syncNow);
    void notifyAboutToBeRemoved(cItem* itemIn, bool syncNow);
    bool isItemBeingUsedInAnySlot(const cItem* itemIn) const;
    int getTotalPowerGems() const;
    void sync();
    cWindow_Enchanting_Sub* getEnchantingSubItem_FromGUIButton(const cGUIButton* bIn);
    cWindow_Enchanting_Sub* getEnchantingSubItem_FromItem(const cItem* itemIn);
    cWindow_Enchanting_Sub* findFirstEmpty();
    cGUIButton_InvSlot* getGemButtonFromXY(int x, int y) const;
    void setTitle(const std::string& titleIn);
    // The label under the gems: "附魔用宝石: " with the gem count and the free slots.
    std::string gemsLabel() const;

private:
    void joypad_SetupMapping();
    void removeGemEverywhere(const cItem* itemIn);
};
