#pragma once

#include <string>

#include "platform/Component.h"

class cGUIModule_CanvasGroupFader;
namespace pf {
class Label;
class Object;
} // namespace pf

// The console profile name of the main menu; shown only on Xbox One, so never in this version.
class cGUIModule_XboxOneProfilePicker : public pf::Component {
public:
    cGUIModule_CanvasGroupFader* mCanvasFader = nullptr;
    bool mIsActive = false;
    pf::Label* mText = nullptr;

    static cGUIModule_XboxOneProfilePicker* buildInto(pf::Object* parentIn);
    void setActive(bool valIn, bool immediately);
    void sync(const std::string& nameIn);
};
