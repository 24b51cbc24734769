#pragma once

#include <memory>

#include "core/cPercChanger.h"
#include "platform/Component.h"

class cGUIModule_CanvasGroupFader;
class cJoypadDevice;
class cOrmetAnimationHelper;
namespace pf {
class Animator;
class Image;
} // namespace pf

// One pad's icon in the joypad assignment window: it slides to its column, takes the column's colour
// on its glow and shakes when a move is refused.
class cGUIModule_JoypadAssignIcon : public pf::Component {
public:
    static constexpr const char* ANIM_CANNOT = "joypadAssign_Cannot";
    static constexpr const char* ANIM_IDLE = "joypadAssign_Idle";

    pf::Image* mImage_ColourGlow = nullptr;
    pf::Animator* mAnimator = nullptr;
    std::unique_ptr<cOrmetAnimationHelper> mAnimationHelper;
    cGUIModule_CanvasGroupFader* mCanvasFader = nullptr;
    // World units (GUI pixels) per second.
    float mMovementSpeed = 2000.0f;
    cJoypadDevice* mLinkedJoypadDevice = nullptr;
    bool mIsActive = false;
    cPercChanger mPercChanger_MovementX{0.0f, 2000.0f, 0.0f};

    cGUIModule_JoypadAssignIcon();
    ~cGUIModule_JoypadAssignIcon() override;

    void onCreate() override;
    void update() override;
    void onAnimationEvent(const std::string& functionNameIn) override;

    void setActive(cJoypadDevice* jp, bool immediately);
    void setTargetPositionX(float x, bool immediately);
    void setTargetColor(float r, float g, float b, float a);
    void setAnim_Cannot();
    void setAnim_Idle();
    void animation_FinishedAnimation(int eventIndexIn);
    // One frame of the slide with an explicit frame time (the engine's frame time in update).
    void step(float dt);
};
