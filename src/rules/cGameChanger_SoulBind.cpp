// The soul-binding family: a worn soul-bound item kind that is fully bound gives its reward, once.
#include "content/DBAchievementBH.h"
#include "content/DBEquipSlotBH.h"
#include "entities/cSoulBindData.h"
#include "items/cEquipSlotData.h"
#include "items/cItemData.h"
#include "rules/cGameChanger.h"

void cGameChanger::soulBind_ProcessComplete(cPlayerData* p, cSoulBindData* s, cItemData* itemDataIn, bool) {
    if (!s || s->mHasGivenReward) return;
    s->mHasGivenReward = true;
    if (itemDataIn) reward_Give__DontCallOutisdeAllPlayers(p, itemDataIn->mSoulBound_Reward, false, true);
    // The on-screen line for a completed binding comes with its text. LATER(text)
    if (itemDataIn && DBEquipSlotBH::EQUIP_SLOT_BOOK &&
        itemDataIn->mEquipmentSlot == DBEquipSlotBH::EQUIP_SLOT_BOOK->mIndexInDatabase)
        DBAchievementBH::notify_BookRead(p);
}
