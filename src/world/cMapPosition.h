#pragma once
#include <cstdint>
#include <string>

#include "platform/Math.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The one position type of the world: a map index and a point on that map's tile grid, in tile units,
// x growing east and y growing south (.5 is a cell's centre). Owners keep their own instances and
// overwrite them with set(); the scene's y axis points up, so scene y is the negated tile y.
class cMapPosition {
public:
    int32_t mMapIndex = 0;
    float mX = 0.0f;
    float mY = 0.0f;

    cMapPosition() = default;
    cMapPosition(float xIn, float yIn, int mapIndexIn) : mMapIndex(mapIndexIn), mX(xIn), mY(yIn) {}
    cMapPosition(const cMapPosition&) = default;
    cMapPosition& operator=(const cMapPosition&) = default;
    // From a scene point: converted as setFromOrmetPosition does, then the map index set.
    cMapPosition(pf::Vec2 ormetPositionIn, int mapIndexIn);

    void set(const cMapPosition& p) { *this = p; }
    void set(float xIn, float yIn, int mapIndexIn) {
        mX = xIn;
        mY = yIn;
        mMapIndex = mapIndexIn;
    }
    // The map index stays.
    void set(float xIn, float yIn) {
        mX = xIn;
        mY = yIn;
    }
    // That position's map, moved by a tile offset.
    void set(const cMapPosition& p, float offsetX, float offsetY) {
        mMapIndex = p.mMapIndex;
        mX = p.mX + offsetX;
        mY = p.mY + offsetY;
    }
    void setMapIndex(int mapIndexIn) { mMapIndex = mapIndexIn; }
    // From a scene point; the map index stays.
    void setFromOrmetPosition(pf::Vec2 ormetIn);

    pf::Vec2 getOrmetPosition() const;
    pf::Vec2 getOrmetPosition(float offsetX, float offsetY) const;

    static float convertMapPositionToOrmetPositionX(float v);
    static float convertMapPositionToOrmetPositionY(float v);
    static pf::Vec2 convertMapPositionToOrmetPosition(float x, float y);
    // Writes the tile point of a scene point into p, leaving p's map index.
    static void convertOrmetPositionToMapPosition(pf::Vec2 ormetIn, cMapPosition& p);

    // Same map and exactly the same point.
    bool isSameAs(const cMapPosition& p) const { return mMapIndex == p.mMapIndex && mX == p.mX && mY == p.mY; }
    // The range tests look only at x and y, never at the map index. Bounds are included.
    bool isInRange(const cMapPosition& p, float tilesX, float tilesY) const {
        return isInRange(p.mX, p.mY, tilesX, tilesY);
    }
    bool isInRange(float x, float y, float tilesX, float tilesY) const;
    bool isInRange(pf::Vec2 ormetIn, float tilesX, float tilesY) const;
    bool isInRangeRadius(const cMapPosition& p, float radius) const { return isInRangeRadius(p.mX, p.mY, radius); }
    bool isInRangeRadius(float x, float y, float radius) const;
    float calcDistance_NOSQUAREROOT(float x, float y) const;
    float calcDistance_NOSQUAREROOT(const cMapPosition& p) const { return calcDistance_NOSQUAREROOT(p.mX, p.mY); }

    // The entity scope: the cell lies strictly inside the presenter's live window (its outer ring excluded).
    bool isInCameraScope() const;
    // The object and item scope: within the window's half-sizes plus a surplus of the camera's cell.
    bool isInCameraScope_SurplusXY(int cameraTileXIn, int cameraTileYIn, int surplusIn) const;

    // Truncated toward zero, like every float-to-cell conversion of the world.
    int getChunkX() const { return static_cast<int>(mX / 13.0f); }
    int getChunkY() const { return static_cast<int>(mY / 13.0f); }

    std::string toString() const;
    std::string toString_IncMap() const;
    std::string toString_ForceInt() const;

    // Text form: x, y (floats) and the map index, each followed by the record separator.
    void toSaveString(std::string& recordIn) const;
    bool parseFromSaveString_(std::string& recordIn);
    // Stored form: 12 bytes, x, y (singles) then the map index (int32).
    void toSaveString(pf::BinaryWriter& w) const;
    bool parseFromSaveString_(pf::BinaryReader& r);
    // Maps are at most a few hundred tiles a side; a saved position past this, or not a number, is damage
    // (and would reach an int cast at the next spawn).
    static constexpr float SAVE_TILES_MAX = 100000.0f;
    bool isSaneForSave() const;
};
