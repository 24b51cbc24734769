#pragma once

#include <string>

#include "ui/cWindow.h"

namespace pf {
class Label;
}

// The critical full-screen notice that pauses the game. Its lost-main-joypad kind shows on consoles
// only (never in this build); the console kinds stay open until another part closes them.
class cWindow_SuperMessage : public cWindow {
public:
    static constexpr int TYPE_MAINPLAYER_LOSTJOYPAD = 1;
    static constexpr int TYPE_MAINPLAYER_LOSTJOYPAD_XBOXSPECIAL = 2;
    static constexpr int TYPE_MAINPLAYER_LOSTJOYPAD_XBOXSPECIAL_QUITPROMPT = 3;

    int mType = 0;
    pf::Label* mTextMain = nullptr;
    pf::Object* mXboxOne_Main = nullptr;
    inline static cWindow_SuperMessage* mSpecificClassInstance = nullptr;

    cWindow_SuperMessage();
    ~cWindow_SuperMessage() override;

    static void request(int typeIn, const std::string& overrideTextIn);
    static bool isShowingXboxOneSpecial();
    // Writes the current kind's text: the override, or the default lost-joypad text.
    void sync(const std::string& overrideTextIn);
    void input_HandleXboxOneSpecial() {}
    void sync_XboxOne() {}
    void fullyInit() override;
    bool button_HandleClick(cGUIButton*, cClickInfo*) override { return false; }
    void onActivated() override;
    void onDeactivated() override;
    void onCreate() override;
    void onDestroy() override;
    // The base step, then while a lost-joypad notice shows: closes it once the main player has a
    // joypad again (consoles), or hands every detected joypad to the main player (elsewhere).
    void update() override;
};
