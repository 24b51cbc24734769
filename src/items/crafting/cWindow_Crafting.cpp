/*
 * Holds the ingredient slots of a seat's crafting window and derives from them the recipe, the
 * largest quantity, the chance of success and whether a craft can start. Kinds are placed through
 * setItemSlot_Final, which keeps a kind to one slot and writes a refused kind as none. A refresh
 * then runs resolveRecipeAndBakeQuantities, which counts what the slots hold, settles the recipe,
 * limits the quantity and has cRecipeHelper bake each slot's share. Each seat's window is found
 * through a static pointer, and inventory and player data come from the entity its linked player
 * controls.
 */
#include "items/crafting/cWindow_Crafting.h"

#include "combat/cFormulaManagerBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cRecipeHelper.h"
#include "platform/Label.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include <algorithm>

cWindow_Crafting::cWindow_Crafting(bool isForPlayer2In) : mIsForPlayer2(isForPlayer2In) {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    mItemDataSlots.createArrays(MAX_SLOTS);
}

// Clears a pointer only while it still names this window, so a newer window that has taken the
// seat over stays reachable.
cWindow_Crafting::~cWindow_Crafting() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

cWindow_Crafting* cWindow_Crafting::getForPlayer(const cPlayer* p) {
    if (!p) return nullptr;
    cWindow_Crafting* w = p == cPlayer::getPlayer2() ? mSpecificClassInstance_Player2 : mSpecificClassInstance;
    // The link is set only while there is none; without it getControlledEntity gives none and
    // every ingredient counts 0.
    if (w && !w->mLinkedPlayer) w->mLinkedPlayer = const_cast<cPlayer*>(p);
    return w;
}

void cWindow_Crafting::setModuleAndSkill(int stationViewKindIn, cSkillData* skillIn) {
    mStationViewKind = stationViewKindIn;
    mCraftSkill = skillIn;
    // Opens all slots again. setWindowItemSlotButtonsAtCorrectPositions narrows this to the
    // station's own spots, so it has to run after this call.
    mItemDataSlots.mCurrentTotalSlots = MAX_SLOTS;
}

void cWindow_Crafting::setTitle(const std::string& titleIn) {
    mTitle = titleIn;
    if (mText_Title) mText_Title->setText(titleIn);
}

bool cWindow_Crafting::addToAvailableItemSlot(cItem* itemIn, bool refresh) {
    if (mCraftState != CRAFTSTATE_WAITING) return false;
    fullyInit();
    cItemData* kind = itemIn ? itemIn->mItemData : nullptr;
    int slot = mItemDataSlots.getNextEmptySlotIndex();
    if (slot < 0) slot = 0;
    // A kind the station does not take still lands on its target slot, as none: with every slot
    // full that empties slot 0, so the player sees the placement answer either way.
    setItemSlot_Final(slot, kind, false, true);
    if (refresh)
        syncFull(false, false);
    else
        resolveRecipeAndBakeQuantities();
    // The answer is looked up in the slots afterwards, as setItemSlot_Final does not report a
    // refusal.
    return kind && mItemDataSlots.getSlotIndexFromItemData(kind) >= 0;
}

cEntity* cWindow_Crafting::getControlledEntity() const {
    return mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
}

cGUIButton_InvSlot* cWindow_Crafting::getInvSlotButtonSafe(int indexIn) const {
    if (indexIn < 0 || indexIn >= static_cast<int>(mInvSlots.size())) return nullptr;
    return mInvSlots[static_cast<size_t>(indexIn)];
}

int cWindow_Crafting::getInvSlotIndex(const cGUIButton_InvSlot* b) const {
    for (size_t i = 0; i < mInvSlots.size(); i++)
        if (b && mInvSlots[i] == b) return static_cast<int>(i);
    return -1;
}

int cWindow_Crafting::getInvSlotButtonIndex_FromItemData(const cItemData* itemDataIn) const {
    return itemDataIn ? mItemDataSlots.getSlotIndexFromItemData(itemDataIn) : -1;
}

void cWindow_Crafting::resetAllItemData() {
    fullyInit();
    mItemDataSlots.resetAll();
    std::fill(mItemDataSlots.mJustBeforeCraft_BakedQuantitiesToUseForCrafting.begin(),
              mItemDataSlots.mJustBeforeCraft_BakedQuantitiesToUseForCrafting.end(), 0);
}

// More than a question: a yes may already have emptied other slots, so ask only when the kind is
// about to be placed. The slot index plays no part.
bool cWindow_Crafting::canPutItemInSlot(int, cItemData* itemDataIn) {
    if (!itemDataIn || !itemDataIn->mCraftData_CanBeNull || !itemDataIn->mCraftData_CanBeNull->hasSkill(mCraftSkill))
        return false;
    if (!mRecipeResolvedCurrent) return true;
    const bool required =
        itemDataIn->mCraftData_CanBeNull->mCraftBuff == DBRecipe::CRAFTBUFF_EXTRAINGREDIENTTHATISREQUIRED;
    if (required && mRecipeResolvedCurrent->mExtraIngredientsThatsFlexible_AtLeastOneIsRequired) {
        const int n =
            std::min(mItemDataSlots.mCurrentTotalSlots, static_cast<int>(mItemDataSlots.mItemDataSlot.size()));
        // With required extra A and plain ingredient B in the slots, asking for required extra C
        // empties A's slot and leaves B.
        for (int s = 0; s < n; s++) {
            cItemData*& d = mItemDataSlots.mItemDataSlot[static_cast<size_t>(s)];
            if (d && d != itemDataIn && d->mCraftData_CanBeNull &&
                d->mCraftData_CanBeNull->mCraftBuff == DBRecipe::CRAFTBUFF_EXTRAINGREDIENTTHATISREQUIRED)
                d = nullptr;
        }
    }
    return true;
}

void cWindow_Crafting::setItemSlot_Final(int slotIn, cItemData* itemDataIn, bool refresh, bool checks) {
    if (slotIn < 0 || slotIn >= mItemDataSlots.mCurrentTotalSlots ||
        slotIn >= static_cast<int>(mItemDataSlots.mItemDataSlot.size()))
        return;
    if (checks && itemDataIn && !canPutItemInSlot(slotIn, itemDataIn)) itemDataIn = nullptr;
    // Earlier copies go before the target is written, otherwise the loop would wipe the new entry
    // too. With A in slot 0, placing A in slot 2 leaves slot 0 empty.
    if (itemDataIn)
        for (cItemData*& d : mItemDataSlots.mItemDataSlot)
            if (d == itemDataIn) d = nullptr;
    mItemDataSlots.mItemDataSlot[static_cast<size_t>(slotIn)] = itemDataIn;
    if (refresh) syncFull(false, false);
}

void cWindow_Crafting::setItemSlot(cGUIButton_InvSlot* b, cItem* itemIn, bool refresh) {
    setItemSlot_Final(getInvSlotIndex(b), itemIn ? itemIn->mItemData : nullptr, refresh, true);
}

void cWindow_Crafting::setItemSlot_Swap(cGUIButton_InvSlot* b1, cGUIButton_InvSlot* b2) {
    if (b1 == b2) return;
    setItemSlot_Swap(getInvSlotIndex(b1), getInvSlotIndex(b2));
}

void cWindow_Crafting::setItemSlot_Swap(int slot1In, int slot2In) {
    if (slot1In == slot2In) return;
    const int n = std::min(mItemDataSlots.mCurrentTotalSlots, static_cast<int>(mItemDataSlots.mItemDataSlot.size()));
    const bool ok1 = slot1In >= 0 && slot1In < n;
    const bool ok2 = slot2In >= 0 && slot2In < n;
    cItemData* k1 = ok1 ? mItemDataSlots.mItemDataSlot[static_cast<size_t>(slot1In)] : nullptr;
    cItemData* k2 = ok2 ? mItemDataSlots.mItemDataSlot[static_cast<size_t>(slot2In)] : nullptr;
    // Written directly: placing one kind must not clear the other's slot before it moves.
    if (ok1) mItemDataSlots.mItemDataSlot[static_cast<size_t>(slot1In)] = nullptr;
    if (ok2) mItemDataSlots.mItemDataSlot[static_cast<size_t>(slot2In)] = nullptr;
    // Slot 1 with A and slot 4 with B become B and A. If one index is out of range, the valid slot
    // gets its own kind back.
    if (ok1) setItemSlot_Final(slot1In, ok2 ? k2 : k1, false, true);
    if (ok2) setItemSlot_Final(slot2In, ok1 ? k1 : k2, false, true);
    syncFull(false, false);
}

void cWindow_Crafting::setQuantity_Modify(int stepIn, bool refresh) {
    // The floor comes before the cap: 5 with a step of -10 becomes 1, and 95 with a step of 10
    // under a maximum of 99 becomes 99.
    mCurrentRequestedQuantity = std::max(1, mCurrentRequestedQuantity + stepIn);
    mCurrentRequestedQuantity = std::min(mCurrentRequestedQuantity, mCurrentRequestedQuantity_MAX);
    if (refresh) syncFull(false, false);
}

// The caller refreshes afterwards. Passing none makes the next resolveRecipeAndBakeQuantities look
// the recipe up from the slots, since it keeps one that is already set.
void cWindow_Crafting::setRecipe_DoesntAutoSync(cRecipeData* r, bool chosenFromList) {
    mRecipeResolvedCurrent = r;
    mRecipeResolvedCurrent_WasManuallyChosen = chosenFromList;
}

// Asks the station's activity rather than mCraftState; no activity counts as waiting.
bool cWindow_Crafting::craftState_IsWaiting() const {
    return !mRecipeActivity || mRecipeActivity->mState == cRecipeActivity::STATE_INACTIVE;
}
bool cWindow_Crafting::craftState_IsCrafting() const {
    return mRecipeActivity && mRecipeActivity->mState == cRecipeActivity::STATE_CRAFTING;
}
bool cWindow_Crafting::craftState_IsComplete() const {
    return mRecipeActivity && mRecipeActivity->mState == cRecipeActivity::STATE_FINISHED;
}

// The order matters: the counts come before the recipe and the maximum, the maximum before the
// quantity is limited, and the quantity and mCanCraft before the slots are baked.
void cWindow_Crafting::resolveRecipeAndBakeQuantities() {
    fullyInit();
    cEntity* e = getControlledEntity();
    const cInventory* inv = e ? e->mInventory : nullptr;
    cPlayerData* pd = e ? e->mPlayerData : nullptr;
    const int n = std::min(mItemDataSlots.mCurrentTotalSlots, static_cast<int>(mItemDataSlots.mItemDataSlot.size()));
    float successMult = 1.0f;
    for (int s = 0; s < n; s++) {
        cItemData* d = mItemDataSlots.mItemDataSlot[static_cast<size_t>(s)];
        int64_t& counting =
            mItemDataSlots.mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly[static_cast<size_t>(s)];
        // A buff counts as one and is baked as one, whatever the inventory holds.
        if (d && d->isCraftingItem_IsBuff()) {
            counting = 1;
            mItemDataSlots.mJustBeforeCraft_BakedQuantitiesToUseForCrafting[static_cast<size_t>(s)] = 1;
            // Bonuses add up on a base of 1: potencies of 0.25 and 0.1 give 1.35.
            if (d->mCraftData_CanBeNull->mCraftBuff == DBRecipe::CRAFTBUFF_SUCCESSRATE)
                successMult += d->mCraftData_CanBeNull->mPotency;
        } else {
            counting = d && inv ? inv->getQuantity(d) : 0;
        }
        // Every placed kind is drawn before any recipe is known; a recipe's quantities draw over it.
        if (cGUIButton_InvSlot* b = getInvSlotButtonSafe(s)) {
            if (!d)
                b->setFromItemData_Crafting(nullptr, 0, true, true);
            else if (counting <= 0)
                b->setFromItemData_Crafting(d, 0, false, false);
            else
                b->setFromItemData_Crafting(d, 0, true, true);
        }
        if (counting <= 0) counting = 0;
    }
    const cSkill* skill = pd ? pd->skill_Get(mCraftSkill) : nullptr;
    cRecipeData* before = mRecipeResolvedCurrent;
    float points = 0.0f;
    // A resolved recipe is kept whatever the slots now hold, and only its points are calculated
    // again.
    if (mRecipeResolvedCurrent) {
        bool matched = false;
        points = cFormulaManagerBH::craft_CalculateCraftPointsBasedOnItem_Total(
            mItemDataSlots, mRecipeResolvedCurrent->mIngredients_PointsBased_ItemCraftType_Priority, skill, matched);
    } else {
        mRecipeResolvedCurrent = DBRecipe::findFromItemArrayData(mItemDataSlots, pd, mCraftSkill, skill, points);
    }
    cRecipeData* r = mRecipeResolvedCurrent;
    cInventory* invw = e ? e->mInventory : nullptr;
    // A recipe just found starts at a quantity of 1; a kept one holds on to the requested quantity
    // and only gets a new maximum.
    if (r != before) {
        mCurrentRequestedQuantity = 1;
        mCurrentRequestedQuantity_MAX = cRecipeHelper::calcMaxQuantityCraftable(r, invw, points, this);
    } else if (r) {
        mCurrentRequestedQuantity_MAX = cRecipeHelper::calcMaxQuantityCraftable(r, invw, points, this);
    } else {
        mCurrentRequestedQuantity = 1;
        mCurrentRequestedQuantity_MAX = 1;
    }
    // When the maximum falls to 3, a request of 7 becomes 3. At a maximum of 0 it becomes 1, and
    // mCanCraft is what blocks the craft.
    if (mCurrentRequestedQuantity > mCurrentRequestedQuantity_MAX)
        mCurrentRequestedQuantity = std::max(1, mCurrentRequestedQuantity_MAX);
    mChanceOfSuccess = r ? cFormulaManagerBH::craft_GetChanceOfSuccess(r, pd, successMult) : 0.0f;
    mCanCraft = r && mChanceOfSuccess > 0 && mCurrentRequestedQuantity_MAX > 0;
    bool any = false;
    cRecipeHelper::sync_EnsureHasRightAmountOfIngredients(this, r, mCanCraft, any);
}
