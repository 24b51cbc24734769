#pragma once

#include <cstdint>

#include "items/crafting/cWindow_Crafting_ItemDataSlots.h"
#include "ui/cWindow.h"
#include "world/cMapPosition.h"

class cItem;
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
    int mCurrentRequestedQuantity = 1;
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
    // Puts an item's kind into the first free slot (a kind stands in at most one slot); false when
    // the window is crafting or no slot is free.
    bool addToAvailableItemSlot(cItem* itemIn);
    // Resolves the recipe the slots make and bakes every slot's quantity for the asked quantity.
    void resolveRecipeAndBakeQuantities();
};
