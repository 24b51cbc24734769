#pragma once

#include <array>

#include "input/cWindow_GamepadRemap_Sub.h"
#include "ui/cWindow.h"

class cGUIModule_CanvasGroupFader;
class cPlayer;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// The gamepad remap wizard's window: the prompt with its fade, the controller picture whose 18
// highlights follow the wizard, and the close, skip and two preset buttons. The sets, the file and
// the wizard are cWindow_GamepadRemap's (a static class whose fullyInit makes the sets).
class cWindow_GamepadRemap_Window : public cWindow {
public:
    inline static cWindow_GamepadRemap_Window* mSpecificClassInstance = nullptr;

    cGUIButton* mButton_Close = nullptr;
    cGUIButton* mButton_Skip = nullptr;
    cGUIButton* mButton_Preset_PS4 = nullptr;
    cGUIButton* mButton_Preset_XboxOne = nullptr;
    pf::Label* mTextMain = nullptr;
    cGUIModule_CanvasGroupFader* mTextMain_CanvasFader = nullptr;
    pf::Object* mPresetsGroup = nullptr;
    // In the set's order: A, B, X, Y, Start, Select, L1, L2, R1, R2, the D-pad, the sticks.
    std::array<pf::Image*, cWindow_GamepadRemap_PlayerCollection::CONTROL_COUNT> mHighlights{};

    static cWindow_GamepadRemap_Window* createInScene();
    // Opens the wizard on targetPlayer's set, with its window when there is one.
    static void request(cPlayer* controllingPlayer, cPlayer* targetPlayer);

    void onCreate() override;
    void onDestroy() override;
    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void update() override;
    void processClose();

    void step(float dt);
    // The highlight images show what the edited set has lit.
    void syncHighlights();

private:
    int mShownPromptVersion = -1;
    void showPrompt();
};
