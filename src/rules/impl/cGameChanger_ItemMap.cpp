// The ground-item and drop families of the rule hub: each map has its own ground inventory; the map
// presenter shows live views of the current map's items near the camera.
#include <algorithm>

#include "ambience/cAudioCollection_Item.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "app/cGameSpecificFunctionsBH.h"
#include "core/cGameSpecificFunctions.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "story/cInteractionManager.h"
#include "ui/messages/cWindow_QuickMessage.h"
#include "world/cItemDrop.h"
#include "world/cMapItem.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapPresenter.h"

namespace {
// Scales each entry's own chance when an enemy dies: an entry with 0.4 drops with 0.4 * 0.35 =
// 0.14. Map objects use 1.0 and keep the full chance.
constexpr float DROP_MULT_ENEMY = 0.35f;

// Finds the ground inventory of the map the position names, which need not be the map on screen.
// With three maps, indexes 0 to 2 are valid, while -1 and 3 give nullptr and the callers then drop
// nothing.
cInventory* groundOf(const cMapPosition& p) {
    if (p.mMapIndex < 0 || p.mMapIndex >= static_cast<int>(cMapManager::mMapInventory.size())) return nullptr;
    return cMapManager::mMapInventory[static_cast<size_t>(p.mMapIndex)].get();
}
} // namespace

// Creates a new ground item from a kind and a quantity; the overload below starts from an existing
// item instead. The two unnamed flags have no effect. Returns nullptr when the quantity is below
// 1, the map has no ground inventory or the item could not be added.
cItem* cGameChanger::itemMap_SpawnOntoGround(const cMapPosition* posIn, cItemData* itemDataIn, int64_t quantityIn, bool,
                                             bool, bool notifyMapPresenterNow, bool placeAsTrap, cEntity* trapSourceIn,
                                             const cMapPosition* targetIn, cEntity* homeToEntityIn) {
    if (!posIn || !itemDataIn || quantityIn < 1) return nullptr;
    cInventory* ground = groundOf(*posIn);
    if (!ground) return nullptr;
    cItem* item = ground->addItem_AsMapItem(itemDataIn, quantityIn, *posIn, targetIn, homeToEntityIn);
    if (!item) return nullptr;
    item->mPlacedAsTrap = placeAsTrap;
    item->mPlacedAsTrap_SourceEntity = trapSourceIn;
    // Callers that spawn several items pass false and refresh the presenter once at the end, as
    // the drop handlers below do.
    if (notifyMapPresenterNow) cMapPresenter::mapItem_SpawnAllNearby();
    return item;
}

// Does not take itemIn out of the inventory it came from. The caller has to do that afterwards, as
// itemMap_RequestDropOnFloorFromEntity does, or the item would exist twice.
void cGameChanger::itemMap_SpawnOntoGround(const cMapPosition* posIn, cItem* itemIn, bool, bool notifyMapPresenterNow,
                                           cEntity* droppedByEntity) {
    if (!posIn || !itemIn) return;
    cInventory* ground = groundOf(*posIn);
    if (!ground) return;
    cItem* copy = ground->addItem_AsMapItem(itemIn, *posIn);
    if (!copy) return;
    copy->mPlacedAsTrap = false;
    // Starts from an empty list, so that without a dropping entity any player may pick the item up
    // at once.
    copy->mDroppedByPlayer_IgnorePlayerEntities.clear();
    // Every player active now, so neither seat walks straight back over what one of them dropped.
    if (droppedByEntity)
        copy->mDroppedByPlayer_IgnorePlayerEntities = cGameSaveManager::playerEntity_GetAllActive_Slow(true);
    if (notifyMapPresenterNow) cMapPresenter::mapItem_SpawnAllNearby();
}

// Takes the item off the map in a fixed order: the view is switched off, the interaction finders
// let go of it, the link is cut, and only then is the item itself removed. The view is reached
// through the item, so removing the item first could lose the way to it.
void cGameChanger::itemMap_RemoveItem(cItem* itemIn) {
    if (!itemIn || !itemIn->mPooled_IsActive) return;
    if (cMapItem* view = itemIn->mLinkedMapItem) {
        view->setActive(false);
        // A finder still offering the gone item would pick up a view that now shows something else.
        for (int i = 0; i < cPlayer::mStaticContainer_TotalPlayers; ++i) {
            cPlayer* seat = cPlayer::mStaticContainer_Array[static_cast<size_t>(i)];
            if (cInteractionManager* finder = seat ? seat->getInteractionManager() : nullptr)
                finder->interaction_ResyncFromObjectLeft(view);
        }
        itemIn->mLinkedMapItem = nullptr;
    }
    // An item in an inventory leaves through that inventory with its whole quantity; one without
    // an inventory is simply reset.
    if (itemIn->mInventory_Linked)
        itemIn->mInventory_Linked->removeQuantity(itemIn, itemIn->mQuantity, false, false);
    else
        itemIn->reset();
}

// Moves a ground item into a player's inventory. Returns false without changing anything when the
// view is hidden, the item is gone, the entity is still on the item's ignore list or no player
// controls it.
bool cGameChanger::itemMap_RequestPickUp(cMapItem* mapItemIn, cEntity* eIn, bool playSoundIn) {
    if (!mapItemIn || !mapItemIn->mIsActive || !mapItemIn->object() || !mapItemIn->object()->activeInHierarchy())
        return false;
    cItem* item = mapItemIn->mLinkedItem;
    if (!item || !item->mPooled_IsActive || !eIn || !eIn->mInventory) return false;
    const auto& ignored = item->mDroppedByPlayer_IgnorePlayerEntities;
    if (std::find(ignored.begin(), ignored.end(), eIn) != ignored.end()) return false;
    // Companions and creatures leave items where they lie.
    if (!eIn->mControlledByPlayer) return false;
    // Read before the removal, which may clear the item. It also keeps the notice to what was
    // picked up: 5 arrows added to a stack of 20 are reported as 5, not 25.
    const int64_t quantity = item->mQuantity;
    // The add must come before itemMap_RemoveItem, because it still reads the ground item.
    cItem* added = eIn->mInventory->addItem(item, false, true);
    itemMap_RemoveItem(item);
    if (playSoundIn) cAudioSFX::play(cAudioSFXBH::sItem_PickedUp, 1.0f);
    item_NotifyJustReceived(eIn->mInventory, added, quantity, ITEM_GOT_NOTIFY_CONTEXT_PICKEDUP);
    return true;
}

void cGameChanger::itemMap_RequestDropOnFloorFromEntity(cItem* itemIn, cEntity* eIn) {
    if (!itemIn || !itemIn->mItemData || !eIn) return;
    if (itemIn->mItemData->isQuestItem()) {
        cUtil::log("无法丢弃任务物品");
        return;
    }
    cInventory* from = itemIn->mInventory_Linked;
    if (!from) return;
    // Goods held by neither an entity nor a bank, such as the contents of a chest, cannot be
    // dropped from there. They have to be taken first.
    if (!from->mBelongTo_Entity && !from->mIsBank) {
        cWindow_QuickMessage::request("无法丢弃不属于你的物品!", true);
        return;
    }
    if (itemIn->mItemData->mAudioCollection) cAudioSFX::play(itemIn->mItemData->mAudioCollection->mDrop, 1.0f);
    // The ground item is made while itemIn still has its data and quantity; the removal below then
    // takes the whole stack out of the source inventory.
    itemMap_SpawnOntoGround(eIn->mMapPosition, itemIn, false, true, eIn);
    from->removeQuantity(itemIn, itemIn->mQuantity, true, false);
}

void cGameChanger::itemDrops_HandleDropData(const cMapPosition* mapPositionIn, std::vector<cItemDrop>* d,
                                            float probabilityMultIn, bool isFromEntity, cEntity* homeToSourceEntity) {
    if (!d || !mapPositionIn) return;
    for (cItemDrop& entry : *d) {
        // Every entry draws, even one without a kind: the draws of a seeded run stay in step.
        if (!cUtil::randomChance(entry.mChance * probabilityMultIn) || !entry.mItemData) continue;
        // The first false holds back the presenter, so the caller must refresh it after the whole
        // list has been handled.
        itemMap_SpawnOntoGround(mapPositionIn, entry.mItemData, entry.getRandomQuantity(), true, true, false, false,
                                nullptr, nullptr, homeToSourceEntity);
        // Entries are visited by reference, so the mark stays in the caller's own drop list after
        // this call.
        if (isFromEntity) entry.mHuntingJournal_HasBeenFound = true;
    }
}

// The entity's own list comes first, then the generic drops, which run even when that list is
// empty. One refresh at the end shows the results of both.
void cGameChanger::itemDrops_HandleDropsFromDeadEnemy(cEntity* deadEntityIn) {
    if (!deadEntityIn) return;
    if (deadEntityIn->mEntityData && !deadEntityIn->mEntityData->mDropData.empty())
        itemDrops_HandleDropData(deadEntityIn->mMapPosition, &deadEntityIn->mEntityData->mDropData, DROP_MULT_ENEMY,
                                 true, nullptr);
    cGameSpecificFunctions::itemDrops_ProcessGenericDrops_Enemy(deadEntityIn);
    cMapPresenter::mapItem_SpawnAllNearby();
}

void cGameChanger::itemDrops_HandleDropsFromDeadMapObject(cMapObject* mo) {
    if (!mo) return;
    // Unlike enemy drops, these pass on the entity that destroyed the object as the one the items
    // home to, and they leave the journal mark alone.
    if (mo->mMapObjectData && !mo->mMapObjectData->mDropData.empty())
        itemDrops_HandleDropData(mo->mMapPosition, &mo->mMapObjectData->mDropData, 1.0f, false, mo->mDestroyedByEntity);
    cGameSpecificFunctionsBH::itemDrops_ProcessGenericDrops_MapObject(mo);
    cMapPresenter::mapItem_SpawnAllNearby();
}
