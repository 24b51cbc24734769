#pragma once

#include <vector>

#include "core/cColor.h"
#include "core/cPercChanger.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {
struct Sprite;
class SpriteRenderer;
} // namespace pf

// Drifting clouds with their shadows over some maps, slow patches of fog in some dungeons: ten pooled sprite
// objects scattered round the camera at each map load, blown by a wind rolled per map. One that leaves the box
// round the camera comes back on the opposite side with a new look, so the sky never runs out.
class cCloud_2DRPG : public pf::Component {
public:
    static constexpr int BEHAVIOUR_NONE = 0;
    static constexpr int BEHAVIOUR_CLOUDS = 1;
    static constexpr int BEHAVIOUR_DUNGEONFOG = 2;
    static constexpr const char* SPRITE_FILENAME_CLOUD = "ambience_Cloud";
    static constexpr const char* SPRITE_FILENAME_FOG = "ambience_Fog";
    static constexpr float BOUNDARY_X_CLOUDS = 1.55f;
    static constexpr float BOUNDARY_Y_CLOUDS = 2.3f;
    static constexpr float BOUNDARY_X_DUNGEONFOG = 2.0f;
    static constexpr float BOUNDARY_Y_DUNGEONFOG = 2.0f;
    static constexpr const char* TEMPLATE_CLOUD = "_AB_cloud";

    inline static int mCurrentBehaviour = BEHAVIOUR_NONE;
    inline static std::vector<cCloud_2DRPG*> mStaticArray;
    inline static int mStaticArrayTotal = 0;
    inline static int mStaticArrayTotalInUse = 0;
    inline static std::vector<pf::Sprite*> mSpriteData_Cloud;
    inline static std::vector<pf::Sprite*> mSpriteData_Fog;
    inline static pf::Vec2 mScale_Cloud{1.0f, 0.7f};
    inline static pf::Vec2 mWindVelocity{0, 0};
    inline static pf::Vec2 mBoundariesHalf{0, 0};
    inline static cColor mWorkingColor_Cloud{1, 1, 1, 1};
    inline static cColor mWorkingColor_Shadow{0, 0, 0, 1};
    inline static bool mHasBeenInit = false;

    bool mIsActive = false;
    pf::Vec2 mBasePos{0, 0};
    pf::Vec2 mVelocity{0, 0};
    pf::SpriteRenderer* mSpriteRenderer_Cloud = nullptr;
    pf::SpriteRenderer* mSpriteRenderer_Shadow = nullptr;
    cPercChanger mPercChanger_Scale{1, 0.2f, 0.04f};

    static void initFromMapLoad(int behaviourIn);
    static void container_ClearAll();
    static void container_UpdateAll();
    static void container_UpdateAllWithDelta(float dtIn);
    static cCloud_2DRPG* container_SpawnNew();
    static cCloud_2DRPG* container_FindFree();

    void setActive(bool valIn);
    void randomise(bool doX, bool doY);
    void initFromJustSpawned();
    void updateManual_(float dtIn);

    // The cloud template: a shadow renderer on the root, the cloud's own on its first child.
    static void registerTemplate();
    static void resetAllForTest();
};
