/*
 * Declares a notice window driven by static calls on its single instance, with the current type
 * deciding what counts as a waiting notice.
 */
#pragma once

#include <string>

#include "ui/cWindow.h"

// The full-screen notice. Its lost-main-joypad type is shown on consoles only.
class cWindow_SuperMessage : public cWindow {
public:
    static constexpr int TYPE_NONE = 0;
    static constexpr int TYPE_MAINPLAYER_LOSTJOYPAD = 1;
    static constexpr int TYPE_XBOXONE_WAITING_A = 2;
    static constexpr int TYPE_XBOXONE_WAITING_B = 3;

    inline static cWindow_SuperMessage* mSpecificClassInstance = nullptr;
    // Set by request just before activation and returned to TYPE_NONE on deactivation.
    int mCurrentType = TYPE_NONE;
    std::string mTextOverride;

    cWindow_SuperMessage();
    ~cWindow_SuperMessage() override;

    static void request(int typeIn, const std::string& overrideIn);
    static bool isShowingXboxOneSpecial();
    void onActivated() override;
    void onDeactivated() override;
    void onDestroy() override;
};
