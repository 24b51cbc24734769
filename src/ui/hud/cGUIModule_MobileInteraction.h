#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

class cGUIButton;
class cWindow;
namespace pf {
class Object;
}

// The tappable interaction buttons of a phone, inside the minimap window: the interaction finder fills
// them, first to last, with what can be done here; a tap hands the button's type back to it. One for the
// whole screen; its buttons are reused every time the list is rebuilt.
class cGUIModule_MobileInteraction : public pf::Component {
public:
    static constexpr int TYPE_MAIN_INTERACTION = 0;
    static constexpr int TYPE_ALTERNATE = 1;
    static constexpr int TYPE_TOGGLE = 2;

    std::vector<cGUIButton*> mButton;
    // The button images in display order: the children of the module's object.
    std::vector<pf::Object*> mT_Button;
    std::vector<int> mButton_Type;
    inline static cGUIModule_MobileInteraction* mInstance = nullptr;
    inline static int mTotalButtonsVisible = 0;

    ~cGUIModule_MobileInteraction() override;
    // Once: a hidden button of the window for each child image, without an action.
    void fullyInit(cWindow* parentWindowIn);
    // Shows the module with every button hidden, ready for sync_Add.
    static void sync_ClearAboutToAdd();
    // The next button shows the text and remembers the type; entries past the last button are dropped.
    static void sync_Add(const std::string& text, int type);
    static void requestHide();
    // The recorded type of a shown button of the module, or -1.
    static int getTypeOfButton(const cGUIButton* b);

private:
    bool mHasInit = false;
};
