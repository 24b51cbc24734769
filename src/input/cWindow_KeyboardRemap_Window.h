#pragma once

#include "input/cInputTemplates.h"
#include "input/cWindow_KeyboardRemap.h"
#include "input/cWindow_Remap_Window.h"

class cPlayer;

// The keyboard remap wizard's window: the prompt, the close and default buttons. The bindings and the wizard
// itself are cWindow_KeyboardRemap's; a window of cWindow's own kind cannot also be that static class, whose
// fullyInit makes the bindings.
class cWindow_KeyboardRemap_Window : public cWindow_Remap_Window<cWindow_KeyboardRemap_Window, cWindow_KeyboardRemap> {
public:
    static constexpr const char* TEMPLATE = cInputTemplates::TEMPLATE_KEYBOARDREMAP;

    cGUIButton* mButton_Default = nullptr;

    // Opens the wizard for p, with its window when there is one.
    static void request(cPlayer* p);

private:
    friend class cWindow_Remap_Window<cWindow_KeyboardRemap_Window, cWindow_KeyboardRemap>;
    void onCreate_Parts() {}
    void fullyInit_Buttons();
    void fullyInit_After() {}
    cWindow_KeyboardRemap_Wizard::Button buttonOf(const cGUIButton* b) const;
    void showPrompt_Parts() {}
};
