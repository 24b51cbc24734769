#pragma once

#include <array>

#include "input/cInputTemplates.h"
#include "input/cWindow_GamepadRemap.h"
#include "input/cWindow_GamepadRemap_Sub.h"
#include "input/cWindow_Remap_Window.h"

class cPlayer;
namespace pf {
class Image;
class Object;
} // namespace pf

// The gamepad remap wizard's window: the prompt, the controller picture whose 18 highlights follow the wizard,
// and the close, skip and two preset buttons. The sets, the file and the wizard are cWindow_GamepadRemap's (a
// static class whose fullyInit makes the sets).
class cWindow_GamepadRemap_Window : public cWindow_Remap_Window<cWindow_GamepadRemap_Window, cWindow_GamepadRemap> {
public:
    static constexpr const char* TEMPLATE = cInputTemplates::TEMPLATE_GAMEPADREMAP;

    cGUIButton* mButton_Skip = nullptr;
    cGUIButton* mButton_Preset_PS4 = nullptr;
    cGUIButton* mButton_Preset_XboxOne = nullptr;
    pf::Object* mPresetsGroup = nullptr;
    // In the set's order: A, B, X, Y, Start, Select, L1, L2, R1, R2, the D-pad, the sticks.
    std::array<pf::Image*, cWindow_GamepadRemap_PlayerCollection::CONTROL_COUNT> mHighlights{};

    // Opens the wizard on targetPlayer's set, with its window when there is one.
    static void request(cPlayer* controllingPlayer, cPlayer* targetPlayer);

    // The highlight images show what the edited set has lit.
    void syncHighlights();

private:
    friend class cWindow_Remap_Window<cWindow_GamepadRemap_Window, cWindow_GamepadRemap>;
    void onCreate_Parts();
    void fullyInit_Buttons();
    void fullyInit_After();
    cWindow_GamepadRemap_Wizard::Button buttonOf(const cGUIButton* b) const;
    void showPrompt_Parts() { syncHighlights(); }
};
