#pragma once

#include "ui/cWindow.h"

class cGUIModule_CanvasGroupFader;
class cPlayer;
namespace pf {
class Label;
}

// The keyboard remap wizard's window: it shows the wizard's prompt (fading in at every new binding),
// holds the close and default buttons and runs the wizard's delay each frame. The bindings and the
// wizard itself are cWindow_KeyboardRemap's; a window of cWindow's own kind cannot also be that static
// class, whose fullyInit makes the bindings.
class cWindow_KeyboardRemap_Window : public cWindow {
public:
    inline static cWindow_KeyboardRemap_Window* mSpecificClassInstance = nullptr;

    cGUIButton* mButton_Close = nullptr;
    cGUIButton* mButton_Default = nullptr;
    pf::Label* mTextMain = nullptr;
    cGUIModule_CanvasGroupFader* mTextMain_CanvasFader = nullptr;

    // Makes the window from its template under the GUI root, unless it exists.
    static cWindow_KeyboardRemap_Window* createInScene();
    // Opens the wizard for p, with its window when there is one.
    static void request(cPlayer* p);

    void onCreate() override;
    void onDestroy() override;
    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void update() override;
    void processClose();

    // The window's per-frame step with an explicit frame time.
    void step(float dt);

private:
    int mShownPromptVersion = -1;
    void showPrompt();
};
