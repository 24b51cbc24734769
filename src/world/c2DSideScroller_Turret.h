#pragma once

#include <memory>

#include "core/cPercChanger.h"
#include "core/cPercChanger_Rotation.h"
#include "platform/Component.h"

class cEntity;
class cPlayer;
class cSpineHelper;
namespace pf {
class Object;
}

// A gun turret that a mount or a side-scroller creature can carry (a dormant feature: no template of this game
// carries one). The barrel runs on an ellipse round the pivot as it turns, so it can reach further sideways.
class c2DSideScroller_Turret : public pf::Component {
public:
    bool mIsActive = false;
    cPercChanger_Rotation mPercChanger_Rotation{0, 200, 0.2f};
    cPercChanger mPercChanger_TurretRadius{0, 10, 0};
    // Set in the scene; 0 keeps the barrel at its distance.
    float mUseElipse_WidthMult = 0;
    float mUseElipse_W = 0;
    float mUseElipse_H = 0;
    pf::Object* mTransform_SpineObject = nullptr;
    cSpineHelper* mSpineHelper_Turret = nullptr;
    pf::Object* mTransform_Turret_Actual = nullptr;
    pf::Object* mTransform_Turret_Face = nullptr;

    void onCreate() override;
    void setActive(bool valIn, bool immediately);
    void setRotation_AngleDegrees_ForAI(float angleIn) { mPercChanger_Rotation.setTarget(angleIn); }
    // Per frame from the carrier, with its rider or itself.
    void updateManual(cEntity* e, float dt);
    void updateManual_AsPlayerControlled(cEntity* e, cPlayer* p);
    void updateManual_AsAI(cEntity*) {}
    // The barrel's distance from the pivot at an angle (degrees): H pointing up, W sideways.
    float ellipseRadius(float angleDegrees) const;
};
