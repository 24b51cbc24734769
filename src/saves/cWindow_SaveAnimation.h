#pragma once

#include "ui/cWindow.h"

#include <string>

namespace pf {
class Object;
class TrackEntry;
} // namespace pf

// The small animated sign that tells the player the game was saved: it shows at once, stays for a second and
// fades out. One lives in the main-menu scene and one in the game scene; their application states tick it.
// It takes no clicks. Its first child carries the sign's self-animating picture.
class cWindow_SaveAnimation : public cWindow {
public:
    static constexpr float DISPLAYDELAY = 1.0f;
    // The sign's fade-in waits for the fader's first step after the save, so its first faint picture (and the HUD
    // redrawn under it) is not drawn on the frame that took the save's snapshot.
    static constexpr float FADEIN_WAIT_SECONDS = 0.001f;
    // In the game the bottom centre is the hotbar's: the sign stands this many GUI units above the screen's
    // bottom edge, on top of the bar's slots and its mouse marker. The window is WINDOW_SIZE units square.
    static constexpr float HOTBAR_CLEARANCE = 150.0f;
    static constexpr float WINDOW_SIZE = 120.0f;
    inline static cWindow_SaveAnimation* mSpecificClassInstance = nullptr;

    // The skeleton of the sign under the window's first child, with the animation that plays by itself.
    static constexpr const char* SKELETON_PATH = "Skeletons/saveSign";
    static constexpr const char* SKELETON_ANIMATION = "animation";

    bool mIsVisible = false;
    float mTimeLeftDisplaying = 0.0f;

    cWindow_SaveAnimation();
    ~cWindow_SaveAnimation() override;

    // The sign of the current scene, built under the GUI root (once).
    static cWindow_SaveAnimation* createInScene();
    static pf::Object* buildTemplate(pf::Object* parentIn);
    // The sign's opacity as its fader has it; none without a fader.
    float getAlpha() const;

    void onCreate() override;
    // Show or hide the sign in the current scene; a show while it shows does not restart its second.
    static void setShouldBeVisible(bool valIn);
    // Places the sign once per scene: bottom centre in the game, bottom right in the main menu.
    void fullyInit() override;
    void updateManual2() override;
    bool button_HandleClick(cGUIButton*, cClickInfo*) override { return false; }
    // The sign's picture plays by itself; its skeleton events need no answer.
    void anim_HandleEvent(pf::TrackEntry*, const std::string&) {}
};
