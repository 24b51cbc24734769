// The treasure family: claiming a chest from its map object and processing it.
#include <string>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/trade/DBTreasure.h"
#include "menus/cWindow_Inventory_Other.h"
#include "rogue/cRogueManager.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "ui/cPlayerWindowCollection.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapPresenter.h"

bool cGameChanger::treasure_RequestClaimFromMapObject(cEntity* eIn, cMapObject* moIn) {
    if (!moIn) return false;
    // The map object stores just an index. The game mode decides which table it points into, the
    // run's own chests or the fixed treasure list.
    const int index = moIn->getFlag_Int1();
    cTreasureData* t = nullptr;
    if (cGameSettings::MODE_ROGUELIKE) {
        t = cRogueManager::treasure_GetSafe(index);
        if (!t) {
            cUtil::log("Rogue chest " + std::to_string(index) + " is not one of the run's chests; it stays shut");
            return false;
        }
        // Contents are rolled only while the chest is unclaimed, so reopening a claimed one does
        // not replace what is inside.
        if (!t->mHasBeenClaimed) cRogueManager::treasure_GenerateNow_FROMGAMEPLAY(t, eIn);
    } else {
        t = DBTreasure::getSafe(index);
        // A claimed chest with an inventory still opens, so the player can come back for what was
        // left. Claimed without an inventory means there is nothing more to give.
        if (!t || (!t->mReward_Inventory_CurrentGame && t->mHasBeenClaimed)) return false;
    }
    return treasure_ProcessTreasure(eIn, t, moIn);
}

// Handles two kinds of chest. A single reward goes straight into the inventory and returns true; a
// container opens in the player's window and returns false, so false does not mean that nothing
// happened.
bool cGameChanger::treasure_ProcessTreasure(cEntity* eIn, cTreasureData* tIn, cMapObject* moIn) {
    if (!tIn) return false;
    if (tIn->mReward_ItemData) {
        // Single-reward chests are not saved as claimed; no chest row of this game is one.
        if (!eIn || !eIn->mInventory) return false;
        cItem* got = eIn->mInventory->addItem(tIn->mReward_ItemData, tIn->mReward_ItemData_Quantity, false, true);
        // The notice needs the item that was really added, so it is left out when addItem returns
        // null.
        if (got) item_NotifyJustReceived(eIn->mInventory, got, tIn->mReward_ItemData_Quantity, 0);
        tIn->mHasBeenClaimed = true;
        if (moIn && moIn->mMapPosition) {
            cMapPresenter::mapItem_SpawnNewAsMapGraphic(tIn->mReward_ItemData, *moIn->mMapPosition);
            cMapPresenter::sync_UpdateMapFromTreasureChange(tIn);
        }
        if (tIn->mAction_OnClaim)
            cActionManager::processAction(tIn->mAction_OnClaim.get(), eIn, nullptr, nullptr, 1.0f, nullptr, nullptr,
                                          nullptr);
        return true;
    }
    if (!tIn->mReward_Inventory_CurrentGame) return false;
    // A container needs a player with an inventory window. An entity nobody controls stops here,
    // before the chest plays its opening animation.
    cPlayer* p = eIn ? eIn->mControlledByPlayer : nullptr;
    cWindow_Inventory_Other* w = p && p->mPlayerWindow ? p->mPlayerWindow->mWindow_Inventory_Other : nullptr;
    if (!w) return false;
    std::string title = tIn->mName;
    // The treasure's own name wins; the map object's name stands in when that is empty.
    if (title.empty() && moIn && moIn->mMapObjectData) title = moIn->mMapObjectData->mName;
    if (moIn) moIn->animPlay_ChestOpen();
    // The player takes items by hand from the window; each add or remove marks the chest modified.
    w->syncToInventory(tIn->mReward_Inventory_CurrentGame.get(), true, title, moIn);
    return false;
}
