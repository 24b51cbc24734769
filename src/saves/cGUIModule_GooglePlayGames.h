#pragma once

#include "platform/Component.h"

class cGUIButton;
class cGUIModule_CanvasGroupFader;
class cWindow;
namespace pf {
class Label;
class Object;
} // namespace pf

// The main menu's phone game-services widget: the connection status and its two buttons (sign in or open the
// cloud saves). The main menu window shows it in the slot list and drives it.
class cGUIModule_GooglePlayGames : public pf::Component {
public:
    cGUIModule_CanvasGroupFader* mCanvasFader = nullptr;
    bool mIsActive = false;
    pf::Label* mText = nullptr;
    pf::Object* mT_Button = nullptr;
    pf::Object* mT_Button_CloudSave = nullptr;
    cGUIButton* mButton = nullptr;
    cGUIButton* mButton_CloudSave = nullptr;

    // The widget's layout under the window (status label, sign-in button, cloud-save button).
    static cGUIModule_GooglePlayGames* buildInto(pf::Object* parentIn);
    void fullyInit(cWindow* parentWindowIn);
    void setActive(bool valIn, bool immediately);
    void sync();
};
