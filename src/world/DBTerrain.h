#pragma once
#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/cColor.h"
#include "core/cSpriteBank.h"
#include "world/cTerrainData.h"

// The engine layer's terrain table. A row's index is the terrain number of the map file format,
// so rows are built once, in a fixed order, by the game layer (DBTerrainBH).
class DBTerrain {
public:
    static constexpr uint8_t COLLISION_NORMAL_GROUND = 0;
    static constexpr uint8_t COLLISION_WATER = 1;
    static constexpr uint8_t COLLISION_WALL = 2;

    static constexpr int32_t BASETYPE_GROUND = 0;
    static constexpr int32_t BASETYPE_WALL = 1;
    static constexpr int32_t BASETYPE_WATER = 2;
    static constexpr int32_t BASETYPE_WATER_TRANSITION = 3;
    static constexpr int32_t BASETYPE_PIT = 4;

    static constexpr int32_t SUBTYPE_NONE = 0;
    static constexpr int32_t SUBTYPE_LAVA = 1;
    static constexpr int32_t SUBTYPE_POISON = 2;

    // Room of the variation search; the search stops here, so a row has at most 49 variations.
    static constexpr int SPRITES_FOR_LOADING_CAPACITY = 50;

    virtual ~DBTerrain() = default;
    virtual void loadDatabase() {}

    // A pre-baked bank, when the scene attaches one, replaces the atlas search: it holds one block
    // of sprites for every row in row order, copies included.
    cSpriteBank* mSpriteBank = nullptr;
    bool mSpriteBank_Enabled = true;

    inline static std::vector<std::unique_ptr<cTerrainData>> mData;
    // The capacity the game layer declares for the table; rows are appended up to it.
    inline static int32_t mArraySize = 0;
    inline static int32_t mTotal = 0;
    inline static DBTerrain* mInstance = nullptr;
    inline static cTerrainData* mPreviouslySetTerrainData = nullptr;
    inline static std::array<const pf::Sprite*, SPRITES_FOR_LOADING_CAPACITY> mSpritesForLoading{};
    inline static int32_t mSpriteVariations = 0;
    inline static int32_t mSpriteBank_CurrentIndex = 0;
    // Looks a sprite up in the terrain atlas by name; must answer null for a name the atlas lacks.
    // Unset (headless tools, tests), rows get no sprites.
    inline static std::function<const pf::Sprite*(const std::string&)> mSpriteLookup;

    static void setArraySize(int n);
    // An index the caller knows is valid (a row it registered); anything else is a programming error.
    static cTerrainData* get(int indexIn) {
        assert(indexIn >= 0 && indexIn < static_cast<int>(mData.size()));
        return mData[static_cast<size_t>(indexIn)].get();
    }
    // Null for an index outside the array (negative ones too) and for an entry beyond mTotal.
    static cTerrainData* getSafe(int indexIn);

    // Primary builder.
    static cTerrainData* cr(cTerrainData*& refIn, std::string_view spriteNameIn, int32_t baseTypeIn, int32_t subTypeIn,
                            std::string_view footstepIn);
    // Copy builder: the source's sprites, types, collision and footsteps with a tint of its own.
    static cTerrainData* cr(cTerrainData*& refIn, const cTerrainData* sourceIn, const cColor& tintIn);
    static cTerrainData* copyFromPrevious(cTerrainData*& refIn, const cTerrainData* /*unused*/, const cColor& tintIn) {
        return cr(refIn, mPreviouslySetTerrainData, tintIn);
    }
    static cTerrainData* copyFromPrevious(cTerrainData*& refIn, const cColor& tintIn) {
        return cr(refIn, mPreviouslySetTerrainData, tintIn);
    }

    static uint8_t collisionFromBaseType(int32_t baseTypeIn);

    // Drops every row; tests rebuild the table between cases.
    static void resetAllForTest();

private:
    static void findSprites(cTerrainData& row);
};
