#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "items/crafting/cWindow_Crafting_ItemDataSlots.h"
#include "ui/cWindow.h"
#include "world/cMapPosition.h"

class cEntity;
class cGUIButton;
class cGUIButton_InvSlot;
class cGUIProgressBar;
class cItem;
class cWindow_CraftingModule;
class cItemData;
class cPlayer;
class cRecipeActivity;
class cRecipeData;
class cSkillData;
class cWindow_Crafting;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// One of the six quantity buttons: its step and its window button.
class cWindow_Crafting_QuantityButton {
public:
    int mQuantityMod = 0;
    cGUIButton* mButton = nullptr;
    cWindow_Crafting* mWindow = nullptr;

    cWindow_Crafting_QuantityButton(cWindow* windowIn, pf::Object* childIn, int stepIn);
    // Clickable in white, or not clickable in the GUI greyed-out colour.
    void setEnabled(bool valIn);
    void setActive(bool valIn);
};

// A seat's crafting window at a station: its ingredient slots, the recipe they make, the quantity
// asked for and the station's running craft. This is the part the craft requests read and report
// back to; its buttons, slots on screen and timing bar come with the crafting window itself.
class cWindow_Crafting : public cWindow {
public:
    // The slot buttons a station may offer.
    static constexpr int MAX_SLOTS = 6;
    // The layout's row of ingredient slot buttons.
    static constexpr const char* CHILD_SLOTS_WINDOW = "itemSlotContainer";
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
    // The seven station views of the layout, in the order of the station kinds' views.
    cWindow_CraftingModule* mModule_Alchemy = nullptr;
    cWindow_CraftingModule* mModule_ArmourSmith = nullptr;
    cWindow_CraftingModule* mModule_Cooking = nullptr;
    cWindow_CraftingModule* mModule_JewelCraft = nullptr;
    cWindow_CraftingModule* mModule_Smelting = nullptr;
    cWindow_CraftingModule* mModule_WeaponSmith = nullptr;
    cWindow_CraftingModule* mModule_MagicWeaving = nullptr;
    cWindow_Crafting_ItemDataSlots mItemDataSlots;
    cMapPosition mMapPosition_Source_Mem;
    cRecipeActivity* mRecipeActivity = nullptr;
    // The station kind's view and craft skill, from the station's base type.
    int mStationViewKind = -1;
    cSkillData* mCraftSkill = nullptr;
    int mCraftState = CRAFTSTATE_WAITING;

    // The layout's parts; each stays empty when its child is missing (a bare window in a test).
    cGUIButton* mButton_Close = nullptr;
    cGUIButton* mButton_Cancel = nullptr;
    cGUIButton* mButton_Confirm = nullptr;
    cGUIButton* mButton_Recipes = nullptr;
    pf::Label* mText_Title = nullptr;
    pf::Label* mText_Skill = nullptr;
    cGUIProgressBar* mBar_Skill = nullptr;
    std::unique_ptr<cWindow_Crafting_QuantityButton> mMinus100, mMinus10, mMinus1, mPlus100, mPlus10, mPlus1;
    cGUIButton_InvSlot* mInvSlot_Result = nullptr;
    pf::Label* mText_Success = nullptr;
    pf::Object* mGameObject_Result_QuestionMark = nullptr;
    pf::Object* mCrafting_MainGameObject = nullptr;
    pf::Image* mCrafting_MinigameBar = nullptr;
    pf::Object* mCrafting_Cursor = nullptr;
    float mCrafting_Cursor_OriginalPositionX = 0.0f;
    float mCrafting_Cursor_MaxW = 0.0f;
    cGUIButton* mCrafting_Action = nullptr;
    pf::Label* mCrafting_ProgressText = nullptr;
    cGUIProgressBar* mCrafting_ProgressBar = nullptr;
    pf::Label* mCrafting_Minigame_Text_Low = nullptr;
    pf::Label* mCrafting_Minigame_Text_Mid = nullptr;
    pf::Label* mCrafting_Minigame_Text_High = nullptr;
    // The stand-in buttons' own tints (packed RGBA), which the clickable and greyed colours multiply.
    std::unordered_map<const pf::Image*, uint32_t> mButtonTints;

    explicit cWindow_Crafting(bool isForPlayer2In = false);
    ~cWindow_Crafting() override;

    // The seat's window, or none.
    static cWindow_Crafting* getForPlayer(const cPlayer* p);

    // The stand-in layout with every child the window and its seven station views look up.
    static pf::Object* buildLayout(pf::Object* parentIn, const std::string& nameIn);
    // Reads the stations' skeletons, so the window built with the game scene finds them loaded.
    static void loadStationSkeletons();
    static cWindow_Crafting* createInScene(bool isForPlayer2In, pf::Object* parentIn);

    void onCreate() override;
    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;
    void update() override;
    // One frame of the window with an explicit frame time (the engine's update calls it).
    void updateWithDelta(float dtIn);
    // Reopens the window after the recipe list and refreshes it.
    void setActive_AsResumeCrafting();
    void setResultText_Chance(float chanceIn);
    void setResultText_Nothing();
    void craftState_RequestStartCrafting();
    void craftState_RequestCancelCrafting();
    void craftSate_CollectItemsAndReset();
    void craftState_ProcessUserAction();
    // The timing game: progress line and bar, cursor, result quantity and chance, the slots' records.
    void syncMinigame();
    // The view of a station kind (one of the CRAFTVIEW_ values), or none.
    cWindow_CraftingModule* getModuleOfView(int stationViewKindIn) const;
    void setModuleAndSkill(int stationViewKindIn, cSkillData* skillIn);
    // The window follows a station's craft: none shows the waiting slots. A station position is
    // remembered when given (first opening).
    void craftState_SetFromRecipeActivity(const cMapPosition* stationIn, cRecipeActivity* activityIn, bool isFirstTime,
                                          bool stateHasChanged);
    // Puts an item's kind into the first slot that holds none, or into slot 0 when all are taken;
    // false when the window is crafting or the kind may not go in.
    bool addToAvailableItemSlot(cItem* itemIn, bool refresh = false);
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
    void setTitle(const std::string& titleIn);
    void syncFull(bool isFirstTime, bool stateHasChanged);
    bool craftState_IsWaiting() const;
    bool craftState_IsCrafting() const;
    bool craftState_IsComplete() const;

private:
    void joypad_SetupMapping();
    std::vector<cWindow_Crafting_QuantityButton*> quantityButtons() const;
    void syncView_Waiting(bool isFirstTime, bool stateHasChanged);
    void syncView_Crafting(bool isFirstTime, bool stateHasChanged);
    void syncView_Finished();
    void syncSkillLine(bool setBarImmediate);
    void showActivityRecords(bool eachSlotOfStation);
    void setResultSlot(cItemData* kindIn, int64_t quantityIn);
};
