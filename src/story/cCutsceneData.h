#pragma once

#include <string>

// One cutscene record: what happens when it loads and when it closes.
class cCutsceneData {
public:
    int mIndexInDatabase = -1;
    // Also the resource name of its scene object.
    std::string mIDName;
    bool mOnLoad_DoScreenFade = false;
    bool mOnLoad_LoadPrefabOfNameSame = false;
    // Hides the dialogue box when loading and when closing.
    bool mOnLoad_Dialogue_CloseDialogue = false;
    // Continues the running dialogue when loaded and when closed.
    bool mOnLoad_Dialogue_FlowPlayNext_WhenFinishedLoading = false;
    bool mOnClose_DoScreenFade = false;
    // Reserved: nothing reads these.
    bool mOnClose_Dialogue_CloseDiaglogue = false;
    bool mOnClose_Dialogue_FlowPlayNext_CloseDiaglogue_WhenFinishedClosing = false;
};
