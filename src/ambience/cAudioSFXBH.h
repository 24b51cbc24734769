#pragma once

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
    inline static cAudioClipGroup* sMO_MinecartObstacleBreak = nullptr;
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
    inline static cAudioClipGroup* sGUI_ButtonConfirm = nullptr;
    inline static cAudioClipGroup* sGUI_ButtonBack = nullptr;
    inline static cAudioClipGroup* sGUI_SaveGame = nullptr;
    inline static cAudioClipGroup* sGUI_ButtonClickedDisabledButton = nullptr;
    inline static cAudioClipGroup* sGUI_GUINavMove = nullptr;
    // LATER(ambience): the mount call's sound group.
    inline static cAudioClipGroup* mAbility_CallMount = nullptr;
    inline static std::vector<cAudioClipGroup*> mVoiceArray_Roll;

    // Fills the groups once; a second call does nothing.
    static void init();
    static void resetAllForTest();

private:
    inline static std::vector<std::unique_ptr<cAudioClipGroup>> mOwned;
    static cAudioClipGroup* group(const std::string& pathIn);
};
