#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

class cGUIButton;
class cWindow;
namespace pf {
class Object;
} // namespace pf

// The phone's interaction touch buttons inside the minimap window: one button per interaction the finder offers
// (its main one, its alternative, the switch to the next candidate), reused first to last each time the list is
// rebuilt. The minimap hears their taps and passes the recorded type to its player's interaction finder. A single
// module: only the main player plays by touch.
class cGUIModule_MobileInteraction : public pf::Component {
public:
    static constexpr int TYPE_MAIN_INTERACTION = 0;
    static constexpr int TYPE_ALTERNATE = 1;
    static constexpr int TYPE_TOGGLE = 2;
    static constexpr const char* CHILD_NAME = "mobileInteraction";

    std::vector<cGUIButton*> mButton;
    // The button images, in display order, set by the layout.
    std::vector<pf::Object*> mT_Button;
    std::vector<int> mButton_Type;
    inline static cGUIModule_MobileInteraction* mInstance = nullptr;
    // How many buttons are in use, from the first.
    inline static int mTotalButtonsVisible = 0;

    // One button of parentWindowIn (which hears its taps) for each image, all hidden.
    void fullyInit(cWindow* parentWindowIn);
    // Starts a new list: the module shows and every button in use is hidden.
    static void sync_ClearAboutToAdd();
    // The next free button shows textIn and records typeIn; with every button in use the entry is dropped.
    static void sync_Add(const std::string& textIn, int typeIn);
    // Hides the module; the buttons keep their text, type and shown state for the next list.
    static void requestHide();
    void onDestroy() override;

    static void resetAllForTest() {
        mInstance = nullptr;
        mTotalButtonsVisible = 0;
    }
};
