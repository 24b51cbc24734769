#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/cCutsceneData.h"

class cEntity;
namespace pf {
class Object;
}

// The cutscene table: named records that load (behind a fade when they ask), may bring a scene object of their
// own name, and close again. The array is sized once; rows are registered at the next index. Nothing of it is saved.
class DBCutscene {
public:
    inline static DBCutscene* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cCutsceneData>> mData;
    inline static int mTotal = 0;
    inline static cCutsceneData* mCutsceneData_Current = nullptr;
    // Stays set after its load, so a later load fulfil loads it again until another request replaces it.
    inline static cCutsceneData* mCutsceneData_QueuedLoadRequest = nullptr;
    inline static pf::Object* mCurrentPrefebInstancedGameObject = nullptr;

    DBCutscene() = default;
    virtual ~DBCutscene();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // After a record loaded.
    virtual void doLogic_JustLoaded(cCutsceneData*) {}

    // Makes the array once; later calls do nothing.
    static void setArraySize(int sizeIn);
    static cCutsceneData* get(int rowIn);
    // None for a negative row, a row at or beyond the array size, or an empty slot.
    static cCutsceneData* getSafe(int rowIn);
    // The first registered record of that name, ignoring case.
    static cCutsceneData* getFromName(const std::string& nameIn);
    // Registers a record at row mTotal; none (logged) when the array is full.
    static cCutsceneData* cr(cCutsceneData*& refIn, const std::string& nameIn, bool onLoadDoScreenFade,
                             bool onLoadCreatePrefab, bool onLoadCloseDialogue, bool onLoadContinueDialogue);
    // Drops the array, the rows and the current and queued records (a new run of the loading stages, tests).
    static void resetAllForTest();
};
