#include "items/crafting/cWindow_Crafting.h"

#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/crafting/DBRecipe.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"

cWindow_Crafting::cWindow_Crafting(bool isForPlayer2In) : mIsForPlayer2(isForPlayer2In) {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    mItemDataSlots.createArrays(MAX_SLOTS);
}

cWindow_Crafting::~cWindow_Crafting() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

cWindow_Crafting* cWindow_Crafting::getForPlayer(const cPlayer* p) {
    if (!p) return nullptr;
    cWindow_Crafting* w = p == cPlayer::getPlayer2() ? mSpecificClassInstance_Player2 : mSpecificClassInstance;
    if (w && !w->mLinkedPlayer) w->mLinkedPlayer = const_cast<cPlayer*>(p);
    return w;
}

void cWindow_Crafting::fullyInit() {
    if (mItemDataSlots.mItemDataSlot.empty()) mItemDataSlots.createArrays(MAX_SLOTS);
}

void cWindow_Crafting::setModuleAndSkill(int stationViewKindIn, cSkillData* skillIn) {
    mStationViewKind = stationViewKindIn;
    mCraftSkill = skillIn;
    mItemDataSlots.mCurrentTotalSlots = MAX_SLOTS;
}

void cWindow_Crafting::craftState_SetFromRecipeActivity(const cMapPosition* stationIn, cRecipeActivity* activityIn,
                                                        bool isFirstTime, bool) {
    if (stationIn) mMapPosition_Source_Mem.set(*stationIn);
    mRecipeActivity = activityIn;
    if (!activityIn || activityIn->mState == cRecipeActivity::STATE_INACTIVE) {
        mCraftState = CRAFTSTATE_WAITING;
        if (isFirstTime || activityIn) {
            mItemDataSlots.resetAll();
            mRecipeResolvedCurrent = nullptr;
        }
        return;
    }
    mCraftState = activityIn->mState == cRecipeActivity::STATE_CRAFTING ? CRAFTSTATE_CRAFTING : CRAFTSTATE_FINISHED;
    if (mCraftState == CRAFTSTATE_FINISHED) activityIn->mIsCompleteAndNotBeenGUISyncedYet = false;
}

bool cWindow_Crafting::addToAvailableItemSlot(cItem* itemIn) {
    if (!itemIn || !itemIn->mItemData || mCraftState != CRAFTSTATE_WAITING) return false;
    if (mItemDataSlots.getSlotIndexFromItemData(itemIn->mItemData) >= 0) return false;
    const int slot = mItemDataSlots.getNextEmptySlotIndex();
    if (slot < 0) return false;
    mItemDataSlots.mItemDataSlot[static_cast<size_t>(slot)] = itemIn->mItemData;
    resolveRecipeAndBakeQuantities();
    return true;
}

void cWindow_Crafting::resolveRecipeAndBakeQuantities() {
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    const cInventory* inv = e ? e->mInventory : nullptr;
    cPlayerData* pd = e ? e->mPlayerData : nullptr;
    const int n = std::min(mItemDataSlots.mCurrentTotalSlots, static_cast<int>(mItemDataSlots.mItemDataSlot.size()));
    for (int s = 0; s < n; s++) {
        const cItemData* d = mItemDataSlots.mItemDataSlot[static_cast<size_t>(s)];
        mItemDataSlots.mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly[static_cast<size_t>(s)] =
            d && inv ? inv->getQuantity_EXCLUDEEQUIPPED(d) : 0;
    }
    float points = 0.0f;
    const cSkill* skill = pd ? pd->skill_Get(mCraftSkill) : nullptr;
    mRecipeResolvedCurrent = DBRecipe::findFromItemArrayData(mItemDataSlots, pd, mCraftSkill, skill, points);
    const cRecipeData* r = mRecipeResolvedCurrent;
    for (int s = 0; s < n; s++) {
        cItemData* d = mItemDataSlots.mItemDataSlot[static_cast<size_t>(s)];
        int64_t& baked = mItemDataSlots.mJustBeforeCraft_BakedQuantitiesToUseForCrafting[static_cast<size_t>(s)];
        baked = 0;
        if (!d || !r) continue;
        if (d->isCraftingItem_IsBuff()) {
            // A booster is taken once for the whole craft.
            baked = 1;
        } else if (r->mType == DBRecipe::BASETYPE_GENERIC) {
            cRecipeData* rr = mRecipeResolvedCurrent;
            const cRecipeData_Ingredient* ing = rr->findIngredient(d);
            baked = ing ? static_cast<int64_t>(ing->mQuantityNeeded) * mCurrentRequestedQuantity : 0;
        } else {
            baked = mItemDataSlots.mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly[static_cast<size_t>(s)];
        }
    }
}
