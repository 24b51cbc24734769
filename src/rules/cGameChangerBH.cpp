#include "rules/cGameChangerBH.h"

#include <utility>

#include "content/DBItemBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cHotbar.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "world/cMapManager.h"
#include "world/cMapPosition.h"

cGameChangerBH::cGameChangerBH() {
    mInstance = this;
}

void cGameChangerBH::resetForNewGame() {
    mGameBool_CharactersShouldBeGhosts = false;
    mGameBool_FixtureItemsPlaced = false;
}

// Which characters turn into ghosts is decided by the story; none do before the end game.
bool cGameChangerBH::character_ShouldBeEndGameGhost(cCharacterData* c) {
    (void)c;
    return false;
}

// Empty in this game.
void cGameChangerBH::mount_SyncSpineGraphicToEntity(cMount*, cEntity*) {}

void cGameChangerBH::trap_ProcessTrap_Item(cEntity*, cMapItem*) {}

// LATER(content): the new game hands out the starting items; until then the main player's character
// carries a few of the item kinds that exist, and a few more lie on the road east of the stand-in start
// of the first map, one of them unidentified, so picking up, using and identifying can be tried in the game.
void cGameChangerBH::map_PostLoadProcess_Extra() {
    if (mGameBool_FixtureItemsPlaced || cMapManager::mCurrentMapIndex != 0 || !DBItemBH::rHealth_S) return;
    mGameBool_FixtureItemsPlaced = true;
    struct Fixture {
        cItemData* kind;
        int64_t quantity;
        float x;
        bool unidentified;
    };
    const Fixture fixtures[] = {{DBItemBH::rHealth_S, 3, 204.5f, false},
                                {DBItemBH::rRawMeat_S, 2, 206.5f, false},
                                {DBItemBH::rApple, 1, 208.5f, false},
                                {DBItemBH::rMana_S, 1, 210.5f, true}};
    for (const Fixture& f : fixtures) {
        const cMapPosition at(f.x, 174.9f, 0);
        if (cItem* it =
                itemMap_SpawnOntoGround(&at, f.kind, f.quantity, false, false, true, false, nullptr, &at, nullptr))
            it->mNeedsToBeIdentified = f.unidentified;
    }
    cEntity* hero = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
    if (!hero || !hero->mInventory) return;
    const std::pair<cItemData*, int64_t> carried[] = {{DBItemBH::rHealth_S, 5}, {DBItemBH::rHealth_M, 2},
                                                      {DBItemBH::rMana_S, 3},   {DBItemBH::rBreadRoll_S, 4},
                                                      {DBItemBH::rApple, 3},    {DBItemBH::rWater, 2}};
    for (const auto& [kind, quantity] : carried)
        if (kind) hero->mInventory->addItem(kind, quantity, false, true);
    // The new game's hotbar: the same four kinds on the normal bar and on the joypad's L bank.
    // LATER(saves): the new-game builder binds these for every player entity.
    cHotbar* bar = hero->mPlayerData ? hero->mPlayerData->mHotbarMain.get() : nullptr;
    if (!bar || bar->getTotalSlots() < 19) return;
    cItemData* const bound[] = {DBItemBH::rBreadRoll_S, DBItemBH::rApple, DBItemBH::rWater, DBItemBH::rHealth_S};
    for (int i = 0; i < 4; i++) {
        bar->getHotbarSlot(i)->set(bound[i]);
        bar->getHotbarSlot(15 + i)->set(bound[i]);
    }
    if (cPlayer::mMainPlayer->mPlayerWindow && cPlayer::mMainPlayer->mPlayerWindow->mWindow_Hotbar)
        cPlayer::mMainPlayer->mPlayerWindow->mWindow_Hotbar->sync();
}

// This game has no side-scroller UFO beam.
void cGameChangerBH::UFOBeam_setIsInUFOBeam(c2DSideScroller_Pickup*, bool) {}

bool cGameChangerBH::interaction_ProcessEntity_Extra(cEntity*, cEntity*) {
    return false;
}

bool cGameChangerBH::mining_ProcessProjectileHitTerrain_ReturnTrueToDestroy(cProjectile*, cMapPresenterTile*) {
    return false;
}
