#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/cColor.h"
#include "world/cMapData.h"

// The engine layer's map table; a row's index is the map index of positions and map file names.
class DBMap {
public:
    static constexpr int32_t BASETYPE_OVERWORLD = 0;
    static constexpr int32_t BASETYPE_DUNGEON = 1;

    virtual ~DBMap() = default;
    virtual void loadDatabase() {}

    inline static std::vector<cMapData*> mData;
    inline static int32_t mTotal = 0;
    inline static DBMap* mInstance = nullptr;
    inline static int32_t mWorldMapIndex = 0;

    static void setArraySize(int n);
    static cMapData* get(int indexIn) { return mData[static_cast<size_t>(indexIn)]; }
    static cMapData* getSafe(int indexIn);
    // Rows are numbered by creation order; the row number argument is accepted and ignored.
    static cMapData* cr(int rowNumberIgnored, int32_t baseTypeIn, const cColor& lightingIn, int32_t cloudBehaviourIn,
                        bool weatherVisibleIn, cAudioClipGroup* musicIn, cDifficultySettings* difficultyIn);

    static void resetForTest();

private:
    inline static std::vector<std::unique_ptr<cMapData>> mOwned;
};
