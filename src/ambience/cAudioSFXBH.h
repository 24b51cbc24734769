#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ambience/cAudioClipGroup.h"

class cAudioClipGroup;

// The game's sound table: every sound group, filled once.
class cAudioSFXBH {
public:
    cAudioSFXBH() = delete;
    inline static bool mHasInit = false;

    inline static cAudioClipGroup* sFootsteps_Grass = nullptr;
    inline static cAudioClipGroup* sFootsteps_Dirt = nullptr;
    inline static cAudioClipGroup* sFootsteps_Wood = nullptr;
    inline static cAudioClipGroup* sFootsteps_Tile = nullptr;
    inline static cAudioClipGroup* sFootsteps_Water = nullptr;
    inline static cAudioClipGroup* sFootsteps_Gravel = nullptr;
    inline static cAudioClipGroup* sFootsteps_Snow = nullptr;
    inline static cAudioClipGroup* sFootsteps_Sand = nullptr;
    inline static cAudioClipGroup* sMO_Minecart = nullptr;
    inline static cAudioClipGroup* sMO_Door_Unlock = nullptr;
    inline static cAudioClipGroup* sMO_Door_Locked = nullptr;
    inline static cAudioClipGroup* sMO_MinecartObstacleBreak = nullptr;
    // Travel: portals, the fast-travel caravan, the dragon wing, sleeping and the spawn point.
    inline static cAudioClipGroup* sPortal_Use = nullptr;
    // A place found for the first time.
    inline static cAudioClipGroup* sPOI_Discovered = nullptr;
    inline static cAudioClipGroup* sPortal_Create = nullptr;
    inline static cAudioClipGroup* sMO_FastTravel = nullptr;
    inline static cAudioClipGroup* sItem_Use_DragonWing = nullptr;
    inline static cAudioClipGroup* sEntity_Sleep = nullptr;
    inline static cAudioClipGroup* sEntity_SetSpawn = nullptr;
    // Map objects: use, break and hit sounds.
    inline static cAudioClipGroup* sMO_BreakGeneric = nullptr;
    inline static cAudioClipGroup* sMO_Hit = nullptr;
    inline static cAudioClipGroup* sMO_Ladder_Wood = nullptr;
    inline static cAudioClipGroup* sMO_Ladder_Metal = nullptr;
    inline static cAudioClipGroup* sMO_Ladder_stone = nullptr;
    inline static cAudioClipGroup* sMO_Switch = nullptr;
    inline static cAudioClipGroup* sMO_Orb_Attribute = nullptr;
    inline static cAudioClipGroup* sMO_Orb_Ability = nullptr;
    inline static cAudioClipGroup* sMO_DoorWood_Open = nullptr;
    inline static cAudioClipGroup* sMO_DoorWood_Close = nullptr;
    inline static cAudioClipGroup* sMO_DoorMetal_Open = nullptr;
    inline static cAudioClipGroup* sMO_DoorMetal_Close = nullptr;
    inline static cAudioClipGroup* sMO_DoorCell_Open = nullptr;
    inline static cAudioClipGroup* sMO_DoorCell_Close = nullptr;
    inline static cAudioClipGroup* sMO_Gate_Open = nullptr;
    inline static cAudioClipGroup* sMO_Gate_Close = nullptr;
    inline static cAudioClipGroup* sMO_DoorStone = nullptr;
    inline static cAudioClipGroup* sMO_Chest = nullptr;
    inline static cAudioClipGroup* sMO_Chest_Close = nullptr;
    inline static cAudioClipGroup* sMapObjectTrap_WallSlammer_Move = nullptr;
    inline static cAudioClipGroup* sMapObjectTrap_WallSlammer = nullptr;
    inline static cAudioClipGroup* sMapObjectTrap_CeilingAxe = nullptr;
    inline static cAudioClipGroup* sMapObjectTrap_Spikes = nullptr;
    inline static cAudioClipGroup* sMapObjectTrap_PoisonFlourish = nullptr;
    inline static cAudioClipGroup* sMapObjectTrap_HealingFlower = nullptr;
    inline static cAudioClipGroup* sMapObjectTrap_VineTrap = nullptr;
    inline static cAudioClipGroup* sMapObjectTrap_CrystalBurst = nullptr;
    inline static cAudioClipGroup* sMapObjectTrap_GraveTrap = nullptr;
    inline static cAudioClipGroup* sMapObjectTrap_HatchingEgg = nullptr;
    inline static cAudioClipGroup* sMapObjectTrap_SpiritVoid = nullptr;
    inline static cAudioClipGroup* sMapObjectTrap_CursedBody = nullptr;
    inline static cAudioClipGroup* sEntity_Leap = nullptr;
    inline static cAudioClipGroup* sItem_PickedUp = nullptr;
    inline static cAudioClipGroup* sGUI_ButtonClick = nullptr;
    inline static cAudioClipGroup* sGUI_PageTurn = nullptr;
    // A pickaxe strike on rock. LATER(ambience): its clips come with the sound table.
    inline static cAudioClipGroup* sMining = nullptr;
    inline static cAudioClipGroup* sGUI_ButtonConfirm = nullptr;
    inline static cAudioClipGroup* sGUI_ButtonBack = nullptr;
    inline static cAudioClipGroup* sGUI_SaveGame = nullptr;
    inline static cAudioClipGroup* sGUI_ButtonClickedDisabledButton = nullptr;
    // The main menu: leaving the press-start screen and entering the game.
    inline static cAudioClipGroup* sGUI_PressStart = nullptr;
    inline static cAudioClipGroup* sGUI_EnterGame = nullptr;
    // Items and crafting.
    inline static cAudioClipGroup* sItem_CannotUse = nullptr;
    // The item sound collections' use and drop sounds.
    inline static cAudioClipGroup* sItem_Use_Generic = nullptr;
    inline static cAudioClipGroup* sItem_Use_Food = nullptr;
    inline static cAudioClipGroup* sItem_Use_Drink = nullptr;
    inline static cAudioClipGroup* sItem_Use_Potion = nullptr;
    inline static cAudioClipGroup* sItem_Drop = nullptr;
    inline static cAudioClipGroup* sItem_Identify_Start = nullptr;
    inline static cAudioClipGroup* sItem_Identify_Complete = nullptr;
    inline static cAudioClipGroup* sItem_Unequipped = nullptr;
    // A hotbar slot bound, swapped or emptied.
    inline static cAudioClipGroup* sItem_Bind = nullptr;
    inline static cAudioClipGroup* sGUI_Special_TakeAll = nullptr;
    inline static cAudioClipGroup* sCraft_Success = nullptr;
    inline static cAudioClipGroup* sCraft_Failed = nullptr;
    // Drag and drop, rewards and enchanting.
    inline static cAudioClipGroup* sGUI_DragAndDrop_Activate = nullptr;
    inline static cAudioClipGroup* sEntity_RewardGet = nullptr;
    inline static cAudioClipGroup* sItem_Enchant_Start = nullptr;
    inline static cAudioClipGroup* sItem_Enchant_Complete = nullptr;
    // Each craft station kind's start, tool and ambience sounds, in the order of CRAFT_SOUND_NAMES.
    static constexpr int CRAFT_KINDS = 7;
    inline static const char* const CRAFT_SOUND_NAMES[CRAFT_KINDS] = {
        "cooking", "alchemy", "smelting", "weaponSmith", "armourSmith", "jewelSmith", "magicWeaving"};
    inline static std::array<cAudioClipGroup*, CRAFT_KINDS> sCraft_Start{};
    inline static std::array<cAudioClipGroup*, CRAFT_KINDS> sCraft_UseTool{};
    inline static std::array<cAudioClipGroup*, CRAFT_KINDS> sCraft_Ambience{};
    inline static cAudioClipGroup* sGUI_GUINavMove = nullptr;
    // The mount call's sound group.
    inline static cAudioClipGroup* mAbility_CallMount = nullptr;
    // Control passing between the hero and the companion, and a refused switch.
    inline static cAudioClipGroup* sCompanionToggle = nullptr;
    inline static cAudioClipGroup* sCompanionToggle_Fail = nullptr;
    // The ability sounds: the unlock, and the use sounds of the status abilities.
    inline static cAudioClipGroup* sAbility_Unlock = nullptr;
    inline static cAudioClipGroup* sAbility_MightyStrength = nullptr;
    inline static cAudioClipGroup* sAbility_BurlyDefence = nullptr;
    inline static cAudioClipGroup* mAbility_Stealth = nullptr;
    inline static cAudioClipGroup* mAbility_MaicPower = nullptr;
    inline static cAudioClipGroup* mAbility_MagicDefence = nullptr;
    inline static cAudioClipGroup* sProj_Spell_Regen = nullptr;
    inline static cAudioClipGroup* mAbility_ManaRegen = nullptr;
    inline static std::vector<cAudioClipGroup*> mVoiceArray_Roll;
    // The bodies' hurt and death sounds.
    inline static cAudioClipGroup* hit_S = nullptr;
    inline static cAudioClipGroup* hit_M = nullptr;
    inline static cAudioClipGroup* hit_L = nullptr;
    inline static cAudioClipGroup* hit_Player = nullptr;
    inline static cAudioClipGroup* hit_Skele = nullptr;
    inline static cAudioClipGroup* hit_Ghost = nullptr;
    inline static cAudioClipGroup* sEntity_MonsterDie = nullptr;
    inline static cAudioClipGroup* sEntity_BossBeat = nullptr;
    inline static cAudioClipGroup* sEntity_LevelUp = nullptr;
    inline static cAudioClipGroup* sEntity_LevelUp_CreatureParty = nullptr;
    inline static cAudioClipGroup* sItem_Use_CrystalBean = nullptr;
    inline static cAudioClipGroup* sProj_Spell_Summon = nullptr;
    inline static cAudioClipGroup* mVoice_Pain_L = nullptr;
    inline static cAudioClipGroup* mVoice_Pain_M = nullptr;
    inline static cAudioClipGroup* mVoice_Pain_H = nullptr;
    // The pain voices by a player character's voice index (0 to 2).
    inline static std::vector<cAudioClipGroup*> mVoiceArray_Pain;
    // The stand-in pack gives each group of variations this many clips.
    static constexpr int STANDIN_VARIATIONS = 3;
    // The clip names of a group of variations: the stem followed by 00, 01, ... (10 on as plain numbers).
    static std::vector<std::string> variationPaths(const std::string& stemIn, int countIn);

    // Fills the groups once; a second call does nothing.
    static void init();
    // The item and crafting groups, part of init.
    static void initItemSounds();
    // The level-up, crystal-bean and summon sounds.
    static void initProgressionSounds();
    // The ability unlock, mount call and status ability sounds.
    static void initAbilitySounds();
    // The stems of the ability sounds, in the order initAbilitySounds fills them (the pack writes one clip each).
    static constexpr int ABILITY_SOUND_TOTAL = 9;
    inline static const char* const ABILITY_SOUND_NAMES[ABILITY_SOUND_TOTAL] = {
        "sAbility_Unlock",       "mAbility_CallMount", "sAbility_MightyStrength",
        "sAbility_BurlyDefence", "mAbility_Stealth",   "mAbility_MaicPower",
        "mAbility_MagicDefence", "sProj_Spell_Regen",  "mAbility_ManaRegen"};
    static void resetAllForTest();

private:
    inline static std::vector<std::unique_ptr<cAudioClipGroup>> mOwned;
    // protectionIn: plays per repeat-protection window, -1 for none (footsteps).
    static cAudioClipGroup* group(const std::string& pathIn, int protectionIn = 1);
    static cAudioClipGroup* groupVariations(const std::string& stemIn, int countIn, float volumeIn,
                                            int protectionIn = 1);
};
