#pragma once

namespace pf {
class Object;
}

// The input subsystem's windows built in code: the joypad assignment window and the keyboard and
// gamepad remap wizards. Their windows look children up by the names used here.
class cInputTemplates {
public:
    cInputTemplates() = delete;

    static constexpr const char* TEMPLATE_JOYPADASSIGN = "GUI/window_JoypadAssign";
    static constexpr const char* TEMPLATE_KEYBOARDREMAP = "GUI/window_KeyboardRemap";
    static constexpr const char* TEMPLATE_GAMEPADREMAP = "GUI/window_GamepadRemap";

    // Registers the three templates (again is harmless).
    static void registerAll();

    static pf::Object* buildJoypadAssign();
    static pf::Object* buildKeyboardRemap();
    static pf::Object* buildGamepadRemap();
};
