// The crafting family of the rule hub: a station's window, starting, cancelling and collecting a
// timed craft, the crafting journal and recipe unlocking.
#include <algorithm>
#include <string>
#include <vector>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/cFormulaManagerBH.h"
#include "content/DBAchievementBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting.h"
#include "menus/cWindow_Journal.h"
#include "rules/cAction.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "story/cLock.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"
#include "ui/messages/cWindow_QuickMessage.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"

namespace {
// Upper bound for one craft; craft_StartCrafting writes the clamped number back into the window,
// so a request for 1500 becomes 999 there too.
constexpr int CRAFT_MAX_QUANTITY = 999;
// Items shown in the result box of a non-stacking craft.
constexpr int CRAFT_MAX_SHOWN = 10;
// The action index of "give a status", whose strength a recipe's unique buff scales.
constexpr int ACTION_STATUS_GIVE = 800;

// Null when the window, its seat or the seat's controlled entity is missing; callers test the
// result before they touch an inventory.
cEntity* entityOf(cWindow_Crafting* w) {
    return w && w->mLinkedPlayer ? w->mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
}

// Boosters follow their own rules: a generic craft drops one from its slot when none is left, and
// collecting does not hand recorded boosters back.
bool isBooster(const cItemData* d) {
    return d && d->mCraftData_CanBeNull && d->mCraftData_CanBeNull->mCraftBuff > 0;
}

// One item a craft box lists with its icon: an instance (a made single item, with its own buffs) or a kind.
struct ShownItem {
    cItemData* mItemData = nullptr;
    const cItem* mItem = nullptr;
    int64_t mQuantity = 0;
};

// The box is created unshown, filled, and only then shown, so the items are in it when it appears.
// An instance takes precedence over a kind, and a row with neither is skipped.
void showEntry(cPlayer* p, const std::string& titleIn, const std::string& descriptionIn,
               const std::vector<ShownItem>& itemsIn) {
    cWindow_Message_Entry* entry = cWindow_Message::reqNew_OK_NotYet(p, titleIn, descriptionIn, nullptr);
    if (!entry) return;
    for (const ShownItem& i : itemsIn) {
        if (i.mItem)
            entry->addItem(i.mItem, i.mQuantity);
        else if (i.mItemData)
            entry->addItem(i.mItemData, i.mQuantity);
    }
    entry->requestShowNow();
}

// The callback is a plain function pointer, so lambdas passed here cannot capture and get their
// data through ctx. Each window is tested just before its own call, so a callback may clear that
// window's mRecipeActivity without affecting the seats still to come.
void forEachOpenWindowShowing(cRecipeActivity* a, void (*fn)(cWindow_Crafting*, cPlayer*, void*), void* ctx) {
    for (int i = 0; i < cPlayer::mStaticContainer_TotalPlayers; i++) {
        cPlayer* p = cPlayer::mStaticContainer_Array[static_cast<size_t>(i)];
        if (!p || !p->mIsActive_) continue;
        cWindow_Crafting* w = cWindow_Crafting::getForPlayer(p);
        if (w && w->mIsActive && w->mRecipeActivity == a) fn(w, p, ctx);
    }
}
} // namespace

// An unknown index does nothing. A recipe without a lock has nothing to open and is only logged.
void cGameChanger::recipe_Unlock_FromAction(int recipeIndexIn) {
    cRecipeData* r = DBRecipe::getSafe(recipeIndexIn);
    if (!r) return;
    if (r->mLock) r->mLock->mIsLocked = false;
    cUtil::log("RECIPE UNLOCKED! name is " + r->getName() + ", " + (r->mResult ? r->mResult->getName() : ""));
}

// Looks for a craft already recorded at the station before anything opens, then picks the view,
// opens the window and finally loads its state. The seat may be null here, which is why it is
// tested again before its window set is used.
void cGameChanger::craft_ShowWindow(cEntity* interactingEntityIn, cMapObject* stationIn) {
    if (!stationIn || !stationIn->mMapObjectData || !stationIn->mMapPosition || !interactingEntityIn) return;
    cPlayer* p = interactingEntityIn->mControlledByPlayer;
    cWindow_Crafting* w = cWindow_Crafting::getForPlayer(p);
    if (!w) return;
    const cMapPosition& station = *stationIn->mMapPosition;
    cRecipeActivity* a = cRecipeActivity::findFromMapPosition(station);
    // The other seat blocks the station only while no craft is recorded there. Once one is, this
    // check is skipped and both seats can open the same craft.
    if (!a) {
        cPlayer* other = cPlayer::getOtherCardGamePlayer(p);
        cWindow_Crafting* ow = other && other->mIsActive_ ? cWindow_Crafting::getForPlayer(other) : nullptr;
        // The other window counts as using this station when it is open, its remembered source is
        // on the same map, and that source lies within the station range on both axes.
        if (ow && ow->mIsActive && ow->mMapPosition_Source_Mem.mMapIndex == station.mMapIndex &&
            ow->mMapPosition_Source_Mem.isInRange(station, cRecipeActivity::STATION_RANGE_TILES,
                                                  cRecipeActivity::STATION_RANGE_TILES)) {
            cWindow_QuickMessage::request(cLanguage::PLAYER_OTHERPLAYERISUSINGTHIS, true);
            return;
        }
    }
    w->fullyInit();
    cSkillData* skill = nullptr;
    const int view = DBMapObjectBH::getAssociatedCraftWindow(w, stationIn->mMapObjectData, skill);
    // A negative view means that this map object has no crafting window, so the method leaves
    // before anything is opened.
    if (view < 0) return;
    w->setModuleAndSkill(view, skill);
    // Beside the inventory when the seat has its window set; a bare window opens by itself.
    if (p && p->mPlayerWindow && w->mUsePlayerWindowCollectionScaling == p->mPlayerWindow)
        p->mPlayerWindow->requestWindow_CraftWindow(w);
    else
        w->setActive(true, false);
    // The activity is null when the station has no craft yet. The station position goes along only
    // on this opening call; the later state changes in this family pass null for it.
    w->craftState_SetFromRecipeActivity(&station, a, true, false);
}

// Runs in two phases: everything that can refuse the craft comes first, and only then are items
// removed. There is no early return once removal has begun, so a refused craft costs the player
// nothing.
void cGameChanger::craft_StartCrafting(cWindow_Crafting* w) {
    if (!w || !w->mRecipeResolvedCurrent) return;
    cEntity* e = entityOf(w);
    if (!e || !e->mInventory) return;
    cPlayer* p = w->mLinkedPlayer;
    cInventory* inv = e->mInventory;
    cRecipeData* r = w->mRecipeResolvedCurrent;
    if (w->mCurrentRequestedQuantity < 1) {
        cWindow_Message::reqNew_OK_Error(p, cLanguage::CRAFT_ERROR_PLEASECHOOSEQUANTITY, nullptr);
        return;
    }
    w->mCurrentRequestedQuantity = std::min(w->mCurrentRequestedQuantity, CRAFT_MAX_QUANTITY);
    // Held in 64 bits so that multiplying it by an ingredient's need below is not limited to the
    // 32-bit range.
    const int64_t quantity = w->mCurrentRequestedQuantity;
    cWindow_Crafting_ItemDataSlots& slots = w->mItemDataSlots;
    // The slot count is capped by the container's real size, so the loops below cannot index past
    // the end of the slot array.
    const int nSlots = std::min(slots.mCurrentTotalSlots, static_cast<int>(slots.mItemDataSlot.size()));

    std::string errors;
    bool anyError = false;
    std::vector<ShownItem> missing;
    if (r->mType == DBRecipe::BASETYPE_GENERIC) {
        for (const cRecipeData_Ingredient& ing : r->mIngredients) {
            // With 5 requested and 3 needed per item, need is 15. Owning 14 adds an error line
            // asking for 15 while the box lists 3; owning exactly 15 passes.
            const int64_t need = quantity * ing.mQuantityNeeded;
            if (!ing.mItemData || inv->getQuantity(ing.mItemData) >= need) continue;
            errors += ing.mItemData->getName_WithQuantity(need) + " " + cLanguage::CRAFT_ERROR_REQUIRED + "!\n";
            // The box shows what one item needs; the line above says the total.
            missing.push_back({ing.mItemData, nullptr, ing.mQuantityNeeded});
            anyError = true;
        }
        for (int s = 0; s < nSlots; s++) {
            // Taken by reference, so clearing it empties the window's own slot and the later loops
            // skip it. A booster that is merely too few stays in place and is caught by the next
            // check.
            cItemData*& d = slots.mItemDataSlot[static_cast<size_t>(s)];
            if (isBooster(d) && inv->getQuantity(d) <= 0) d = nullptr;
        }
    }
    // Every slot's baked quantity, extra ingredients and boosters included, must be there to take:
    // a craft never holds more than it removed.
    for (int s = 0; s < nSlots; s++) {
        cItemData* d = slots.mItemDataSlot[static_cast<size_t>(s)];
        const int64_t baked = slots.mJustBeforeCraft_BakedQuantitiesToUseForCrafting[static_cast<size_t>(s)];
        if (!d || baked <= 0 || inv->getQuantity(d) >= baked) continue;
        // Required ingredients were already measured above against the recipe's total need;
        // skipping them here keeps one shortage from being listed twice.
        if (r->mType == DBRecipe::BASETYPE_GENERIC && r->isNecessaryIngredient(d)) continue;
        // Only a generic recipe names the item and the amount. Other types add the same general
        // sentence for each slot that falls short.
        errors += r->mType == DBRecipe::BASETYPE_GENERIC
                      ? d->getName_WithQuantity(baked) + " " + cLanguage::CRAFT_ERROR_REQUIRED + "!\n"
                      : cLanguage::CRAFT_ERROR_DONTHAVEENOUGHITEMSGENERIC + "\n";
        anyError = true;
    }
    // All shortages are gathered before this point, so one box reports them together and the
    // inventory is still untouched.
    if (anyError) {
        showEntry(p, cLanguage::GUI_MESSAGE_TITLE_ERROR, cLanguage::GUI_CRAFT_NOTENOUGHINGREDIENTS + "\n" + errors,
                  missing);
        return;
    }

    // An entity without player data can still craft: the skill is then null and the potency
    // further down stays unscaled.
    cPlayerData* pd = e->mPlayerData;
    cRecipeActivity* a = cRecipeActivity::findFree();
    a->startActivity(w, r, static_cast<int>(quantity), pd);
    const cSkill* skill = pd ? pd->skill_Get(r->mRelatedSkill) : nullptr;
    float potency = 0.0f;
    for (int s = 0; s < nSlots; s++) {
        cItemData* d = slots.mItemDataSlot[static_cast<size_t>(s)];
        const int64_t baked = slots.mJustBeforeCraft_BakedQuantitiesToUseForCrafting[static_cast<size_t>(s)];
        if (!d || baked <= 0) continue;
        // Other recipe types take nothing from the inventory here, and their slots are neither
        // recorded in the activity nor counted towards potency.
        if (r->mType != DBRecipe::BASETYPE_GENERIC && r->mType != DBRecipe::BASETYPE_POINTSBASED) continue;
        // What gets recorded is the measured drop in the inventory, not the amount asked for: 12
        // before and 7 after records 5. Collecting hands recorded quantities back, so a larger
        // figure would create items.
        const int64_t before = inv->getQuantity(d);
        inv->removeQuantity(d, baked, false, false);
        const int64_t removed = before - inv->getQuantity(d);
        a->startActivity_SetItemSlot_AddPointsNow(s, d, removed, skill);
        // Potency is added once per filled slot, whatever quantity the slot used.
        if (d->mCraftData_CanBeNull) potency += d->mCraftData_CanBeNull->mPotency;
    }
    // A unique buff needs both a positive potency sum and a recipe that names a buff; a negative
    // buff index means it has none.
    if (potency > 0.0f && r->mUniqueItemBuffToGiveItems >= 0) {
        // Player data scales potency by the skill multiplier plus 0.5. Potency 2 with a multiplier
        // of 1.2 gives 2 x 1.7 = 3.4, and a final amount multiplier of 0.5 makes the strength 1.7.
        if (pd) potency *= cFormulaManagerBH::calcSkillMult_Generic(skill, 0.05f) + 0.5f;
        const float strength = potency * r->mUniqueItemBuffToGiveItems_FinalAmountMult;
        std::shared_ptr<cAction> onHit;
        if (const cAction* t = r->mUniqueItemBuffToGiveItems_Action.get()) {
            // The action is copied before scaling. Writing to the recipe's own action would carry
            // this craft's strength into the next one and compound it.
            onHit = std::make_shared<cAction>(*t);
            // Only the status action has its two numbers scaled; any other kind keeps the recipe's
            // values.
            if (t->mActionIndex == ACTION_STATUS_GIVE) {
                onHit->mCustomFloat1 *= strength;
                onHit->mProbability_ *= strength;
            }
        }
        a->buffs_AddUnique(r->mUniqueItemBuffToGiveItems, strength, r->mUniqueItemBuffToGiveItems_ElementData, onHit);
    }
    // Setup is closed only after the slots and the unique buff are in the activity. The inventory
    // views and this window are then refreshed once, from the finished state.
    a->startActivity_FinishedAllSetup(pd);
    inv->guiSyncWithAll();
    w->craftState_SetFromRecipeActivity(nullptr, a, false, true);
}

// Cancelling keeps the activity linked to the window. This method hands nothing back itself; the
// recorded quantities that remain are given out by craft_CollectItemsAndReset.
void cGameChanger::craft_CancelCrafting(cWindow_Crafting* w) {
    if (!w || !w->mRecipeActivity) return;
    cRecipeActivity* a = w->mRecipeActivity;
    a->activityCancel();
    forEachOpenWindowShowing(
        a,
        [](cWindow_Crafting* ow, cPlayer*, void* ctx) {
            ow->craftState_SetFromRecipeActivity(nullptr, static_cast<cRecipeActivity*>(ctx), false, true);
        },
        a);
    // The asking window shows the result even when its seat is not in the seat list (yet).
    if (w->mRecipeActivity == a) w->craftState_SetFromRecipeActivity(nullptr, a, false, true);
}

// Pays out a craft in order: results, leftover ingredients, experience, then the release of the
// activity and its windows. A failed craft takes the same path, so it still returns leftovers and
// gives experience.
void cGameChanger::craft_CollectItemsAndReset(cWindow_Crafting* w) {
    if (!w || !w->mRecipeActivity) return;
    cEntity* e = entityOf(w);
    if (!e || !e->mInventory) return;
    cRecipeActivity* a = w->mRecipeActivity;
    cInventory* inv = e->mInventory;
    cRecipeData* r = a->mRecipe;
    cItemData* result = a->mRecipeItem_Result.mItemData;
    const int64_t q = a->mRecipeItem_Result.mQuantityCurrent;
    // Successes times the recipe's output per success: 4 successes of a recipe that yields 3 make
    // 12 items. Without a recipe the factor is 1.
    const int64_t made = q * (r ? r->mQuantityProducedMult : 1);
    std::string title;
    std::string text;
    std::vector<ShownItem> shown;
    if (q <= 0 || !result) {
        cAudioSFX::play(cAudioSFXBH::sCraft_Failed, 1.0f);
        title = cLanguage::GUI_MESSAGE_TITLE_FAILED;
        text = "制作失败!";
    } else {
        title = cLanguage::GUI_MESSAGE_TITLE_SUCCESS;
        text = "你制作了" + result->getName() + " x" + cUtil::longToFormattedString(made);
        // Unique buffs belong to single instances, so even a stacking kind is made one by one when
        // the craft carries any.
        const bool uniqueBuffs = a->mBuff_UniqueItemBuffsToGiveItem_Total > 0;
        if (result->mDoesStack && !uniqueBuffs) {
            inv->addItem(result, made, false, true);
            shown.push_back({result, nullptr, made});
        } else {
            // Room is made once before the loop. The cap of 100000 keeps the cast to int in range
            // and limits only this reservation, not the number of items made.
            inv->array_EnsureHasSize(inv->mTotalInArray + static_cast<int>(std::min<int64_t>(made, 100000)));
            for (int64_t i = 0; i < made; i++) {
                cItem* it = inv->addItem(result, 1, true, false);
                // Only the first ten instances go into the result box; the rest are still added to
                // the inventory.
                if (it && i < CRAFT_MAX_SHOWN) shown.push_back({nullptr, it, 1});
                if (!it || !uniqueBuffs) continue;
                auto buffs = std::make_unique<std::vector<cBuff>>();
                // Every made item gets its own copies with its own rolls, so two items from one
                // craft differ. A buff amount of 20 ends up between about 17 and 23.
                for (int b = 0; b < a->mBuff_UniqueItemBuffsToGiveItem_Total; b++) {
                    cBuff copy(a->mBuff_UniqueItemBuffsToGiveItem[static_cast<size_t>(b)], 1.0f);
                    copy.mAmount *= cUtil::randomFloat(0.85f, 1.15f);
                    if (copy.mActionOnHit) {
                        // The rolls are written to a fresh action, because an action held through
                        // a shared pointer may also belong to the activity's buff, and scaling it
                        // there would affect the following items.
                        auto action = std::make_shared<cAction>(*copy.mActionOnHit);
                        action->mCustomFloat1 *= cUtil::randomFloat(0.85f, 1.15f);
                        action->mProbability_ *= cUtil::randomFloat(0.85f, 1.15f);
                        copy.mActionOnHit = action;
                    }
                    // This is rolled once per buff, so an item with two buffs can gain two slots.
                    // A minigame multiplier of 0.5 passes a chance of 0.15, and items whose
                    // maximum is 0 do not gain any.
                    if (r && r->mCanIncreaseMaxUniqueBuffSlots && it->mUnique_Buffs_MaxSlots > 0 &&
                        cUtil::randomChance(a->mMinigame_CurrentOneChanceOfSuccessMult * 0.3f))
                        it->mUnique_Buffs_MaxSlots++;
                    buffs->push_back(std::move(copy));
                }
                it->uniqueBuff_Set(std::move(buffs));
            }
            inv->guiSyncWithAll();
        }
        cAudioSFX::play(cAudioSFXBH::sCraft_Success, 1.0f);
        // The journal is given the number of successes, not the items made: 4 successes that yield
        // 3 each count as 4.
        journal_Crafting_NotifyCreated(e, r, q);
    }
    // Runs after success and failure alike: whatever quantity an ingredient record still holds
    // goes to the collector, except boosters.
    for (int i = 0; i < a->mTotalIngredientCount; i++) {
        const cRecipeActivityItem& rec = a->mRecipeItem_Ingredients[static_cast<size_t>(i)];
        if (!rec.mItemData || rec.mQuantityCurrent <= 0 || isBooster(rec.mItemData)) continue;
        inv->addItem(rec.mItemData, rec.mQuantityCurrent, false, true);
        shown.push_back({rec.mItemData, nullptr, rec.mQuantityCurrent});
    }
    // The per-item base is multiplied by mQuantitySoFar_Int and added to the two attempt sums: 2 +
    // 3 + 1.5 x 4 gives 11.
    const float exp = a->mSkillExpReward_FromAttempts_GivenThroughout + a->mSkillExpReward_FromAttempts +
                      a->mSkillExpReward_Base * static_cast<float>(a->mQuantitySoFar_Int);
    if (exp > 0.0f && r) {
        // Experience belongs to whoever started the craft, even if the other player collects it.
        // When the starter cannot be found the collector receives it, and the text reports the
        // amount skill_GiveExp returned.
        cEntity* starter = cGameSaveManager::playerEntity_GetFromPlayerType(a->mSourePlayerType_WhoStartedTheCraft);
        const bool toStarter = starter && starter != e;
        const float given = skill_GiveExp(toStarter ? starter : e, r->mRelatedSkill, exp, 1.0f, false);
        text +=
            "\n" + (toStarter ? cLanguage::skill_Experience_GainGeneric_OtherPlayer(starter, r->mRelatedSkill, given)
                              : cLanguage::skill_Experience_GainGeneric(r->mRelatedSkill, given));
    }
    // The activity is released only here because its result, buffs, leftovers and experience are
    // read right up to this point. The windows are then matched by the same pointer.
    a->setActive(false);
    cPlayer* collector = w->mLinkedPlayer;
    forEachOpenWindowShowing(
        a,
        [](cWindow_Crafting* ow, cPlayer* p, void* ctx) {
            // The link is cleared before the window changes state, so nothing still points at the
            // released activity. The collector's window stays open for another craft, while
            // another seat's window on this craft closes.
            ow->mRecipeActivity = nullptr;
            if (p == static_cast<cPlayer*>(ctx))
                ow->craftState_SetFromRecipeActivity(nullptr, nullptr, false, true);
            else
                ow->setActive(false, false);
        },
        collector);
    // The collecting window may not be in the seat list (a test window, a seat leaving): it always
    // forgets the craft it handed out.
    if (w->mRecipeActivity == a) {
        w->mRecipeActivity = nullptr;
        w->craftState_SetFromRecipeActivity(nullptr, nullptr, false, true);
    }
    showEntry(collector, title, text, shown);
    if (q > 0 && result) DBAchievement::processAchievement(DBAchievementBH::aCraft_MakeSomething, true);
}

// Counts successes towards mastery. The count is clamped to the exact target, so the first branch
// is not entered again and the mastery reward is given once.
void cGameChanger::journal_Crafting_NotifyCreated(cEntity*, cRecipeData* r, int64_t quantityIn) {
    if (!r) return;
    const int64_t add = quantityIn + (cGameSettings::CHEAT_IMMORTAL ? 10 : 0);
    if (r->mNumberSuccessfullyCreated < r->mTotalNeededForMastery) {
        const int64_t count = r->mNumberSuccessfullyCreated + add;
        // With 50 needed, 48 done and 5 added, the sum is 53: 50 is stored and the reward goes to
        // all players. Below the target the sum is smaller than an int value, so the cast loses
        // nothing.
        if (count >= r->mTotalNeededForMastery) {
            r->mNumberSuccessfullyCreated = r->mTotalNeededForMastery;
            reward_Give_AllPlayers(r->mRewardOnMastered, true, true);
            DBAchievementBH::notify_CraftJournalEntryComplete(r->mRelatedSkill);
        } else {
            r->mNumberSuccessfullyCreated = static_cast<int>(count);
        }
        // Open journals are refreshed after each counted craft, whether or not it completed the
        // entry.
        cPlayerWindowCollection::staticContainer_SyncAllJournals_IfHasContext(
            cPlayerWindowCollection::CONTEXT_CRAFT_CHOOSINGRECIPE);
    } else if (r->mRelatedSkill && r->mRelatedSkill == DBSkillBH::rCraft_MagicWeaving &&
               DBAchievementBH::aCraft_MakeAll_MagicWeaving &&
               !DBAchievementBH::aCraft_MakeAll_MagicWeaving->mHasBeenAchieved_ThisSession) {
        // Weaving recipes mastered before the row's range was complete get another look each time one is made.
        DBAchievementBH::notify_CraftJournalEntryComplete(r->mRelatedSkill);
    }
}
