/*
 * Collects a square map's terrain, objects, entities and minecart cells in memory, then turns them
 * into one byte sequence. Callers size the grid in the constructor, fill it through the setters in
 * any order, and finish with toBytes or writeFile, which calls toBytes itself. Lists go out in the
 * order they were added, each behind its count.
 */
#include "tools/respack/cMapFileWriter.h"

#include <filesystem>

#include "platform/BinaryWriter.h"
#include "platform/Files.h"
#include "world/DBMapObject.h"

cMapFileWriter::cMapFileWriter(int sideIn, uint8_t fillTerrainIn) : mSide(sideIn) {
    // A negative side gives an empty grid; mSide keeps the negative value, so the bounds checks
    // below reject all cells.
    mTerrain.assign(static_cast<size_t>(sideIn > 0 ? sideIn : 0) * static_cast<size_t>(sideIn > 0 ? sideIn : 0),
                    fillTerrainIn);
}

void cMapFileWriter::setTerrain(int x, int y, uint8_t terrainIn) {
    if (x < 0 || y < 0 || x >= mSide || y >= mSide) return;
    mTerrain[static_cast<size_t>(y) * static_cast<size_t>(mSide) + static_cast<size_t>(x)] = terrainIn;
}

uint8_t cMapFileWriter::terrain(int x, int y) const {
    // Outside the map reads as 0, which a caller can't tell from a cell holding terrain 0.
    if (x < 0 || y < 0 || x >= mSide || y >= mSide) return 0;
    return mTerrain[static_cast<size_t>(y) * static_cast<size_t>(mSide) + static_cast<size_t>(x)];
}

void cMapFileWriter::fillRect(int x0, int y0, int x1, int y1, uint8_t terrainIn) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            setTerrain(x, y, terrainIn);
}

void cMapFileWriter::addObject(int32_t typeIn, float xIn, float yIn, bool flippedIn, int32_t lockIn, int32_t flagIn) {
    Object o;
    o.type = typeIn;
    o.x = xIn;
    o.y = yIn;
    o.flipped = flippedIn;
    o.lock = lockIn;
    o.flag = flagIn;
    // Flag 0 is a real flag; a negative value means none.
    o.hasFlag = flagIn >= 0;
    mObjects.push_back(o);
}

std::vector<uint8_t> cMapFileWriter::toBytes() const {
    pf::BinaryWriter w;
    w.writeInt32(mVersion);
    w.writeInt32(mSide);
    w.writeBytes(mTerrain);
    w.writeInt32(static_cast<int32_t>(mObjects.size()));
    for (const Object& o : mObjects) {
        w.writeInt32(o.type);
        w.writeFloat(o.x);
        w.writeFloat(o.y);
        const cMapObjectData* d = DBMapObject::getSafe(o.type);
        // The object table must be loaded before this runs: a type it doesn't find gets no flip
        // byte, which shifts all that follows.
        if (d && d->mFlipType == DBMapObject::FLIPTYPE_LOAD_FROM_FILE) w.writeBool(o.flipped);
        w.writeBool(o.lock >= 0);
        if (o.lock >= 0) w.writeInt32(o.lock);
        w.writeBool(o.hasFlag);
        if (o.hasFlag) w.writeInt32(o.flag);
    }
    w.writeInt32(static_cast<int32_t>(mEntities.size()));
    for (const Entity& e : mEntities) {
        w.writeInt32(e.body);
        w.writeFloat(e.x);
        w.writeFloat(e.y);
    }
    w.writeInt32(static_cast<int32_t>(mMinecartCells.size()));
    for (const auto& [x, y] : mMinecartCells) {
        w.writeInt32(x);
        w.writeInt32(y);
    }
    w.writeInt32(static_cast<int32_t>(mObjectsSecondList.size()));
    for (const PlainObject& o : mObjectsSecondList) {
        w.writeInt32(o.type);
        w.writeFloat(o.x);
        w.writeFloat(o.y);
    }
    return w.bytes();
}

// A tool's path is a plain file system path (the platform would put a relative one in the data folder).
bool cMapFileWriter::writeFile(const std::string& pathIn) const {
    return pf::Files::writeAllBytesAtomic(std::filesystem::absolute(pathIn).string(), toBytes());
}
