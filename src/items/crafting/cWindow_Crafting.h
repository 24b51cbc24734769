#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "items/crafting/cWindow_Crafting_ItemDataSlots.h"
#include "ui/cWindow.h"
#include "world/cMapPosition.h"

class cEntity;
class cGUIButton_InvSlot;
class cItem;
class cWindow_CraftingModule;
class cItemData;
class cPlayer;
class cRecipeActivity;
class cRecipeData;
class cSkillData;

// A seat's crafting window at a station: its ingredient slots, the recipe they make, the quantity
// asked for and the station's running craft. This is the part the craft requests read and report
// back to; its buttons, slots on screen and timing bar come with the crafting window itself.
class cWindow_Crafting : public cWindow {
public:
    // The slot buttons a station may offer.
    static constexpr int MAX_SLOTS = 6;
    // What the window shows, set by craftState_SetFromRecipeActivity.
    static constexpr int CRAFTSTATE_WAITING = 0;
    static constexpr int CRAFTSTATE_CRAFTING = 1;
    static constexpr int CRAFTSTATE_FINISHED = 2;

    inline static cWindow_Crafting* mSpecificClassInstance = nullptr;
    inline static cWindow_Crafting* mSpecificClassInstance_Player2 = nullptr;
    bool mIsForPlayer2 = false;

    cRecipeData* mRecipeResolvedCurrent = nullptr;
    // The recipe came from the recipe list (recorded only).
    bool mRecipeResolvedCurrent_WasManuallyChosen = false;
    int mCurrentRequestedQuantity = 1;
    int mCurrentRequestedQuantity_MAX = 1000;
    // The ingredient slot buttons, when the window has its layout; slot contents work without them.
    std::vector<cGUIButton_InvSlot*> mInvSlots;
    // The chance the result line shows, and whether the waiting slots can be crafted.
    float mChanceOfSuccess = 0.0f;
    bool mCanCraft = false;
    // The station's title and start-button text, from its view.
    std::string mTitle;
    std::string mText_StartButton;
    // The view of the current station, or none.
    cWindow_CraftingModule* mCurrentCraftType_Module = nullptr;
    cWindow_Crafting_ItemDataSlots mItemDataSlots;
    cMapPosition mMapPosition_Source_Mem;
    cRecipeActivity* mRecipeActivity = nullptr;
    // The station kind's view and craft skill, from the station's base type.
    int mStationViewKind = -1;
    cSkillData* mCraftSkill = nullptr;
    int mCraftState = CRAFTSTATE_WAITING;

    explicit cWindow_Crafting(bool isForPlayer2In = false);
    ~cWindow_Crafting() override;

    // The seat's window, or none.
    static cWindow_Crafting* getForPlayer(const cPlayer* p);

    void fullyInit() override;
    void setModuleAndSkill(int stationViewKindIn, cSkillData* skillIn);
    // The window follows a station's craft: none shows the waiting slots. A station position is
    // remembered when given (first opening).
    void craftState_SetFromRecipeActivity(const cMapPosition* stationIn, cRecipeActivity* activityIn, bool isFirstTime,
                                          bool stateHasChanged);
    // Puts an item's kind into the first slot that holds none, or into slot 0 when all are taken;
    // false when the window is crafting or the kind may not go in.
    bool addToAvailableItemSlot(cItem* itemIn);
    // Refreshes the waiting slots: counting quantities, the recipe (a resolved one stays), the
    // quantity and its maximum, the chance and every slot's baked quantity.
    void resolveRecipeAndBakeQuantities();

    cEntity* getControlledEntity() const;
    cGUIButton_InvSlot* getInvSlotButtonSafe(int indexIn) const;
    int getInvSlotIndex(const cGUIButton_InvSlot* b) const;
    int getInvSlotButtonIndex_FromItemData(const cItemData* itemDataIn) const;
    // Initialises if needed and empties every slot.
    void resetAllItemData();
    // No for none or for a kind not relevant to the station's skill; a required extra ingredient
    // pushes out any other one first.
    bool canPutItemInSlot(int slotIn, cItemData* itemDataIn);
    // A kind placed leaves every other slot; a kind that may not go in empties the slot.
    void setItemSlot_Final(int slotIn, cItemData* itemDataIn, bool refresh, bool checks);
    void setItemSlot(cGUIButton_InvSlot* b, cItem* itemIn, bool refresh);
    void setItemSlot_Swap(cGUIButton_InvSlot* b1, cGUIButton_InvSlot* b2);
    void setItemSlot_Swap(int slot1In, int slot2In);
    // A quantity button's step: at least 1, then at most the maximum.
    void setQuantity_Modify(int stepIn, bool refresh);
    void setRecipe_DoesntAutoSync(cRecipeData* r, bool chosenFromList);
    void setTitle(const std::string& titleIn) { mTitle = titleIn; }
    void syncFull(bool isFirstTime, bool stateHasChanged);
    bool craftState_IsWaiting() const;
    bool craftState_IsCrafting() const;
    bool craftState_IsComplete() const;
};
