#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "combat/cBuff.h"
#include "core/cPercChanger.h"
#include "world/cMapPosition.h"

class cAction;
class cElementData;
class cItemData;
class cPlayerData;
class cRecipeData;
class cSkill;
class cWindow_Crafting;

// One ingredient slot of a running craft (or its result): the kind, what the craft still holds,
// what one attempt uses, the crafting slot it came from and its points per item at the start.
class cRecipeActivityItem {
public:
    cItemData* mItemData = nullptr;
    int64_t mQuantityCurrent = 0;
    int64_t mQuantity_NeededPerEach1RecipeItem = 0;
    int mIndexInCraftingWindow = 0;
    float mPointsPerItem_AtTimeOfStartActivity = 0.0f;
    // Scratch mark of the points-based consumption (saved with the craft).
    bool mPointsBased_WeakestFoundCheck = false;

    void set(cItemData* itemDataIn, int64_t quantityIn, int slotIn);
    void reset();
};

// A timed craft at a station's map position. It advances every frame of frame time, whether or not
// its window is open (so also while the game is paused): each requested item is one attempt rolled
// against the current chance, which the timing bar drains while the cursor sits at either end.
// Results, leftovers and experience wait at the station until collected.
class cRecipeActivity {
public:
    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_CRAFTING = 1;
    static constexpr int STATE_FINISHED = 2;
    static constexpr float PERCCHANGER_STARTING_SPEED = 0.2f;
    static constexpr float PERCCHANGER_STARTING_TARGET = 0.77f;
    static constexpr float PERCCHANGER_GOINGUP_SPEED = 1.0f;
    static constexpr int POOL_START = 15;
    static constexpr int POOL_GROWTH = 10;
    // Two stations closer than this on both axes (and on the same map) are one station.
    static constexpr float STATION_RANGE_TILES = 0.2f;

    int mState = STATE_INACTIVE;
    bool mIsActive = false;
    bool mIsCompleteAndNotBeenGUISyncedYet = false;
    cMapPosition mMapPosition_Mem{0, 0, 0};
    int mQuantitySoFar_Int = 0;
    int mQuantityFailed = 0;
    int mQuantityMax = 0;
    float mCurrentOne_Progress = 0.0f;
    cRecipeData* mRecipe = nullptr;
    float mBar_Threshold_TooLow = 0.18f;
    float mBar_Threshold_TooHigh = 0.88f;
    // The cursor: position, target and speed, moved linearly.
    cPercChanger mMinigamePercChanger{0.5f, PERCCHANGER_STARTING_SPEED, 0.0f};
    int mTotalIngredientCount = 0;
    std::vector<cRecipeActivityItem> mRecipeItem_Ingredients = std::vector<cRecipeActivityItem>(4);
    cRecipeActivityItem mRecipeItem_Result;
    float mMinigame_BaseChanceOfSuccess = 0.0f;
    float mMinigame_CurrentOneChanceOfSuccessMult = 0.0f;
    float mMinigame_CraftSpeedMult = 0.0f;
    float mMinigame_Cursor_MinAmount = 0.0f;
    float mMinigame_CurrentPointsLeft = 0.0f;
    float mMinigame_Cursor_SpeedFluctuationAmount = 1.0f;
    float mSkillExpReward_Base = 0.0f;
    float mSkillExpReward_FromAttempts = 0.0f;
    float mSkillExpReward_FromAttempts_GivenThroughout = 0.0f;
    float mSkillExpReward_ExpPerAttemptCalc = 0.0f;
    float mBuff_YieldDoubleChance = 0.0f;
    float mBuff_SuccessRateMult = 1.0f;
    std::vector<cBuff> mBuff_UniqueItemBuffsToGiveItem = std::vector<cBuff>(3);
    int mBuff_UniqueItemBuffsToGiveItem_Total = 0;
    int mSourePlayerType_WhoStartedTheCraft = -1;

    inline static std::vector<std::unique_ptr<cRecipeActivity>> mRecipeActivityContainer;
    inline static int mRecipeActivityContainerTotal = 0;

    // A free pooled craft: the first inactive one, else a new one at the end (the pool grows by 10).
    static cRecipeActivity* findFree();
    // The active craft at a station, or none; the map must match as well as the tile.
    static cRecipeActivity* findFromMapPosition(const cMapPosition& p);
    // Advances every active craft by the engine's frame time (the game state, once per frame).
    static void updateStatic();
    static void updateStaticWithDelta(float dtIn);
    // Empties the pool; its entries stay allocated for reuse.
    static void resetToEmpty_ForNewGame();
    static void resetAllForTest();

    void setActive(bool valIn);
    void startActivity(cWindow_Crafting* w, cRecipeData* r, int quantityIn, cPlayerData* p);
    void startActivity_SetItemSlot_AddPointsNow(int slotIn, cItemData* itemDataIn, int64_t quantityIn,
                                                const cSkill* playerSkillIn);
    void startActivity_FinishedAllSetup(cPlayerData* p);
    void recalcChanceOfSuccessAndSkillPerAttempt(cPlayerData* p);
    void buffs_Reset();
    void buffs_AddUnique(int buffTypeIn, float amountIn, const cElementData* elementIn,
                         std::shared_ptr<cAction> actionIn);
    void updateManual(float dtIn);
    // The action button pushes the cursor up.
    void activityProcessAction();
    void activityAddOne();
    void adjustQuantitiesBasedOnCurrentPointsLeft();
    void activityFinish();
    void activityCancel();
    // Craft points of one item of a kind for this craft's recipe.
    float pointsPerItem(const cItemData* itemDataIn, const cSkill* playerSkillIn) const;

private:
    cRecipeActivityItem& ingredientRecord(int slotIn);
};
