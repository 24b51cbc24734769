#pragma once

#include <cstdint>
#include <string>

#include "ui/details/cWindow_SmartBoxModular.h"

class cRecipeData;
class cTouch;
class cGUIButton_InvSlot;
class cWindow_Crafting;
class cWindow_Enchanting;
class cWindow_Shop;
class cWindow_SmartBoxModular_Comparison;

// A seat's main detail panel: once per frame it finds what the seat points at (the button under the
// mouse, the joypad cursor's focus, or the last tapped button on a phone), asks the hovered window's
// kind what to show, follows the hovered button beside its window and stays inside the screen. For
// unworn equipment it fills the comparison panel with the worn item of that slot.
class cWindow_SmartBoxModular_Main : public cWindow_SmartBoxModular {
public:
    cWindow_SmartBoxModular_Comparison* mLinkedComparisonWindow = nullptr;
    cWindow* mCurrentHoverOnWindow = nullptr;
    cGUIButton* mCurrentHoverOnButton = nullptr;

    cWindow_SmartBoxModular_Main();
    // Rebuild on the next request although the subject is the same: the windows' data changed.
    void setSomethingChanged_ForceSyncSmartBoxes_();
    void updateHovering_SetFromTouch(cGUIButton* buttonIn, cTouch* touchIn);
    void updateManual2() override;
    void updateHovering_();
    void ensureInCorrectPosition();
    void module_Complete() override;
    void onActivated() override;
    void onDeactivated() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;

private:
    // updateHovering_'s windows with more to say than the item under the cursor.
    bool updateHovering_Shop(cWindow_Shop* shop, cGUIButton* b);
    void updateHovering_Enchanting(cWindow_Enchanting* ench, cGUIButton_InvSlot* slot);
    void updateHovering_Crafting(cWindow_Crafting* craft, cGUIButton_InvSlot* slot);
    // The sell-price line, rebuilt only when the price changes, so a hover does not build a string each frame.
    std::string mSellPriceText;
    int64_t mSellPriceText_Price = -1;
    // The result slot's recipe name, for the same reason.
    std::string mCraftRecipeName;
    const cRecipeData* mCraftRecipeName_For = nullptr;
    const std::string* sellPriceText(cWindow* inventoryWindowIn, cItemData* itemDataIn);
};

// The panel beside or above the main one that shows the worn item the hovered one would replace.
// Only its main panel opens, fills and closes it.
class cWindow_SmartBoxModular_Comparison : public cWindow_SmartBoxModular {
public:
    void ensureInCorrectPosition(cWindow_SmartBoxModular_Main* mainWindowIn, bool shouldBePlacedAbove);
    void module_Complete() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
};

// Keeps a seat's two panels together in the scene.
class cSmartBoxContainer : public pf::Component {
public:
    inline static cSmartBoxContainer* mInstance_Player1 = nullptr;
    inline static cSmartBoxContainer* mInstance_Player2 = nullptr;
    bool mIsForPlayer2 = false;
    cWindow_SmartBoxModular_Main* mWindow_SBMain = nullptr;
    cWindow_SmartBoxModular_Comparison* mWindow_SBComparison = nullptr;

    explicit cSmartBoxContainer(bool isForPlayer2In = false) : mIsForPlayer2(isForPlayer2In) {}
    // The holder with both panels from the stand-in layout, under the GUI root's window parent.
    static cSmartBoxContainer* createInScene(bool isForPlayer2In, pf::Object* parentIn = nullptr);
    void onCreate() override;
    void onDestroy() override;
};
