#pragma once

#include <vector>

#include "ui/cWindow.h"

class cGUIModule_JoypadAssignIcon;
class cJoypadDevice;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// The joypad assignment window: one icon per detected pad in three columns (main player left, nobody
// in the middle, second player right). Each pad moves its own icon; Start confirms. It pauses the game,
// and only the rule hub opens it (a free pad asked to join) and closes it (confirmation).
class cWindow_JoypadAssign : public cWindow {
public:
    static constexpr const char* TEMPLATE_PATH = "GUI/window_JoypadAssign";
    static constexpr float DELAY_BEFORE_CLOSING = 0.12f;
    static constexpr int ICON_COUNT = 4;
    // Columns as the pads store them.
    static constexpr int COLUMN_MAIN = 0;
    static constexpr int COLUMN_SECOND = 1;
    static constexpr int COLUMN_NONE = -1;

    inline static cWindow_JoypadAssign* mSpecificClassInstance = nullptr;

    pf::Label* mTMP_Title = nullptr;
    pf::Image* mPanel_L = nullptr;
    pf::Object* mPanel_M = nullptr;
    pf::Image* mPanel_R = nullptr;
    std::vector<cGUIModule_JoypadAssignIcon*> mJoypadIcons;
    cGUIButton* mButton_No = nullptr;
    cGUIButton* mButton_Yes = nullptr;
    cGUIButton* mButton_OK = nullptr;
    float mDelayBeforeClosingFromInput = DELAY_BEFORE_CLOSING;

    // Makes the window from its template under the GUI root, unless it exists.
    static cWindow_JoypadAssign* createInScene();
    static bool isOpen() { return mSpecificClassInstance && mSpecificClassInstance->mIsActive; }

    void onCreate() override;
    void onDestroy() override;

    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override;
    // Mouse and touch do nothing here: the pads alone choose.
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void updateManual2() override;

    void sync(bool firstTime);
    void notifyJoypadEnteredOrConfirmed(cJoypadDevice* jp);
    void moveJoypadIcon_Left(cGUIModule_JoypadAssignIcon* icon);
    void moveJoypadIcon_Right(cGUIModule_JoypadAssignIcon* icon);
    void moveJoypadIcon_ToUnassigned(cGUIModule_JoypadAssignIcon* icon, bool playCannotShakeAnimation, bool syncNow);
    bool moveJoypad_Help_AreAnyJoypadsCurrentlyAtPlayerIndex(int columnIn) const;
    void syncJoypads_EnsureAllAtValidPositions();
    void syncJoypads(bool firstTime, int& numberOfDetectedJoypadsFound);
    void setTitle(const std::string& s);

    // The per-frame step with an explicit frame time (updateManual2 passes the engine's).
    void updateManual2(float dt);

private:
    void confirm();
};
