#pragma once

#include "platform/Component.h"

class cGUIButton;
class cGUIModule_CanvasGroupFader;
class cWindow;
namespace pf {
class Label;
class Object;
} // namespace pf

// The PC store overlay's button of the main menu; this version never shows it.
class cGUIModule_GOGGalaxy : public pf::Component {
public:
    cGUIModule_CanvasGroupFader* mCanvasFader = nullptr;
    bool mIsActive = false;
    pf::Label* mText = nullptr;
    pf::Object* mT_Button = nullptr;
    cGUIButton* mButton = nullptr;

    static cGUIModule_GOGGalaxy* buildInto(pf::Object* parentIn);
    void fullyInit(cWindow* parentWindowIn);
    void setActive(bool valIn, bool immediately);
    void sync() {}
    void UPDATE() {}
};
