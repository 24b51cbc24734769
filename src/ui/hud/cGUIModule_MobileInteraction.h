#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

class cGUIButton;
class cPlayer;
class cWindow;
namespace pf {
class Label;
class Object;
} // namespace pf

// The phone's interaction touch buttons, in the minimap window's touch group: one button per line the
// interaction finder adds (its main line, its alternative, the toggle), each pressing the finder of the
// player that touched it with its type. A single panel: only the main player plays by touch.
class cGUIModule_MobileInteraction : public pf::Component {
public:
    static constexpr int TYPE_MAIN_INTERACTION = 0;
    static constexpr int TYPE_ALTERNATE = 1;
    static constexpr int TYPE_TOGGLE = 2;
    static constexpr int MAX_BUTTONS = 3;
    static constexpr const char* CHILD_NAME = "mobileInteraction";

    struct cLine {
        std::string mText;
        int mType = TYPE_MAIN_INTERACTION;
    };

    inline static cGUIModule_MobileInteraction* mInstance = nullptr;

    std::vector<cLine> mLines;
    std::vector<cGUIButton*> mButtons;
    std::vector<pf::Label*> mLabels;

    // Builds the panel under parentIn with its buttons made by the owning window (which hears their clicks).
    static cGUIModule_MobileInteraction* build(cWindow* ownerIn, pf::Object* parentIn);

    void onDestroy() override;
    void requestHide();
    // Starts a new set of lines; nothing shows until the first is added.
    void sync_ClearAboutToAdd();
    void sync_Add(const std::string& textIn, int typeIn);
    bool isShown() const;
    // True when the button is one of the panel's: its line's type goes to the player's interaction finder.
    bool button_HandleClick(const cGUIButton* bIn, cPlayer* p);
    // The line shown on button indexIn goes to the player's finder (none: the main player).
    void press(int indexIn, cPlayer* p);

    static void resetAllForTest() { mInstance = nullptr; }

private:
    void syncButtons();
};
