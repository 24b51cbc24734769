#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class cEntity;
class cMountData;
class cSpineHelper;
class cUFOBeam;
class c2DSideScroller_Turret;
namespace pf {
class Object;
class SortingGroup;
class TrackEntry;
} // namespace pf

// The mount side of riding, on a rideable creature's scene object: it animates the mount's own skeleton through
// entering, start-up, idling and power-down, and knows its rider and the creature being ridden. The turret and the
// beam belong to features this game does not use; a mount without them (the camel) skips every such step.
class cMount : public pf::Component {
public:
    static constexpr int CHILDINDEX_SPINE = 0;
    static constexpr int CHILDINDEX_IFHASTURRET_SPINE = 1;
    static constexpr int CHILDINDEX_IFHASTURRET_TURRET = 0;
    static constexpr const char* SPINE_ANIM_ENTITY_MOUNT_ENTER = "mount_enter";
    static constexpr const char* SPINE_ANIM_ENTITY_MOUNT_IDLE = "mount_idle";
    static constexpr const char* SPINE_ANIM_ENTITY_MOUNT_MOVING = "mount_run";
    static constexpr const char* SPINE_ANIM_ENTITY_MOUNT_EXIT = "mount_exit";
    static constexpr const char* SPINE_ANIM_ENTITY_MOUNT_RIDINGMAPOBJECT = "mount_ridingMapObject";

    int mMountIndexInDatabase = 0;
    cMountData* mMountData = nullptr;
    cEntity* mEntity = nullptr;
    cEntity* mRidingOnEntity_2DRPGOnly = nullptr;
    cSpineHelper* mSpineHelper = nullptr;
    pf::Object* mPreviousParent = nullptr;
    pf::SortingGroup* mSortingGroup = nullptr;
    cUFOBeam* mUFOBeam = nullptr;
    bool mIsActive = false;
    c2DSideScroller_Turret* mTurret = nullptr;
    pf::Vec2 mInitialSpawnPosition{};

    cMount();
    ~cMount() override;

    void onCreate() override;
    void update() override;

    void setSortingLayer(int layerIdIn);
    void setActive(bool valIn);
    void setTurretActive(bool valIn);
    void anim_Set_EntityEntering();
    void anim_Set_StartUp(bool& hasStartupAnim);
    void anim_Set_PowerDown();
    void anim_Set_Idle();
    void anim_HandleEvent(pf::TrackEntry* entry, const std::string& eventName);
    void ufoBeam_SetShouldBeOn(bool valIn);

private:
    // Every mount animation: kept when already playing, queue cleared, speed 1, interruptible, mix 1.
    void play(const std::string& nameIn, bool loopIn);
    std::unique_ptr<cSpineHelper> mSpineHelper_Owned;
};
