#include "platform/Physics.h"
#include "platform/App.h"
#include "platform/BoxCollider.h"
#include "platform/CircleCollider.h"
#include "platform/Object.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace pf;

namespace {

constexpr float DT = 0.02f;

// Counts the contact callbacks its object receives, and keeps them in order as "enter:<other object>".
class ContactLog : public Component {
public:
    void onTriggerEnter(Collider* c) override { rec("tenter", c); }
    void onTriggerStay(Collider* c) override { rec("tstay", c); }
    void onTriggerExit(Collider* c) override { rec("texit", c); }
    void onCollisionEnter(Collider* c) override { rec("center", c); }
    void onCollisionStay(Collider* c) override { rec("cstay", c); }
    void onCollisionExit(Collider* c) override { rec("cexit", c); }

    int count(const std::string& kind) const {
        int n = 0;
        for (auto& e : events)
            n += e.rfind(kind + ":", 0) == 0 ? 1 : 0;
        return n;
    }
    std::vector<std::string> events;
    std::function<void(const std::string&, Collider*)> hook;

private:
    void rec(const char* kind, Collider* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->object(), nullptr);
        events.push_back(std::string(kind) + ":" + c->object()->name());
        if (hook) hook(kind, c);
    }
};

struct Thing {
    Object* obj;
    Collider* col;
    Rigidbody* rb;
    ContactLog* log;
};

Thing makeBox(const std::string& name, Vec2 pos, Vec2 size, int layer = 0, bool trigger = false, bool dynamic = false) {
    Object* o = Object::create(name);
    o->setPosition(pos);
    o->setLayer(layer);
    Rigidbody* rb = dynamic ? o->addComponent<Rigidbody>(BodyType::Dynamic) : nullptr;
    auto* c = o->addComponent<BoxCollider>(size);
    c->setIsTrigger(trigger);
    return {o, c, rb, o->addComponent<ContactLog>()};
}

Thing makeMover(const std::string& name, Vec2 pos, float radius = 0.25f, int layer = 0) {
    Object* o = Object::create(name);
    o->setPosition(pos);
    o->setLayer(layer);
    auto* rb = o->addComponent<Rigidbody>(BodyType::Dynamic);
    auto* c = o->addComponent<CircleCollider>(radius);
    return {o, c, rb, o->addComponent<ContactLog>()};
}

// n fixed steps as the frame loop runs them, the mover's velocity set before each (as entities do).
void steps(int n, Rigidbody* rb = nullptr, Vec2 v = {}) {
    for (int i = 0; i < n; ++i) {
        if (rb) rb->setVelocity(v);
        Physics::step(DT);
        Physics::dispatchContacts();
    }
}

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        App::initHeadlessForTest();
        Physics::reset();
    }
    void TearDown() override {
        App::shutdownForTest();
        Physics::reset();
    }
};

TEST_F(PhysicsTest, DynamicBodyIsStoppedByStaticBox) {
    Thing wall = makeBox("wall", {2, 0}, {1, 4});
    Thing mover = makeMover("mover", {0, 0});
    steps(100, mover.rb, {2, 0}); // 4 units of travel if nothing stopped it

    EXPECT_NEAR(mover.obj->position().x, 2 - 0.5f - 0.25f, 0.02f);
    EXPECT_NEAR(mover.obj->position().y, 0, 1e-3f);
    EXPECT_EQ(mover.log->count("center"), 1);
    EXPECT_EQ(wall.log->count("center"), 1);
    EXPECT_GT(mover.log->count("cstay"), 50);
    EXPECT_EQ(mover.log->count("tenter"), 0);
    EXPECT_EQ(mover.log->events.front(), "center:wall");
    EXPECT_EQ(wall.log->events.front(), "center:mover");
    EXPECT_EQ(wall.obj->position(), (Vec2{2, 0})); // a static collider never moves
}

TEST_F(PhysicsTest, TriggerEnterStayExitOverSteps) {
    Thing zone = makeBox("zone", {0, 0}, {1, 1}, 0, true);
    Thing mover = makeMover("mover", {-2, 0});
    // 2 units per second: the circle (r 0.25) overlaps the box (half 0.5) for 1.5 units, about 37 steps.
    steps(100, mover.rb, {2, 0});

    EXPECT_NEAR(mover.obj->position().x, 2, 0.01f); // a trigger does not block
    for (ContactLog* log : {zone.log, mover.log}) {
        EXPECT_EQ(log->count("tenter"), 1);
        EXPECT_EQ(log->count("texit"), 1);
        EXPECT_NEAR(log->count("tstay"), 37, 2);
        EXPECT_EQ(log->count("center"), 0);
        ASSERT_FALSE(log->events.empty());
        EXPECT_EQ(log->events.front().substr(0, 7), "tenter:");
        EXPECT_EQ(log->events.back().substr(0, 6), "texit:");
    }
    EXPECT_EQ(zone.log->events.front(), "tenter:mover");
    EXPECT_EQ(Physics::contactCount(), 0);
}

TEST_F(PhysicsTest, LayerMatrixDecidesWhoCollides) {
    struct Case {
        bool collide;
        bool blocked;
    };
    for (Case cs : {Case{true, true}, Case{false, false}}) {
        Physics::reset();
        Physics::setLayerCollision(8, 9, cs.collide);
        EXPECT_EQ(Physics::getLayerCollision(9, 8), cs.collide); // the matrix is symmetric
        EXPECT_TRUE(Physics::getLayerCollision(8, 8));
        Thing wall = makeBox("wall", {2, 0}, {1, 4}, 9);
        Thing mover = makeMover("mover", {0, 0}, 0.25f, 8);
        steps(100, mover.rb, {2, 0});
        float x = mover.obj->position().x;
        if (cs.blocked) {
            EXPECT_NEAR(x, 1.25f, 0.02f);
        } else {
            EXPECT_NEAR(x, 4.0f, 0.01f);
        }
        EXPECT_EQ(wall.log->count("center"), cs.blocked ? 1 : 0);
        Object::destroy(wall.obj);
        Object::destroy(mover.obj);
        Object::sweepDestroyed();
    }
    EXPECT_EQ(Physics::bodyCount(), 0);
}

TEST_F(PhysicsTest, LayerNamesByIndex) {
    EXPECT_EQ(Physics::layerName(0), "Default");
    Physics::setLayerName(8, "terrainWall");
    Physics::setLayerName(11, "entityGround");
    EXPECT_EQ(Physics::layerFromName("terrainWall"), 8);
    EXPECT_EQ(Physics::layerFromName("entityGround"), 11);
    EXPECT_EQ(Physics::layerFromName("nope"), -1);
    EXPECT_EQ(Physics::layerName(40), "");
    EXPECT_EQ(Physics::layerBit(8), 1u << 8);
    EXPECT_EQ(Physics::layerBit(-200), 1u << 24); // the game's "no layer" value shifts like its masks do
    Physics::setLayerCollision(8, 11, false);
    EXPECT_EQ(Physics::layerCollisionMask(11), Physics::ALL_LAYERS & ~(1u << 8));
    Physics::reset();
    EXPECT_EQ(Physics::layerFromName("terrainWall"), -1);
    EXPECT_TRUE(Physics::getLayerCollision(8, 11));
}

// The map presenter retypes tiles in place: a live tile changing layer must start or stop colliding.
TEST_F(PhysicsTest, LayerChangeAtRunTimeUpdatesFilters) {
    Physics::setLayerCollision(8, 9, false);
    Thing tile = makeBox("tile", {0, 0}, {1, 1}, 9, true);
    Thing mover = makeMover("mover", {0, 0}, 0.25f, 8);
    steps(3);
    EXPECT_EQ(mover.log->count("tenter"), 0);

    tile.obj->setLayer(10);
    steps(1);
    EXPECT_EQ(mover.log->count("tenter"), 1);
    EXPECT_EQ(tile.log->count("tenter"), 1);
    steps(2);
    EXPECT_EQ(mover.log->count("tstay"), 2);

    tile.obj->setLayer(9);
    steps(1);
    EXPECT_EQ(mover.log->count("texit"), 1);
    EXPECT_EQ(tile.log->count("texit"), 1);

    // A solid wall retyped into a blocking layer stops a mover that used to pass.
    Thing wall = makeBox("wall", {3, 0}, {1, 4}, 9);
    wall.obj->setLayer(10);
    mover.obj->setPosition({1, 0});
    steps(100, mover.rb, {2, 0});
    EXPECT_NEAR(mover.obj->position().x, 2.25f, 0.02f);

    // The layer of the mover itself counts as well, and a matrix change refilters live colliders.
    Physics::setLayerCollision(8, 10, false);
    steps(60, mover.rb, {2, 0});
    EXPECT_GT(mover.obj->position().x, 3.5f);
}

// A projectile and a landed item reset their collider so that whatever already overlaps enters again.
TEST_F(PhysicsTest, DisableAndReenableEntersAgain) {
    Thing zone = makeBox("zone", {0, 0}, {1, 1}, 0, true);
    Thing mover = makeMover("mover", {0, 0});
    steps(2);
    ASSERT_EQ(zone.log->count("tenter"), 1);

    for (Collider* toggled : {zone.col, mover.col}) {
        int enters = zone.log->count("tenter");
        int exits = zone.log->count("texit");
        toggled->setEnabled(false);
        // The exit goes out at once, to the side that is still enabled at least.
        EXPECT_EQ(mover.log->count("texit"), exits + 1);
        EXPECT_FALSE(toggled->inWorld());
        steps(2);
        EXPECT_EQ(zone.log->count("tenter"), enters);
        toggled->setEnabled(true);
        steps(1);
        EXPECT_EQ(zone.log->count("tenter"), enters + 1);
        EXPECT_EQ(mover.log->count("tenter"), enters + 1);
    }
    // Off and on within one step is a fresh entry too.
    zone.col->setEnabled(false);
    zone.col->setEnabled(true);
    steps(1);
    EXPECT_EQ(zone.log->count("tenter"), 4);
}

TEST_F(PhysicsTest, InactiveObjectLeavesTheWorldAndExits) {
    Thing zone = makeBox("zone", {0, 0}, {1, 1}, 0, true);
    Thing mover = makeMover("mover", {0, 0});
    steps(2);
    int bodies = Physics::bodyCount();
    mover.obj->setActive(false);
    EXPECT_EQ(zone.log->count("texit"), 1);
    EXPECT_EQ(mover.log->count("texit"), 0); // an inactive object hears nothing
    EXPECT_FALSE(mover.rb->inWorld());
    EXPECT_EQ(Physics::overlapPoint({0, 0}), zone.col);
    steps(3);
    EXPECT_EQ(zone.log->count("tenter"), 1);
    EXPECT_EQ(zone.log->count("tstay"), 1);

    mover.obj->setActive(true);
    steps(1);
    EXPECT_EQ(zone.log->count("tenter"), 2);
    EXPECT_EQ(Physics::bodyCount(), bodies);

    // A parent switched off takes a child's collider out as well.
    Object* parent = Object::create("parent");
    mover.obj->setParent(parent);
    parent->setActive(false);
    EXPECT_EQ(zone.log->count("texit"), 2);
}

TEST_F(PhysicsTest, DestroyedObjectExitsAndIsNeverCalledAgain) {
    Thing zone = makeBox("zone", {0, 0}, {1, 1}, 0, true);
    Thing a = makeMover("a", {0, 0});
    Thing b = makeMover("b", {0, 0.1f});
    steps(2);
    ASSERT_EQ(zone.log->count("tenter"), 2);

    // Destroyed inside a contact callback: the step that follows exits it; it hears nothing more.
    zone.log->hook = [&](const std::string& kind, Collider* other) {
        if (kind == "tstay" && other == a.col) Object::destroy(a.obj);
    };
    size_t aEvents = a.log->events.size();
    steps(1);
    size_t afterDestroy = a.log->events.size();
    EXPECT_LE(afterDestroy, aEvents + 1); // the stay already on its way in that step, at most
    steps(3);
    EXPECT_EQ(a.log->events.size(), afterDestroy);
    EXPECT_EQ(zone.log->count("texit"), 1);
    EXPECT_EQ(zone.log->events.back().rfind("tstay:", 0), 0u);

    int bodies = Physics::bodyCount();
    Object::sweepDestroyed();
    EXPECT_EQ(Physics::bodyCount(), bodies - 1);
    steps(2);
    EXPECT_EQ(zone.log->count("texit"), 1);

    // Destroyed and swept within one frame: exits at the sweep, memory gone safely.
    Object::destroy(b.obj);
    Object::sweepDestroyed();
    EXPECT_EQ(zone.log->count("texit"), 2);
    steps(2);
    EXPECT_EQ(Physics::colliderCount(), 1);
}

// Entities face left by a negative x scale: their shapes and offsets mirror, and contacts survive the turn.
TEST_F(PhysicsTest, MirroredObjectMirrorsOffsetsAndShapes) {
    Object* o = Object::create("mirrored");
    auto* box = o->addComponent<BoxCollider>(Vec2{0.5f, 0.5f}, Vec2{1, 0});
    EXPECT_EQ(Physics::overlapPoint({1, 0}), box);
    o->setLocalScale({-1, 1});
    Physics::syncTransforms();
    EXPECT_EQ(Physics::overlapPoint({1, 0}), nullptr);
    EXPECT_EQ(Physics::overlapPoint({-1, 0}), box);

    // A mover from the left meets the box on the mirrored side.
    Thing mover = makeMover("mover", {-3, 0});
    steps(100, mover.rb, {2, 0});
    EXPECT_NEAR(mover.obj->position().x, -1.25f - 0.25f, 0.02f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({-1, 3}, {0, -1}, 5, Physics::ALL_LAYERS, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.point.y, 0.25f, 1e-3f);

    // A scale change rebuilds the shape.
    o->setLocalScale({-2, 2});
    Physics::syncTransforms();
    EXPECT_EQ(Physics::overlapPoint({-2.4f, 0.4f}), box);
    Rectf b = box->bounds();
    EXPECT_NEAR(b.w, 1.0f, 0.01f);
}

TEST_F(PhysicsTest, TurningAroundInsideATriggerKeepsTheContact) {
    Thing zone = makeBox("zone", {0, 0}, {2, 2}, 0, true);
    Object* entity = Object::create("entity");
    auto* rb = entity->addComponent<Rigidbody>();
    auto* col = entity->addComponent<BoxCollider>(Vec2{0.4f, 0.4f}, Vec2{0.2f, 0});
    steps(2);
    ASSERT_EQ(zone.log->count("tenter"), 1);
    for (float sx : {-1.0f, 1.0f, -1.0f}) {
        entity->setLocalScale({sx, 1});
        steps(2, rb, {});
    }
    EXPECT_EQ(zone.log->count("tenter"), 1);
    EXPECT_EQ(zone.log->count("texit"), 0);
    EXPECT_NEAR(col->bounds().x + col->bounds().w / 2, -0.2f, 0.01f);
}

TEST_F(PhysicsTest, RaycastFirstHitAllHitsAndMask) {
    Thing near = makeBox("near", {2, 0}, {1, 1}, 8);
    Thing far = makeBox("far", {4, 0}, {1, 1}, 9);
    Thing zone = makeBox("zone", {6, 0}, {1, 1}, 10, true);

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0}, {1, 0}, 10, Physics::ALL_LAYERS, hit));
    EXPECT_EQ(hit.collider, near.col);
    EXPECT_NEAR(hit.point.x, 1.5f, 0.01f);
    EXPECT_NEAR(hit.distance, 1.5f, 0.01f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

    ASSERT_TRUE(Physics::raycast({0, 0}, {3, 0}, 10, Physics::layerBit(9), hit)); // direction need not be unit
    EXPECT_EQ(hit.collider, far.col);
    EXPECT_NEAR(hit.distance, 3.5f, 0.01f);

    EXPECT_TRUE(Physics::raycast({0, 0}, {1, 0}, 10, Physics::layerBit(10), hit));
    EXPECT_EQ(hit.collider, zone.col);
    EXPECT_FALSE(Physics::raycast({0, 0}, {1, 0}, 10, Physics::layerBit(10), hit, false));
    EXPECT_FALSE(Physics::raycast({0, 0}, {1, 0}, 1.0f, Physics::ALL_LAYERS, hit)); // too short
    EXPECT_FALSE(Physics::raycast({0, 0}, {0, 0}, 10, Physics::ALL_LAYERS, hit));
    EXPECT_FALSE(Physics::raycast({0, 0}, {-1, 0}, 10, Physics::ALL_LAYERS, hit));

    std::vector<RaycastHit> all;
    ASSERT_EQ(Physics::raycastAll({0, 0}, {1, 0}, 10, Physics::ALL_LAYERS, all), 3);
    EXPECT_EQ(all[0].collider, near.col);
    EXPECT_EQ(all[1].collider, far.col);
    EXPECT_EQ(all[2].collider, zone.col);
    EXPECT_EQ(Physics::raycastAll({0, 0}, {1, 0}, 10, Physics::layerBit(8) | Physics::layerBit(10), all), 2);
    EXPECT_EQ(Physics::raycastAll({0, 0}, {1, 0}, 10, Physics::ALL_LAYERS, all, false), 2);

    // A layer changed by hand counts for queries at once.
    near.obj->setLayer(11);
    ASSERT_TRUE(Physics::raycast({0, 0}, {1, 0}, 10, Physics::layerBit(8) | Physics::layerBit(9), hit));
    EXPECT_EQ(hit.collider, far.col);
}

TEST_F(PhysicsTest, OverlapQueries) {
    Thing a = makeBox("a", {0, 0}, {1, 1}, 8);
    Object* co = Object::create("circle");
    co->setPosition({3, 0});
    co->setLayer(9);
    auto* circle = co->addComponent<CircleCollider>(0.5f);

    EXPECT_EQ(Physics::overlapPoint({0.4f, 0.4f}), a.col);
    EXPECT_EQ(Physics::overlapPoint({0.6f, 0}), nullptr);
    EXPECT_EQ(Physics::overlapPoint({3.3f, 0.3f}), circle);
    EXPECT_EQ(Physics::overlapPoint({3.4f, 0.4f}), nullptr); // in the bounding box, outside the circle
    EXPECT_EQ(Physics::overlapPoint({0, 0}, Physics::layerBit(9)), nullptr);

    std::vector<Collider*> out;
    EXPECT_EQ(Physics::overlapBoxAll({1.5f, 0}, {2.2f, 0.2f}, 0, Physics::ALL_LAYERS, out), 2);
    EXPECT_EQ(out[0], a.col); // creation order
    EXPECT_EQ(Physics::overlapBox({1.5f, 0}, {1.8f, 0.2f}, 0), nullptr);
    EXPECT_EQ(Physics::overlapBox({1.5f, 0}, {1.8f, 0.2f}, 90), nullptr);
    EXPECT_EQ(Physics::overlapBox({1.5f, 0.6f}, {3.2f, 0.2f}, 0), a.col);
    EXPECT_EQ(Physics::overlapCircle({1.5f, 0}, 1.05f), a.col);
    EXPECT_EQ(Physics::overlapCircleAll({1.5f, 0}, 1.05f, Physics::layerBit(9), out), 1);
    EXPECT_EQ(out[0], circle);
    EXPECT_EQ(Physics::overlapCircle({1.5f, 0}, 0.9f), nullptr);
}

// The auto door closes only once its collider touches no entity.
TEST_F(PhysicsTest, IsTouchingLayers) {
    Thing door = makeBox("door", {0, 0}, {1, 1}, 8, true);
    Thing wall = makeBox("wall", {1.4f, 0}, {1, 1}, 9);
    Thing mover = makeMover("mover", {0.66f, 0}, 0.25f, 11); // overlaps the door and leans on the wall
    steps(2);
    const uint32_t entities = Physics::layerBit(11) | Physics::layerBit(12);
    EXPECT_TRUE(Physics::isTouchingLayers(door.col, entities));
    EXPECT_TRUE(door.col->isTouchingLayers(entities));
    EXPECT_FALSE(door.col->isTouchingLayers(Physics::layerBit(9)));
    EXPECT_TRUE(mover.col->isTouchingLayers(Physics::layerBit(8)));
    EXPECT_TRUE(mover.col->isTouchingLayers(Physics::layerBit(9)));
    EXPECT_TRUE(mover.col->isTouching(wall.col));
    EXPECT_FALSE(door.col->isTouching(wall.col)); // static bodies never touch each other

    steps(40, mover.rb, {0, 2});
    EXPECT_FALSE(door.col->isTouchingLayers(entities));
    EXPECT_FALSE(mover.col->isTouchingLayers());
}

TEST_F(PhysicsTest, BodyFollowsTransformMovedByHand) {
    Thing zone = makeBox("zone", {5, 5}, {1, 1}, 0, true);
    Thing mover = makeMover("mover", {0, 0});
    steps(2);
    mover.obj->setPosition({5, 5}); // a teleport by the game
    steps(1);
    EXPECT_EQ(zone.log->count("tenter"), 1);
    EXPECT_NEAR(mover.rb->position().x, 5, 1e-4f);

    // Static colliders follow their transform too (pooled tiles move at every redraw).
    zone.obj->setPosition({-5, 0});
    steps(1);
    EXPECT_EQ(zone.log->count("texit"), 1);
    EXPECT_EQ(Physics::overlapPoint({-5, 0}), zone.col);

    mover.rb->setVelocity({1, -2});
    EXPECT_NEAR(mover.rb->velocity().x, 1, 1e-5f);
    EXPECT_NEAR(mover.rb->velocity().y, -2, 1e-5f);
    steps(10);
    EXPECT_NEAR(mover.obj->position().x, 5.2f, 1e-3f);
    EXPECT_NEAR(mover.obj->position().y, 4.6f, 1e-3f);
}

TEST_F(PhysicsTest, ChildColliderRidesTheParentBodyWhicheverIsAddedFirst) {
    for (bool bodyFirst : {true, false}) {
        Physics::reset();
        Object* parent = Object::create("parent");
        Object* child = Object::create("child", parent);
        child->setLocalPosition({0, 1});
        Rigidbody* rb = bodyFirst ? parent->addComponent<Rigidbody>() : nullptr;
        auto* col = child->addComponent<BoxCollider>(Vec2{0.5f, 0.5f});
        auto* parentLog = parent->addComponent<ContactLog>();
        if (!bodyFirst) rb = parent->addComponent<Rigidbody>();
        EXPECT_EQ(col->attachedRigidbody(), rb);
        EXPECT_EQ(Physics::bodyCount(), 1);
        Thing zone = makeBox("zone", {3, 1}, {1, 1}, 0, true);
        steps(60, rb, {2, 0});
        EXPECT_NEAR(child->position().x, 2.4f, 1e-3f);
        EXPECT_NEAR(col->bounds().x, 2.15f, 0.01f);
        // The body's object hears its child collider's contacts.
        EXPECT_EQ(parentLog->count("tenter"), 1);
        EXPECT_EQ(zone.log->count("tenter"), 1);

        // Switching the body off leaves the collider behind as a static one.
        rb->setEnabled(false);
        EXPECT_EQ(col->attachedRigidbody(), nullptr);
        EXPECT_TRUE(col->inWorld());
        Object::destroy(parent);
        Object::destroy(zone.obj);
        Object::sweepDestroyed();
        EXPECT_EQ(Physics::bodyCount(), 0);
    }
}

TEST_F(PhysicsTest, ReparentedColliderMovesToTheNewBody) {
    Object* loose = Object::create("loose");
    auto* col = loose->addComponent<CircleCollider>(0.2f);
    Object* rider = Object::create("rider");
    auto* rb = rider->addComponent<Rigidbody>();
    ASSERT_EQ(col->attachedRigidbody(), nullptr);
    loose->setParent(rider);
    steps(1);
    EXPECT_EQ(col->attachedRigidbody(), rb);
    steps(25, rb, {0, 2});
    EXPECT_NEAR(col->bounds().y + col->bounds().h / 2, 1.0f, 1e-3f);
    loose->setParent(nullptr);
    steps(1);
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
    EXPECT_TRUE(col->inWorld());
}

TEST_F(PhysicsTest, KinematicBodyMovesThroughWallsButTriggersDynamicBodies) {
    Thing wall = makeBox("wall", {1, 0}, {0.5f, 4});
    Object* o = Object::create("platform");
    auto* rb = o->addComponent<Rigidbody>(BodyType::Kinematic);
    o->addComponent<BoxCollider>(Vec2{0.5f, 0.5f});
    rb->setVelocity({2, 0});
    steps(50);
    EXPECT_NEAR(o->position().x, 2, 1e-3f);
    EXPECT_EQ(wall.log->count("center"), 0);
    EXPECT_EQ(rb->bodyType(), BodyType::Kinematic);
}

// Through the real frame loop, without calling Physics at all: the first body hangs physics on the App.
class Walker : public Component {
public:
    void fixedUpdate() override { object()->getComponent<Rigidbody>()->setVelocity({1, 0}); }
};

TEST_F(PhysicsTest, RunsInsideTheFrameLoop) {
    App::shutdownForTest(); // drops the hooks the fixture's reset hung
    Thing zone = makeBox("zone", {0.5f, 0}, {0.2f, 0.2f}, 0, true);
    Thing mover = makeMover("mover", {0, 0}, 0.1f);
    mover.obj->addComponent<Walker>();
    App::runFrames(60); // one second: 50 fixed steps
    EXPECT_NEAR(mover.obj->position().x, 49 * 0.02f, 0.02f);
    EXPECT_EQ(zone.log->count("tenter"), 1);
    EXPECT_EQ(zone.log->count("texit"), 1);
    EXPECT_EQ(mover.log->count("tenter"), 1);

    Object::destroy(mover.obj);
    App::runFrames(2);
    EXPECT_EQ(Physics::colliderCount(), 1);
}

} // namespace
