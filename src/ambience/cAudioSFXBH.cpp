/*
 * Builds clip groups from fixed clip names and lends them out through static pointers, while one
 * private vector owns the objects. The two builder functions join the sound-effect path prefix to
 * a name, store the new group in that vector, set its protection count and return the pointer that
 * init assigns to a name. Until init has run, the names are null, and cAudioSFX::play ignores a
 * null group. Resetting works in the opposite direction: names, voice lists and the player's
 * protection list let go first, and the groups are destroyed last. A pointer copied elsewhere is
 * therefore good only until the reset.
 */
#include "ambience/cAudioSFXBH.h"

#include "ambience/cAudioSFX.h"
#include "core/cGameSettings.h"

// Makes a group from a single clip path and returns a borrowed pointer; the caller must not delete
// it. The protection count belongs to the group, so everything that plays the same group draws on
// the same count.
cAudioClipGroup* cAudioSFXBH::group(const std::string& pathIn, int protectionIn) {
    // Prefix and name are joined with nothing between them, so any separator has to be part of one
    // of the two.
    std::string base = std::string(cGameSettings::PATH_AUDIO_SFX) + pathIn;
    // The vector holds unique_ptrs, not the groups themselves. When it grows it moves only the
    // owning pointers and the groups stay where they are, so names assigned earlier remain valid.
    // Groups stored by value would move and leave those names dangling.
    mOwned.push_back(std::make_unique<cAudioClipGroup>(std::vector<std::string>{base}));
    // With a count of 1, one play goes through and the next ones are dropped until
    // cAudioSFX::protectionWindow_Advance restores the count, which happens about every 0.18 s of
    // unscaled time.
    return mOwned.back()->sfx_SetProtection(protectionIn);
}

// Only builds names and does not check that the clips exist. A count of 0 or less gives an empty
// list.
std::vector<std::string> cAudioSFXBH::variationPaths(const std::string& stemIn, int countIn) {
    std::vector<std::string> out;
    // Numbering starts at 0, so the last name carries countIn - 1. With the stem "hit_S_" and a
    // count of 3 the result is hit_S_00, hit_S_01 and hit_S_02; with a count of 12 the list ends
    // in hit_S_10 and hit_S_11. The extra zero keeps every number below 100 at two digits.
    for (int i = 0; i < countIn; i++)
        out.push_back(stemIn + (i < 10 ? "0" : "") + std::to_string(i));
    return out;
}

// Puts all the variations into one group, so they share one volume and one protection count:
// playing variation 00 uses up a play that 01 would otherwise have had. Volume comes before
// protection in the argument list, and both are numbers that convert silently, so swapped
// arguments would still compile.
cAudioClipGroup* cAudioSFXBH::groupVariations(const std::string& stemIn, int countIn, float volumeIn,
                                              int protectionIn) {
    // The prefix is added to the stem before numbering, so each name in the list is already a full
    // path.
    mOwned.push_back(std::make_unique<cAudioClipGroup>(
        variationPaths(std::string(cGameSettings::PATH_AUDIO_SFX) + stemIn, countIn)));
    // back() is still the group just added, as nothing else is pushed in between.
    mOwned.back()->mVolume = volumeIn;
    return mOwned.back()->sfx_SetProtection(protectionIn);
}

// Fills the names in a fixed order and is meant to run before anything reads them. Code that
// copies a name earlier copies a null pointer, and filling the table later does not update that
// copy.
void cAudioSFXBH::init() {
    // Without this guard a second call would build a second set and repoint the names, while the
    // first set stayed in mOwned and in any copies taken earlier. The flag is raised before the
    // work starts, so a nested call returns at once, though it then sees a table that is only
    // partly filled.
    if (mHasInit) return;
    mHasInit = true;
    // The footstep groups must exist before the terrain table is built.
    sFootsteps_Grass = group("footsteps_grass", -1);
    // The -1 keeps footsteps out of the repeat protection. With the default of 1, two walkers on
    // the same ground would share one count, and the second step within a window would be silent.
    sFootsteps_Dirt = group("footsteps_dirt", -1);
    sFootsteps_Wood = group("footsteps_wood", -1);
    sFootsteps_Tile = group("footsteps_tile", -1);
    sFootsteps_Water = group("footsteps_water", -1);
    sFootsteps_Gravel = group("footsteps_gravel", -1);
    sFootsteps_Snow = group("footsteps_snow", -1);
    sFootsteps_Sand = group("footsteps_sand", -1);
    // From here on, a call without a second argument gets a protection count of 1, so two
    // identical sounds asked for in the same window are heard once.
    sMO_Minecart = group("mo_minecart");
    sMO_MinecartObstacleBreak = group("mo_minecartObstacleBreak");
    sPortal_Use = group("portal_use");
    sPOI_Discovered = group("poi_discovered");
    sPortal_Create = group("portal_create");
    sMO_FastTravel = group("mo_fastTravel");
    sItem_Use_DragonWing = group("item_use_dragonWing");
    sEntity_Sleep = group("entity_sleep");
    sEntity_SetSpawn = group("entity_setSpawn");
    sMO_BreakGeneric = group("mo_BreakGeneric");
    sMO_Hit = group("mo_Hit");
    sMO_Ladder_Wood = group("mo_Ladder_Wood");
    sMO_Ladder_Metal = group("mo_Ladder_Metal");
    sMO_Ladder_stone = group("mo_Ladder_stone");
    sMO_Switch = group("mo_Switch");
    sMO_Orb_Attribute = group("mo_Orb_Attribute");
    sMO_Orb_Ability = group("mo_Orb_Ability");
    // Opening and closing are separate groups with separate counts, so a door that opens and shuts
    // within one window still plays both sounds.
    sMO_DoorWood_Open = group("mo_DoorWood_Open");
    sMO_DoorWood_Close = group("mo_DoorWood_Close");
    sMO_DoorMetal_Open = group("mo_DoorMetal_Open");
    sMO_DoorMetal_Close = group("mo_DoorMetal_Close");
    sMO_DoorCell_Open = group("mo_DoorCell_Open");
    sMO_DoorCell_Close = group("mo_DoorCell_Close");
    sMO_Gate_Open = group("mo_Gate_Open");
    sMO_Gate_Close = group("mo_Gate_Close");
    sMO_DoorStone = group("mo_DoorStone");
    sMO_Chest = group("mo_Chest");
    sMO_Chest_Close = group("mo_Chest_Close");
    // Crosswise on purpose: each plays the other's clip.
    sMO_Door_Unlock = group("moDoor_Locked");
    // group() takes no volume, so it is set afterwards through the returned pointer, which refers
    // to the same object that mOwned holds.
    sMO_Door_Unlock->mVolume = 0.9f;
    sMO_Door_Locked = group("moDoor_Unlocked");
    sMO_Door_Locked->mVolume = 0.9f;
    sMapObjectTrap_WallSlammer_Move = group("mapObjectTrap_WallSlammer_Move");
    sMapObjectTrap_WallSlammer = group("mapObjectTrap_WallSlammer");
    sMapObjectTrap_CeilingAxe = group("mapObjectTrap_CeilingAxe");
    sMapObjectTrap_Spikes = group("mapObjectTrap_Spikes");
    sMapObjectTrap_PoisonFlourish = group("mapObjectTrap_PoisonFlourish");
    sMapObjectTrap_HealingFlower = group("mapObjectTrap_HealingFlower");
    sMapObjectTrap_VineTrap = group("mapObjectTrap_VineTrap");
    sMapObjectTrap_CrystalBurst = group("mapObjectTrap_CrystalBurst");
    sMapObjectTrap_GraveTrap = group("mapObjectTrap_GraveTrap");
    sMapObjectTrap_HatchingEgg = group("mapObjectTrap_HatchingEgg");
    sMapObjectTrap_SpiritVoid = group("mapObjectTrap_SpiritVoid");
    sMapObjectTrap_CursedBody = group("mapObjectTrap_CursedBody");
    sEntity_Leap = group("entity_leap");
    sItem_PickedUp = group("item_pickedUp");
    sGUI_ButtonClick = group("gui_buttonClick");
    sGUI_PageTurn = group("gui_pageTurn");
    sGUI_ButtonConfirm = group("gui_buttonConfirm");
    sGUI_ButtonBack = group("gui_buttonBack");
    sGUI_SaveGame = group("gui_saveGame");
    sGUI_ButtonClickedDisabledButton = group("gui_buttonClickedDisabledButton");
    sGUI_PressStart = group("gui_pressStart");
    sGUI_EnterGame = group("gui_enterGame");
    // A count of 4 lets up to four hits on bodies of this kind sound in one window, and a fifth is
    // dropped. The large bodies below allow three, and the groups that pass no count allow one.
    hit_S = groupVariations("hit_S_", STANDIN_VARIATIONS, 0.684f, 4);
    hit_M = groupVariations("hit_M_", STANDIN_VARIATIONS, 0.54f, 4);
    hit_L = groupVariations("hit_L_", STANDIN_VARIATIONS, 0.54f, 3);
    hit_Player = groupVariations("hit_P_", STANDIN_VARIATIONS, 0.72f);
    hit_Skele = groupVariations("hit_Skel_", STANDIN_VARIATIONS, 0.522f);
    hit_Ghost = groupVariations("hit_Ghost_", STANDIN_VARIATIONS, 0.63f);
    sEntity_MonsterDie = group("sEntity_MonsterDie");
    sEntity_BossBeat = group("sEntity_BossBeat");
    // The stem follows the clip names, not the field name: mVoice_Pain_L reads sVoice_Pain_L_00 to
    // sVoice_Pain_L_02.
    mVoice_Pain_L = groupVariations("sVoice_Pain_L_", STANDIN_VARIATIONS, 0.5f);
    mVoice_Pain_M = groupVariations("sVoice_Pain_M_", STANDIN_VARIATIONS, 0.5f);
    mVoice_Pain_H = groupVariations("sVoice_Pain_H_", STANDIN_VARIATIONS, 0.5f);
    // Copies the three pointers, so it must come after they are assigned; placed earlier it would
    // store nulls. The order is the voice index: 0 is L, 1 is M and 2 is H.
    mVoiceArray_Pain = {mVoice_Pain_L, mVoice_Pain_M, mVoice_Pain_H};
    sGUI_GUINavMove = group("gui_guiNavMove");
    sCompanionToggle = group("companion_toggle");
    sCompanionToggle_Fail = group("companion_toggleFail");
    cAudioSFX::sSlowMo_Start = group("slowmo_start");
    cAudioSFX::sSlowMo_End = group("slowmo_end");
    initItemSounds();
    // Raised before the last two steps, so code running inside them already sees it as true. The
    // whole table is filled only when init returns.
    cAudioSFX::mHasBeenInit = true;
    initProgressionSounds();
    initAbilitySounds();
}

// Everything that points at a group lets go before the groups are destroyed at the end. Keep that
// order when adding to this function.
void cAudioSFXBH::resetAllForTest() {
    // Lets the next init build a fresh set of groups.
    mHasInit = false;
    sGUI_ButtonClick = sGUI_PageTurn = sGUI_ButtonConfirm = sGUI_ButtonBack = sGUI_SaveGame = nullptr;
    sGUI_ButtonClickedDisabledButton = nullptr;
    sGUI_PressStart = sGUI_EnterGame = nullptr;
    sGUI_GUINavMove = nullptr;
    sCompanionToggle = sCompanionToggle_Fail = nullptr;
    // The voice lists hold their own copies of the pointers, so setting the named fields to null
    // does not empty them.
    mVoiceArray_Roll.clear();
    mVoiceArray_Pain.clear();
    hit_S = hit_M = hit_L = hit_Player = hit_Skele = hit_Ghost = sEntity_MonsterDie = sEntity_BossBeat = nullptr;
    mVoice_Pain_L = mVoice_Pain_M = mVoice_Pain_H = nullptr;
    // The player's protection list points into the groups about to go.
    cAudioSFX::resetAllForTest();
    // cAudioSFX::resetAllForTest restores only the window timer and the protection list, so this
    // flag has to be lowered separately.
    cAudioSFX::mHasBeenInit = false;
    sGUI_DragAndDrop_Activate = sEntity_RewardGet = sItem_Enchant_Start = sItem_Enchant_Complete = nullptr;
    sItem_Use_Generic = sItem_Use_Food = sItem_Use_Drink = sItem_Use_Potion = sItem_Drop = nullptr;
    sEntity_LevelUp = sEntity_LevelUp_CreatureParty = sItem_Use_CrystalBean = sProj_Spell_Summon = nullptr;
    sPOI_Discovered = nullptr;
    sPortal_Use = sPortal_Create = sMO_FastTravel = sItem_Use_DragonWing = sEntity_Sleep = sEntity_SetSpawn = nullptr;
    sAbility_Unlock = mAbility_CallMount = sAbility_MightyStrength = sAbility_BurlyDefence = nullptr;
    mAbility_Stealth = mAbility_MaicPower = mAbility_MagicDefence = sProj_Spell_Regen = mAbility_ManaRegen = nullptr;
    // Every named group points into the groups about to go, so each is let go of, not only those above.
    cAudioClipGroup** const named[] = {&sFootsteps_Grass,
                                       &sFootsteps_Dirt,
                                       &sFootsteps_Wood,
                                       &sFootsteps_Tile,
                                       &sFootsteps_Water,
                                       &sFootsteps_Gravel,
                                       &sFootsteps_Snow,
                                       &sFootsteps_Sand,
                                       &sMO_Minecart,
                                       &sMO_Door_Unlock,
                                       &sMO_Door_Locked,
                                       &sMO_MinecartObstacleBreak,
                                       &sPortal_Use,
                                       &sPOI_Discovered,
                                       &sPortal_Create,
                                       &sMO_FastTravel,
                                       &sItem_Use_DragonWing,
                                       &sEntity_Sleep,
                                       &sEntity_SetSpawn,
                                       &sMO_BreakGeneric,
                                       &sMO_Hit,
                                       &sMO_Ladder_Wood,
                                       &sMO_Ladder_Metal,
                                       &sMO_Ladder_stone,
                                       &sMO_Switch,
                                       &sMO_Orb_Attribute,
                                       &sMO_Orb_Ability,
                                       &sMO_DoorWood_Open,
                                       &sMO_DoorWood_Close,
                                       &sMO_DoorMetal_Open,
                                       &sMO_DoorMetal_Close,
                                       &sMO_DoorCell_Open,
                                       &sMO_DoorCell_Close,
                                       &sMO_Gate_Open,
                                       &sMO_Gate_Close,
                                       &sMO_DoorStone,
                                       &sMO_Chest,
                                       &sMO_Chest_Close,
                                       &sMapObjectTrap_WallSlammer_Move,
                                       &sMapObjectTrap_WallSlammer,
                                       &sMapObjectTrap_CeilingAxe,
                                       &sMapObjectTrap_Spikes,
                                       &sMapObjectTrap_PoisonFlourish,
                                       &sMapObjectTrap_HealingFlower,
                                       &sMapObjectTrap_VineTrap,
                                       &sMapObjectTrap_CrystalBurst,
                                       &sMapObjectTrap_GraveTrap,
                                       &sMapObjectTrap_HatchingEgg,
                                       &sMapObjectTrap_SpiritVoid,
                                       &sMapObjectTrap_CursedBody,
                                       &sEntity_Leap,
                                       &sItem_PickedUp,
                                       &sGUI_ButtonClick,
                                       &sGUI_PageTurn,
                                       &sMining,
                                       &sGUI_ButtonConfirm,
                                       &sGUI_ButtonBack,
                                       &sGUI_SaveGame,
                                       &sGUI_ButtonClickedDisabledButton,
                                       &sGUI_PressStart,
                                       &sGUI_EnterGame,
                                       &sItem_CannotUse,
                                       &sItem_Use_Generic,
                                       &sItem_Use_Food,
                                       &sItem_Use_Drink,
                                       &sItem_Use_Potion,
                                       &sItem_Drop,
                                       &sItem_Identify_Start,
                                       &sItem_Identify_Complete,
                                       &sItem_Unequipped,
                                       &sItem_Bind,
                                       &sGUI_Special_TakeAll,
                                       &sCraft_Success,
                                       &sCraft_Failed,
                                       &sGUI_DragAndDrop_Activate,
                                       &sEntity_RewardGet,
                                       &sItem_Enchant_Start,
                                       &sItem_Enchant_Complete,
                                       &sGUI_GUINavMove,
                                       &mAbility_CallMount,
                                       &sCompanionToggle,
                                       &sCompanionToggle_Fail,
                                       &sAbility_Unlock,
                                       &sAbility_MightyStrength,
                                       &sAbility_BurlyDefence,
                                       &mAbility_Stealth,
                                       &mAbility_MaicPower,
                                       &mAbility_MagicDefence,
                                       &sProj_Spell_Regen,
                                       &mAbility_ManaRegen,
                                       &hit_S,
                                       &hit_M,
                                       &hit_L,
                                       &hit_Player,
                                       &hit_Skele,
                                       &hit_Ghost,
                                       &sEntity_MonsterDie,
                                       &sEntity_BossBeat,
                                       &sEntity_LevelUp,
                                       &sEntity_LevelUp_CreatureParty,
                                       &sItem_Use_CrystalBean,
                                       &sProj_Spell_Summon,
                                       &mVoice_Pain_L,
                                       &mVoice_Pain_M,
                                       &mVoice_Pain_H};
    // The list holds the addresses of the fields, so this writes null into the fields themselves
    // and not into copies. Fields already cleared above are simply set to null again. Nothing ties
    // the list to the header, so a new group field has to be added here by hand.
    for (cAudioClipGroup** g : named)
        *g = nullptr;
    // Destroys the groups, so it has to stay the last step.
    mOwned.clear();
}
