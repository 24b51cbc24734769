#include "rules/cGameChangerBH.h"

#include <utility>

#include "content/DBAbilityBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/cEquipSlotData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "platform/SpriteRenderer.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cHotbar.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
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

void cGameChangerBH::mount_SyncCorrectMinecartGraphic(cMapObject* mo, bool shouldBeHorizontal) {
    if (!mo || !mo->mSpriteRenderer) return;
    const cMapObjectData* row = shouldBeHorizontal ? DBMapObjectBH::rMinecart_H : DBMapObjectBH::rMinecart_V;
    if (const pf::Sprite* s = row ? row->getSpriteFirst() : nullptr) mo->mSpriteRenderer->setSprite(s);
}

// A developer fixture, to go now that the new-game set-up gives the start: the first map load of a run hands
// the main player's character the starting items again, and fixture items of every kind lie on the road east
// of the stand-in start, one of them unidentified, so picking up, using, equipping and identifying can be
// tried in the game.
void cGameChangerBH::map_PostLoadProcess_FixtureItems() {
    if (mGameBool_FixtureItemsPlaced || cMapManager::mCurrentMapIndex != 0 || !DBItemBH::rHealth_S) return;
    mGameBool_FixtureItemsPlaced = true;
    struct Fixture {
        cItemData* kind;
        int64_t quantity;
        float x;
        bool unidentified;
    };
    const Fixture fixtures[] = {
        {DBItemBH::rHealth_S, 3, 204.5f, false},        {DBItemBH::rRawMeat_S, 2, 206.5f, false},
        {DBItemBH::rApple, 1, 208.5f, false},           {DBItemBH::rMana_S, 1, 210.5f, true},
        {DBItemBH::rWood_Sword, 1, 205.5f, false},      {DBItemBH::rIron_Sword, 1, 207.5f, false},
        {DBItemBH::rWood_HeavySword, 1, 209.5f, false}, {DBItemBH::rWood_Plank, 1, 211.5f, false},
        {DBItemBH::rCloth_Bandana, 1, 212.5f, false},   {DBItemBH::rSnakeskin_Jacket, 1, 213.5f, false},
        {DBItemBH::rWoodenArrow, 20, 214.5f, false},    {DBItemBH::rLegTrap_S, 1, 215.5f, false}};
    for (const Fixture& f : fixtures) {
        if (!f.kind) continue;
        const cMapPosition at(f.x, 174.9f, 0);
        if (cItem* it =
                itemMap_SpawnOntoGround(&at, f.kind, f.quantity, false, false, true, false, nullptr, &at, nullptr))
            it->mNeedsToBeIdentified = f.unidentified;
    }
    cEntity* hero = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
    if (!hero || !hero->mInventory) return;
    newGame_GiveStartingItems(hero, cGameSettings::MODE_ROGUELIKE);
    // The new game's hotbar: the same four kinds on the normal bar and on the joypad's L bank (the new-game
    // builder binds these too).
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

void cGameChangerBH::newGame_GiveStartingItems(cEntity* e, bool roguelikeIn) {
    if (!e || !e->mInventory) return;
    using I = DBItemBH;
    // The mode's starting items in their order; 0 leaves a kind out of that mode.
    struct Start {
        cItemData* kind;
        int64_t normal, roguelike;
    };
    const Start starting[] = {{I::rGold, 100, 100},
                              {I::rBreadRoll_S, 5, 5},
                              {I::rApple, 6, 20},
                              {I::rWater, 3, 20},
                              {I::rHealth_S, 0, 25},
                              {I::rWood_Shiv, 0, 1},
                              {I::rCrudeWood_ShortBow, 0, 1},
                              {I::rWood_GlowingStick, 0, 1},
                              {I::rWood_Sword, 0, 1},
                              {I::rWood_Axe, 0, 1},
                              {I::rCloth_Vest, 1, 1},
                              {I::rCloth_Shorts, 1, 1},
                              {I::rCloth_Sandals, 1, 1}};
    cItem* sword = nullptr;
    for (const Start& st : starting) {
        const int64_t n = roguelikeIn ? st.roguelike : st.normal;
        if (!st.kind || n <= 0) continue;
        cItem* added = e->mInventory->addItem(st.kind, n, false, false);
        if (st.kind == I::rWood_Sword) sword = added;
    }
    if (!roguelikeIn) return;
    // A roguelike run starts trained in every craft and holding the wooden sword in the second hand.
    if (e->mPlayerData)
        for (cSkillData* k : {DBSkillBH::rCraft_Cooking, DBSkillBH::rCraft_Fishing, DBSkillBH::rCraft_Mining,
                              DBSkillBH::rCraft_JewelSmith, DBSkillBH::rCraft_Smelting, DBSkillBH::rCraft_WeaponSmith,
                              DBSkillBH::rCraft_ArmourSmith, DBSkillBH::rCraft_MagicWeaving, DBSkillBH::rCraft_Alchemy})
            if (cSkill* sk = k ? e->mPlayerData->skill_Get(k) : nullptr) sk->mLevel = 5;
    if (sword && DBEquipSlotBH::EQUIP_SLOT_HAND_F)
        equip_RequestEquipItem(sword, e, DBEquipSlotBH::EQUIP_SLOT_HAND_F->mIndexInDatabase, false, false, false,
                               false);
}

// A developer fixture: the stand-in start can cast a homing fireball, a heal and a stun wave from the hotbar
// places after the four starting kinds (keys 5 to 7).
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
