/*
 * Keeps the view on the followed entities and publishes its size to the rest of the game. At
 * first, update waits for a settled view and then starts the application state's loading. From
 * then on, lateUpdate aims two damped changers at the mean of the followed points, adds the shake,
 * moves the camera, hands the map presenter the unshaken tile and advances the zoom. Shake and
 * zoom requests mostly just set targets on shared static changers, which the per-frame updates
 * work off. That state is static, so it outlives a single camera component.
 */
#include "world/cCamera.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "ambience/cCloud_2DRPG.h"
#include "app/api/cAppState.h"
#include "app/api/cAppStatus.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cEntityExtension_Mount.h"
#include "entities/cMount.h"
#include "entities/cPlayer.h"
#include "platform/Camera.h"
#include "platform/Object.h"
#include "platform/PixelPerfectCamera.h"
#include "platform/Time.h"
#include "story/cDialogueManager.h"
#include "ui/cGUIManager.h"
#include "ui/hud/cWindow_Minimap.h"
#include "world/DBLevel.h"
#include "world/cCamera_FollowTargetExtra.h"
#include "world/cMapObject.h"
#include "world/cMapPresenter.h"
#include "world/cMapPresenterTile.h"

void cCamera::onCreate() {
    mInstance = this;
    mGameObjectInstance = object();
    mCameraComponent = object()->getComponent<pf::Camera>();
    mInitialZValue = 0;
    // A scene level frames its own view; the world map keeps the pixel-perfect size alone.
    if (const cLevelData* level = cLevelManager::mCurrentLevelData) zoom_SetBaseSize(level->mBaseCameraOrthoSize, true);
    zoom_RecalcSize(true);
    // pixelPerfect_SetFromAppStateGameInit: remember the published height so the component's
    // adjustment can be noticed, and give it at most 3 s.
    mPixelPerfectCamera = object()->getComponent<pf::PixelPerfectCamera>();
    // This needs the zoom_RecalcSize call above to have filled the height; readyWait compares
    // later heights with it.
    mPixelPerfect_OriginalCamH = mCameraSize_Ormet_H;
    mPixelPerfect_FramesSinceAwake = 3;
    mMapPosition = cMapPosition(0, 0, 0);
    cUtil::log(fmt::format("cCamera - view size = {} x {}", mCameraSize_Ormet_W, mCameraSize_Ormet_H));
}

void cCamera::onDestroy() {
    // Another camera may have registered itself before this one is destroyed; the pointers are
    // then no longer this one's to clear.
    if (mInstance == this) {
        mInstance = nullptr;
        mGameObjectInstance = nullptr;
        mCameraComponent = nullptr;
        mPixelPerfectCamera = nullptr;
    }
}

// The orthographic size is half the view's height: 5 with an aspect of 1.6 gives H 10, W 16 and
// halves of 5 and 8. Callers that pass false refresh these fields but leave the size held by cUtil
// as it was.
void cCamera::zoom_RecalcSize(bool setUtilSizeNow) {
    if (mCameraComponent == nullptr) return;
    mCameraSize_Ormet_HHalf = mCameraComponent->orthographicSize();
    mCameraSize_Ormet_H = mCameraSize_Ormet_HHalf * 2;
    mCameraSize_Ormet_W = mCameraSize_Ormet_H * mCameraComponent->aspect();
    mCameraSize_Ormet_WHalf = mCameraSize_Ormet_W * 0.5f;
    if (setUtilSizeNow) cUtil::setOrmetCameraWH(mCameraSize_Ormet_W, mCameraSize_Ormet_H);
}

void cCamera::zoom_SyncSize() {
    if (mCameraComponent == nullptr) return;
    // Positive offsets zoom in: they come off the pixel-perfect orthographic size, which the component
    // takes as a factor on the size it computes.
    float offset = -(mPercChanger_CameraZoom_Throb.mCurrent + mPercChanger_CameraZoom_SlowMo.mCurrent +
                     mPercChanger_CameraZoom_RequestForTime.mCurrent);
    if (mPixelPerfectCamera != nullptr) {
        // Multiplying by the factor now in force takes the earlier zoom out again, so the new
        // offset starts from the unzoomed size.
        float base = mCameraComponent->orthographicSize() * mPixelPerfectCamera->extraZoom();
        // Never let a large request turn the view inside out.
        float zoomed = std::max(base + offset, base * 0.1f);
        // With a base of 5 and an offset of -0.1 the view shrinks to 4.9 and the factor is 5 /
        // 4.9, about 1.02. The floor above caps the factor at 10, and a base of 0 is skipped
        // because it would divide 0 by 0.
        if (base > 0) mPixelPerfectCamera->setExtraZoom(base / zoomed);
    }
    zoom_RecalcSize(false);
}

void cCamera::zoom_SetBaseSize(float sizeIn, bool immediatelyIn) {
    if (immediatelyIn) {
        mBaseOrthographicSize = sizeIn;
        mPercChanger_CameraZoom_BaseSize.setCurrentAndTarget_AsSame(sizeIn);
        zoom_SyncSize();
    } else {
        // Only the target changes here; zoom_Update carries the base size over in the following
        // frames.
        mPercChanger_CameraZoom_BaseSize.setTarget(sizeIn);
    }
}

// A mult of 1 asks for 0.1 off the orthographic size, and a negative one widens the view. No end
// is needed, since zoom_Update sends the throb back once it has arrived.
void cCamera::zoom_RequestThrob(float mult) {
    mPercChanger_CameraZoom_Throb.setTarget(mult * ZOOM_BASETHROBAMOUNT);
}

// One changer serves both directions, so the speed is set with the target: the faster one here,
// the slower one in zoom_Update when the slow motion ends.
void cCamera::zoom_RequestSlowMo(float mult) {
    mPercChanger_CameraZoom_SlowMo.setTarget(mult * ZOOM_BASESLOWMOAMOUNT);
    mPercChanger_CameraZoom_SlowMo.mSpeed = ZOOM_SLOWMO_PERCCHANGERSPEED_IN;
}

// The time is how long the zoom is held, not counting the way in. A new request replaces both the
// amount and the time left of an earlier one.
void cCamera::zoom_RequestForSeconds(float time, float amount) {
    mPercChanger_CameraZoom_RequestForTime.setTarget(amount);
    mCameraZoom_RequestForTime = time;
}

// The base size and a timed request are left running.
void cCamera::zoom_ResetImmediately() {
    mPercChanger_CameraZoom_Throb.setCurrentAndTarget_AsSame(0);
    mPercChanger_CameraZoom_SlowMo.setCurrentAndTarget_AsSame(0);
}

// updateLinear answers true while a value is still moving, so each else branch is reached only
// when its changer rests. That is where a throb, a slow-motion zoom or a timed request is turned
// back towards 0.
void cCamera::zoom_Update(float dt) {
    bool changed = false;
    if (mPercChanger_CameraZoom_BaseSize.updateLinear(dt)) {
        mBaseOrthographicSize = mPercChanger_CameraZoom_BaseSize.mCurrent;
        changed = true;
    }
    // A throb goes out and comes back.
    if (mPercChanger_CameraZoom_Throb.updateLinear(dt)) {
        changed = true;
    } else if (mPercChanger_CameraZoom_Throb.mCurrent != 0) {
        mPercChanger_CameraZoom_Throb.setTarget(0);
    }
    // The camera watches the timer's slow motion rather than the timer reaching up into the camera.
    if (cGameTimer::isSlowMoActive() && mPercChanger_CameraZoom_SlowMo.mTarget == 0) zoom_RequestSlowMo(1);
    // Once in, the zoom holds for as long as the timer reports slow motion, and only then gets its
    // way back.
    if (mPercChanger_CameraZoom_SlowMo.updateLinear(dt)) {
        changed = true;
    } else if (mPercChanger_CameraZoom_SlowMo.mCurrent != 0 && !cGameTimer::isSlowMoActive()) {
        mPercChanger_CameraZoom_SlowMo.setTarget(0);
        mPercChanger_CameraZoom_SlowMo.mSpeed = ZOOM_SLOWMO_PERCCHANGERSPEED_OUT;
    }
    if (mPercChanger_CameraZoom_RequestForTime.updateLinear(dt)) {
        zoom_SyncSize();
    } else if (mPercChanger_CameraZoom_RequestForTime.mTarget != 0) {
        // The countdown runs only while the changer rests at the requested amount, so a slow way
        // in takes nothing off the hold.
        mCameraZoom_RequestForTime -= dt;
        if (mCameraZoom_RequestForTime <= 0) mPercChanger_CameraZoom_RequestForTime.setTarget(0);
    }
    if (changed) zoom_SyncSize();
}

void cCamera::shake_Request(float multIn) {
    if (!cGameSettings::CAMERA_SHAKE_ENABLED) return;
    float s = std::min(std::max(multIn, cGameSettings::CAMERA_SHAKE_REQUESTMULTMIN),
                       cGameSettings::CAMERA_SHAKE_REQUESTMULTMAX) *
              cGameSettings::CAMERA_SHAKE_MULT;
    // A weaker shake never replaces a stronger one.
    if (s < std::fabs(mPercChanger_CameraShake.mTarget)) return;
    // The random sign lets a shake start upwards or downwards, which is why the test above
    // compares with the absolute target. As that target decays, weaker requests can take over
    // again.
    mPercChanger_CameraShake.setTarget(s * cUtil::randomFloat1orMinus1());
    mShake_IsActive = true;
}

// The camera is shifted only in y, and only in frames where the changer moves. When it reaches a
// target, the next one is 0.7 of it, so 0.5 is followed by 0.35 and 0.245, until the value is
// close enough to 0 to be set to it.
pf::Vec2 cCamera::shake_Update(pf::Vec2 position, float dt) {
    if (mPercChanger_CameraShake.updateLinear(dt)) {
        position.y += mPercChanger_CameraShake.mCurrent;
        return position;
    }
    float t = mPercChanger_CameraShake.mTarget;
    if (t == 0) {
        // The flag falls in a call that returns the position unshifted, so the last move it forces
        // in lateUpdate leaves no shake in the camera.
        mShake_IsActive = false;
    } else if (cPercChanger::approximately(t, 0)) {
        mPercChanger_CameraShake.setTarget(0);
    } else {
        mPercChanger_CameraShake.setTarget(t * 0.7f);
    }
    return position;
}

// mShake_IsActive is left alone: the next shake_Update finds the 0 target and clears it, which
// gives lateUpdate one more pass to put the camera back.
void cCamera::shake_ResetImmediately() {
    mPercChanger_CameraShake.setCurrentAndTarget_AsSame(0);
}

// surplus scales the half sizes: 1 is exactly the view, and 1.5 with a half width of 8 accepts
// points up to 12 from the centre. Points on the edge count as inside.
bool cCamera::isInCameraScope(pf::Vec2 v, float surplus) {
    return std::fabs(v.x - mCurrentTransformPosition_AsVector2.x) <= mCameraSize_Ormet_WHalf * surplus &&
           std::fabs(v.y - mCurrentTransformPosition_AsVector2.y) <= mCameraSize_Ormet_HHalf * surplus;
}

pf::Vec2 cCamera::screenToWorldPosition(pf::Vec2 screenPixels) {
    // Without its camera component the game shows no world; the camera's own position is the best answer.
    if (!mCameraComponent) return mCurrentTransformPosition_AsVector2;
    return mCameraComponent->screenToWorldPoint(screenPixels);
}

bool cCamera::followTargetEntity_AreAnyInisdeLOSBlack_UseLocalMPT() {
    for (int i = 0; i < mFollowTargetEntity_Total; ++i) {
        const cEntity* e = mFollowTargetEntity_Array[static_cast<size_t>(i)];
        if (!e || cGameSettings::ORMET_TILEW == 0 || cGameSettings::ORMET_TILEH == 0) continue;
        // World y falls as map rows grow, hence the minus for the row. With tiles of 1 x 1, an
        // entity at (12.6, -7.3) stands on cell 12, 7.
        const int x = static_cast<int>(e->mPosition.x / cGameSettings::ORMET_TILEW);
        const int y = static_cast<int>(-e->mPosition.y / cGameSettings::ORMET_TILEH);
        // The presenter counts tiles from the first cell of its window: with a window starting at
        // 10, 5, cell 12, 7 is asked for as 2, 2. A null answer counts as not black.
        const cMapPresenterTile* t = cMapPresenter::getMapPresenterTileSafe(
            x - cMapPresenter::mSync_LastSyncedCameraTile_MinX, y - cMapPresenter::mSync_LastSyncedCameraTile_MinY);
        if (t && t->mLOS_IsBlack_Final) return true;
    }
    return false;
}

void cCamera::followTargetEntity_ClearAll() {
    std::fill(mFollowTargetEntity_Array.begin(), mFollowTargetEntity_Array.end(), nullptr);
    mFollowTargetEntity_Total = 0;
}

// Entries below mFollowTargetEntity_Total are non-null and distinct. The follow loops dereference
// them unchecked, and a duplicate would weigh twice in the mean. The list only borrows its
// entities, so it has to be rebuilt before one of them is destroyed.
void cCamera::followTarget_Add(cEntity* e) {
    if (e == nullptr) return;
    for (int i = 0; i < mFollowTargetEntity_Total; i++)
        if (mFollowTargetEntity_Array[i] == e) return;
    if (mFollowTargetEntity_Total >= static_cast<int>(mFollowTargetEntity_Array.size()))
        mFollowTargetEntity_Array.resize(mFollowTargetEntity_Array.size() + 3, nullptr);
    mFollowTargetEntity_Array[mFollowTargetEntity_Total++] = e;
}

// The list is rebuilt from nothing and stays empty when no seat qualifies; lateUpdate then keeps
// the last follow targets.
void cCamera::followTargetEntity_ResyncAllActiveEntities(bool fromAboutToRespawn) {
    followTargetEntity_ClearAll();
    for (int i = 0; i < cPlayer::mStaticContainer_TotalPlayers; i++) {
        cPlayer* p = cPlayer::mStaticContainer_Array[static_cast<size_t>(i)];
        if (!p || !p->mIsActive_ || !p->mCurrentlyControllingEntity) continue;
        cEntity* e = p->mCurrentlyControllingEntity;
        if (fromAboutToRespawn || (e->mIsActive && !e->mIsDead)) followTarget_Add(e);
    }
}

// The object and the cached vector move together, because isInCameraScope measures from the cache.
void cCamera::moveCameraTo(pf::Vec2 p) {
    if (mGameObjectInstance) mGameObjectInstance->setPosition(p);
    mCurrentTransformPosition_AsVector2 = p;
}

void cCamera::followTarget_TeleportToInstantly(bool setAtPosition0IfNull) {
    if (mFollowTargetEntity_Total > 0) {
        pf::Vec2 sum;
        for (int i = 0; i < mFollowTargetEntity_Total; i++)
            sum += mFollowTargetEntity_Array[i]->mPosition;
        pf::Vec2 mean = sum / static_cast<float>(mFollowTargetEntity_Total);
        // Current and target are set alike and the speeds cleared, so the damping in lateUpdate
        // has no leftover motion to carry on with.
        mPercChanger_FollowX.setCurrentAndTarget_AsSame(mean.x);
        mPercChanger_FollowY.setCurrentAndTarget_AsSame(mean.y);
        mPercChanger_FollowX.mSpeed = 0;
        mPercChanger_FollowY.mSpeed = 0;
        moveCameraTo(mean);
        // The map index comes from the first followed entity alone, while the tile comes from the
        // mean of them all.
        if (mFollowTargetEntity_Array[0]->mMapPosition)
            mMapPosition.mMapIndex = mFollowTargetEntity_Array[0]->mMapPosition->mMapIndex;
        if (cGameSettings::ORMET_TILEW != 0 && cGameSettings::ORMET_TILEH != 0)
            mMapPosition.set(mean.x / cGameSettings::ORMET_TILEW, -mean.y / cGameSettings::ORMET_TILEH);
        cMapPresenter::sync_Request();
        if (cWindow_Minimap::mSpecificClassInstance) cWindow_Minimap::mSpecificClassInstance->sync(true, false);
    } else if (setAtPosition0IfNull) {
        moveCameraTo({0, 0});
    }
}

void cCamera::setBackgroundColor(pf::Color32 c) {
    if (mCameraComponent) mCameraComponent->setBackgroundColor(c);
}

void cCamera::readyWait(float dt) {
    if (mHasFullyInited) return;
    if (!(mPixelPerfect_FramesSinceAwake > 0)) return;
    // The field holds seconds, not frames. With a view that never settles and 0.5 s per call, the
    // sixth call brings 3 down to 0 and goes on by time-out.
    mPixelPerfect_FramesSinceAwake -= dt;
    float camH = mCameraComponent ? mCameraComponent->orthographicSize() * 2 : 0;
    // The pixel-perfect component reports its settled view; a changed size tells the same.
    bool ppChangedSize =
        mPixelPerfectCamera != nullptr && (mPixelPerfectCamera->isViewReady() || camH != mPixelPerfect_OriginalCamH);
    if (mPixelPerfect_FramesSinceAwake > 0 && !ppChangedSize) return;
    // This is set before the application state is told, so a camera reports readiness just once.
    mHasFullyInited = true;
    mPixelPerfect_FramesSinceAwake = 0;
    float ortho = mCameraComponent ? mCameraComponent->orthographicSize() : 1;
    zoom_SetBaseSize(ortho, true);
    float aspect = mCameraComponent ? mCameraComponent->aspect() : 1;
    // Without a camera component zoom_RecalcSize returns early, and this line alone publishes the
    // fallback view of 2 x 2.
    cUtil::setOrmetCameraWH(2 * ortho * aspect, 2 * ortho);
    zoom_RecalcSize(true);
    if (cGUIManager::mTransform_CurrentSubScaleObject) cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
    cUtil::log(ppChangedSize ? "cCamera - ready (pixel-perfect view settled)" : "cCamera - ready (time-out)");
    // The state comes last, when the view size is published and the interface's scale object is
    // switched on.
    if (cAppStatus::mAppState_Current) cAppStatus::mAppState_Current->init_StartAndLoadNowEverythingIsReady();
}

void cCamera::update() {
    // Refreshing first lets readyWait see in the same frame whatever the refresh changed.
    if (mPixelPerfectCamera) mPixelPerfectCamera->refresh();
    readyWait(pf::Time::deltaTime());
}

void cCamera::followTarget_KeepRideWithRider(cEntity* e) {
    const cEntityExtension_Mount* ride = e ? e->mExtension_Mount : nullptr;
    if (!ride) return;
    // After every entity has moved this frame, the ride is put where its rider is.
    if (cMapObject* cart = ride->mCurrentMount_MapObject) {
        // A map object is moved only while its rider automoves as a minecart; otherwise it stays
        // where it is. A rider with a map object never reaches the ridden-character branch.
        if (e->mExtension_Automove && e->mExtension_Automove->mType == cEntityExtension_Automove::TYPE_MINECART) {
            if (cart->mMapPosition) cart->mMapPosition->set(*e->mMapPosition);
            if (cart->object()) cart->object()->setPosition(e->mPosition);
            cart->setSortingOrder();
        }
    } else if (ride->mCurrentMount && ride->mCurrentMount->mRidingOnEntity_2DRPGOnly) {
        cEntity* ridden = ride->mCurrentMount->mRidingOnEntity_2DRPGOnly;
        ridden->mMapPosition->set(*e->mMapPosition);
        ridden->setOrmetPosition(e->mPosition, false);
        ridden->setSortingOrder(-0.1f);
    }
}

void cCamera::lateUpdate() {
    if (!mHasFullyInited || !cAppStatus::mAppState_QuickBool_IsInGame) return;
    float dt = pf::Time::deltaTime();
    if (mFollowTargetEntity_Total > 0) {
        // The damping is set anew because a followed speaker may have left its own value here in
        // an earlier frame.
        mPercChanger_FollowX.mDampeningTime = 0.14f;
        mPercChanger_FollowY.mDampeningTime = 0.14f;
        const cCamera_FollowTargetExtra* extra = cDialogueManager::mDialogue_CameraFollowTarget;
        if (extra && extra->mIsActive && extra->mFollowGameObject) {
            // A speaker is followed more slowly than the players.
            const pf::Vec2 at = extra->mFollowGameObject->position();
            mPercChanger_FollowX.setTarget(at.x);
            mPercChanger_FollowY.setTarget(at.y);
            // A mult of 0.5 doubles the damping time to 0.28 s. Zero or less falls back to 0.14,
            // which also avoids dividing by 0.
            const float damping = extra->mSpeedMult > 0 ? 0.14f / extra->mSpeedMult : 0.14f;
            mPercChanger_FollowX.mDampeningTime = damping;
            mPercChanger_FollowY.mDampeningTime = damping;
        } else {
            // A cast lure is one more point, so the float stays on screen beside its angler.
            pf::Vec2 sum;
            int points = 0;
            for (int i = 0; i < mFollowTargetEntity_Total; i++) {
                cEntity* e = mFollowTargetEntity_Array[i];
                sum += e->mPosition;
                points++;
                if (const pf::Object* lure = e->isFishing() ? e->fishing_GetActiveLure() : nullptr) {
                    sum += lure->position();
                    points++;
                }
                followTarget_KeepRideWithRider(e);
            }
            // A player at x 10 with a lure at x 14 gives two points and a target of 12. A lure
            // weighs as much as an entity.
            if (points >= 2) sum /= static_cast<float>(points);
            mPercChanger_FollowX.setTarget(sum.x);
            mPercChanger_FollowY.setTarget(sum.y);
        }
    }
    // Both changers advance even with nobody to follow, so a movement under way still runs out.
    // Each has its own statement because a short-circuited test could skip the y axis.
    bool movedX = mPercChanger_FollowX.updateDampening_WithDelta(mPercChanger_FollowX.mDampeningTime, dt);
    bool movedY = mPercChanger_FollowY.updateDampening_WithDelta(mPercChanger_FollowY.mDampeningTime, dt);
    // A requested sync gets through even when the camera rests, so the presenter still receives
    // its tile.
    if (movedX || movedY || mShake_IsActive || cMapPresenter::mSync_Requested) {
        // The shake goes only into the camera's position and never back into the changers, so it
        // cannot add up over frames.
        pf::Vec2 unshaken{mPercChanger_FollowX.mCurrent, mPercChanger_FollowY.mCurrent};
        moveCameraTo(shake_Update(unshaken, dt));
        // The presenter gets the unshaken tile, so a shake never changes the live window.
        if (cGameSettings::ORMET_TILEW != 0 && cGameSettings::ORMET_TILEH != 0)
            mMapPosition.set(unshaken.x / cGameSettings::ORMET_TILEW, -unshaken.y / cGameSettings::ORMET_TILEH);
        cMapPresenter::sync_FromCameraMovement(static_cast<int>(mMapPosition.mX), static_cast<int>(mMapPosition.mY));
    }
    // This stands outside the movement test so that a resting camera can still zoom.
    zoom_Update(dt);
    cCloud_2DRPG::container_UpdateAll();
}

// The literals repeat the initialisers in the class, so a changed default has to be changed here
// too.
void cCamera::resetAllForTest() {
    mInstance = nullptr;
    mGameObjectInstance = nullptr;
    mCameraComponent = nullptr;
    mPixelPerfectCamera = nullptr;
    followTargetEntity_ClearAll();
    mPercChanger_FollowX = cPercChanger(0, 0, 0.14f);
    mPercChanger_FollowY = cPercChanger(0, 0, 0.14f);
    mShake_IsActive = false;
    mPercChanger_CameraShake = cPercChanger(0, 10, 0);
    mBaseOrthographicSize = 1;
    mPercChanger_CameraZoom_Throb = cPercChanger(0, 0.35f, 0);
    mPercChanger_CameraZoom_SlowMo = cPercChanger(0, 0.35f, 0);
    mMapPosition = cMapPosition{};
    mPercChanger_CameraZoom_BaseSize = cPercChanger(1, 1.45f, 0);
    mPercChanger_CameraZoom_RequestForTime = cPercChanger(0, 1.45f, 0);
    mCameraZoom_RequestForTime = 0;
    mCameraSize_Ormet_W = 1;
    mCameraSize_Ormet_H = 1;
    mCameraSize_Ormet_WHalf = 0.5f;
    mCameraSize_Ormet_HHalf = 0.5f;
}
