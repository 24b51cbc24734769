#include "ambience/cAudioSFXBH.h"

#include "ambience/cAudioSFX.h"
#include "core/cGameSettings.h"

cAudioClipGroup* cAudioSFXBH::group(const std::string& pathIn) {
    std::string base = std::string(cGameSettings::PATH_AUDIO_SFX) + pathIn;
    mOwned.push_back(std::make_unique<cAudioClipGroup>(std::vector<std::string>{base}));
    return mOwned.back().get();
}

void cAudioSFXBH::init() {
    if (mHasInit) return;
    mHasInit = true;
    // The footstep groups must exist before the terrain table is built.
    sFootsteps_Grass = group("footsteps_grass");
    sFootsteps_Dirt = group("footsteps_dirt");
    sFootsteps_Wood = group("footsteps_wood");
    sFootsteps_Tile = group("footsteps_tile");
    sFootsteps_Water = group("footsteps_water");
    sFootsteps_Gravel = group("footsteps_gravel");
    sFootsteps_Snow = group("footsteps_snow");
    sFootsteps_Sand = group("footsteps_sand");
    sMO_Minecart = group("mo_minecart");
    sMO_MinecartObstacleBreak = group("mo_minecartObstacleBreak");
    sEntity_Leap = group("entity_leap");
    sItem_PickedUp = group("item_pickedUp");
    sGUI_ButtonClick = group("gui_buttonClick");
    sGUI_PageTurn = group("gui_pageTurn");
    sGUI_ButtonConfirm = group("gui_buttonConfirm");
    sGUI_ButtonBack = group("gui_buttonBack");
    sGUI_SaveGame = group("gui_saveGame");
    sGUI_ButtonClickedDisabledButton = group("gui_buttonClickedDisabledButton");
    cAudioSFX::sSlowMo_Start = group("slowmo_start");
    cAudioSFX::sSlowMo_End = group("slowmo_end");
}

void cAudioSFXBH::resetForTests() {
    mHasInit = false;
    sGUI_ButtonClick = sGUI_PageTurn = sGUI_ButtonConfirm = sGUI_ButtonBack = sGUI_SaveGame = nullptr;
    sGUI_ButtonClickedDisabledButton = nullptr;
    mVoiceArray_Roll.clear();
    mOwned.clear();
}
