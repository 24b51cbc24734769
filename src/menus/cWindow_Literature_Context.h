#pragma once

#include "platform/Component.h"

class cGUIButton;
class cGUIModule_CanvasGroupFader;
class cWindow;
namespace pf {
class Label;
class Object;
} // namespace pf

// One layout of the books window (the sign board, the open book): its texts, where the window's close button sits
// while it is shown, and its own page buttons, made on the books window so its clicks reach it.
class cWindow_Literature_Context : public pf::Component {
public:
    pf::Label* mText_Title = nullptr;
    // The sign's text, or the book's left page.
    pf::Label* mText_Main = nullptr;
    cGUIModule_CanvasGroupFader* mCanvasFader_Main = nullptr;
    // The book's right page.
    pf::Label* mText_Other = nullptr;
    cGUIModule_CanvasGroupFader* mCanvasFader_Other = nullptr;
    pf::Object* mCloseButtonPosition = nullptr;
    pf::Object* buttonTransform_PagePrev = nullptr;
    pf::Object* buttonTransform_PageNext = nullptr;
    cGUIButton* mButton_PagePrev = nullptr;
    cGUIButton* mButton_PageNext = nullptr;

    // Makes the page buttons on the books window (none where the layout has no transform) and finds the faders.
    void fullyInit(cWindow* parentIn);

private:
    bool mHasFullyInit = false;
};
