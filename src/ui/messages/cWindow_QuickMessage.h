#pragma once

#include <memory>
#include <string>

#include "core/cOrmetAnimationHelper.h"
#include "ui/cWindow.h"

namespace pf {
class Animator;
class CanvasGroup;
class Label;
} // namespace pf

// A short passing notice: it plays its animation and hides itself when the animation's end event
// arrives. It blocks nothing and takes no click; a second notice replaces the text and restarts.
class cWindow_QuickMessage : public cWindow {
public:
    inline static const std::string ANIMNAME = "splitscreen_QuickMessageAnim";
    static constexpr const char* EVENT_FINISHED = "animation_FinishedAnimation";
    // The stand-in animation: fade in, hold, fade out.
    static constexpr float ANIM_SECONDS = 2.0f;

    pf::Label* mTextMain = nullptr;
    pf::Animator* mAnimator = nullptr;
    std::unique_ptr<cOrmetAnimationHelper> mOrmetAnimationHelper;
    inline static cWindow_QuickMessage* mSpecificClassInstance = nullptr;
    // The text of the notice now showing.
    std::string mText;

    static void request(const std::string& textIn, bool forceShowIn);
    // The notice in the GUI root of the current scene, with its label, fader and animation.
    static cWindow_QuickMessage* createInScene();
    void animation_FinishedAnimation(int eventIndexIn);

    cWindow_QuickMessage();
    ~cWindow_QuickMessage() override;
    void onCreate() override;
    void fullyInit() override;
    bool button_HandleClick(cGUIButton*, cClickInfo*) override { return false; }
    void onAnimationEvent(const std::string& nameIn) override;
    void update() override;

private:
    pf::CanvasGroup* mCanvasGroup = nullptr;
};
