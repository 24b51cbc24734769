/*
 * Fills the detail panel for an item, an ability, an attribute, a plain text or a journal entry by
 * stacking title, header, text and spacer rows through the module_ calls. A setter drops the
 * former subject with resetLinked and module_Reset, adds its rows from top to bottom and ends in
 * module_Complete, or closes the panel when it has no subject. Items and abilities are remembered
 * in the mPreviouslySynced_ fields, so a repeated call for the same subject returns early unless
 * mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED is set. The item setter also leaves the worn
 * counterpart in mResolvedComparisonItem. Buff and free-slot lines live in small member caches
 * that hand out references to their own strings.
 */
#include <cstring>
#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <string>

#include "combat/DBAbility.h"
#include "combat/cAbilityData.h"
#include "combat/cBuff.h"
#include "core/cColor.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "input/cInputManager.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting.h"
#include "menus/cWindow_Ability.h"
#include "menus/cWindow_Attributes.h"
#include "menus/cWindow_Inventory_Other.h"
#include "menus/cWindow_Journal.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "story/cLock.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular.h"
#include "ui/input/cGUIButton_InvSlot.h"

namespace {
// Tolerates a null window and a window with no player, so callers need to test only the pointer
// they get back.
cEntity* entityOf(const cWindow* w) {
    return w && w->mLinkedPlayer ? w->mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
}
// Goes through the controlled entity, so a player who controls nothing has no data here; callers
// must take null as an ordinary answer.
cPlayerData* dataOf(const cWindow* w) {
    cEntity* e = entityOf(w);
    return e ? e->mPlayerData : nullptr;
}
// Falls back to NONEYET, which is neither touch nor mouse: with no input manager the touch buttons
// stay off, but the Take All hint can still appear.
int lastInputOf(const cWindow* w) {
    return w && w->mLinkedPlayer && w->mLinkedPlayer->mInputManager_Mem
               ? w->mLinkedPlayer->mInputManager_Mem->mMostRecentlyUsedInputMethod
               : cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_NONEYET;
}
// Only the index tells one touch action from another; the remaining arguments are fixed. A new
// shared object is made on each call, so the row that receives it can hold it as long as it needs.
std::shared_ptr<cAction> touchAction(int indexIn) {
    return std::make_shared<cAction>(indexIn, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
}
} // namespace

// Takes an item instance or bare item data; with both, the instance wins and its own mItemData is
// used. showAsHiddenDetails masks title and price but keeps type and quantity, while
// showAs_COMPLETELY_HiddenDetails also drops the whole detail block. A priceOverrideIn of -1 asks
// for the generic price, and 0 or more is shown as given. A null windowIn leaves out the input
// hints, which is how the journal and the comparison panel call it.
void cWindow_SmartBoxModular::setFromItem(cWindow* windowIn, cItem* itemActualIn, cItemData* itemData_IfNotItem_In,
                                          bool fromInventory, bool fromEquipment, bool fromShop, bool fromMessage,
                                          const std::string* extraTextIn, bool showAsHiddenDetails,
                                          bool showAs_COMPLETELY_HiddenDetails, int priceOverrideIn) {
    // Nothing to show, as for an empty slot: links and rows are reset before the panel closes, so
    // they are not carried over to the next subject.
    if (!itemActualIn && !itemData_IfNotItem_In) {
        resetLinked();
        module_Reset();
        setActive(false, true);
        return;
    }
    cItem* instance = itemActualIn;
    cItemData* d = instance ? instance->mItemData : itemData_IfNotItem_In;
    // Linked before the early return below, because the use button acts on these fields and must
    // find the current subject even when the rows are not rebuilt.
    if (instance)
        mCurrentlyLinked_Item = instance;
    else
        mCurrentlyLinked_ItemData = d;
    // The pointer rests on a slot for many frames: the same subject is built once.
    if (!mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED && mPreviouslySynced_Item == instance &&
        mPreviouslySynced_ItemData == d)
        return;
    // The reset waits until the subject is known to have changed; resetting on each call would
    // undo the saving.
    resetLinked();
    // Written a second time, because resetLinked has just run over the links.
    if (instance)
        mCurrentlyLinked_Item = instance;
    else
        mCurrentlyLinked_ItemData = d;
    module_Reset();
    // Recorded after module_Reset, so the reset cannot lose the new subject. Both are stored,
    // which keeps an instance distinct from bare data of the same kind: item X followed by X's
    // bare data is rebuilt, since X differs from null.
    mPreviouslySynced_Item = instance;
    mPreviouslySynced_ItemData = d;

    const bool hidden = showAsHiddenDetails || showAs_COMPLETELY_HiddenDetails;
    // A view on either side: a ternary of a literal and the name would copy the name each time.
    module_Title(hidden || !d ? std::string_view("???") : std::string_view(d->mItemName));
    // Both hidden flags go along, as they mask the price and, for bare data, the picture as well.
    module_ItemMain(instance, d, priceOverrideIn, fromMessage, false, showAsHiddenDetails,
                    showAs_COMPLETELY_HiddenDetails);
    // Extra text sits outside the hidden check: a locked shop offer has to give its notice while
    // its details stay masked.
    if (extraTextIn) {
        module_AddTextQuick(*extraTextIn);
        module_AddSpacer_Small();
    }
    // d can still be null here for an instance without data, hence the second test.
    if (!showAs_COMPLETELY_HiddenDetails && d) {
        // The red notice appears only when the lock is still shut after the request; reason then
        // holds the words to show.
        if (d->mEquipment_Lock && d->mEquipment_Lock->mIsLocked) {
            std::string reason;
            // Not a mere check: a requirement met by now unlocks the lock here.
            if (!cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked(d->mEquipment_Lock, entityOf(this), false,
                                                                        false, reason)) {
                module_Header(cTextCol::red(cLanguage::EQUIP_CANTEQUIP_LOCKED_SHORT), &cColor::mColor_Text_Red);
                module_AddTextQuick(cTextCol::size_Custom(cTextCol::red(reason), 3));
            }
        }
        // LATER(ui): the console key strip (consoles only; this build has none).
        cPlayerData* p = dataOf(this);
        // A worn counterpart is looked up only for an item not shown from the equipment window.
        // The comparison panel is itself filled with fromEquipment true, so it does not start a
        // comparison of its own.
        if (!fromEquipment && d->mEquipmentSlot >= 0 && p) {
            // Cleared first, so data with a slot that fails isEquipment leaves no counterpart from
            // an earlier item.
            mResolvedComparisonItem = nullptr;
            if (d->isEquipment()) {
                // The slot may come back negative or past the end, and both mean there is nothing
                // to compare. With six slots, 0 to 5 are read, while -1 and 6 give null.
                const int slot = cGameChangerBH::equip_GetComparisonEquipSlot(p, d, d->mEquipmentSlot);
                cItem* worn = slot >= 0 && slot < static_cast<int>(p->mEquipSlot.size())
                                  ? p->mEquipSlot[static_cast<size_t>(slot)].mItem
                                  : nullptr;
                // An item already worn would otherwise be compared with itself.
                mResolvedComparisonItem = worn == instance ? nullptr : worn;
            }
        }
        setFromItem_LastDetailsOnly(instance, d, showAsHiddenDetails, fromShop);
    }
    if (windowIn) {
        bool canDrag = false;
        // An empty string adds no click hint. canDrag comes back through the last argument and is
        // tested on its own, so Move can appear without a click hint.
        const std::string what =
            cGameChanger::item_ClickContext_PreviewString(windowIn, instance, d, mLinkedPlayer, canDrag);
        // May be null; the hint rows are still added then, only without a key picture.
        cInputManager* in = mLinkedPlayer ? mLinkedPlayer->mInputManager_Mem.get() : nullptr;
        // A finger has no key to press, so the hint becomes a button that carries the use action.
        // A phone whose last input was a joypad takes the other branch and gets key pictures.
        if (cUtil::isMobile() && lastInputOf(this) == cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH) {
            if (!what.empty()) {
                module_AddSpacer();
                module_AddInputHelp_MobileButton(what, touchAction(cActionManager::GAME_MOBILE_SMARTBOX_USEITEM));
            }
        } else {
            // Tracks whether the hint block already has its leading gap, so it gets one spacer
            // however many hints follow. With no click text but canDrag true, the rows are spacer,
            // Move and, if due, Take All directly beneath.
            bool added = false;
            if (!what.empty()) {
                module_AddSpacer();
                module_AddInputHelp(in ? in->buttonWrapper_GetSprite_GUI_Submit() : nullptr, what);
                added = true;
            }
            if (canDrag) {
                if (!added) module_AddSpacer();
                module_AddInputHelp(in ? in->buttonWrapper_GetSprite_GUI_Move() : nullptr, "Move");
                added = true;
            }
            // Null for other window types, which rules out the Take All hint. The button must also
            // be switched on in the scene, so the hint does not name an action the window is not
            // offering.
            const auto* other = dynamic_cast<const cWindow_Inventory_Other*>(windowIn);
            const bool takeAllShown = other && other->mButton_TakeAll && other->mButton_TakeAll->mGameObject &&
                                      other->mButton_TakeAll->mGameObject->activeSelf();
            // A mouse player gets no key hint for Take All, since the button itself can be
            // clicked; other input methods that reach this branch do.
            if (fromInventory && takeAllShown &&
                lastInputOf(this) != cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB) {
                if (!added) module_AddSpacer();
                module_AddInputHelp(in ? in->buttonWrapper_GetSprite_TakeAll() : nullptr, "Take All");
            }
        }
    }
    // The main panel's version goes on to fill the comparison panel from mResolvedComparisonItem,
    // so that field has to be settled before this call.
    module_Complete();
}

// Fills the row with slot picture, price and equipped mark, then switches it on and places it.
// Without a subject, or when the quantity label or the row's transform is absent, the row is left
// alone. The other widgets are optional and are tested one by one.
void cWindow_SmartBoxModular::module_ItemMain(cItem* itemIn, cItemData* itemDataIn, int64_t valueOverrideIn,
                                              bool fromMessage, bool fromCraft, bool showAsHiddenDetails,
                                              bool showAs_COMPLETELY_HiddenDetails) {
    if ((!itemIn && !itemDataIn) || !mModule_Quantity_Text || !mModule_ItemMain_RectTransform) return;
    cItemData* d = itemIn ? itemIn->mItemData : itemDataIn;
    if (mModule_ItemMain_ItemValue) {
        // Zero counts as a real override: -1 gives the generic price, 0 prints 0, as on the recipe
        // and fish pages, and 250 prints 250.
        const int64_t value =
            valueOverrideIn >= 0 ? valueOverrideIn : cGameChanger::shop_GetGenericDisplayedValuePrice_ForSmartbox(d);
        mModule_ItemMain_ItemValue->setText(std::to_string(value));
    }
    if (itemIn) {
        // For an item that is not worn the label stays enabled but empty. Slot 0 is a real slot,
        // so only a negative number means not worn.
        if (mModule_ItemMain_ItemEquipped) {
            mModule_ItemMain_ItemEquipped->setText(
                itemIn->mEquippedToSlot >= 0 ? cTextCol::green(cLanguage::GUI_EQUIPPED) : std::string());
            mModule_ItemMain_ItemEquipped->setEnabled(true);
        }
        if (mModule_ItemMain_ButtonInvSlot)
            mModule_ItemMain_ButtonInvSlot->setFromItem(itemIn, dataOf(this), fromMessage || fromCraft);
    } else {
        if (mModule_ItemMain_ButtonInvSlot) {
            mModule_ItemMain_ButtonInvSlot->setFromItemData_Crafting(d, 0, true, true);
            // Taken away after the slot is filled, so the fill cannot bring the picture back.
            if (showAs_COMPLETELY_HiddenDetails) mModule_ItemMain_ButtonInvSlot->setItemSprite(nullptr);
        }
        // Bare data cannot be worn, and the label may still be enabled from an item shown earlier.
        if (mModule_ItemMain_ItemEquipped) mModule_ItemMain_ItemEquipped->setEnabled(false);
    }
    // Has to follow the price text above: the later setText wins, and in the other order a hidden
    // item would show its price.
    if ((showAsHiddenDetails || showAs_COMPLETELY_HiddenDetails) && mModule_ItemMain_ItemValue)
        mModule_ItemMain_ItemValue->setText("???");
    pf::Object* row = mModule_ItemMain_RectTransform->object();
    row->setActive(true);
    float h = 0.0f;
    // The row is as high as the slot at its own scale plus two paddings: size 80 at scale 0.5 with
    // padding 5 gives 2 * 5 + 40 = 50. Without a slot button only the paddings remain.
    if (mModule_ItemMain_ButtonInvSlot && mModule_ItemMain_ButtonInvSlot->mRectTransform)
        h = mModule_ItemMain_ButtonInvSlot->mRectTransform->size().y *
            mModule_ItemMain_ButtonInvSlot->mGameObject->localScale().y;
    place(row, 2.0f * mModularResize_PaddingBetweenModules + h);
}

// The lower part of an item's rows, apart from setFromItem because the recipe page uses it for the
// recipe's result. It neither resets nor completes the panel, so both are up to the calling path.
void cWindow_SmartBoxModular::setFromItem_LastDetailsOnly(cItem* itemActualIn, cItemData* itemData_IfNotItem_In,
                                                          bool showAsHiddenDetails, bool fromShop) {
    cItemData* d = itemActualIn ? itemActualIn->mItemData : itemData_IfNotItem_In;
    if (!d) return;
    module_ItemType(d);
    // Bare data has no count, and a call made with fromShop leaves the count out.
    if (itemActualIn && !fromShop) module_AddQuantity(itemActualIn->mQuantity);
    // A hidden subject still shows its type and, outside a shop, its quantity; the rows below
    // would give it away.
    if (showAsHiddenDetails) return;
    module_AddDescription(itemActualIn, d);
    cPlayerData* p = dataOf(this);
    // The index comes from the item data while the array belongs to the player, so both range and
    // entry are tested: with 4 entries, an index of 4 or -1 skips the section.
    if (d->mSoulBound_Reward && p && d->mSoulBound_IndexInArray >= 0 &&
        d->mSoulBound_IndexInArray < static_cast<int>(p->mSoulBindData.size()) &&
        p->mSoulBindData[static_cast<size_t>(d->mSoulBound_IndexInArray)]) {
        const cSoulBindData& s = *p->mSoulBindData[static_cast<size_t>(d->mSoulBound_IndexInArray)];
        module_AddSpacer();
        // Once the reward is given the bar is drawn full, whatever mProgress holds.
        if (s.mHasGivenReward) {
            module_AddTextQuick(cLanguage::SOUL_BIND_SMARTBOXPROGRESS_COMPLETE_DESC(d));
            module_AddProgressBar(1.0f, &cColor::mColor_Text_Green);
        } else {
            module_AddTextQuick(cLanguage::SOUL_BIND_SMARTBOXPROGRESS_DESC(d));
            module_AddProgressBar(s.mProgress, &cColor::mColor_SoulBind_Progress);
        }
    }
    // Zero means there is nothing to say about where a gem goes. 1 is weapon only, 2 is armour
    // only, and 3 adds one header for each of the two.
    if (d->mCraftData_CanBeNull && d->mCraftData_CanBeNull->mPowerGem_EquipmentApplicationType != 0) {
        module_AddSpacer();
        module_AddTextQuick(cLanguage::CRAFT_RECIPE_POWERUPGEM_CANBEAPPLIEDTO);
        switch (d->mCraftData_CanBeNull->mPowerGem_EquipmentApplicationType) {
        case 1:
            module_Header(cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON_ONLY, nullptr);
            break;
        case 2:
            module_Header(cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR_ONLY, nullptr);
            break;
        case 3:
            module_Header(cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON, nullptr);
            module_Header(cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR, nullptr);
            break;
        default:
            break;
        }
    }
    // Unique buffs belong to an instance, so bare data has none to list.
    if (itemActualIn) module_AddUniqueBuffs(itemActualIn);
}

// Type text and colour come from one call: item_GetType can overwrite colour, which starts out
// white. The header gets the address of a local, which is good only until this method returns.
void cWindow_SmartBoxModular::module_ItemType(cItemData* itemDataIn) {
    cColor colour = cColor::mColor_White;
    const std::string kind = cLanguage::item_GetType(itemDataIn, colour);
    module_Header(kind, &colour);
}

// Gathers one text in s and writes it to a single label at the end, so an item with nothing to say
// gets no label. The instance is not used; the words depend on the item data and, for monster
// drops, on the recipe open in the crafting window.
void cWindow_SmartBoxModular::module_AddDescription(cItem*, cItemData* d) {
    if (!d) return;
    pf::Label* t = nullptr;
    std::string s;
    // Creates the label on first use and seeds s; once there is a label, later calls do nothing
    // and their text is ignored. A weapon with two buffs opens the block once, and both buff lines
    // are appended to it.
    const auto open = [&](const std::string& first) {
        if (t) return;
        module_AddSpacer();
        t = module_AddText();
        s = first;
    };
    const auto buffs = [&] {
        // Both limits apply, so a total of 3 over an array of 2 gives two lines instead of a read
        // past the end.
        for (int i = 0; i < d->mBuffTotal && i < static_cast<int>(d->mBuff.size()); i++) {
            open("");
            s += cLanguage::buff_GetDescription(&d->mBuff[static_cast<size_t>(i)]) + "\n";
        }
    };
    const cItemData_CraftData* craft = d->mCraftData_CanBeNull.get();
    switch (d->mBaseType) {
    case cItemData::BASETYPE_CONSUMABLE:
        if (d->mOnUseAction) open(cLanguage::action_GetDescription(d->mOnUseAction.get(), false));
        buffs();
        // Reached only when neither a use action nor a buff has opened the label, so a plain
        // consumable lists the crafting skills it is tied to instead of showing nothing.
        if (!t && craft && !craft->mRelevantCraftSkill.empty()) {
            open("原料:");
            for (const cSkillData* k : craft->mRelevantCraftSkill)
                if (k) s += "\n" + k->mLanguage->mNameWithColor;
        }
        break;
    case cItemData::BASETYPE_EQUIPMENT:
    case cItemData::BASETYPE_AMMO:
        // A weapon opens the block even without a speed descriptor; buff lines and bait text are
        // then appended to it.
        if (d->isWeapon()) {
            open("");
            if (d->mWeaponSpeed_Descriptor) s += d->mWeaponSpeed_Descriptor->mDescription + "\n";
        }
        buffs();
        // Bait text starts the block when nothing came before it, and otherwise goes on the end.
        if (d->mSubType == cItemData::SUBTYPE_FISHBAIT) {
            if (!t)
                open(d->mLastResortDescription);
            else
                s += d->mLastResortDescription + "\n";
        }
        break;
    case cItemData::BASETYPE_ITEMTRAP:
        open(d->mLastResortDescription);
        break;
    case cItemData::BASETYPE_MONSTERDROP:
    case cItemData::BASETYPE_CRAFTBUFF: {
        if (!craft) break;
        // These kinds show their craft type in a row of its own first. They then assign t directly
        // instead of calling open, because the spacing is already in place.
        module_AddSpacer();
        module_AddTextQuick(cLanguage::craft_GetItemCraftDataType(craft));
        module_AddSpacer_Small();
        if (d->mBaseType == cItemData::BASETYPE_CRAFTBUFF) {
            t = module_AddText();
            s = cLanguage::craft_GetItemCraftBuffDescription(craft);
            break;
        }
        // Advice on fit is given only while the crafting window is active with a recipe chosen. A
        // missing window needs no test of its own, since casting a null pointer gives null.
        cPlayerWindowCollection* set = mLinkedPlayer ? mLinkedPlayer->mPlayerWindow : nullptr;
        auto* crafting = set ? dynamic_cast<cWindow_Crafting*>(set->mWindow_Crafting) : nullptr;
        if (crafting && crafting->mIsActive && crafting->mRecipeResolvedCurrent) {
            const cRecipeData* r = crafting->mRecipeResolvedCurrent;
            // The skill test comes first: an ingredient of another skill is incompatible whatever
            // its craft type. With a matching skill, recipes of type 1 also compare craft types,
            // green for the priority type and orange for another; other recipe types add no
            // advice.
            if (!d->skill_Crafting_Contains(r->mRelatedSkill)) {
                module_AddTextQuick(cTextCol::red(cLanguage::CRAFT_SMARTBOX_ITEM_INCOMPATIBLEFORRECIPE));
                module_AddSpacer_Small();
            } else if (r->mType == 1) {
                module_AddTextQuick(craft->mCraftTypeIndex == r->mIngredients_PointsBased_ItemCraftType_Priority
                                        ? cTextCol::green(cLanguage::CRAFT_SMARTBOX_ITEM_EFFECTIVEFORRECIPE)
                                        : cTextCol::orange(cLanguage::CRAFT_SMARTBOX_ITEM_INEFFECTIVEFORRECIPE));
                module_AddSpacer_Small();
            }
        }
        t = module_AddText();
        s = cLanguage::craft_GetItemCraftDataPotency(craft);
        break;
    }
    default:
        break;
    }
    // No label means that no case had anything to write.
    if (!t) return;
    t->setText(s);
    module_AddText_CompleteIt(t);
}

// The buff list and the free-slot line are independent: an item whose mUnique_Buffs is null skips
// the header but can still show its free slots.
void cWindow_SmartBoxModular::module_AddUniqueBuffs(cItem* itemIn) {
    if (!itemIn || mModule_Text.empty()) return;
    if (itemIn->mUnique_Buffs) {
        module_Header(cLanguage::BUFF_UNIQUEBUFFS, &cColor::mColor_Gold);
        // An unidentified item shows only the header and the notice. Returning here also withholds
        // the free-slot count, which would hint at how many buffs it carries.
        if (itemIn->mNeedsToBeIdentified) {
            module_AddUnidentified();
            return;
        }
        for (const cBuff& b : *itemIn->mUnique_Buffs) {
            module_AddSpacer_Small();
            // The returned reference points into a cache, and the next buff may land in the same
            // entry, so the text has to be used before the next uniqueBuffLine call.
            module_AddTextQuick(uniqueBuffLine(b));
        }
    }
    // Both conditions are needed: the item must have slots at all, and at least one must still be
    // open.
    if (itemIn->mUnique_Buffs_MaxSlots >= 1 && itemIn->calcFreeBuffSlotsLeft() > 0) {
        module_AddSpacer();
        module_AddTextQuick(freeSlotLine(itemIn->calcFreeBuffSlotsLeft()));
    }
}

// Returns a buff's description with a line break, rebuilt only when type, amount or custom integer
// differ from what the chosen entry holds. Two buffs that share an entry replace each other, which
// costs a rebuild but still gives the right text.
const std::string& cWindow_SmartBoxModular::uniqueBuffLine(const cBuff& b) {
    // An on-hit action's words come from the action itself, which the buff's kind and numbers do not name.
    if (b.mType == cBuff::TYPE_WEAPON_ONHIT_ACTION) {
        // Entry 0 lies outside the hashed range and is marked unused, as its text is rebuilt on
        // each call.
        mBuffLines[0].used = false;
        mBuffLines[0].text = cLanguage::buff_GetDescription(&b) + "\n";
        return mBuffLines[0].text;
    }
    uint32_t amountBits = 0;
    static_assert(sizeof amountBits == sizeof b.mAmount);
    // The bits are copied rather than converted, so any fraction in the amount still counts in the
    // hash. The assertion above keeps the copy from running past the field.
    std::memcpy(&amountBits, &b.mAmount, sizeof amountBits);
    const size_t h = (static_cast<size_t>(b.mType) * 31u + amountBits) * 31u + static_cast<uint32_t>(b.mCustomInt1);
    // The remainder is shifted by one to leave entry 0 alone: with 9 entries, a hash of 21 gives 1
    // + 21 % 8 = 6. The array needs at least two entries, or the divisor would be zero.
    BuffLine& line = mBuffLines[1 + h % (mBuffLines.size() - 1)];
    // The whole key is compared, since different buffs can hash to the same entry.
    if (!line.used || line.type != b.mType || line.amount != b.mAmount || line.element != b.mCustomInt1) {
        line.used = true;
        line.type = b.mType;
        line.amount = b.mAmount;
        line.element = b.mCustomInt1;
        line.text = cLanguage::buff_GetDescription(&b) + "\n";
    }
    return line.text;
}

// Builds the text for a count on first use and then hands out the kept string. With 6 entries,
// counts 1 to 5 are kept, while a count of 6 is built anew in entry 0 each time.
const std::string& cWindow_SmartBoxModular::freeSlotLine(int freeIn) {
    // Slot 0 holds whatever count lies outside the kept ones; no item shows a line for none.
    if (freeIn < 1 || freeIn >= static_cast<int>(mFreeSlotLines.size())) {
        mFreeSlotLines[0] = cLanguage::item_TotalFreeBuffSlotsLeft(freeIn);
        return mFreeSlotLines[0];
    }
    std::string& line = mFreeSlotLines[static_cast<size_t>(freeIn)];
    // An empty string marks a count that has not been asked for yet.
    if (line.empty()) line = cLanguage::item_TotalFreeBuffSlotsLeft(freeIn);
    return line;
}

// Equipping takes precedence over use: equipment that also has an on-use action shows the equip
// picture and not the consume one. An item that does not belong to the entity gets neither, and
// the button turns a half-transparent grey.
void cWindow_SmartBoxModular::setUseButton(cItemData* itemDataIn, bool belongsToEntity) {
    if (!mButtonUse) return;
    const auto show = [](pf::Image* i, bool on) {
        if (i) i->object()->setActive(on);
    };
    const bool equip = itemDataIn && itemDataIn->mBaseType == cItemData::BASETYPE_EQUIPMENT && belongsToEntity;
    const bool use = itemDataIn && itemDataIn->mOnUseAction && belongsToEntity;
    if (mButtonUse->mImage)
        mButtonUse->mImage->setColor(equip || use ? pf::Color32{255, 255, 255, 255} : pf::Color32{153, 153, 153, 153});
    show(mButtonUse_ContextImage_Arrow, equip || use);
    show(mButtonUse_ContextImage_Equip, equip);
    show(mButtonUse_ContextImage_Consume, !equip && use);
}

// A title alone is not enough: empty text closes the panel, after the reset has dropped the former
// subject.
void cWindow_SmartBoxModular::setAsText(const std::string& titleIn, const std::string& textIn) {
    resetLinked();
    module_Reset();
    if (textIn.empty()) {
        setActive(false, true);
        return;
    }
    module_Title(titleIn);
    module_AddSpacer();
    module_AddTextQuick(textIn);
    module_Complete();
}

// Follows the same pattern as setFromItem: link, return early if unchanged, reset, link again,
// then build the rows.
void cWindow_SmartBoxModular::setFromAbility(cWindow_Ability_Sub_Item* abilityItemIn) {
    cAbilityData* a = abilityItemIn ? abilityItemIn->mLinkedAbility : nullptr;
    // Covers both a missing cell and a cell that has no ability.
    if (!a) {
        setActive(false, true);
        return;
    }
    mCurrentlyLinked_Ability = a;
    if (!mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED && mPreviouslySynced_AbilityData == a) return;
    resetLinked();
    mCurrentlyLinked_Ability = a;
    module_Reset();
    mPreviouslySynced_AbilityData = a;
    module_Title(a->getName());
    module_EntitySprite(a->mSprite);
    // Stays empty when there is no cast type to show; castTitle is read only when this was set.
    std::optional<std::string> castType;
    std::string castTitle;
    cLanguage::ability_CastType(a->mTargetingData, castType, castTitle);
    if (castType) {
        module_AddTextQuick(castTitle + ":");
        module_Header(*castType, &cColor::mColor_Green);
    }
    // A passive ability shows neither cost nor cooldown.
    if (a->mBaseType != DBAbility::BASETYPE_PASSIVE) {
        // The cost is cut to a whole number, so 12.7 reads 12; a cost of zero adds no row.
        if (a->mCost_Mana > 0)
            module_Header(cLanguage::ABILITY_COST + ": " + std::to_string(static_cast<int>(a->mCost_Mana)) + " " +
                              cLanguage::STAT_MP_SHORT,
                          &cColor::mColor_Blue_Light);
        if (a->mCost_Stamina > 0)
            module_Header(cLanguage::ABILITY_COST + ": " + std::to_string(static_cast<int>(a->mCost_Stamina)) + " " +
                              cLanguage::STAT_SP_SHORT,
                          &cColor::mColor_Stamina);
        if (a->mCooldown_DelayMS > 0) {
            // One decimal, truncated, with no trailing zero: 2.0 s reads "2s", 1.25 s reads "1.2s".
            const float tenths = std::floor(a->mCooldown_DelayMS * 10.0f + 1e-4f) / 10.0f;
            module_Header(cLanguage::ABILITY_COOLDOWN + ": " + fmt::format("{}", tenths) + "s", &cColor::mColor_Gold);
        }
    }
    cPlayerData* data = dataOf(this);
    // Kept in a variable because the touch button at the end depends on the same answer.
    const bool locked = a->isLocked(data);
    if (locked) {
        module_Header(cTextCol::red(cLanguage::ABILITY_LOCKED), &cColor::mColor_Text_Red);
        std::string reason;
        // A locked ability either can be unlocked now or shows what is lacking. reason may come
        // back empty, and a fixed text is used then.
        if (DBAbility::canUnlockAbility(data, a, reason))
            module_AddTextQuick(cTextCol::green(cLanguage::ABILITY_LOCK_CHECKING__YOU_CAN_UNLOCK_THIS));
        else
            module_AddTextQuick(cTextCol::size_Custom(cTextCol::red(reason.empty() ? "未解锁!" : reason), 3));
    } else if (a->mBaseType == DBAbility::BASETYPE_PASSIVE) {
        // Only an unlocked passive is called active; other unlocked abilities get no state row.
        module_Header(cTextCol::green(cLanguage::ABILITY_ACTIVE), &cColor::mColor_Text_Green);
    }
    if (!a->mLanguage.mDescription.empty()) {
        module_AddSpacer();
        module_AddTextQuick(a->mLanguage.mDescription);
    }
    module_AddSpacer();
    if (a->mSkillData) {
        module_AddTextQuick(cLanguage::SKILL_JUST_THE_WORD_SKILL + ":");
        module_Header(a->mSkillData->getName_NoQuotes_KeepColor(), &cColor::mColor_White);
    }
    // Added for a locked ability whether or not it can be unlocked yet; the green or red line
    // above tells the player which it is.
    if (locked && cUtil::isMobile() && lastInputOf(this) == cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH) {
        module_AddSpacer();
        module_AddInputHelp_MobileButton("解锁", touchAction(cActionManager::GAME_MOBILE_SMARTBOX_UNLOCKABILITY));
    }
    module_Complete();
}

// Attributes are numbered 0 to 4, the index into parallel text tables. The panel is rebuilt on
// each call, with no test for an unchanged subject, and is cleared before the index test so that a
// bad index leaves no old rows.
void cWindow_SmartBoxModular::setFromAttribute(cWindow_Attributes_Sub* attributeSubIn) {
    resetLinked();
    module_Reset();
    if (!attributeSubIn || attributeSubIn->mIndexInArray < 0 || attributeSubIn->mIndexInArray >= 5) {
        setActive(false, true);
        return;
    }
    const size_t i = static_cast<size_t>(attributeSubIn->mIndexInArray);
    module_Title(cLanguage::ATTRIBUTE_NAME_LONG_COL[i]);
    if (!cLanguage::ATTRIBUTE_DESCRIPTION[i].empty()) module_AddTextQuick(cLanguage::ATTRIBUTE_DESCRIPTION[i]);
    // The second part is optional, and its spacer is added only along with it.
    if (!cLanguage::ATTRIBUTE_DESCRIPTION_PART2_CANBENULL[i].empty()) {
        module_AddSpacer();
        module_AddTextQuick(cLanguage::ATTRIBUTE_DESCRIPTION_PART2_CANBENULL[i]);
    }
    module_Complete();
}

// Sends an entry to the page for what it links to; the first link that is set wins, in the order
// creature, recipe, fish, item, achievement. journalEntryIn supplies the subject, while row
// supplies progress and the hidden flag. The reset happens here, so the setFromJournal_ methods
// rely on being called through this one.
void cWindow_SmartBoxModular::setFromJournal(cWindow_Journal_Sub* journalEntryIn, cWindow_Journal_Sub* row) {
    resetLinked();
    module_Reset();
    if (!journalEntryIn || !row) {
        setActive(false, true);
        return;
    }
    if (journalEntryIn->mLinkedEntityData) return setFromJournal_Entity(journalEntryIn->mLinkedEntityData, row);
    if (journalEntryIn->mLinkedRecipeData) return setFromJournal_Recipe(journalEntryIn->mLinkedRecipeData, row);
    // An item without fishing data does not count as a fish and falls through to the tests below.
    if (cItemData* fish = journalEntryIn->mLinkedFishingData; fish && fish->mFishingData)
        return setFromJournal_Fishing(fish->mFishingData.get(), row);
    if (cItemData* found = journalEntryIn->mLinkedItemCollectingData) {
        const std::string extra = cLanguage::JOURNAL_HASFOUNDITEM(found);
        setFromItem(nullptr, nullptr, found, false, false, false, false, &extra, false, row->mIsEntryHidden, -1);
        return;
    }
    if (journalEntryIn->mLinkedAchievementData)
        return setFromJournal_AChievement(journalEntryIn->mLinkedAchievementData);
    setActive(false, true);
}
