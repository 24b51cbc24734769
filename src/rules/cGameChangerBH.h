#pragma once

#include <memory>

#include "rules/cGameChanger.h"

class c2DSideScroller_Pickup;
class cEntityPlaceholder_SideScroller;
class cGUIModule_PlayerCreation;
class cCreatureParty;
class cEntityData;
class cInteractionManager;
class cItem;
class cItemData;
class cPlayerData;
class cSpineHelper;
class cSpineHelper_ManualSkin;
class cMapPresenterTile;
class cMount;
class cWindow_InteractionDescription;
class cMapObject;
class cProjectile;
class cTerrainData;
class cWindow_InteractionDescription;
class cProjectileData_Container;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The game layer's rule hooks, called by name from the rule hub.
class cGameChangerBH : public cGameChanger {
public:
    // In the end game characters appear with the ghost body.
    inline static bool mGameBool_CharactersShouldBeGhosts = false;

    cGameChangerBH();

    static void resetForNewGame();
    static bool character_ShouldBeEndGameGhost(cCharacterData* c);
    static void equip_SyncAllSpine_FromGameLoad(cEntity* eIn);
    static void mount_SyncSpineGraphicToEntity(cMount* m, cEntity* eIn);
    // The minecart shows its east-west or its north-south picture.
    static void mount_SyncCorrectMinecartGraphic(cMapObject* mo, bool shouldBeHorizontal);
    static void trap_ProcessTrap_Item(cEntity* e, cMapItem* item);
    // After the named characters are placed and before the presenter's full synchronisation, so what it adds
    // becomes live in that synchronisation: the world map's spirits until the main quest is complete.
    static void map_PostLoadProcess_Extra();
    static void map_PostLoadProcess_Extra_SpawnGhost(int mapIndexIn, int x, int y);
    // The side-scroller beam is dormant in this game: these hooks do nothing, and the resets still call the last.
    static void UFOBeam_setIsInUFOBeam(c2DSideScroller_Pickup* placeholderIn, bool valIn);
    static void UFOBeam_RemoveDeadEntity(cEntityPlaceholder_SideScroller* placeholderIn);
    static void UFOBeam_Reset();
    static bool interaction_ProcessEntity_Extra(cEntity* e, cEntity* interactingEntityIn);
    static bool mining_ProcessProjectileHitTerrain_ReturnTrueToDestroy(cProjectile* p, cMapPresenterTile* t);
    // The parts of a strike: 1.15 for the magic and 1.25 for the legendary pickaxe; 0.45 below mining level 98
    // and 1.05 from it; the ore or charcoal a rock gives; the better pickaxes' quality step and the quantity.
    static float mining_PickaxeMultiplier(const cItemData* pickaxeIn);
    static float mining_BaseChance(int32_t levelIn);
    static cItemData* mining_ChooseItem(const cTerrainData* terrainIn, float multIn);
    static int64_t mining_QualityAndQuantity(cItemData*& itemInOut, int32_t levelIn, const cItemData* pickaxeIn,
                                             float baseChanceIn);
    // Before a player attack spends anything: true when the attack is replaced (fishing takes the attack input,
    // the fishing rod's set casts the line instead).
    static bool combat_CheckOverrideActionsFromAboutToHit_ReturnTrueToCancelHit(
        cEntity* e, pf::Vec2 directionIn, cProjectileData_Container* projectileData_Container);
    // A player entity that a projectile hit, with the health change really applied: being hurt trains the
    // defence skill of the hit's kind and the armour worn.
    static void skill_GiveExp_FromPlayerBeenHit(cEntity* entityIn, float damageDelt, cProjectile* p);
    // The death penalty: 10 % of the experience to the next level, at most what is held.
    static void death_HandleDeath_PlayerPenalty(cEntity* e, cPlayerData* p, bool showVisualMessage);
    // One level step of a player record, and of a creature record with its attribute points by nature.
    static void level_HandleLevelUp(cPlayerData* p);
    static void level_HandleLevelUp(cCreatureParty* c);

    // ---- The journals block of the save file: hunting, item collecting, fishing areas and fish ----
    static void toSaveString_Journals(pf::BinaryWriter& writer);
    // False when the block is cut short, a count does not fit in the bytes left, or the creatures, areas or
    // fish outnumber their tables; what was read before the failure keeps its new values. Drop flags are
    // read from version 13 on; flags beyond the item table or a body's drop list are read and dropped.
    static bool parseFromSaveString_Journals(pf::BinaryReader& reader, int32_t vNumIn);
    // The hunting journal's reward of a body type: every twentieth row from the fourth offers two ability coins,
    // the others the body's level in experience for all and in gold.
    static cReward reward_GenerateHuntingJournalRewardBasedOnEntityData(const cEntityData* e);

    // ---- Equipment: slot choice, hand rules and the skeleton's skins ----
    static void equip_FindFreeEquipSlotForEquipment(int& equipSlotIn, cItem* itemIn, cEntity* entityIn);
    static bool equip_CanEquipItem_SlotOnly(cItem* itemIn, int slotIndexIn);
    static int equip_GetComparisonEquipSlot(cPlayerData* p, cItemData* itemDataIn, int originalSlotIn);
    static cSpineHelper_ManualSkin* equip_ResolveSpineSkin(int slotIndexIn, cItem* itemIn);
    static void equip_EnsureEquipmentIsFineAndSyncedToSpine_FromEquip(cEntity* entityIn, int newestItemSlotIndexIn,
                                                                      cItem* newestItemIn);
    static void equip_EnsureEquipmentIsFineAndSyncedToSpine_FromUnEquip(cEntity* entityIn, int affectedSlotIn,
                                                                        bool wasFromEquipRequest);
    // The hair skin that a hair type shows (types beyond the list show the last); none without hair.
    static cSpineHelper_ManualSkin* equip_Special_Player_GetHairSkin(int hairTypeIn);
    static void equip_Special_Player_ShowHair(bool isUI, cSpineHelper* spineIn, int hairTypeIn, int hairColorIndexIn);
    static void equip_Special_Player_RemoveHair(bool isUI, cSpineHelper* spineIn);
    static void mainMenu_SyncSpineToEntity(cSpineHelper* spineIn, cGUIModule_PlayerCreation* creationIn,
                                           cEntity* entityIn);

    // ---- Creature party and capture (cGameChangerBH_Creatures.cpp, cGameChangerBH_Capture.cpp) ----
    // Save versions from which a creature record carries its level, experience and manual attributes.
    static constexpr int CREATURE_SAVE_LEVELVERSION = 8;
    // Counts beyond these are a damaged block, not a party.
    static constexpr int32_t CREATURE_SAVE_MAXPARTY = 100;
    static constexpr int32_t CREATURE_SAVE_MAXSTORAGE = 10000;
    // int32 party count, the party's records, int32 storage count, the stored records.
    static void toSaveString_Creatures(cPlayerData* p, pf::BinaryWriter& writer);
    static void toSaveString_Creatures_C(cCreatureParty* c, pf::BinaryWriter& writer);
    // False, with "EXCEPTION WITH CREATURE!" in the log, when any record or count fails: the party and storage
    // are then as they were. On success they are replaced by what was read, the members hidden.
    static bool parseFromSaveString_Creatures(cPlayerData* p, pf::BinaryReader& reader, int saveVNumIn);
    // False, with "EXCEPTION!" in the log, for a short record or a body or faction id the tables lack.
    static bool parseFromSaveString_Creatures_C(cCreatureParty* c, pf::BinaryReader& reader, int saveVNumIn);
    static bool creature_ProcessBaitFromTrap_ReturnTrueToDestroyTrapItem(cEntity* e, cMapItem* item,
                                                                         cPlayerData* sourcePlayerData);
    static bool creature_ProcessCaptureFromTrap_ReturnTrueToDestroyTrapItem(cEntity* e, cMapItem* item,
                                                                            cPlayerData* sourcePlayerData);
    static void creature_SetupAsNewlyCaptured(cEntity* e);
    // The interaction finder's hooks for a pacified creature.
    static bool interaction_CanInteractWithEntity_Extra(cEntity* e);
    static bool interaction_SyncInteractionWindow_Entity_Extra(cWindow_InteractionDescription* w, cEntity* e,
                                                               bool canToggle);

    // ---- Dialogue: the game flags block, the end-game ghosts and the portrait variation ----
    // One byte: the ghost flag.
    static void toSaveString_GameBools(pf::BinaryWriter& writer);
    // False when the byte is missing; the flag then keeps its value.
    static bool parseFromSaveString_GameBools(pf::BinaryReader& reader);
    // "sad" 1, "thinking" 2, "courage" 2 (it shares the thinking face), else 0; compared at the start, any case.
    static int32_t dialogue_GetProfilePicVariationIndexFromString(const std::string& variationIn);
    static bool interaction_ProcessEntity_NoCharacter_ReturnTrueToSearchForNewInteraction(
        cEntity* e, cInteractionManager* interactionManagerIn);
};
