// The grid search: the exact A* of the game (expansion limit, corners, heuristic, tie-break, neighbour order),
// the per-frame limit and the pooled paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/GridFixture.h"
#include "entities/cEntity.h"
#include "entities/cPathFinding_2DTopDown.h"
#include "entities/cPathFinding_2DTopDown_ResolvedPath.h"
#include "world/cMapPosition.h"

namespace {

// Counts columns and rows from the grid's top left, so y grows downwards as in the strings given
// to draw. The defaulted comparison lets whole node lists be compared in one expectation.
struct Tile {
    int x, y;
    bool operator==(const Tile&) const = default;
};

// The tile size and the path finder's pool and counter are static, so they outlive a test. They
// are therefore reset both before and after each one.
class PathFindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With tiles of size 1, tile t spans t to t + 1 and its centre is t + 0.5. The conversions
        // in find rely on this.
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1.0f;
        cPathFinding_2DTopDown::resetAllForTest();
    }
    void TearDown() override {
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0.0f;
        cPathFinding_2DTopDown::resetAllForTest();
    }
    // Requests a path for e from its tile to (x, y) and returns its nodes as tiles, node 0 first.
    static bool find(cEntity& e, int fromX, int fromY, int toX, int toY, std::vector<Tile>& nodes) {
        e.mMapPosition->set(fromX + 0.5f, fromY + 0.5f, 0);
        cMapPosition target;
        target.set(toX + 0.5f, toY + 0.5f, 0);
        nodes.clear();
        // A refused request leaves nodes empty, because the list was cleared beforehand. The
        // entity's path pointer is read only after a success.
        if (!cPathFinding_2DTopDown::request(&e, target, 1, cPathFinding_2DTopDown::BEHAVIOUR_NPC_CHASINGCOMBATTARGET))
            return false;
        const cPathFinding_2DTopDown_ResolvedPath* p = e.mPathFinding_ResolvedPath;
        for (int i = 0; i < p->mNodeTotal; ++i) {
            pf::Vec2 v = p->mNodeArray[static_cast<size_t>(i)];
            // Undoes the centre offset and the flipped y: a node at (8.5, -6.5) becomes tile (8,
            // 6). The cast truncates, so the two checks below convert the tile back and catch a
            // node that is not on a centre.
            nodes.push_back({static_cast<int>(v.x - 0.5f), static_cast<int>(-v.y - 0.5f)});
            EXPECT_FLOAT_EQ(v.x, static_cast<float>(nodes.back().x) + 0.5f) << "tile centres";
            EXPECT_FLOAT_EQ(v.y, -(static_cast<float>(nodes.back().y) + 0.5f)) << "scene y grows upwards";
        }
        return true;
    }
    cEntity e;
};

TEST_F(PathFindingTest, TheSearchExpandsInTheGamesOrder) {
    GridFixture::draw({".........", ".........", ".........", ".........", ".........", ".........", "........."});
    struct Case {
        Tile from, to;
        std::vector<Tile> want;
    };
    // Nodes run from the target back to the first step, and the source tile is left out. The first
    // case is walked as (6,6), (7,6), (8,6).
    const Case cases[] = {
        // The diagonal costs 14 against a heuristic of 10 per tile: one diagonal first, then straight.
        {{5, 5}, {8, 6}, {{8, 6}, {7, 6}, {6, 6}}},
        {{5, 5}, {7, 5}, {{7, 5}, {6, 5}}},
        {{2, 1}, {2, 4}, {{2, 4}, {2, 3}, {2, 2}}},
        // Its own tile: found at once, with no node.
        {{3, 3}, {3, 3}, {}},
    };
    for (const Case& c : cases) {
        std::vector<Tile> nodes;
        ASSERT_TRUE(find(e, c.from.x, c.from.y, c.to.x, c.to.y, nodes));
        EXPECT_EQ(nodes, c.want) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
        // Walking starts at the last node, the one next to the source, and counts down: three
        // nodes start at index 2, an empty path at -1.
        EXPECT_EQ(e.mPathFinding_ResolvedPath->mNodeCurrentIndex, static_cast<int>(c.want.size()) - 1);
        // Starts a new frame. Without it the fourth case would hit the limit of three paths a
        // frame.
        cPathFinding_2DTopDown::updateManual();
    }
}

// A wall tile straight ahead: equal F values go to the tile added first, and the neighbour order (x outer,
// y inner, each from -1) adds the northern tiles first, so the way leads round the north side.
TEST_F(PathFindingTest, EqualScoresGoToTheFirstAddedAndCornersAreNeverCut) {
    std::vector<Tile> nodes;
    // Source (5,5) and target (7,5) with the wall at (6,5) between.
    GridFixture::draw({"........", "........", "........", "........", "........", "......#.", "........"});
    // The direct diagonal from (5,5) to (6,4) would brush the wall at (6,5), so the route is four
    // straight steps. The way round the south is just as long, which leaves the choice to the
    // tie-break.
    ASSERT_TRUE(find(e, 5, 5, 7, 5, nodes));
    EXPECT_EQ(nodes, (std::vector<Tile>{{7, 5}, {7, 4}, {6, 4}, {5, 4}}));
}

TEST_F(PathFindingTest, APathGoesRoundAWall) {
    // The wall fills x = 4 from row 1 to row 4, leaving rows 0 and 5 open. The exact route is not
    // fixed here, only that each step is legal.
    GridFixture::draw({
        "..........",
        "....#.....",
        "....#.....",
        "....#.....",
        "....#.....",
        "..........",
    });
    std::vector<Tile> nodes;
    ASSERT_TRUE(find(e, 2, 2, 7, 2, nodes));
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes.front(), (Tile{7, 2}));
    // The source is not among the nodes, so it has to be supplied as the start of the first step.
    Tile prev{2, 2};
    // Backwards through the list is forwards along the way.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        EXPECT_NE(cMapManager::getTile(it->x, it->y)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL);
        EXPECT_LE(std::abs(it->x - prev.x), 1);
        EXPECT_LE(std::abs(it->y - prev.y), 1);
        // A diagonal step has both tiles beside its corner free.
        EXPECT_EQ(cMapManager::getTile(it->x, prev.y)->mBakedCollisionType_Final, 0);
        // Together with the line above this covers both side tiles: a step from (3,1) to (4,0)
        // would look at (4,1), a wall, and fail. For a straight step the two tiles are simply the
        // old and the new one.
        EXPECT_EQ(cMapManager::getTile(prev.x, it->y)->mBakedCollisionType_Final, 0);
        prev = *it;
    }
}

TEST_F(PathFindingTest, AWallTargetIsReachedOnlyDiagonally) {
    // The target (2,2) is itself the wall tile.
    GridFixture::draw({"......", "......", "..#...", "......", "......"});
    std::vector<Tile> nodes;
    ASSERT_TRUE(find(e, 1, 1, 2, 2, nodes)) << "diagonal, both side tiles free";
    EXPECT_EQ(nodes, (std::vector<Tile>{{2, 2}}));
    cPathFinding_2DTopDown::updateManual();
    ASSERT_TRUE(find(e, 1, 2, 2, 2, nodes)) << "not straight: it steps aside and comes in diagonally";
    EXPECT_EQ(nodes.size(), 2u);
    EXPECT_NE(nodes[1].y, 2);
}

TEST_F(PathFindingTest, FailuresOutsideTheWindowWhenWalledInOrBeyondTheExpansionLimit) {
    // Tile (8,2) is free, but all eight tiles around it are walls, so no neighbour can lead into
    // it.
    GridFixture::draw({
        ".....................",
        ".......###...........",
        ".......#.#...........",
        ".......###...........",
        ".....................",
    });
    std::vector<Tile> nodes;
    EXPECT_FALSE(find(e, 1, 1, 8, 2, nodes)) << "walled in";
    EXPECT_FALSE(find(e, 1, 1, 30, 1, nodes)) << "outside the window";
    // 18 straight steps take 19 expansions; round a long wall the search needs more than 81.
    EXPECT_TRUE(find(e, 1, 2, 19, 2, nodes));
    // Source and target lie two tiles apart, but the wall at x = 10 is open only in rows 0 and 19.
    // The shorter way round is 9 down, 2 across and 9 up, while the heuristic keeps drawing the
    // search towards the wall.
    GridFixture::draw({
        "......................", "..........#...........", "..........#...........", "..........#...........",
        "..........#...........", "..........#...........", "..........#...........", "..........#...........",
        "..........#...........", "..........#...........", "..........#...........", "..........#...........",
        "..........#...........", "..........#...........", "..........#...........", "..........#...........",
        "..........#...........", "..........#...........", "..........#...........", "......................",
    });
    EXPECT_FALSE(find(e, 9, 10, 11, 10, nodes)) << "more than 81 expansions";
    // Four requests have been made since the last reset and one of them succeeded. Calling
    // updateManual in between would spoil this count.
    EXPECT_EQ(cPathFinding_2DTopDown::mNumberOfPathsCalculatedThisFrame, 1) << "failures do not count";
    GridFixture::draw({"....", "....", "...."}, 0);
    EXPECT_FALSE(find(e, 1, 1, 3, 1, nodes)) << "the window's edge column lies outside the search";
}

// In a corridor every expansion is one tile further: 81 expansions reach 80 tiles away, never 81.
TEST_F(PathFindingTest, AtMost81TilesAreExpanded) {
    const std::string wall(90, '#');
    // The open tiles run from x = 1 to x = 88, so both targets below are free and only the limit
    // can tell them apart.
    GridFixture::draw({wall, "#" + std::string(88, '.') + "#", wall});
    std::vector<Tile> nodes;
    EXPECT_TRUE(find(e, 1, 1, 81, 1, nodes));
    // The source takes the first expansion and the target, 80 tiles on, the 81st. The source is
    // not a node, hence 80 and not 81.
    EXPECT_EQ(nodes.size(), 80u);
    EXPECT_FALSE(find(e, 1, 1, 82, 1, nodes));
}

TEST_F(PathFindingTest, AtMostThreeSuccessfulPathsAFrame) {
    GridFixture::draw({"..........", "..........", "..........", ".........."});
    cEntity others[4];
    std::vector<Tile> nodes;
    // Fails because x = 40 is off the grid. The same entity succeeds in the loop below, so the
    // failure used up none of the three.
    EXPECT_FALSE(find(others[0], 1, 1, 40, 1, nodes));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(find(others[i], 1, 1, 3 + i, 2, nodes)) << i;
    // The second entity has just reached this same target from the same tile, so nothing but the
    // limit can refuse it.
    EXPECT_FALSE(find(others[3], 1, 1, 4, 2, nodes)) << "the fourth, for another entity";
    cPathFinding_2DTopDown::updateManual();
    EXPECT_TRUE(find(others[3], 1, 1, 4, 2, nodes)) << "the next frame";
}

TEST_F(PathFindingTest, PathsAreReusedNotGrown) {
    GridFixture::draw({"..........", "..........", "..........", ".........."});
    std::vector<Tile> nodes;
    ASSERT_TRUE(find(e, 1, 1, 5, 1, nodes));
    cPathFinding_2DTopDown_ResolvedPath* first = e.mPathFinding_ResolvedPath;
    // Asking again without removing the old path overwrites its nodes in place.
    ASSERT_TRUE(find(e, 1, 1, 6, 2, nodes));
    EXPECT_EQ(e.mPathFinding_ResolvedPath, first) << "the entity's own path object";
    EXPECT_EQ(cPathFinding_2DTopDown_ResolvedPath::mStaticContainer_Total, 1);
    pf::Vec2 v;
    ASSERT_TRUE(first->getCurrentTargetPos(v));
    // Each bump moves on towards node 0 and returns false once the path is used up, after which
    // there is no current target.
    while (first->bumpToNextNode(v)) {
    }
    EXPECT_FALSE(first->getCurrentTargetPos(v));
    // The end stays readable after the walk. It is the centre of tile (6,2) from the second
    // request, with y negated.
    EXPECT_EQ(first->getFinalTargetPos(), (pf::Vec2{6.5f, -2.5f}));
    // Removing hands the object back to the pool without deleting it, so first may still be read
    // below.
    e.pathFinding_Remove();
    EXPECT_FALSE(first->mIsActive);
    cEntity other;
    // This is the third success of the frame, the most allowed. Another request in this test would
    // need updateManual first.
    ASSERT_TRUE(find(other, 1, 1, 3, 1, nodes));
    EXPECT_EQ(other.mPathFinding_ResolvedPath, first) << "a freed path is taken again";
}

} // namespace
