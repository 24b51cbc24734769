// The fog of war and the floor picture: blocks the camera passes turn seen and appear in the picture at the next
// repaint, in the tile colours; blocks at the far edge of the grid never write outside the picture.
#include "RogueFixture.h"
#include "platform/Texture32.h"

namespace {

// Tile rows and picture rows run in opposite directions, so tile y = 0 is read from the last row.
// Both coordinates must lie inside the picture.
pf::Color32 pixelOfTile(int x, int y) {
    return cRogueManager::mMapTexture->getPixel(x, cRogueManager::TEXTURESIZE - 1 - y);
}

constexpr pf::Color32 BLACK{0, 0, 0, 255};

TEST_F(RogueTest, TheCameraUncoversElevenByElevenBlocksAtTheNextRepaint) {
    build(2);
    const int ex = static_cast<int>(cRogueManager::mMapPosition_EntryPoint.mX);
    const int ey = static_cast<int>(cRogueManager::mMapPosition_EntryPoint.mY);
    EXPECT_EQ(pixelOfTile(ex, ey), cRogueManager::mapTexture_TileColor(cMapManager::getTile(ex, ey)))
        << "the entry block is always shown";
    // A walk 30 tiles east of the entry: its blocks are black until the repaint.
    const int cx = ex + 30, cy = ey;
    // 30 tiles is more than a block and the camera's reach together, so none of the blocks marked
    // here is the entry's own, which is already shown.
    cRogueFogOfWar::notifyVisible(cx, cy);
    cRogueFogOfWar_Floor& fog = cRogueFogOfWar::mFloor[2];
    // The camera's corners lie four tiles apart, less than a block of 11. They fall into one
    // block, or into two or four when a block border runs between them.
    EXPECT_GE(fog.mFloorChanges_Total, 1);
    EXPECT_LE(fog.mFloorChanges_Total, 4);
    // The step of 4 visits only -2 and 2, the four corners.
    for (int a = -2; a <= 2; a += 4)
        for (int b = -2; b <= 2; b += 4)
            EXPECT_TRUE(fog.getIsVisible(cx + a, cy + b));
    // Whole-number division rounds down to the block's first tile: 102 / 11 * 11 is 99. The block
    // is the one under the camera's far corner, so it is certain to be marked.
    const int bx = (cx + 2) / 11 * 11, by = (cy + 2) / 11 * 11;
    // The tile changes after its block was marked but before the repaint. Its new colour in the
    // picture then shows that the repaint reads the tiles as they are at that moment.
    cMapManager::getTile(bx + 3, by + 4)->mRogueType = static_cast<int32_t>(RT::river);
    cMapManager::getTile(bx + 3, by + 4)->mTerrainData = DBTerrainBH::rWater;
    EXPECT_EQ(pixelOfTile(bx + 3, by + 4), BLACK);
    cRogueFogOfWar::notifyRedraw();
    // The repaint uses up the list of changed blocks.
    EXPECT_EQ(fog.mFloorChanges_Total, 0);
    EXPECT_EQ(pixelOfTile(bx + 3, by + 4), (pf::Color32{79, 87, 98, 255}));
    for (int a = 0; a < 11; ++a)
        for (int b = 0; b < 11; ++b)
            EXPECT_EQ(pixelOfTile(bx + a, by + b),
                      cRogueManager::mapTexture_TileColor(cMapManager::getTile(bx + a, by + b)));
}

TEST_F(RogueTest, NothingTurnsSeenOnTheHub) {
    cRogueManager::mCurrentFloor = 0;
    cRogueFogOfWar::notifyVisible(500, 500);
    // Looks through every floor's list, so a mark filed under the wrong floor would be noticed
    // too.
    for (const cRogueFogOfWar_Floor& f : cRogueFogOfWar::mFloor)
        EXPECT_EQ(f.mFloorChanges_Total, 0);
    EXPECT_FALSE(cRogueFogOfWar::mFloor[0].getIsVisible(500, 500));
}

TEST_F(RogueTest, BlocksAtTheGridsFarEdgeAreClippedToThePicture) {
    build(2);
    struct Case {
        int block;
        bool partlyShown;
    };
    // Block 83 covers tiles 913 to 923 and is cut by the picture's edge, where 919 is still
    // inside. Block 89 covers 979 to 989 and lies wholly outside.
    for (const Case& c : {Case{83, true}, Case{89, false}}) {
        SCOPED_TRACE(c.block);
        const int t0 = c.block * 11;
        for (int a = 0; a < 11; ++a)
            for (int b = 0; b < 11; ++b) {
                // 500 - 500 % 11 is 495, the first tile of the block that holds 500. One block is
                // painted at the far end of x and one at the far end of y, so both edges are
                // tried.
                cTile* t = cMapManager::getTile(t0 + a, 500 + b - 500 % 11);
                t->mTerrainData = DBTerrainBH::rDirt;
                t->mRogueType = static_cast<int32_t>(RT::path);
                cTile* u = cMapManager::getTile(500 + a - 500 % 11, t0 + b);
                u->mTerrainData = DBTerrainBH::rDirt;
                u->mRogueType = static_cast<int32_t>(RT::path);
            }
        cRogueFogOfWar::mFloor[2].setVisible(t0, 500);
        cRogueFogOfWar::mFloor[2].setVisible(500, t0);
        cRogueFogOfWar::notifyRedraw();
        const pf::Color32 path{141, 90, 69, 255};
        if (c.partlyShown) {
            EXPECT_EQ(pixelOfTile(t0, 500), path);
            EXPECT_EQ(pixelOfTile(919, 500), path);
            EXPECT_EQ(pixelOfTile(500, 919), path);
        }
        // For the block outside there is no pixel to read; the case checks that the repaint
        // returns and the picture keeps its width.
        EXPECT_EQ(cRogueManager::mMapTexture->width(), cRogueManager::TEXTURESIZE);
    }
    // Tiles outside the fog's square mark nothing.
    cRogueFogOfWar::mFloor[2].setVisible(995, 10);
    cRogueFogOfWar::mFloor[2].setVisible(-3, 10);
    EXPECT_EQ(cRogueFogOfWar::mFloor[2].mFloorChanges_Total, 0);
}

// The colour depends on terrain and tile class together: cavern tiles get a colour although their
// class is empty, and empty map terrain stays black although its class is path.
TEST_F(RogueTest, TheTileColourRule) {
    struct Case {
        const char* name;
        cTerrainData* terrain;
        RT type;
        pf::Color32 want;
    };
    const Case cases[] = {
        {"room wall", DBTerrainBH::rWallBrick1, RT::wall, {110, 110, 110, 255}},
        {"cavern wall", DBTerrainBH::rWallCave1, RT::empty, {179, 175, 170, 255}},
        {"cavern ground", DBTerrainBH::rDirt, RT::empty, {141, 90, 69, 255}},
        {"room floor", DBTerrainBH::rFloorWood1, RT::floor, {116, 92, 59, 255}},
        {"river", DBTerrainBH::rWater, RT::river, {79, 87, 98, 255}},
        {"untouched rock", DBTerrainBH::rEmptyMap, RT::path, BLACK},
    };
    cTile t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.mTerrainData = c.terrain;
        t.mRogueType = static_cast<int32_t>(c.type);
        EXPECT_EQ(cRogueManager::mapTexture_TileColor(&t), c.want);
    }
}

// The camera's four corners two tiles out mark their blocks in a fixed order, each block listed once.
TEST_F(RogueTest, TheCamerasFourCornersAreListedInOrderAndOnce) {
    cRogueManager::mCurrentFloor = 3;
    cRogueFogOfWar::mFloor[3].resetForNewGame();
    cRogueFogOfWar::notifyVisible(100, 100); // tiles 98 and 102: blocks 8 and 9
    const cRogueFogOfWar_Floor& f = cRogueFogOfWar::mFloor[3];
    ASSERT_EQ(f.mFloorChanges_Total, 4);
    // Tiles 98 and 102 divide by 11 to blocks 8 and 9. The order goes round the square: low x and
    // low y, then high y, then both high, then low y again.
    const int want[4][2] = {{8, 8}, {8, 9}, {9, 9}, {9, 8}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f.mFloorChanges[i].mBlockX, want[i][0]) << i;
        EXPECT_EQ(f.mFloorChanges[i].mBlockY, want[i][1]) << i;
    }
    cRogueFogOfWar::notifyVisible(100, 100);
    EXPECT_EQ(f.mFloorChanges_Total, 4) << "seen blocks are listed once";
    // The fog is static and outlives the test, so the marks are taken back for whatever runs next.
    cRogueFogOfWar::mFloor[3].resetForNewGame();
}

} // namespace
