#pragma once

#include <vector>

#include "core/cPercChanger.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "world/cMapPosition.h"

class cEntity;
namespace pf {
class Camera;
class PixelPerfectCamera;
class Object;
} // namespace pf

// The scene component on each scene's orthographic camera. At the start of a scene it waits until the
// pixel-perfect component has settled the view size (or 3 s), then tells the current application state
// that everything is ready. In the game it follows the active players with damped motion, shakes and
// zooms on request, and keeps the view size in scene units published for the rest of the game.
class cCamera : public pf::Component {
public:
    bool mHasFullyInited = false;

    inline static cCamera* mInstance = nullptr;
    inline static pf::Object* mGameObjectInstance = nullptr;
    inline static pf::Camera* mCameraComponent = nullptr;
    inline static float mInitialZValue = 0;
    inline static pf::Vec2 mCurrentTransformPosition_AsVector2{};
    inline static int mFollowTargetEntity_Total = 0;
    inline static std::vector<cEntity*> mFollowTargetEntity_Array = std::vector<cEntity*>(3, nullptr);
    inline static cPercChanger mPercChanger_FollowX{0, 0, 0.14f};
    inline static cPercChanger mPercChanger_FollowY{0, 0, 0.14f};
    inline static float mPixelPerfect_FramesSinceAwake = 3;
    inline static float mPixelPerfect_OriginalCamH = 0;
    inline static cMapPosition mMapPosition{};
    inline static bool mShake_IsActive = false;
    inline static cPercChanger mPercChanger_CameraShake{0, 10, 0};
    static constexpr float ZOOM_BASETHROBAMOUNT = 0.1f;
    static constexpr float ZOOM_BASESLOWMOAMOUNT = 0.12f;
    static constexpr float ZOOM_SLOWMO_PERCCHANGERSPEED_IN = 0.82f;
    static constexpr float ZOOM_SLOWMO_PERCCHANGERSPEED_OUT = 0.35f;
    inline static float mBaseOrthographicSize = 1;
    inline static cPercChanger mPercChanger_CameraZoom_Throb{0, 0.35f, 0};
    inline static cPercChanger mPercChanger_CameraZoom_SlowMo{0, 0.35f, 0};
    inline static cPercChanger mPercChanger_CameraZoom_BaseSize{1, 1.45f, 0};
    inline static cPercChanger mPercChanger_CameraZoom_RequestForTime{0, 1.45f, 0};
    inline static float mCameraZoom_RequestForTime = 0;
    inline static float mCameraSize_Ormet_W = 1;
    inline static float mCameraSize_Ormet_H = 1;
    inline static float mCameraSize_Ormet_WHalf = 0.5f;
    inline static float mCameraSize_Ormet_HHalf = 0.5f;
    inline static pf::PixelPerfectCamera* mPixelPerfectCamera = nullptr;

    // Engine calls.
    void onCreate() override;
    void onDestroy() override;
    void update() override;
    void lateUpdate() override;
    // The camera is ticked before the states' scene objects so readiness is seen in the same frame.
    int executionOrder() const override { return -500; }

    // The per-frame ready wait with an explicit frame time (tests).
    void readyWait(float dt);

    static void zoom_RecalcSize(bool setUtilSizeNow);
    static void zoom_SyncSize();
    static void zoom_SetBaseSize(float sizeIn, bool immediatelyIn);
    static void zoom_RequestThrob(float mult);
    static void zoom_RequestSlowMo(float mult);
    static void zoom_RequestForSeconds(float time, float amount);
    static void zoom_ResetImmediately();
    static void zoom_Update(float dt);

    static void shake_Request(float multIn);
    static pf::Vec2 shake_Update(pf::Vec2 position, float dt);
    static void shake_ResetImmediately();
    static void blur_Request(float) {}
    static void blur_Update() {}
    static void blur_ResetImmediately() {}

    static bool isInCameraScope(pf::Vec2 v, float surplus);
    // The world position (tiles) under a point of the screen (pixels, origin bottom left, as the mouse).
    static pf::Vec2 screenToWorldPosition(pf::Vec2 screenPixels);
    static void followTargetEntity_ClearAll();
    static void followTarget_Add(cEntity* e);
    // The entities every active seat controls, in seat order; before a respawn dead and inactive ones too.
    static void followTargetEntity_ResyncAllActiveEntities(bool fromAboutToRespawn);
    static void followTarget_TeleportToInstantly(bool setAtPosition0IfNull);
    // A followed entity's ride (its minecart, or the character it rides) is put where the entity is.
    static void followTarget_KeepRideWithRider(cEntity* e);
    // True when any entity the camera follows stands on a cell drawn black in the presenter's current window.
    static bool followTargetEntity_AreAnyInisdeLOSBlack_UseLocalMPT();
    static void setBackgroundColor(pf::Color32 c);

    // Static state back to the start of the program (tests; scene changes keep it).
    static void resetAllForTest();

private:
    static void moveCameraTo(pf::Vec2 p);
};
