#pragma once
#include <cassert>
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

    inline static std::vector<std::unique_ptr<cMapData>> mData;
    // The capacity the game layer declares for the table; rows are appended up to it.
    inline static int32_t mArraySize = 0;
    inline static int32_t mTotal = 0;
    inline static DBMap* mInstance = nullptr;
    inline static int32_t mWorldMapIndex = 0;

    static void setArraySize(int n);
    // An index the caller knows is valid (a row it registered); anything else is a programming error.
    static cMapData* get(int indexIn) {
        assert(indexIn >= 0 && indexIn < static_cast<int>(mData.size()));
        return mData[static_cast<size_t>(indexIn)].get();
    }
    static cMapData* getSafe(int indexIn);
    // Rows are numbered by creation order; the row number argument is accepted and ignored.
    static cMapData* cr(int rowNumberIgnored, int32_t baseTypeIn, const cColor& lightingIn, int32_t cloudBehaviourIn,
                        bool weatherVisibleIn, cAudioClipGroup* musicIn, cDifficultySettings* difficultyIn);

    static void resetAllForTest();
};
