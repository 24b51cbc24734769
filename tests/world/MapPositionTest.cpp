/*
 * Checks how a map position is stored, compared and converted, using no loaded map. Both stored
 * forms are written and read back through the same pair of overloads, and equality is exact, so a
 * round trip may not lose a single bit. Only the scene test touches shared state, the global tile
 * sizes.
 */
#include <gtest/gtest.h>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "world/cMapPosition.h"

TEST(MapPosition, StoredFormIsTwelveBytesAndRoundTrips) {
    const cMapPosition p(10.25f, -3.5f, 42);
    pf::BinaryWriter w;
    p.toSaveString(w);
    ASSERT_EQ(w.bytes().size(), 12u);
    pf::BinaryReader check(w.bytes());
    EXPECT_FLOAT_EQ(check.readFloat(), 10.25f);
    EXPECT_FLOAT_EQ(check.readFloat(), -3.5f);
    EXPECT_EQ(check.readInt32(), 42);

    pf::BinaryReader r(w.bytes());
    cMapPosition q;
    ASSERT_TRUE(q.parseFromSaveString_(r));
    EXPECT_TRUE(q.isSameAs(p));
}

// Fields are assigned as they are read, so a failed parse leaves the object partly changed: x is
// new, y and the map index are old.
TEST(MapPosition, StoredReadThatEndsAfterXKeepsTheRest) {
    pf::BinaryWriter w;
    w.writeFloat(7.5f);
    pf::BinaryReader r(w.bytes());
    cMapPosition q(1, 2, 3);
    EXPECT_FALSE(q.parseFromSaveString_(r));
    EXPECT_FLOAT_EQ(q.mX, 7.5f);
    EXPECT_FLOAT_EQ(q.mY, 2);
    EXPECT_EQ(q.mMapIndex, 3);
}

TEST(MapPosition, TextFormRoundTrips) {
    // 3.0000002f is the next float above 3, so text with too few digits would read back as 3 and
    // fail.
    for (const cMapPosition& p : {cMapPosition(0.1f, 999.5f, 0), cMapPosition(-12.75f, 3.0000002f, 101)}) {
        std::string record;
        p.toSaveString(record);
        cMapPosition q;
        ASSERT_TRUE(q.parseFromSaveString_(record));
        EXPECT_TRUE(q.isSameAs(p));
        // Parsing consumes the fields it reads from the string.
        EXPECT_TRUE(record.empty());
    }
    std::string broken = "x" + std::string(cUtil::SEPARATOR);
    cMapPosition q;
    EXPECT_FALSE(q.parseFromSaveString_(broken));
}

TEST(MapPosition, CellsAndChunksTruncateTowardZero) {
    const cMapPosition p(-0.5f, 12.99f, 0);
    EXPECT_EQ(static_cast<int>(p.mX), 0);
    EXPECT_EQ(p.getChunkX(), 0);
    EXPECT_EQ(p.getChunkY(), 0);
    // Chunks are 13 cells wide: -12.9 becomes cell -12, and -12 / 13 is 0, so chunk 0 also takes
    // in cells -12 to -1.
    EXPECT_EQ(cMapPosition(-12.9f, 13.0f, 0).getChunkX(), 0);
    EXPECT_EQ(cMapPosition(-12.9f, 13.0f, 0).getChunkY(), 1);
}

TEST(MapPosition, RangeTestsIncludeTheirBoundsAndIgnoreTheMap) {
    const cMapPosition a(10, 10, 0);
    EXPECT_TRUE(a.isInRange(cMapPosition(13, 8, 5), 3, 2));
    EXPECT_FALSE(a.isInRange(cMapPosition(13.01f, 8, 0), 3, 2));
    // Offsets 3 and 4 give 9 + 16 = 25, exactly 5 squared.
    EXPECT_TRUE(a.isInRangeRadius(cMapPosition(13, 14, 0), 5));
    EXPECT_FLOAT_EQ(a.calcDistance_NOSQUAREROOT(13, 14), 25);
    EXPECT_FALSE(a.isSameAs(cMapPosition(10, 10, 1)));
    EXPECT_FALSE(cMapPosition(3.0f, 0, 0).isSameAs(cMapPosition(3.0000002f, 0, 0)));
}

TEST(MapPosition, SceneYIsTheNegatedTileY) {
    const float savedW = cGameSettings::ORMET_TILEW, savedH = cGameSettings::ORMET_TILEH;
    // These sizes are exact in binary, so 3 / 0.75 returns precisely 4 for the exact comparison
    // below.
    cGameSettings::ORMET_TILEW = 0.75f;
    cGameSettings::ORMET_TILEH = 0.5f;
    const cMapPosition p(4, 10, 2);
    EXPECT_FLOAT_EQ(p.getOrmetPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(p.getOrmetPosition().y, -5.0f);
    const cMapPosition back(p.getOrmetPosition(), 2);
    EXPECT_TRUE(back.isSameAs(p));
    EXPECT_TRUE(p.isInRange(pf::Vec2{3.0f, -5.0f}, 0, 0));
    cGameSettings::ORMET_TILEW = savedW;
    cGameSettings::ORMET_TILEH = savedH;
}
