/*
 * Checks the terrain table from three sides: the finished rows (order, collision, tints, render
 * order), the choice of a sprite by variation, and the way new rows collect their sprites. The
 * last two tests append rows to the shared static DBTerrain through cr and copyFromPrevious, with
 * the sprite lookup replaced. They therefore save the row count, the previous-row pointer and the
 * lookup, and put them back, so that later tests find the table unchanged.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "core/cGameSettings.h"
#include "platform/Sprite.h"
#include "world/DBTerrain.h"

TEST(TerrainTable, HasTheGamesRowsInMapFileOrder) {
    respack::loadWorldTablesForTools();
    EXPECT_EQ(DBTerrain::mTotal, 179);
    // The array size is one more than the row count. Index 179 therefore lies inside the array
    // size but past the last row, and getSafe must still return null for it.
    ASSERT_EQ(DBTerrain::mArraySize, 180);
    EXPECT_EQ(DBTerrain::mData.size(), 179u);
    EXPECT_EQ(DBTerrain::getSafe(179), nullptr);
    EXPECT_EQ(DBTerrain::getSafe(180), nullptr);
    EXPECT_EQ(DBTerrain::getSafe(-1), nullptr);
    for (int i = 0; i < 179; ++i)
        EXPECT_EQ(DBTerrain::get(i)->mIndexInContainer, i);
    // An unchecked get past the rows is a programming error, caught in the debug build.
    EXPECT_DEBUG_DEATH(DBTerrain::get(179), "indexIn");
    // The index is pinned along with the sprite name because map files store terrain by this
    // number: a row inserted in the middle would change the ground of existing maps.
    struct Pin {
        cTerrainData* row;
        int index;
        const char* sprite;
    };
    for (const Pin& p : {Pin{DBTerrainBH::rEmptyMap, 0, "t_pit"}, Pin{DBTerrainBH::rMountainLarge, 24, "t_mountains_L"},
                         Pin{DBTerrainBH::rWater, 25, "t_water"}, Pin{DBTerrainBH::rIce, 58, "t_frost"},
                         Pin{DBTerrainBH::rWallBrick1, 93, "t_wall5"}, Pin{DBTerrainBH::rPit, 156, "t_pit"},
                         Pin{DBTerrainBH::rMountainLargeLava, 178, "t_mountains_L"}}) {
        EXPECT_EQ(p.row->mIndexInContainer, p.index);
        EXPECT_EQ(p.row->mSpriteName, p.sprite);
    }
}

TEST(TerrainTable, CollisionKindsFollowTheBaseType) {
    respack::loadWorldTablesForTools();
    // Both ends of a range are included, so {24, 24} names a single row.
    auto isIn = [](int i, std::initializer_list<std::pair<int, int>> ranges) {
        for (auto [a, b] : ranges)
            if (i >= a && i <= b) return true;
        return false;
    };
    for (int i = 0; i < 179; ++i) {
        const cTerrainData* r = DBTerrain::get(i);
        const bool wall = isIn(i, {{24, 24}, {93, 153}, {173, 173}, {176, 178}});
        const bool water = isIn(i, {{25, 25}, {52, 52}, {58, 58}});
        // Transition rows have a base type of their own but collide as normal ground, so they
        // appear in neither of the two sets above.
        const bool transition = isIn(i, {{26, 30}, {36, 40}, {51, 51}});
        SCOPED_TRACE(i);
        EXPECT_EQ(r->mCollisionTypeBYTE, wall    ? DBTerrain::COLLISION_WALL
                                         : water ? DBTerrain::COLLISION_WATER
                                                 : DBTerrain::COLLISION_NORMAL_GROUND);
        // Only walls block sight; water stops at having its own collision kind.
        EXPECT_EQ(r->mDoesVisiblyBlock, wall);
        EXPECT_EQ(r->mBaseType == DBTerrain::BASETYPE_WATER_TRANSITION, transition);
        EXPECT_NE(r->mBaseType, DBTerrain::BASETYPE_PIT); // the pit rows are plain ground
    }
    EXPECT_EQ(DBTerrainBH::rPoison->mSubType, DBTerrain::SUBTYPE_POISON);
    EXPECT_EQ(DBTerrainBH::rLava->mSubType, DBTerrain::SUBTYPE_LAVA);
    EXPECT_EQ(DBTerrainBH::rLavaDeep->mSubType, DBTerrain::SUBTYPE_LAVA);
}

TEST(TerrainTable, CopiesTakeTheirSourceAndTheirOwnTint) {
    respack::loadWorldTablesForTools();
    // copyFromPrevious copies the last primary row, not the last row.
    EXPECT_EQ(DBTerrainBH::rFloorWood3->mSpriteName, "t_floor_wood");
    EXPECT_EQ(DBTerrainBH::rFloorWood3->mSFX_FootstepAudioClip, "sFootsteps_Wood");
    EXPECT_NEAR(DBTerrainBH::rFloorWood2->mRenderColor.r(), 0.85f, 1e-6);
    // 217 / 255 is about 0.85098, not 0.85. The tolerance of 1e-6 is tight enough to tell the two
    // tints apart, so the rows can't swap them unnoticed.
    EXPECT_NEAR(DBTerrainBH::rFloorWood3->mRenderColor.r(), 217 / 255.0f, 1e-6);
    EXPECT_EQ(DBTerrainBH::rMountainLargeDesert->mCollisionTypeBYTE, DBTerrain::COLLISION_WALL);
    EXPECT_EQ(DBTerrainBH::rForestImpassible->mSFX_FootstepAudioClip, "sFootsteps_Grass");
    EXPECT_EQ(DBTerrainBH::rEmptyMap->mSFX_FootstepAudioClip, "sFootsteps_Dirt");
}

TEST(TerrainTable, RenderOrderGroupsLeaveRoomForTheWallShadow) {
    respack::loadWorldTablesForTools();
    EXPECT_EQ(DBTerrainBH::rPit->mSortingLayerCalculated, 0);
    EXPECT_EQ(DBTerrainBH::rWater->mSortingLayerCalculated, 2);
    EXPECT_EQ(DBTerrainBH::rGrass->mSortingLayerCalculated, 58);
    EXPECT_EQ(DBTerrainBH::rFloorStoneFramed5->mSortingLayerCalculated, 111);
    // The wall shadow takes 112, the free place between the last floor at 111 and the first wall
    // at 113, so it draws over floors and under walls.
    EXPECT_EQ(
        cGameSettings::MAPPING_TERRAINRENDERORDER_USEPREDEFINEDGROUPS_RESOLVEDWALLSHADOWINDEX_SETINTERRAINDATABASE,
        112);
    EXPECT_EQ(DBTerrainBH::rWallBrick1->mSortingLayerCalculated, 113);
    EXPECT_EQ(DBTerrainBH::rMountainLargeDesert->mSortingLayerCalculated, 176);
    // These two rows share order 0 with the pit instead of having a place of their own.
    EXPECT_EQ(DBTerrainBH::rEmptyMap->mSortingLayerCalculated, 0);
    EXPECT_EQ(DBTerrainBH::rMountainLargeLava->mSortingLayerCalculated, 0);
}

TEST(TerrainTable, ResolveSpriteClampsTheVariation) {
    pf::Sprite s[4];
    cTerrainData row;
    row.mSpriteData = {&s[0], &s[1], &s[2], &s[3]};
    row.mSpriteVarations = 4;
    EXPECT_EQ(row.resolveSprite(0.0f), &s[0]);
    EXPECT_EQ(row.resolveSprite(0.5f), &s[2]);
    // With four sprites, 1.0 times the count would be 4, one past the end, so the top of the range
    // has to give the last sprite, index 3.
    EXPECT_EQ(row.resolveSprite(1.0f), &s[3]);
    cTerrainData none;
    none.mSpriteData.clear();
    // An empty sprite list gives null rather than an access to a first element.
    EXPECT_EQ(none.resolveSprite(0.3f), nullptr);
}

// An atlas that answers for every name must not run the search past its scratch array.
TEST(TerrainTable, VariationSearchStopsAtTheScratchCapacity) {
    // Static because the lookup lambdas capture nothing: they can name a static sprite but not a
    // local one.
    static pf::Sprite sprite;
    testsupport::LogCapture log;
    auto saved = DBTerrain::mSpriteLookup;
    DBTerrain::mSpriteLookup = [](const std::string&) -> const pf::Sprite* { return &sprite; };
    cTerrainData* ref = nullptr;
    const int before = DBTerrain::mTotal;
    const size_t rows = DBTerrain::mData.size();
    cTerrainData* previous = DBTerrain::mPreviouslySetTerrainData;
    DBTerrain::cr(ref, "t_endless", DBTerrain::BASETYPE_GROUND, DBTerrain::SUBTYPE_NONE, "sFootsteps_Dirt");
    DBTerrain::mSpriteLookup = saved;
    EXPECT_EQ(ref->mSpriteVarations, DBTerrain::SPRITES_FOR_LOADING_CAPACITY - 1);
    // The array stops at 49 sprites, one below the scratch capacity of 50.
    EXPECT_EQ(ref->mSpriteData.size(), 49u);
    EXPECT_TRUE(log.contains("t_endless"));

    // A gap ends the search: _000.._004 and _006 give five variations.
    DBTerrain::mSpriteLookup = [](const std::string& n) -> const pf::Sprite* {
        // _006 does have a sprite, so a search that skipped the gap would count six, not five.
        return n.ends_with("_005") || n.ends_with("_007") ? nullptr : &sprite;
    };
    cTerrainData* gap = nullptr;
    DBTerrain::cr(gap, "t_gap", DBTerrain::BASETYPE_GROUND, DBTerrain::SUBTYPE_NONE, "sFootsteps_Dirt");
    DBTerrain::mSpriteLookup = saved;
    EXPECT_EQ(gap->mSpriteVarations, 5);
    EXPECT_EQ(DBTerrain::mTotal, before + 2);
    // Hand the table back as the game built it.
    DBTerrain::mTotal = before;
    DBTerrain::mData.resize(rows);
    // Without this, the next copyFromPrevious could take a row of this test as its source.
    DBTerrain::mPreviouslySetTerrainData = previous;
}

// With a pre-baked bank attached, rows read their sprites from it in row order, copies
// included, instead of searching the atlas.
TEST(TerrainTable, SpriteBankFeedsRowsInRowOrder) {
    respack::loadWorldTablesForTools();
    ASSERT_NE(DBTerrain::mInstance, nullptr);
    static pf::Sprite s[5];
    cSpriteBank bank;
    // Blocks: a row of two, its copy (two), a row without sprites (one slot), a row of one.
    bank.mSprites = {&s[0], &s[1], &s[2], &s[3], nullptr, &s[4]};
    // Counts sit at the slot where a row's block starts, not at the row's number: 2 at slot 0, 2
    // at slot 2, 0 at slot 4 and 1 at slot 5. The zeros at slots 1 and 3 only fill the inside of a
    // block.
    bank.mNumVariationsHere = {2, 0, 2, 0, 0, 1};
    auto savedLookup = DBTerrain::mSpriteLookup;
    // The atlas answers nothing here, so any sprite a row ends up with must have come from the
    // bank.
    DBTerrain::mSpriteLookup = [](const std::string&) -> const pf::Sprite* { return nullptr; };
    const int before = DBTerrain::mTotal;
    const size_t rows = DBTerrain::mData.size();
    cTerrainData* previous = DBTerrain::mPreviouslySetTerrainData;
    const int32_t savedIndex = DBTerrain::mSpriteBank_CurrentIndex;
    // The bank is read through a running cursor, which has to start at the first slot of this
    // bank.
    DBTerrain::mSpriteBank_CurrentIndex = 0;
    DBTerrain::mInstance->mSpriteBank = &bank;

    cTerrainData *a = nullptr, *copy = nullptr, *none = nullptr, *c = nullptr;
    DBTerrain::cr(a, "t_a", DBTerrain::BASETYPE_GROUND, DBTerrain::SUBTYPE_NONE, "sFootsteps_Dirt");
    DBTerrain::copyFromPrevious(copy, cColor(0.85f, 0.85f, 0.85f, 1.0f));
    DBTerrain::cr(none, "t_none", DBTerrain::BASETYPE_GROUND, DBTerrain::SUBTYPE_NONE, "sFootsteps_Dirt");
    DBTerrain::cr(c, "t_c", DBTerrain::BASETYPE_WALL, DBTerrain::SUBTYPE_NONE, "sFootsteps_Dirt");
    // Read before the saved cursor is put back below.
    const int32_t indexAfter = DBTerrain::mSpriteBank_CurrentIndex;

    // The bank is a local of this test while the instance is shared, so the pointer must be
    // cleared before the test returns.
    DBTerrain::mInstance->mSpriteBank = nullptr;
    DBTerrain::mSpriteLookup = savedLookup;
    DBTerrain::mSpriteBank_CurrentIndex = savedIndex;

    EXPECT_EQ(a->mSpriteVarations, 2);
    EXPECT_EQ(a->mSpriteData, (std::vector<const pf::Sprite*>{&s[0], &s[1]}));
    // The copy's own block holds s[2] and s[3], but it shows s[0] and s[1]. Its block must still
    // be stepped over, or the rows after it would read the wrong slots.
    EXPECT_EQ(copy->mSpriteData, a->mSpriteData); // a copy shows its source's sprites
    EXPECT_EQ(none->mSpriteVarations, 0);
    EXPECT_TRUE(none->mSpriteData.empty());
    EXPECT_EQ(c->mSpriteVarations, 1);
    EXPECT_EQ(c->mSpriteData, (std::vector<const pf::Sprite*>{&s[4]}));
    // The cursor moves 0, 2, 4, 5, 6: two slots for each of the first two rows, one for the row
    // without sprites and one for the last, which uses up the bank exactly.
    EXPECT_EQ(indexAfter, 6);

    DBTerrain::mTotal = before;
    DBTerrain::mData.resize(rows);
    DBTerrain::mPreviouslySetTerrainData = previous;
}
