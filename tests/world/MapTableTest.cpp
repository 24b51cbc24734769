/*
 * Pins the contents of the map table that respack::loadWorldTablesForTools fills: which rows are
 * overworld or dungeon, and the music, cloud, light, framing and difficulty values they carry.
 * Each test loads the tables first and then reads the shared static DBMap by row number. Only the
 * first test checks the row count and the bounds of getSafe.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "ambience/cAudioMusicBH.h"
#include "core/cDifficultySettings.h"
#include "world/DBMap.h"

TEST(MapTable, HasTheWorldMapTheDungeonsAndOneMoreOverworldRecord) {
    cAudioMusicBH::init(); // the music groups exist before the map table, as in the loading stages
    respack::loadWorldTablesForTools();
    // Were this group null, the dungeon music comparison in the loop could pass with null on both
    // sides.
    ASSERT_NE(cAudioMusicBH::mMusic_Dungeon, nullptr);
    ASSERT_EQ(DBMap::mTotal, 102);
    ASSERT_EQ(DBMap::mArraySize, 102);
    EXPECT_EQ(DBMap::mData.size(), static_cast<size_t>(DBMap::mTotal));
    // Rows run from 0 to 101, so 102 is the first index past the end.
    EXPECT_EQ(DBMap::getSafe(102), nullptr);
    EXPECT_EQ(DBMap::getSafe(-1), nullptr);

    const cMapData* world = DBMap::get(0);
    EXPECT_EQ(world->mBaseType, DBMap::BASETYPE_OVERWORLD);
    EXPECT_TRUE(world->mWeatherVisible);
    EXPECT_EQ(world->mCloud_2DRPG_BehaviourType, 1);
    EXPECT_EQ(world->mMapMusic, cAudioMusicBH::mMusic_Overworld);
    EXPECT_EQ(world->mLightingColor, cColor(0, 0, 0, 0));

    for (int i = 1; i <= 100; ++i) {
        const cMapData* d = DBMap::get(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(d->mIndexInDatabase, i);
        EXPECT_EQ(d->mBaseType, DBMap::BASETYPE_DUNGEON);
        EXPECT_FALSE(d->mWeatherVisible);
        EXPECT_EQ(d->mCloud_2DRPG_BehaviourType, 2);
        EXPECT_EQ(d->mMapMusic, cAudioMusicBH::mMusic_Dungeon);
        EXPECT_EQ(d->mLightingColor, cColor(0, 0, 0, 0.8f));
        // Comparing two booleans checks both directions: row 48 must have settings, and the other
        // 99 dungeons must have none.
        EXPECT_EQ(d->mDifficultySettings != nullptr, i == 48);
    }
}

// The record built "for index 50" lands at 101: rows are numbered by creation order, so map 50,
// the roguelike hub, keeps its dungeon values.
TEST(MapTable, RecordBuiltForIndexFiftyLandsAtOneHundredAndOne) {
    respack::loadWorldTablesForTools();
    const cMapData* last = DBMap::get(101);
    EXPECT_EQ(last->mIndexInDatabase, 101);
    EXPECT_EQ(last->mBaseType, DBMap::BASETYPE_OVERWORLD);
    EXPECT_EQ(last->mCloud_2DRPG_BehaviourType, 1);
    // This is where the record differs from map 0, which shares its base type, cloud behaviour and
    // music but shows weather.
    EXPECT_FALSE(last->mWeatherVisible);
    EXPECT_EQ(last->mMapMusic, cAudioMusicBH::mMusic_Overworld);
    EXPECT_EQ(DBMap::get(50)->mBaseType, DBMap::BASETYPE_DUNGEON);
    EXPECT_EQ(DBMap::get(50)->mCloud_2DRPG_BehaviourType, 2);
}

TEST(MapTable, FullMapFramingAndDifficulty) {
    respack::loadWorldTablesForTools();
    struct Frame {
        int row, x, y;
        float zoom;
    };
    // Rows 0, 50, 100 and 101 stand for maps without framing of their own: centre 0,0 and zoom 1.
    for (const Frame& f :
         {Frame{1, 385, 653, 4.5f}, Frame{11, 683, 483, 2.2f}, Frame{19, 365, 794, 2.75f}, Frame{48, 303, 457, 2},
          Frame{49, 627, 725, 4}, Frame{0, 0, 0, 1}, Frame{50, 0, 0, 1}, Frame{100, 0, 0, 1}, Frame{101, 0, 0, 1}}) {
        const cMapData* d = DBMap::get(f.row);
        SCOPED_TRACE(f.row);
        EXPECT_EQ(d->mFullMap_CentreX, f.x);
        EXPECT_EQ(d->mFullMap_CentreY, f.y);
        EXPECT_FLOAT_EQ(d->mFullMap_ZoomMult, f.zoom);
    }
    const cDifficultySettings* hard = DBMap::get(48)->mDifficultySettings;
    ASSERT_NE(hard, nullptr);
    EXPECT_FLOAT_EQ(hard->mEnemyHPMult, 1.4f);
    EXPECT_FLOAT_EQ(hard->mEnemyDamageMult, 1.2f);
}
