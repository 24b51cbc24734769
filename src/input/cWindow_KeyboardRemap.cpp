#include "input/cWindow_KeyboardRemap.h"

std::array<cWindow_KeyboardRemap_Sub*, cWindow_KeyboardRemap::BINDING_COUNT> cWindow_KeyboardRemap::allBindings() {
    return {&mButtonKB_Inventory,
            &mButtonKB_Interact,
            &mButtonKB_Interact_Alternative,
            &mButtonKB_InteractionToggle,
            &mButtonKB_ToggleCharacter,
            &mButtonKB_Escape,
            &mButtonKB_RollJump,
            &mButtonKB_Map,
            &mButtonKB_QuickSave,
            &mButtonKB_Up,
            &mButtonKB_Down,
            &mButtonKB_Left,
            &mButtonKB_Right,
            &mButton_Hotbar_0,
            &mButton_Hotbar_1,
            &mButton_Hotbar_2,
            &mButton_Hotbar_3,
            &mButton_Hotbar_4,
            &mButton_Hotbar_5,
            &mButton_Hotbar_6,
            &mButton_Hotbar_7,
            &mButton_Hotbar_8,
            &mButton_Hotbar_9};
}

void cWindow_KeyboardRemap::preset_AsDefaultPC() {
    for (cWindow_KeyboardRemap_Sub* b : allBindings())
        b->mResolvedKeycode = b->mResolvedKeycode_____DEFAULT;
}
