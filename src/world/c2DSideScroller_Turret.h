#pragma once

#include <memory>
#include <string>

#include "core/cPercChanger.h"
#include "core/cPercChanger_Rotation.h"
#include "platform/Component.h"

class cEntity;
class cPlayer;
class cSpineHelper;
namespace pf {
class Object;
class TrackEntry;
} // namespace pf

// A gun turret that a mount or a side-scroller creature can carry (a dormant feature: no template of this game
// carries one). The barrel runs on an ellipse round the pivot as it turns, so it can reach further sideways. Its
// source sits in src/entities beside the mount and the skeleton wrapper it drives.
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

    // The scene values come with the component: it reads them at creation.
    explicit c2DSideScroller_Turret(pf::Object* spineObjectIn = nullptr, float ellipseWidthMultIn = 0);
    ~c2DSideScroller_Turret() override;

    void onCreate() override;
    // Nothing when unchanged. Without a skeleton the turret's object shows or hides; with one it plays "show" or
    // "hide", at their end when immediately.
    void setActive(bool valIn, bool immediately);
    void anim_PlayShow(bool skipToEnd);
    void anim_PlayHide(bool skipToEnd);
    void anim_PlayIdle();
    // Restarted at every shot, fast, and back to idle after.
    void anim_PlayShoot();
    void anim_HandleEvent(pf::TrackEntry*, const std::string&) {}
    void setRotation_AngleDegrees_ForAI(float angleIn) { mPercChanger_Rotation.setTarget(angleIn); }
    // Per frame from the carrier, with its rider or itself.
    void updateManual(cEntity* e, float dt);
    void updateManual_AsPlayerControlled(cEntity* e, cPlayer* p);
    void updateManual_AsAI(cEntity*) {}
    // The barrel's distance from the pivot at an angle (degrees): H pointing up, W sideways.
    float ellipseRadius(float angleDegrees) const;

private:
    std::unique_ptr<cSpineHelper> mSpineHelperOwned;
};
