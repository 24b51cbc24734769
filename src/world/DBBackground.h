#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/cColor.h"

namespace pf {
class SpriteRenderer;
}

// One full-screen background picture of the dormant backgrounds feature.
class cBackgroundData {
public:
    int mIndexInDatabase = -1;
    std::string mFileName;
    std::string mName;
    std::string mDescription;
    cColor mColorLighting{1, 1, 1, 1};
};

// The background table. This game builds its two rows but nothing in it ever shows one; the resource pack carries a
// picture for each, so a game that does show them draws something.
class DBBackground {
public:
    inline static DBBackground* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cBackgroundData>> mData;
    inline static int mTotal = 0;

    DBBackground() = default;
    virtual ~DBBackground();

    virtual void loadDatabase() {}
    void toSaveString() {}
    void parseFromSaveString() {}

    static void setArraySize(int sizeIn);
    static cBackgroundData* getSafe(int indexIn);
    // The first row with this file name, or none.
    static cBackgroundData* getByFileName(const std::string& fileNameIn);
    static cBackgroundData* cr(const std::string& fileNameIn);
    static void resetAllForTest();
};

// The full-screen background of level scenes: which row shows, drawn by the scene's "BackgroundSpriteRenderer". Only
// its resets run in this game, which has no level scenes.
class cBackgroundManager {
public:
    cBackgroundManager() = delete;

    inline static cBackgroundData* mCurrentBackground = nullptr;
    inline static pf::SpriteRenderer* mSpriteRenderer = nullptr;
    inline static std::string mQueuedBackgroundRequest;

    static void resetAllFromGameExit();
    static void resetAllFromLevelChange();
    // With the flag set while one shows, only remembers the name; otherwise shows the row of that file name.
    static void requestBackground(const std::string& nameIn, bool unloadAndScreenFadeIfNotCurrent,
                                  bool isFromDiaScriptNow);
    // None clears the current background without touching the screen. A row's picture, found by its file name among
    // the resources, is stretched over the whole view; without one the renderer draws nothing.
    static void setBackground(cBackgroundData* rowIn, bool isFromDiaScriptNow);
    static void updateManual() {}
    static void resetAllForTest() { resetAllFromGameExit(), mQueuedBackgroundRequest.clear(); }
};
