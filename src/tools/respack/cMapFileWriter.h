#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "world/cMapFileFormat.h"
#include "world/cMapManager.h"

// Builds a map file in the game's binary map format (version 8), the exact inverse of the game's
// reader. It asks the game's own map object table which types carry a flip byte, so the two can
// never disagree. Used by the resource pack for the stand-in maps and by tests for fixtures. The record sizes are
// its base, shared with the reader.
class cMapFileWriter : public cMapFileFormat {
public:
    struct Object {
        int32_t type = 0;
        float x = 0, y = 0;
        bool flipped = false; // written only for types whose flip type is "load from file"
        int32_t lock = -1;    // -1: no lock
        int32_t flag = -1;    // -1: no flag
        bool hasFlag = false;
    };
    struct Entity {
        int32_t body = 0;
        float x = 0, y = 0; // the cell's corner; the game stands the creature in the cell's centre
    };
    struct PlainObject {
        int32_t type = 0;
        float x = 0, y = 0;
    };

    int32_t mVersion = cMapManager::MAP_FILE_VERSION;
    int32_t mSide = 0;
    std::vector<uint8_t> mTerrain; // row by row, y outer
    std::vector<Object> mObjects;
    std::vector<Entity> mEntities;
    std::vector<std::pair<int32_t, int32_t>> mMinecartCells;
    std::vector<PlainObject> mObjectsSecondList;

    explicit cMapFileWriter(int sideIn, uint8_t fillTerrainIn = 0);

    void setTerrain(int x, int y, uint8_t terrainIn);
    uint8_t terrain(int x, int y) const;
    void fillRect(int x0, int y0, int x1, int y1, uint8_t terrainIn); // inclusive bounds, clipped

    void addObject(int32_t typeIn, float xIn, float yIn, bool flippedIn = false, int32_t lockIn = -1,
                   int32_t flagIn = -1);
    void addEntity(int32_t bodyIn, float xIn, float yIn) { mEntities.push_back({bodyIn, xIn, yIn}); }
    void addMinecartCell(int32_t xIn, int32_t yIn) { mMinecartCells.emplace_back(xIn, yIn); }
    void addObjectSecondList(int32_t typeIn, float xIn, float yIn) { mObjectsSecondList.push_back({typeIn, xIn, yIn}); }

    std::vector<uint8_t> toBytes() const;
    bool writeFile(const std::string& pathIn) const;
};
