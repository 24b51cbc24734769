#pragma once

#include "ui/cWindow.h"

namespace pf {
class CanvasGroup;
}

// The small animated sign that tells the player the game was saved: it shows at once, stays for a second and
// fades out. One lives in the main-menu scene and one in the game scene; their application states tick it.
// It takes no clicks. Its first child carries the sign's self-animating picture.
class cWindow_SaveAnimation : public cWindow {
public:
    static constexpr float DISPLAYDELAY = 1.0f;
    inline static cWindow_SaveAnimation* mSpecificClassInstance = nullptr;

    bool mIsVisible = false;
    float mTimeLeftDisplaying = 0.0f;
    // The sign's opacity and where it is heading, moved at the canvas faders' default speed.
    float mFadeAlpha = 0.0f;
    float mFadeTarget = 0.0f;

    cWindow_SaveAnimation();
    ~cWindow_SaveAnimation() override;

    void onCreate() override;
    // Show or hide the sign in the current scene; a show while it shows does not restart its second.
    static void setShouldBeVisible(bool valIn);
    // Places the sign once per scene: bottom centre in the game, bottom right in the main menu.
    void fullyInit() override;
    void updateManual2() override;
    bool button_HandleClick(cGUIButton*, cClickInfo*) override { return false; }

private:
    void fade_Step(float dt);
    pf::CanvasGroup* mCanvasGroup = nullptr;
};
