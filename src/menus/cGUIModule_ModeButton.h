#pragma once

class cGUIButton;
class cWindow;
namespace pf {
class Image;
class Object;
} // namespace pf

// One game-mode toggle of the creation panel: its row, the tick that shows the mode is on, and the button that
// flips it. Only the main menu's panel offers modes; elsewhere the row is hidden and has no button.
class cGUIModule_ModeButton {
public:
    // The tick box at the row's right end and the tick inside it.
    static constexpr const char* CHILD_TICKBOX = "tickBox";
    static constexpr const char* CHILD_TICK = "tickBox/tick";

    pf::Object* mRow = nullptr;
    pf::Image* mTickImage = nullptr;
    cGUIButton* mButton = nullptr;
    bool mModeEnabled = false;

    // Finds the row's tick; when offered shows the row and makes its button on the window, else hides the row.
    void fullyInit(cWindow* parentIn, pf::Object* rowIn, bool offeredIn);
    void reset();
    void toggleValue(bool syncNow);
    void setFalse(bool syncNow);
    // The tick is drawn exactly while the mode is on.
    void sync();
};
