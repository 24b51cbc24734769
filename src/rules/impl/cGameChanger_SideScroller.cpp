/*
 * Uses a touched pickup's item on the entity that owns the collider; the pickup is deleted only
 * when that use is accepted, so a refused one stays for another touch.
 */
#include "entities/cEntity.h"
#include "items/DBItem.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "world/c2DSideScroller_Pieces.h"

void cGameChanger::sideScroller_Pickup_HandleCollideWithPlayer(c2DSideScroller_Pickup* pickupIn,
                                                               pf::Collider* otherIn) {
    if (!pickupIn || !otherIn || !otherIn->object()) return;
    cItemData* item = DBItem::getSafe(pickupIn->mItemInDatabase);
    cEntity* e = otherIn->object()->getComponentInParent<cEntity>();
    if (!item || !e) return;
    if (item_RequestUseItem(item, e, false)) pickupIn->requestDelete();
}
