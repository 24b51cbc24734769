/*
 * Looks up the sound groups for items, crafting and progression by name and keeps the results in
 * members for later playing.
 */
#include "ambience/cAudioSFXBH.h"

#include <string>

void cAudioSFXBH::initItemSounds() {
    sItem_CannotUse = group("item_cannotUse");
    sItem_Use_Generic = group("item_use_generic");
    sItem_Use_Food = group("item_use_food");
    sItem_Use_Drink = group("item_use_drink");
    sItem_Use_Potion = group("item_use_potion");
    sItem_Drop = group("item_drop");
    sItem_Identify_Start = group("item_identify_start");
    sItem_Identify_Complete = group("item_identify_complete");
    sItem_Unequipped = group("item_unequipped");
    sItem_Bind = group("item_bind");
    sGUI_Special_TakeAll = group("gui_special_takeAll");
    sCraft_Success = group("craft_success");
    sCraft_Failed = group("craft_failed");
    sGUI_DragAndDrop_Activate = group("gui_dragAndDrop_activate");
    sEntity_RewardGet = group("entity_rewardGet");
    sItem_Enchant_Start = group("item_enchant_start");
    sItem_Enchant_Complete = group("item_enchant_complete");
    // Each craft kind needs three groups: a kind named "x" would look up craft_x_start,
    // craft_x_tool and craft_x_ambience, all stored at the same index k.
    for (int k = 0; k < CRAFT_KINDS; k++) {
        const std::string name = CRAFT_SOUND_NAMES[k];
        sCraft_Start[static_cast<size_t>(k)] = group("craft_" + name + "_start");
        sCraft_UseTool[static_cast<size_t>(k)] = group("craft_" + name + "_tool");
        sCraft_Ambience[static_cast<size_t>(k)] = group("craft_" + name + "_ambience");
    }
}

// The names here are spelled like the members, prefix included, unlike the lower-case ones above.
// They are lookup keys, so renaming a member must leave its text alone.
void cAudioSFXBH::initProgressionSounds() {
    sEntity_LevelUp = group("sEntity_LevelUp");
    sEntity_LevelUp_CreatureParty = group("sEntity_LevelUp_CreatureParty");
    sItem_Use_CrystalBean = group("sItem_Use_CrystalBean");
    sProj_Spell_Summon = group("sProj_Spell_Summon");
}
