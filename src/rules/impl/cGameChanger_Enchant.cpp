/*
 * Moves the buffs of power gems onto a piece of equipment, in steps driven by the enchanting
 * window. Opening the window places the first gem and links the player; the confirm step then
 * checks target, gems, free slots and compatibility, and either performs at once or asks first
 * when there are more gems than free slots. Performing copies the buffs, uses up the gems and
 * leaves the target in mItem_CurrentlyEnchanting. The closing confirmation reads that pointer for
 * its success message and clears it, so it does its work only after a performed enchantment.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/cBuff.h"
#include "content/DBAchievementBH.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/crafting/DBRecipe.h"
#include "items/trade/cWindow_Enchanting.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"

namespace {
// Null for a missing player, a player without a window collection, or a window that is not a
// cWindow_Enchanting, so callers need a single test.
cWindow_Enchanting* enchantingOf(const cPlayer* p) {
    return p && p->mPlayerWindow ? dynamic_cast<cWindow_Enchanting*>(p->mPlayerWindow->mWindow_Enchanting) : nullptr;
}

void errorBox(cPlayer* p, const std::string& textIn) {
    cWindow_Message::reqNew_OK_Error(p, textIn, nullptr);
}

// A gem without a buff list and one with an empty list count the same. The performing step calls
// front() on the list only after this test.
bool hasUniqueBuff(const cItem* gem) {
    return gem && gem->mUnique_Buffs && !gem->mUnique_Buffs->empty();
}
} // namespace

void cGameChanger::enchant_RequestWindow(cItem* itemIn, cEntity* sourceEntity) {
    if (!itemIn || !sourceEntity) return;
    cPlayer* p = sourceEntity->mControlledByPlayer;
    cWindow_Enchanting* w = enchantingOf(p);
    if (!w) return;
    // The confirm step takes its player from this link, so it has to be set before the window can
    // be used.
    w->mLinkedPlayer = p;
    p->mPlayerWindow->requestWindow_Enchantment();
    // The item that opened the window goes in as a gem, not as the target; the target is still to
    // be chosen.
    w->addGemToGemSlots(itemIn, true);
}

void cGameChanger::enchant_RequestConfirm(cWindow_Enchanting* w) {
    if (!w) return;
    cPlayer* p = w->mLinkedPlayer;
    cItem* target = w->mItemToEnchant;
    if (!target) {
        errorBox(p, "无法附魔 - 未选择目标物品!\n请选择装备来进行附魔!");
        return;
    }
    const int g = w->getTotalPowerGems();
    if (g < 1) {
        errorBox(p, "无法附魔 - 未选择能量宝石!\n请选择1个或多个能量宝石!");
        return;
    }
    const int f = target->calcFreeBuffSlotsLeft();
    if (f <= 0) {
        errorBox(p, "无法附魔 - 目标物品无空的buff槽!\n请选择其他有buff空槽的装备来进行附魔。");
        return;
    }
    // Only the gems that would be used are tested; the rest stay placed and untouched.
    const size_t used = static_cast<size_t>(std::min(f, g));
    std::vector<cItem*> incompatible;
    for (size_t i = 0; i < used && i < w->mGemSlots.size(); i++) {
        cItem* gem = w->mGemSlots[i].mLinkedItem;
        if (gem && !DBRecipe::powerGem_IsCompatibleWithItem(gem->mItemData, target)) incompatible.push_back(gem);
    }
    if (!incompatible.empty()) {
        // The entry is only prepared by this call, so the offending gems can be attached before it
        // is requested below.
        cWindow_Message_Entry* e = cWindow_Message::reqNew_OK_Error_NotYet(p, "能量宝石与当前目标物品不兼容!", nullptr);
        if (!e) return;
        for (cItem* gem : incompatible)
            e->addItem(gem, gem->mQuantity);
        cWindow_Message::request(e);
        return;
    }
    // Enough free slots for every gem means nothing would be left over, so there is no question to
    // ask.
    if (f >= g) {
        enchant_RequestFinallyPerform(p);
        return;
    }
    std::string title;
    const std::string text = cLanguage::CRAFT_ENCHANTMENT_WARNING_TOOMANYGEMS(f, title);
    auto yes =
        std::make_shared<cAction>(cActionManager::GAME_ENCHANTING_FINALFULFIL, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
    cWindow_Message_Entry* e = cWindow_Message::reqNew_YES_NO_NotYet(p, text, yes, nullptr, title, nullptr);
    if (!e) return;
    for (size_t i = 0; i < static_cast<size_t>(f) && i < w->mGemSlots.size(); i++)
        if (cItem* gem = w->mGemSlots[i].mLinkedItem) e->addItem(gem, gem->mQuantity);
    cWindow_Message::request(e);
}

// Works everything out again from the window, because it can also run after the question box,
// apart from the confirm step's checks.
void cGameChanger::enchant_RequestFinallyPerform(cPlayer* p) {
    cWindow_Enchanting* w = enchantingOf(p);
    if (!w || !w->mItemToEnchant) return;
    cItem* target = w->mItemToEnchant;
    const int f = target->calcFreeBuffSlotsLeft();
    if (f < 1) return;
    const int k = std::min(f, w->getTotalPowerGems());
    if (k <= 0) return;
    const size_t used = std::min(static_cast<size_t>(k), w->mGemSlots.size());
    int b = 0;
    for (size_t i = 0; i < used; i++)
        b += hasUniqueBuff(w->mGemSlots[i].mLinkedItem);
    // A gem without a buff does not stop the enchantment, only a set in which none has one. This
    // return comes before anything is changed, so the gems are kept.
    if (b < 1) {
        cUtil::log("Error - no buffs were found on any powergems");
        return;
    }
    if (!target->mUnique_Buffs) target->mUnique_Buffs = std::make_unique<std::vector<cBuff>>();
    target->mUnique_Buffs->reserve(target->mUnique_Buffs->size() + static_cast<size_t>(b));
    for (size_t i = 0; i < used; i++) {
        const cItem* gem = w->mGemSlots[i].mLinkedItem;
        // Only the first buff of a gem is carried over, so each gem fills at most one slot of the
        // target.
        if (hasUniqueBuff(gem)) target->mUnique_Buffs->push_back(cBuff(gem->mUnique_Buffs->front(), 1.0f));
    }
    // The used gems go, buffed or not; the window forgets each one as it leaves the inventory.
    cEntity* e = p->mCurrentlyControllingEntity;
    // Gathered before the first removal, because the window drops gems from its slots as they go
    // and the loop must not read slots that change under it.
    std::vector<cItem*> spent;
    for (size_t i = 0; i < used; i++)
        if (cItem* gem = w->mGemSlots[i].mLinkedItem) spent.push_back(gem);
    for (cItem* gem : spent) {
        w->notifyAboutToBeRemoved(gem, false);
        if (e && e->mInventory) e->mInventory->removeQuantity(gem, gem->mQuantity, false, false);
    }
    if (p->mPlayerWindow) p->mPlayerWindow->sync_SyncAllPlayerWindows_JustThoseRelatedToItems();
    w->sync();
    mItem_CurrentlyEnchanting = target;
    cWindow_Message::reqNew_EnchantingItem(p, target, "附魔中", "正在将能量宝石的魔力注入物品...", nullptr);
    cAudioSFX::play(cAudioSFXBH::sItem_Enchant_Start, 1.0f);
}

void cGameChanger::enchant_RequestFinallyPerform_ShowConfirmation(cPlayer* p) {
    cWindow_Message::closeCurrentAndGetNext();
    // With no enchantment pending, the call only closes the current message and gives no
    // achievement.
    if (!mItem_CurrentlyEnchanting) return;
    cWindow_Message_Entry* e =
        cWindow_Message::reqNew_OK_NotYet(p, cLanguage::GUI_MESSAGE_TITLE_SUCCESS, "附魔完成!", nullptr);
    if (e) {
        e->addItem(mItem_CurrentlyEnchanting, mItem_CurrentlyEnchanting->mQuantity);
        cWindow_Message::request(e);
    }
    DBAchievement::processAchievement(DBAchievementBH::aCraft_EnchantSomething, true);
    cAudioSFX::play(cAudioSFXBH::sItem_Enchant_Complete, 1.0f);
    // Cleared last, since the message entry above is built from it. A second call then stops at
    // the null test.
    mItem_CurrentlyEnchanting = nullptr;
}
