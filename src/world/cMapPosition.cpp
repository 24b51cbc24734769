/*
 * Converts world positions between tile units and scene units, and measures, prints and stores
 * them. The conversions divide or multiply by ORMET_TILEW and ORMET_TILEH, so both sizes must be
 * set and non-zero before one is used. A scene point stored with setFromOrmetPosition comes back
 * through getOrmetPosition, apart from float rounding. Each save writer has a reader that takes
 * the fields in the same order, so a change to one form has to be made on both sides.
 */
#include "world/cMapPosition.h"

#include <cmath>
#include <exception>
#include <fmt/format.h>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "world/cMapPresenter.h"

// The conversion leaves mMapIndex alone, so it is set separately here.
cMapPosition::cMapPosition(pf::Vec2 ormetPositionIn, int mapIndexIn) {
    setFromOrmetPosition(ormetPositionIn);
    mMapIndex = mapIndexIn;
}

void cMapPosition::setFromOrmetPosition(pf::Vec2 ormetIn) {
    mX = ormetIn.x / cGameSettings::ORMET_TILEW;
    mY = -ormetIn.y / cGameSettings::ORMET_TILEH;
}

pf::Vec2 cMapPosition::getOrmetPosition() const {
    return {mX * cGameSettings::ORMET_TILEW, -mY * cGameSettings::ORMET_TILEH};
}

// The offset is in tiles and is added before the sign flip, so a positive offsetY moves the scene
// point down.
pf::Vec2 cMapPosition::getOrmetPosition(float offsetX, float offsetY) const {
    return {(mX + offsetX) * cGameSettings::ORMET_TILEW, -(mY + offsetY) * cGameSettings::ORMET_TILEH};
}

float cMapPosition::convertMapPositionToOrmetPositionX(float v) {
    return v * cGameSettings::ORMET_TILEW;
}

float cMapPosition::convertMapPositionToOrmetPositionY(float v) {
    return -(v * cGameSettings::ORMET_TILEH);
}

pf::Vec2 cMapPosition::convertMapPositionToOrmetPosition(float x, float y) {
    return {convertMapPositionToOrmetPositionX(x), convertMapPositionToOrmetPositionY(y)};
}

void cMapPosition::convertOrmetPositionToMapPosition(pf::Vec2 ormetIn, cMapPosition& p) {
    p.mX = ormetIn.x / cGameSettings::ORMET_TILEW;
    p.mY = -ormetIn.y / cGameSettings::ORMET_TILEH;
}

static float absf(float v) {
    return v < 0 ? -v : v;
}

bool cMapPosition::isInRange(float x, float y, float tilesX, float tilesY) const {
    return absf(x - mX) <= tilesX && absf(y - mY) <= tilesY;
}

// The plus sign is the y flip folded in: tile y is -ormetIn.y / ORMET_TILEH, and subtracting that
// from mY adds the quotient.
bool cMapPosition::isInRange(pf::Vec2 ormetIn, float tilesX, float tilesY) const {
    return absf(mX - ormetIn.x / cGameSettings::ORMET_TILEW) <= tilesX &&
           absf(mY + ormetIn.y / cGameSettings::ORMET_TILEH) <= tilesY;
}

// Compares squares to avoid a root: for radius 5, an offset of (3, 4) gives 25 <= 25 and is in
// range. A negative radius acts like its positive value.
bool cMapPosition::isInRangeRadius(float x, float y, float radius) const {
    return calcDistance_NOSQUAREROOT(x, y) <= radius * radius;
}

float cMapPosition::calcDistance_NOSQUAREROOT(float x, float y) const {
    const float dx = x - mX;
    const float dy = y - mY;
    return dx * dx + dy * dy;
}

std::string cMapPosition::toString() const {
    return fmt::format("({}/{})", mX, mY);
}

std::string cMapPosition::toString_IncMap() const {
    return fmt::format("Map#{} ({}/{})", mMapIndex, mX, mY);
}

std::string cMapPosition::toString_ForceInt() const {
    return fmt::format("({}/{})", static_cast<int>(mX), static_cast<int>(mY));
}

void cMapPosition::toSaveString(std::string& recordIn) const {
    cUtil::subDataFloat(recordIn, mX, cUtil::SEPARATOR);
    cUtil::subDataFloat(recordIn, mY, cUtil::SEPARATOR);
    cUtil::subData(recordIn, static_cast<int>(mMapIndex), cUtil::SEPARATOR);
}

// The fields are assigned one by one, so when a later one throws, the earlier ones already hold
// new values. On false the position must not be used as if it were unchanged.
bool cMapPosition::parseFromSaveString_(std::string& recordIn) {
    try {
        mX = cUtil::parseSubFloat(recordIn, cUtil::SEPARATOR);
        mY = cUtil::parseSubFloat(recordIn, cUtil::SEPARATOR);
        mMapIndex = cUtil::parseSubInt(recordIn, cUtil::SEPARATOR);
        return true;
    } catch (const std::exception& e) {
        cUtil::log(fmt::format("cMapPosition parseFromSaveString failed! Exception {}", e.what()));
        return false;
    }
}

void cMapPosition::toSaveString(pf::BinaryWriter& w) const {
    w.writeFloat(mX);
    w.writeFloat(mY);
    w.writeInt32(mMapIndex);
}

bool cMapPosition::parseFromSaveString_(pf::BinaryReader& r) {
    try {
        mX = r.readFloat();
        mY = r.readFloat();
        mMapIndex = r.readInt32();
        return true;
    } catch (const std::exception& e) {
        cUtil::log(fmt::format("cMapPosition parseFromSaveString failed! Exception {}", e.what()));
        return false;
    }
}

// An ordered comparison with NaN is false, so writing the test as <= rejects NaN without a
// separate check.
bool cMapPosition::isSaneForSave() const {
    return std::fabs(mX) <= SAVE_TILES_MAX && std::fabs(mY) <= SAVE_TILES_MAX; // false for NaN
}

bool cMapPosition::isInCameraScope() const {
    return cMapPresenter::isInMapPresenterTileScope_InsideATile(static_cast<int>(mX), static_cast<int>(mY));
}

// Compares whole cells, bounds included. With a camera cell of 50, a half-size of 12 and a surplus
// of 2, the cells 36 to 64 pass.
bool cMapPosition::isInCameraScope_SurplusXY(int cameraTileXIn, int cameraTileYIn, int surplusIn) const {
    const int dx = cameraTileXIn - static_cast<int>(mX);
    const int dy = cameraTileYIn - static_cast<int>(mY);
    return (dx < 0 ? -dx : dx) <= cMapPresenter::mTilesOnShowMidpointX + surplusIn &&
           (dy < 0 ? -dy : dy) <= cMapPresenter::mTilesOnShowMidpointY + surplusIn;
}
