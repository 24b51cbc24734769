/*
 * Supplies the keyboard's part of the shared remap window: its opening, its default button and the
 * mapping from clicked buttons to wizard buttons.
 */
#include "input/cWindow_KeyboardRemap_Window.h"

void cWindow_KeyboardRemap_Window::request(cPlayer* p) {
    // The wizard opens first because showFor() displays the prompt it builds.
    cWindow_KeyboardRemap::request(p);
    showFor(p);
}

void cWindow_KeyboardRemap_Window::fullyInit_Buttons() { mButton_Default = backButton("buttonDefault"); }

cWindow_KeyboardRemap_Wizard::Button cWindow_KeyboardRemap_Window::buttonOf(const cGUIButton* b) const {
    using B = cWindow_KeyboardRemap_Wizard::Button;
    return b == mButton_Close ? B::Close : b == mButton_Default ? B::Default : B::Other;
}
