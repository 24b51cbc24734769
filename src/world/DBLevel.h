#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/cColor.h"
#include "platform/Math.h"

class cEntity;
class cLock;
class cSwitchData;
namespace pf {
class Object;
}

// One scene-based level of the dormant levels feature (other games of the engine build their stages this way).
class cLevelData {
public:
    static constexpr int COMPLETESTATE_INCOMPLETE = 0;
    static constexpr int COMPLETESTATE_COMPLETE = 1;
    static constexpr int COMPLETESTATE_COMPLETE_100PERCENT = 2;

    int mIndexInDatabase = -1;
    std::string mName;
    int mBaseType = 0;
    cColor mLightingColor{1, 1, 1, 1};
    cColor mLightingColor_InLevelSelector{1, 1, 1, 1};
    int mVisualNovel_ChapterIndex = 0;
    float mBaseCameraOrthoSize = 5;
    bool mCameraFollowPlayer = true;
    float mEntitySpeedMult = 1;
    cLock* mLock = nullptr;
    int mCompleteState = COMPLETESTATE_INCOMPLETE;

    bool isTopdown() const;
    bool isComplete() const { return mCompleteState == COMPLETESTATE_COMPLETE || isComplete100Percent(); }
    bool isComplete100Percent() const { return mCompleteState == COMPLETESTATE_COMPLETE_100PERCENT; }
};

// The level table. This game has no levels: no game-layer table is ever made, so mInstance stays none and the
// loading stage passes it by.
class DBLevel {
public:
    static constexpr int BASETYPE_NONE = 0;
    static constexpr int BASETYPE_NORMAL = 1;
    static constexpr int BASETYPE_TOPDOWN = 2;

    inline static DBLevel* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cLevelData>> mData;
    inline static int mTotal = 0;

    virtual ~DBLevel();
    virtual void loadDatabase() {}

    static void setArraySize(int sizeIn);
    // Appends at the next index (the index argument is not used); the colours are copied.
    static cLevelData* cr(int indexIn, int baseTypeIn, const cColor& lightingIn, const cColor& lightingInSelectorIn,
                          const std::string& nameIn, int visualNovel_ChapterIndexIn, float entitySpeedMultIn,
                          bool cameraFollowPlayerIn, float cameraOrthoSizeIn, cLock* lockIn);
    // None for every index while the table has no rows.
    static cLevelData* getSafe(int indexIn);
    static void resetAllForTest();
};

// The scene-based level loader (a dormant feature: this game has no level scenes and nothing requests a level, so
// only its new-game reset runs). A level is the scene "Scenes/level_" + three-digit index, registered through
// levelScene_Register so the post-load runs once its builder has placed the objects: the spawn point
// ("LevelEntryPosition"), map objects ("MapObjectInteractive" with a level record), characters ("EntityNPC" with a
// level record), scenery ("MapObjectStatic") and mounts ("PlayerMount"). The loads reach every subsystem, so their
// source sits with the scenes in src/app (cLevelManager_Load.cpp).
class cLevelManager {
public:
    cLevelManager() = delete;

    inline static int mCurrentLevelIndex = 0;
    inline static cLevelData* mCurrentLevelData = nullptr;
    inline static cLevelData* mPreviousLevelData = nullptr;
    inline static int mMapInventory_LastUpdatedInventoryIndex = 0;
    inline static int mChangingMapWithFade_TargetLevelIndex = -1;
    inline static std::vector<cEntity*> mCarryOverEntityList = std::vector<cEntity*>(3, nullptr);
    inline static int mCarryOverEntityList_Total = 0;
    inline static pf::Vec2 mCurrentPlayerSpawnPosition{};
    inline static std::vector<pf::Object*> mEntityList_GameObjects;
    inline static std::vector<cEntity*> mEntityList_cEntity;

    // "level_000" for 0: the scene name under "Scenes/".
    static std::string levelScene_GetName(int levelIndexIn);
    static void levelScene_Register(int levelIndexIn, std::function<void()> builderIn);

    // Pauses the world for the load and fades to black, whose action (501) loads the level.
    static void loadMap_RequestWithFade(int levelIndexIn, float speedIn);
    static void loadLevel_RequestWithFade_Fulfil();
    // False, with the world unpaused and the screen fading back in, when no scene is registered for the level.
    static bool loadLevel(int levelIndexIn);
    static void resetLevel_PrepareForLoading();
    static void postLoadProcess();
    static void resetLevel_FromRespawn();
    static void sync_UpdateLevelFrom_LEVELTEMPORARY_SwitchChange(const cSwitchData* switchIn);
    static void setManualChapterLoadOnLevelPostProcess(const std::string& nameIn);

    static void resetToEmpty_ForNewGame();
    static void carryOverEntityList_Reset() { mCarryOverEntityList_Total = 0; }
    // Grows by 10 when full.
    static void carryOverEntityList_Add(cEntity* e);
    static void carryOverEntityList_Add_CopyFromArray(cEntity* const* entitiesIn, int countIn);
    static void playLevelMusic() {}
    static void updateManual() {}
    static void resetAllForTest();
};

// The level bounds of side-scrolling levels, set by their boundary markers.
class cLevelBoundManager {
public:
    cLevelBoundManager() = delete;

    inline static bool mHasBeenSet = false;
    inline static pf::Vec2 mLevelBoundary_TOPLEFT{};
    inline static pf::Vec2 mLevelBoundary_BOTTOMRIGHT{};

    static void set_TopLet(pf::Vec2 p);
    static void set_BottomRight(pf::Vec2 p);
    static void resetAllFromLevelChange() { mHasBeenSet = false; }
    // Moves a box (centre, half sizes) that crosses a set bound back inside: left or right first, then top or bottom.
    static pf::Vec2 levelBounds_EnsureWithin(pf::Vec2 position, float halfW, float halfH);
    // True when the box lies wholly left or right of the bounds.
    static bool levelBounds_IsOutOfBoundsX(float x, float halfW);
    static void resetAllForTest();
};
