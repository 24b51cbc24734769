#include "rules/cGameChangerBH.h"

#include <utility>

#include "content/DBAbilityBH.h"
#include "content/DBItemBH.h"
#include "entities/cPlayerData.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cHotbar.h"
#include "ui/hud/cWindow_Hotbar.h"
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

// Empty in this game.
void cGameChangerBH::mount_SyncSpineGraphicToEntity(cMount*, cEntity*) {}

void cGameChangerBH::trap_ProcessTrap_Item(cEntity*, cMapItem*) {}

// The first map load of a run hands the main player's character the new game's starting items (the
// new-game set-up takes this over with the save issue; roguelike mode's larger set comes with its mode
// flag. LATER(saves)). Fixture items of every kind lie on the road east of the stand-in start, one of them
// unidentified, so picking up, using, equipping and identifying can be tried in the game.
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
                                {DBItemBH::rMana_S, 1, 210.5f, true},
                                {DBItemBH::rWood_Sword, 1, 205.5f, false},
                                {DBItemBH::rIron_Sword, 1, 207.5f, false},
                                {DBItemBH::rWood_HeavySword, 1, 209.5f, false},
                                {DBItemBH::rWood_Plank, 1, 211.5f, false},
                                {DBItemBH::rCloth_Bandana, 1, 212.5f, false},
                                {DBItemBH::rSnakeskin_Jacket, 1, 213.5f, false},
                                {DBItemBH::rWoodenArrow, 20, 214.5f, false},
                                {DBItemBH::rLegTrap_S, 1, 215.5f, false}};
    for (const Fixture& f : fixtures) {
        if (!f.kind) continue;
        const cMapPosition at(f.x, 174.9f, 0);
        if (cItem* it =
                itemMap_SpawnOntoGround(&at, f.kind, f.quantity, false, false, true, false, nullptr, &at, nullptr))
            it->mNeedsToBeIdentified = f.unidentified;
    }
    cEntity* hero = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
    if (!hero || !hero->mInventory) return;
    const std::pair<cItemData*, int64_t> starting[] = {
        {DBItemBH::rGold, 100},     {DBItemBH::rBreadRoll_S, 5},  {DBItemBH::rApple, 6},
        {DBItemBH::rWater, 3},      {DBItemBH::rCloth_Vest, 1},   {DBItemBH::rCloth_Shorts, 1},
        {DBItemBH::rCloth_Sandals, 1}};
    for (const auto& [kind, quantity] : starting)
        if (kind) hero->mInventory->addItem(kind, quantity, false, false);
    // The new game's hotbar: the same four kinds on the normal bar and on the joypad's L bank.
    // LATER(saves): the new-game builder binds these for every player entity.
    cHotbar* bar = hero->mPlayerData ? hero->mPlayerData->mHotbarMain.get() : nullptr;
    if (!bar || bar->getTotalSlots() < 19) return;
    cItemData* const bound[] = {DBItemBH::rBreadRoll_S, DBItemBH::rApple, DBItemBH::rWater, DBItemBH::rHealth_S};
    for (int i = 0; i < 4; i++) {
        bar->getHotbarSlot(i)->set(bound[i]);
        bar->getHotbarSlot(15 + i)->set(bound[i]);
    }
    standIn_GiveStartingAbilities(hero);
    if (cPlayer::mMainPlayer->mPlayerWindow && cPlayer::mMainPlayer->mPlayerWindow->mWindow_Hotbar)
        cPlayer::mMainPlayer->mPlayerWindow->mWindow_Hotbar->sync();
}

// LATER(content): the new game's own abilities; until then the stand-in start can cast a homing fireball,
// a heal and a stun wave from the hotbar places after the four starting kinds (keys 5 to 7).
void cGameChangerBH::standIn_GiveStartingAbilities(cEntity* hero) {
    cHotbar* bar = hero && hero->mPlayerData ? hero->mPlayerData->mHotbarMain.get() : nullptr;
    if (!bar) return;
    cAbilityData* const abilities[] = {DBAbilityBH::mProjectile_Fire1, DBAbilityBH::mHealthBoost1,
                                       DBAbilityBH::mAOEStun1};
    for (size_t i = 0; i < std::size(abilities); ++i) {
        if (!abilities[i]) continue;
        hero->mPlayerData->ability_SetSavedState(abilities[i]->mIndexInDatabase, false, 0);
        if (cHotbarSlot* slot = bar->getHotbarSlotSafe(static_cast<int>(4 + i))) slot->set(nullptr, abilities[i]);
    }
}

// This game has no side-scroller UFO beam.
void cGameChangerBH::UFOBeam_setIsInUFOBeam(c2DSideScroller_Pickup*, bool) {}


