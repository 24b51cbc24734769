// The waypoints file: the resource pack's writer and the game's reader, routes with shortcuts and node actions,
// and damaged files that must cost only the routes they damage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/DBWaypoint.h"
#include "support/LogCapture.h"
#include "tools/respack/cWaypointFileWriter.h"
#include "world/cMapPosition.h"

namespace {

// The routes must stand in the table before a file is read, because the file holds only nodes and
// names a route by its index. SetUp therefore registers routes 0 to 2 in a table of eight, and
// each test then reads bytes made by the writer.
class WaypointFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        DBWaypoint::resetAllForTest();
        DBWaypoint::setArraySize(8);
        // Route 1 hands out one action along the way.
        for (int i = 0; i < 3; ++i) {
            std::vector<cAction::Ptr> throughout;
            // The one action of route 1 has index 0, so a node of that route may refer to 0 and
            // nothing else.
            if (i == 1) throughout.push_back(std::make_shared<cAction>(7, 0, 0.0f, nullptr, 0, 1.0f, nullptr));
            DBWaypoint::cr(i, 0, routes[i], DBWaypoint::BASETYPE_GENERIC, "", 1, 3, 6, 7, nullptr, nullptr, throughout);
        }
    }
    void TearDown() override { DBWaypoint::resetAllForTest(); }

    // Three good routes: a shortcut walk, a route with node actions, a plain one.
    static cWaypointFileWriter threeRoutes() {
        cWaypointFileWriter w;
        // Nodes 0, 1 and 3 of route 0 are flagged for shortcuts; the nodes lie side by side at x
        // 10 to 14.
        const bool flags[] = {true, true, false, true, false};
        for (int i = 0; i < 5; ++i)
            w.addNode(0, 10 + i, 20, flags[i]);
        w.addNodeWithAction(1, 5, 5, 0);
        w.addNode(1, 6, 5);
        w.addNode(2, 1, 1);
        w.addNode(2, 2, 1);
        return w;
    }
    static bool read(const std::vector<uint8_t>& bytes) {
        return DBWaypoint::completeLoadDatabase_FromBytes(bytes.data(), bytes.size());
    }

    cWaypointData* routes[3] = {};
};

TEST_F(WaypointFileTest, NodesStandInTileCentresAndShortcutsSkipUnflaggedNodes) {
    testsupport::LogCapture log;
    ASSERT_TRUE(read(threeRoutes().toBytes()));
    EXPECT_TRUE(log.lines.empty());
    cWaypointData* r = routes[0];
    ASSERT_EQ(r->mWaypointNodeTotal, 5);
    // Tile 10 becomes 10.5, and tile 20 becomes 20.5.
    EXPECT_FLOAT_EQ(r->mWaypointNode_First->mX, 10.5f);
    EXPECT_FLOAT_EQ(r->mWaypointNode_First->mY, 20.5f);
    EXPECT_EQ(r->mWaypointNode_Last->mIndexInArray, 4);
    // Towards the end: 0 -> 1 -> 3, and no flagged node after 3 although 4 is the end.
    struct Step {
        int from;
        bool towardsEnd, shortcut;
        int want; // -1: none
    };
    // Without the shortcut flag the walk takes the neighbouring node, so 3 leads to 4. With it,
    // unflagged nodes are passed over: from 1 the walk skips 2 and lands on 3. Starting from the
    // unflagged node 4 is allowed and leads back to 3. Both ends give null.
    const Step steps[] = {{0, true, true, 1},    {1, true, true, 3},   {3, true, true, -1}, {4, false, true, 3},
                          {1, false, true, 0},   {0, false, true, -1}, {3, true, false, 4}, {4, true, false, -1},
                          {0, false, false, -1}, {2, false, false, 1}};
    for (const Step& s : steps) {
        const cWaypointNode* n = r->getNext(s.from, s.towardsEnd, s.shortcut);
        EXPECT_EQ(n ? n->mIndexInArray : -1, s.want) << s.from << " " << s.towardsEnd << " " << s.shortcut;
    }
    // The centres nearest to x 12.9 are 12.5 (node 2, 0.4 away) and 13.5 (node 3, 0.6 away); the
    // distance in y is the same for all nodes.
    EXPECT_EQ(r->findNearestNode(cMapPosition(12.9f, 25.0f, 0))->mIndexInArray, 2);
    EXPECT_EQ(routes[1]->mWaypointNode_First->mLinkedAction, routes[1]->mAction_Throughout[0]);
}

TEST_F(WaypointFileTest, ABadActionIndexAndARouteIdPastTheTableAreLoggedAndSkipped) {
    cWaypointFileWriter w = threeRoutes();
    // The node itself is kept, so route 1 ends with three nodes, and only its action stays null.
    w.addNodeWithAction(1, 7, 5, 5);
    w.addNode(3, 40, 40); // no route 3 in the table
    w.addNode(3, 41, 40);
    testsupport::LogCapture log;
    read(w.toBytes());
    // One line for the bad action and one for route 3, although two nodes were written for that
    // route.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].second, "ERRORR! Waypoint doesnt have linked action! Waypoint index=1, actionIndex=5");
    EXPECT_EQ(log.lines[1].second, "ERRORR! Waypoint doesnt exist! Index=3");
    ASSERT_EQ(routes[1]->mWaypointNodeTotal, 3);
    EXPECT_EQ(routes[1]->mWaypointNode_Last->mLinkedAction, nullptr);
    EXPECT_EQ(routes[2]->mWaypointNodeTotal, 2);
}

// The version is checked before any route is read, so even intact records give no nodes.
TEST_F(WaypointFileTest, AnotherVersionLeavesEveryRouteWithoutNodes) {
    cWaypointFileWriter w = threeRoutes();
    w.mVersion = 2;
    testsupport::LogCapture log;
    EXPECT_FALSE(read(w.toBytes()));
    EXPECT_EQ(log.lines.size(), 1u);
    for (cWaypointData* r : routes)
        EXPECT_EQ(r->mWaypointNodeTotal, 0);
}

// A damaged record costs its own route and the ones after it (they cannot be found any more); the routes read before
// it keep their nodes, and the read returns with one log line.
struct Damage {
    const char* name;
    // Receives the offset of route 1's node count, the first four bytes of its record.
    void (*apply)(std::vector<uint8_t>& bytes, size_t route1At);
    const char* reason;
};

// Writes the low byte first, as the file stores its numbers: -3 becomes FD FF FF FF. The cast to
// unsigned makes the shifts of a negative value well defined.
void putI32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// The first case cuts the count itself in half. The second keeps the count of 2 but only 13 of the
// 20 node bytes, so the count is refused before any node is taken. The last two keep the length
// and falsify the count.
const Damage damages[] = {
    {"truncated", [](std::vector<uint8_t>& b, size_t at) { b.resize(at + 2); }, "end of data"},
    {"truncatedInsideNodes", [](std::vector<uint8_t>& b, size_t at) { b.resize(at + 4 + 13); },
     "node count 2 is more than the file holds"},
    {"negative", [](std::vector<uint8_t>& b, size_t at) { putI32(b, at, -3); }, "negative node count -3"},
    {"beyond", [](std::vector<uint8_t>& b, size_t at) { putI32(b, at, 100000); },
     "node count 100000 is more than the file holds"},
};

class WaypointFileDamageTest : public WaypointFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(WaypointFileDamageTest, CostsOnlyTheDamagedRouteAndTheOnesAfterIt) {
    std::vector<uint8_t> bytes = threeRoutes().toBytes();
    // Header 8 bytes, route 0: count + 5 nodes of 10 bytes.
    const size_t route1At = 8 + 4 + 5 * 10;
    GetParam().apply(bytes, route1At);
    testsupport::LogCapture log;
    EXPECT_FALSE(read(bytes));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("at route 1"), std::string::npos) << log.lines[0].second;
    EXPECT_NE(log.lines[0].second.find(GetParam().reason), std::string::npos) << log.lines[0].second;
    EXPECT_EQ(routes[0]->mWaypointNodeTotal, 5);
    EXPECT_EQ(routes[1]->mWaypointNodeTotal, 0);
    EXPECT_EQ(routes[1]->mWaypointNode_First, nullptr);
    EXPECT_EQ(routes[2]->mWaypointNodeTotal, 0);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, WaypointFileDamageTest, ::testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaypointFileTest, ARouteCountBeyondTheFileIsRefusedBeforeAnyRoute) {
    std::vector<uint8_t> bytes = threeRoutes().toBytes();
    // The route count follows the four version bytes. A value of over a thousand million must fail
    // against the file's size, before even the intact route 0 is read.
    putI32(bytes, 4, 1 << 30);
    testsupport::LogCapture log;
    EXPECT_FALSE(read(bytes));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("route count"), std::string::npos);
    EXPECT_EQ(routes[0]->mWaypointNodeTotal, 0);
}

} // namespace
