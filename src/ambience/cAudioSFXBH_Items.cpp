#include "ambience/cAudioSFXBH.h"

#include <string>

void cAudioSFXBH::initItemSounds() {
    sItem_CannotUse = group("item_cannotUse");
    sItem_Identify_Start = group("item_identify_start");
    sItem_Identify_Complete = group("item_identify_complete");
    sItem_Unequipped = group("item_unequipped");
    sGUI_Special_TakeAll = group("gui_special_takeAll");
    sCraft_Success = group("craft_success");
    sCraft_Failed = group("craft_failed");
    for (int k = 0; k < CRAFT_KINDS; k++) {
        const std::string name = CRAFT_SOUND_NAMES[k];
        sCraft_Start[static_cast<size_t>(k)] = group("craft_" + name + "_start");
        sCraft_UseTool[static_cast<size_t>(k)] = group("craft_" + name + "_tool");
        sCraft_Ambience[static_cast<size_t>(k)] = group("craft_" + name + "_ambience");
    }
}

void cAudioSFXBH::initProgressionSounds() {
    sEntity_LevelUp = group("sEntity_LevelUp");
    sEntity_LevelUp_CreatureParty = group("sEntity_LevelUp_CreatureParty");
    sItem_Use_CrystalBean = group("sItem_Use_CrystalBean");
    sProj_Spell_Summon = group("sProj_Spell_Summon");
}
