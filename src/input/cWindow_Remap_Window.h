#pragma once

#include "ui/cWindow.h"

class cGUIModule_CanvasGroupFader;
class cPlayer;
namespace pf {
class Label;
}

// What the keyboard and the gamepad remap wizards' windows share: the prompt that fades in at every new binding,
// the close button, the wizard's delay run each frame, and the window following the wizard when it closes. Self
// names its template and adds its own buttons and pictures through the hooks below; Remap is the static class
// that owns the wizard (mWizard, isRemapping, fullyInit). Built for those two pairs alone (the .cpp instantiates
// them), so the header stays a table of contents.
//
// Self provides: TEMPLATE (its template's path), onCreate_Parts (finds its own children), fullyInit_Buttons (makes
// its own buttons), fullyInit_After (after the wizard's own fullyInit), buttonOf (which wizard button a click is)
// and showPrompt_Parts (what the prompt shows beside its text).
template <class Self, class Remap>
class cWindow_Remap_Window : public cWindow {
public:
    inline static Self* mSpecificClassInstance = nullptr;

    cGUIButton* mButton_Close = nullptr;
    pf::Label* mTextMain = nullptr;
    cGUIModule_CanvasGroupFader* mTextMain_CanvasFader = nullptr;

    // Makes the window from its template under the GUI root, unless it exists.
    static Self* createInScene();

    void onCreate() override;
    void onDestroy() override;
    void fullyInit() override;
    void onActivated() override;
    // The wizard holds the pause condition from its own opening to its closing.
    void onDeactivated() override {}
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void update() override;
    void processClose();

    // The window's per-frame step with an explicit frame time.
    void step(float dt);

protected:
    // Shows the window over the wizard its owner has just opened, for the player who controls it.
    static void showFor(cPlayer* controllingPlayer);
    // A button of the template's child at path that plays the back sound.
    cGUIButton* backButton(const char* path);
    void showPrompt();

private:
    int mShownPromptVersion = -1;
    Self& self() { return static_cast<Self&>(*this); }
};
