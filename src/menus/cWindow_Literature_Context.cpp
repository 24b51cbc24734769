/*
 * Prepares one layout of the books window for use, making its page buttons on the window passed in
 * and looking up the text faders.
 */
#include "menus/cWindow_Literature_Context.h"

#include "platform/Label.h"
#include "platform/Object.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cWindow.h"

void cWindow_Literature_Context::fullyInit(cWindow* parentIn) {
    // The flag is set only once a window is given, so a call with none can be repeated later.
    if (mHasFullyInit || !parentIn) return;
    mHasFullyInit = true;
    if (buttonTransform_PagePrev)
        mButton_PagePrev = parentIn->button_CreateFromUIImageTransform(buttonTransform_PagePrev, nullptr, -1,
                                                                       cGUIButton::AUDIOTYPE_NORMALCLICK);
    if (buttonTransform_PageNext)
        mButton_PageNext = parentIn->button_CreateFromUIImageTransform(buttonTransform_PageNext, nullptr, -1,
                                                                       cGUIButton::AUDIOTYPE_NORMALCLICK);
    // A missing label gives a null fader.
    auto faderOf = [](pf::Label* l) {
        return l && l->object() ? l->object()->getComponent<cGUIModule_CanvasGroupFader>() : nullptr;
    };
    mCanvasFader_Main = faderOf(mText_Main);
    mCanvasFader_Other = faderOf(mText_Other);
}
