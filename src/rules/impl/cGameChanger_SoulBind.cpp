// The soul-binding family: a worn soul-bound item kind that is fully bound gives its reward, once.
#include "content/DBAchievementBH.h"
#include "content/DBEquipSlotBH.h"
#include "core/cVisualLogManager.h"
#include "entities/cSoulBindData.h"
#include "items/cEquipSlotData.h"
#include "items/cItemData.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"

// Whether the binding is complete is for the caller to decide; this method keeps only the
// once-only rule.
void cGameChanger::soulBind_ProcessComplete(cPlayerData* p, cSoulBindData* s, cItemData* itemDataIn, bool showMessage) {
    if (!s || s->mHasGivenReward) return;
    // Set before the reward goes out, so a repeated call during the handing out already stops at
    // the check above.
    s->mHasGivenReward = true;
    if (itemDataIn) reward_Give__DontCallOutisdeAllPlayers(p, itemDataIn->mSoulBound_Reward, false, true);
    if (showMessage && itemDataIn) cVisualLogManager::addGeneric(cLanguage::SOUL_BIND_COMPLETE(itemDataIn));
    // Book readers are noted even when showMessage is false.
    if (itemDataIn && DBEquipSlotBH::EQUIP_SLOT_BOOK &&
        itemDataIn->mEquipmentSlot == DBEquipSlotBH::EQUIP_SLOT_BOOK->mIndexInDatabase)
        DBAchievementBH::notify_BookRead(p);
}
