#pragma once

#include "ui/cWindow.h"

// The dialogue box.
class cWindow_Dialogue : public cWindow {
public:
    inline static cWindow_Dialogue* mSpecificClassInstance = nullptr;
    int mCurrentState = 0;
    int mSkinIndex = 0;
    bool mIsSetUp = false;

    // True when the dialogue window exists, is open and is set up.
    static bool isActive();
    // Completes the letter reveal, else continues the dialogue when no choice is shown.
    void input_ProcessClick();
    void skin_ChangeNow(int skinIndexIn, bool playDialogueMgr);
    cWindow_Dialogue();
    ~cWindow_Dialogue() override;
};
