#include "ambience/cAudioSFXBH.h"

void cAudioSFXBH::initItemSounds() {
    sItem_CannotUse = group("item_cannotUse");
    sItem_Identify_Start = group("item_identify_start");
    sItem_Identify_Complete = group("item_identify_complete");
    sItem_Unequipped = group("item_unequipped");
    sGUI_Special_TakeAll = group("gui_special_takeAll");
    sCraft_Success = group("craft_success");
    sCraft_Failed = group("craft_failed");
}
