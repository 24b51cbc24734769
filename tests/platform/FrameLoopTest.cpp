/*
 * Runs the engine's frame loop without a window and checks which calls it makes, in what order and
 * how often. Recorder components append a tagged line to one global log on each lifecycle call,
 * and a test compares that log, whole or filtered by suffix, with the expected sequence. The
 * fixture starts the app afresh and empties the log before each test, and tests that build objects
 * first often empty it again so that only the frame's calls remain. The later tests check scene
 * changes, templates, transforms and the frame counter through the same app state.
 */
#include "platform/App.h"
#include "platform/BoxCollider.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scenes.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace pf;

namespace {

// Shared by the recorders, the local test components and the hooks, so the order between different
// objects shows up in one list. Adding a component already writes to it, which is why tests clear
// it between building and running.
std::vector<std::string> gCalls;

// Records every lifecycle call as "<tag>.<call>".
class Recorder : public Component {
public:
    // A lower order runs earlier in a frame; components of equal order run in the order they were
    // created.
    explicit Recorder(std::string tag, int order = 0) : mTag(std::move(tag)), mOrder(order) {}
    int executionOrder() const override { return mOrder; }
    void onCreate() override { rec("create"); }
    void onEnable() override { rec("enable"); }
    void onDisable() override { rec("disable"); }
    void update() override {
        rec("update");
        // Runs after the call is logged, so whatever the callback creates or destroys appears
        // after this component's ".update" entry.
        if (onUpdate) onUpdate(this);
    }
    void fixedUpdate() override { rec("fixed"); }
    void lateUpdate() override { rec("late"); }
    void onDestroy() override { rec("destroy"); }
    // Optional action for a test. It runs on every update, so a test that wants something done
    // once has to keep its own flag.
    std::function<void(Recorder*)> onUpdate;

private:
    void rec(const char* what) { gCalls.push_back(mTag + "." + what); }
    std::string mTag;
    int mOrder;
};

// Picks the entries that end in the suffix, in the order they were logged. The length is compared
// first because the subtraction is unsigned and would wrap for an entry shorter than the suffix.
std::vector<std::string> callsMatching(const std::string& suffix) {
    std::vector<std::string> out;
    for (auto& c : gCalls)
        if (c.size() >= suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(c);
    return out;
}

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        App::initHeadlessForTest();
        // Cleared after the init, so the test starts with an empty log whatever the init did.
        gCalls.clear();
    }
    void TearDown() override { App::shutdownForTest(); }
};

} // namespace

// The frames of a case run one after another on the same app. Each frame adds its time to what the
// last one left, runs as many 0.02 steps as fit, and carries the rest.
TEST_F(FrameLoopTest, FixedStepsOwedByFrameTimeCarryTheRemainder) {
    struct Case {
        std::vector<float> frames;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {{0.05f, 0.05f}, {2, 3}},              // 0.01 carried makes the second frame owe 0.06
        {{0.016f, 0.016f, 0.016f}, {0, 1, 1}}, // 0.016, 0.032 -> 1 (0.012 left), 0.028 -> 1
        {{0.02f, 0.02f, 0.02f}, {1, 1, 1}},
        {{0.04f}, {2}},          // exactly two steps, not 1.999
        {{1.0f, 0.01f}, {8, 0}}, // a stall runs at most 8, and is not paid back afterwards
        {{0.0f}, {0}},
    };
    for (const auto& c : cases) {
        // A fresh app for each case, or the remainder would leak into the next one: the second
        // case ends with 0.008 unspent.
        App::initHeadlessForTest();
        int fixedCalls = 0;
        App::setPhysicsStepHook([&](float dt) {
            EXPECT_FLOAT_EQ(dt, 0.02f);
            ++fixedCalls;
        });
        for (size_t i = 0; i < c.frames.size(); ++i) {
            // Reset for each frame, so the count is compared with that frame's steps and not with
            // a running sum.
            fixedCalls = 0;
            // The returned number and the hook's own count are checked separately, so a reported
            // step must also have reached physics.
            int steps = App::runFrame(c.frames[i]);
            EXPECT_EQ(steps, c.steps[i]) << "frame " << i << " of case starting " << c.frames[0];
            EXPECT_EQ(fixedCalls, c.steps[i]);
        }
    }
    App::initHeadlessForTest();
    // Two steps use 0.04 of the 0.05 and leave 0.01. The tolerance is there because these
    // fractions have no exact floating-point form.
    App::runFrame(0.05f);
    EXPECT_NEAR(App::fixedAccumulator(), 0.01, 1e-6);
}

TEST_F(FrameLoopTest, TimeScaleScalesPhysicsButNotUnscaledTime) {
    Time::setTimeScale(0.5f);
    // 0.04 seconds at half speed is 0.02 of game time, which is exactly one step.
    EXPECT_EQ(App::runFrame(0.04f), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.04f);
    Time::setTimeScale(0);
    // At scale zero even half a second owes nothing, and the frame before left no remainder that
    // could make up a step.
    EXPECT_EQ(App::runFrame(0.5f), 0);
}

TEST_F(FrameLoopTest, EachStepIsPhysicsThenContactsThenFixedUpdateThenUpdateAndLate) {
    App::setPhysicsStepHook([](float) { gCalls.push_back("physics"); });
    App::setContactDispatchHook([] { gCalls.push_back("contacts"); });
    Object* o = Object::create("o");
    o->addComponent<Recorder>("a");
    gCalls.clear();
    // 0.04 owes two steps, so the physics, contacts and fixed group comes twice, followed by a
    // single update and late update.
    App::runFrame(0.04f);
    std::vector<std::string> want = {"physics",  "contacts", "a.fixed",  "physics",
                                     "contacts", "a.fixed",  "a.update", "a.late"};
    EXPECT_EQ(gCalls, want);
    // Inside the step, deltaTime is the fixed step; the hooks see inFixedStep.
    bool inStep = false;
    // Replaces the logging physics hook. The flag is overwritten on every step, so it ends up
    // describing the last one.
    App::setPhysicsStepHook([&](float) { inStep = Time::inFixedStep() && Time::deltaTime() == 0.02f; });
    App::runFrame(0.1f);
    EXPECT_TRUE(inStep);
    EXPECT_FALSE(Time::inFixedStep());
}

TEST_F(FrameLoopTest, UpdateRunsByExecutionOrderThenCreationOrder) {
    Object* a = Object::create("a");
    a->addComponent<Recorder>("late1", 10);
    a->addComponent<Recorder>("zero1", 0);
    Object* b = Object::create("b");
    b->addComponent<Recorder>("first", -1000); // the entry object's kind of order
    b->addComponent<Recorder>("zero2", 0);
    a->addComponent<Recorder>("zero3", 0); // created last: last among the zeros, though on the first object
    b->addComponent<Recorder>("late2", 10);
    gCalls.clear();
    // 1/60 is about 0.0167, less than one 0.02 step, so a first frame of this length makes no
    // fixed calls. Other tests use it for the same effect.
    App::runFrame(1.0f / 60);
    std::vector<std::string> want = {"first.update", "zero1.update", "zero2.update",
                                     "zero3.update", "late1.update", "late2.update"};
    EXPECT_EQ(callsMatching(".update"), want);
    // The late pass follows the same order as the update pass.
    std::vector<std::string> wantLate = {"first.late", "zero1.late", "zero2.late",
                                         "zero3.late", "late1.late", "late2.late"};
    EXPECT_EQ(callsMatching(".late"), wantLate);
}

// The loop leaves out the engine's components that have no frame calls; a game's subclass of one that has its own
// still gets them, and so does a component sharing an object with sprites and colliders.
TEST_F(FrameLoopTest, FrameCallsReachSubclassesOfFramelessEngineComponents) {
    struct TickingSprite : SpriteRenderer {
        void update() override { gCalls.push_back("sprite.update"); }
        void fixedUpdate() override { gCalls.push_back("sprite.fixed"); }
        void lateUpdate() override { gCalls.push_back("sprite.late"); }
    };
    Object* a = Object::create("a");
    // The plain sprite and the collider log nothing; they are there to share the object with
    // components that do have frame calls.
    a->addComponent<SpriteRenderer>();
    a->addComponent<BoxCollider>(Vec2{1, 1});
    a->addComponent<TickingSprite>();
    a->addComponent<Recorder>("beside");
    gCalls.clear();
    App::runFrame(0.03f); // one fixed step owed
    std::vector<std::string> want = {"sprite.fixed",  "beside.fixed", "sprite.update",
                                     "beside.update", "sprite.late",  "beside.late"};
    EXPECT_EQ(gCalls, want);
}

TEST_F(FrameLoopTest, LifecycleCallsFollowAddingEnablingAndActivation) {
    Object* parent = Object::create("parent");
    Object* child = Object::create("child", parent);
    auto* r = child->addComponent<Recorder>("c");
    // Both calls have happened by the time addComponent returns; no frame has to run first.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.create", "c.enable"}));

    gCalls.clear();
    r->setEnabled(false);
    // Repeated on purpose: onDisable answers a change of state, so this call must log nothing.
    r->setEnabled(false);
    parent->setActive(false); // already disabled: nothing more
    r->setEnabled(true);      // object inactive: no onEnable yet
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.disable"}));
    // The component's own flag is on again, but the combined state also needs its object to be
    // active.
    EXPECT_FALSE(r->isActiveAndEnabled());

    gCalls.clear();
    // Delivers the enable that was held back while the parent was inactive.
    parent->setActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.enable"}));
    EXPECT_TRUE(child->activeInHierarchy());

    // An inactive child stays off when its parent comes back on.
    gCalls.clear();
    // The one disable logged comes from here. Switching the parent off and on afterwards changes
    // nothing for a child that is off by its own flag.
    child->setActive(false);
    parent->setActive(false);
    parent->setActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.disable"}));

    // A component added to an inactive object is created but not enabled.
    gCalls.clear();
    Object* off = Object::create("off");
    off->setActive(false);
    off->addComponent<Recorder>("d");
    App::runFrame(1.0f / 60);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"d.create"}));
}

TEST_F(FrameLoopTest, ComponentsAddedDuringAFrameStartNextFrame) {
    Object* o = Object::create("spawner");
    auto* r = o->addComponent<Recorder>("spawner", -5);
    Object* spawned = nullptr;
    r->onUpdate = [&](Recorder*) {
        // The pointer doubles as a once-only flag; the spawner updates again in the second frame
        // and must not spawn again.
        if (!spawned) {
            spawned = Object::create("spawned");
            spawned->addComponent<Recorder>("new", -10); // would run before the spawner by order
        }
    };
    gCalls.clear();
    // 0.03 runs one step and leaves 0.01, so the next frame of just 0.01 completes another step
    // and shows the new component's fixed call as well.
    App::runFrame(0.03f);
    // Creation and enabling happen at once, inside the spawner's update, but the newcomer gets no
    // late update in this frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"spawner.fixed", "spawner.update", "new.create", "new.enable",
                                                "spawner.late"}));
    gCalls.clear();
    App::runFrame(0.01f);
    // From its first full frame the new component takes its place by order, -10 before -5, in all
    // three passes.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"new.fixed", "spawner.fixed", "new.update", "spawner.update",
                                                "new.late", "spawner.late"}));
}

TEST_F(FrameLoopTest, DestroyedObjectsStopAtOnceAndAreRemovedAtTheEndOfTheFrame) {
    Object* killer = Object::create("killer");
    auto* k = killer->addComponent<Recorder>("killer", -1);
    Object* victim = Object::create("victim");
    Object* victimChild = Object::create("victimChild", victim);
    victim->addComponent<Recorder>("victim");
    victimChild->addComponent<Recorder>("child");
    bool done = false;
    size_t countDuringFrame = 0;
    k->onUpdate = [&](Recorder*) {
        // The killer updates again in the later frame below, when the victim has been removed and
        // its pointer must not be used.
        if (done) return;
        done = true;
        // Marks the victim and its child at once, but both stay in the object list until the frame
        // ends.
        Object::destroy(victim);
        EXPECT_TRUE(victim->isDestroyed());
        EXPECT_TRUE(victimChild->isDestroyed());
        countDuringFrame = Object::all().size();
    };
    gCalls.clear();
    App::runFrame(1.0f / 60);
    EXPECT_EQ(countDuringFrame, 3u); // still there during the frame
    // No update or late update after the destroy; disable and destroy at the end of the frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"killer.update", "killer.late", "victim.disable", "victim.destroy",
                                                "child.disable", "child.destroy"}));
    ASSERT_EQ(Object::all().size(), 1u);
    EXPECT_EQ(Object::all()[0], killer);
    EXPECT_EQ(Object::find("victim"), nullptr);
    EXPECT_TRUE(killer->children().empty());

    // Destroying a child alone detaches it from its parent.
    Object* p = Object::create("p");
    Object* c = Object::create("c", p);
    Object::destroy(c);
    App::runFrame(1.0f / 60);
    EXPECT_TRUE(p->children().empty());
    Object::destroy(nullptr); // harmless
}

// One component taken away alone: it stops at once and gets its disable and destroy at the end of the frame, while
// its object and the other components on it carry on; one that takes itself away in its creation is never enabled.
TEST_F(FrameLoopTest, AComponentDestroyedAloneLeavesItsObjectAndNeighbours) {
    // Frame calls only: whether a physics step falls in a frame does not matter here.
    auto frameCalls = [] {
        // The second frame does owe a step: two frames of 1/60 gather about 0.033.
        std::vector<std::string> out;
        for (const std::string& c : gCalls)
            if (c.find(".fixed") == std::string::npos) out.push_back(c);
        return out;
    };
    Object* o = Object::create("o");
    auto* gone = o->addComponent<Recorder>("gone", -1);
    o->addComponent<Recorder>("stays");
    struct SelfRemoving : Component {
        // Asks for removal while addComponent is still at work. The component is never enabled,
        // yet still gets its onDestroy at the end of the frame.
        void onCreate() override { Object::destroyComponent(this); }
        void onEnable() override { gCalls.push_back("self.enable"); }
        void onDestroy() override { gCalls.push_back("self.destroy"); }
    };
    o->addComponent<SelfRemoving>();
    App::runFrame(1.0f / 60);
    EXPECT_EQ(callsMatching("self.enable").size(), 0u);
    EXPECT_EQ(callsMatching("self.destroy").size(), 1u);
    gCalls.clear();
    // The component asks for its own removal from inside its callback. That works because the
    // removal waits for the end of the frame, so the running function object stays alive.
    gone->onUpdate = [](Recorder* r) { Object::destroyComponent(r); };
    App::runFrame(1.0f / 60);
    EXPECT_EQ(frameCalls(),
              (std::vector<std::string>{"gone.update", "stays.update", "stays.late", "gone.disable", "gone.destroy"}));
    ASSERT_EQ(Object::all().size(), 1u);
    EXPECT_FALSE(o->isDestroyed());
    // Only "stays" is left; the self-removing component went in the first frame.
    ASSERT_EQ(o->components().size(), 1u);
    EXPECT_NE(o->getComponent<Recorder>(), nullptr);
    gCalls.clear();
    App::runFrame(1.0f / 60);
    EXPECT_EQ(frameCalls(), (std::vector<std::string>{"stays.update", "stays.late"}));
}

TEST_F(FrameLoopTest, OnDestroyMayDestroyMoreInTheSameSweep) {
    Object* a = Object::create("a");
    Object* b = Object::create("b");
    auto* ra = a->addComponent<Recorder>("a");
    b->addComponent<Recorder>("b");
    struct Chain : Component {
        Object* next = nullptr;
        // Marks another object while the sweep is already under way. That object was not marked
        // when the sweep began, so the sweep has to pick up late additions for one frame to clear
        // both.
        void onDestroy() override { Object::destroy(next); }
    };
    a->addComponent<Chain>()->next = b;
    (void)ra;
    Object::destroy(a);
    App::runFrame(1.0f / 60);
    EXPECT_TRUE(Object::all().empty());
    EXPECT_EQ(callsMatching(".destroy"), (std::vector<std::string>{"a.destroy", "b.destroy"}));
}

TEST_F(FrameLoopTest, SceneChangeHappensAfterTheFrameAndKeepsKeptObjects) {
    Scenes::registerScene("Scenes/one", [] {
        Object* o = Object::create("one");
        o->addComponent<Recorder>("one");
        Object::create("oneChild", o);
    });
    Scenes::registerScene("Scenes/two", [] { Object::create("two")->addComponent<Recorder>("two"); });
    Scenes::load("Scenes/one");
    // load only notes the request; the current scene changes when the pending load is processed,
    // here by hand and below at the end of a frame.
    EXPECT_EQ(Scenes::current(), "");
    Scenes::processPendingLoad();
    EXPECT_EQ(Scenes::current(), "Scenes/one");

    Object* kept = Object::create("kept");
    kept->setKeepAcrossScenes(true);
    Object* keptChild = Object::create("keptChild", kept);
    // Order -1 puts the request ahead of "one" in the frame, so the log can show that "one" still
    // gets its update and late update after it.
    auto* driver = kept->addComponent<Recorder>("kept", -1);
    bool asked = false;
    driver->onUpdate = [&](Recorder*) {
        // The kept object lives on into the next scene and updates there too. Without the flag it
        // would ask for "Scenes/two" again during the unknown-scene check below.
        if (!asked) {
            asked = true;
            Scenes::load("Scenes/two");
        }
    };
    gCalls.clear();
    App::runFrame(1.0f / 60);
    // "one" still updated in the frame that asked for the change; the new scene was built after it.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"kept.update", "one.update", "kept.late", "one.late", "one.disable",
                                                "one.destroy", "two.create", "two.enable"}));
    EXPECT_EQ(Scenes::current(), "Scenes/two");
    EXPECT_EQ(Object::find("one"), nullptr);
    EXPECT_EQ(Object::find("oneChild"), nullptr);
    // The same pointer, so the object was carried over and not rebuilt. Its child came along
    // without a flag of its own.
    EXPECT_EQ(Object::find("kept"), kept);
    EXPECT_EQ(kept->findChild("keptChild"), keptChild);
    ASSERT_NE(Object::find("two"), nullptr);

    // A kept flag asked of a child lands on its root, with a warning.
    testsupport::LogCapture log;
    Object* two = Object::find("two");
    Object* twoChild = Object::create("twoChild", two);
    twoChild->setKeepAcrossScenes(true);
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
    EXPECT_TRUE(two->keepAcrossScenes());

    // An unknown scene is an error and changes nothing.
    log.clear();
    Scenes::load("Scenes/nope");
    App::runFrame(1.0f / 60);
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_EQ(Scenes::current(), "Scenes/two");
}

TEST_F(FrameLoopTest, TemplatesMakeFreshCopiesAndUnknownPathsWarn) {
    // Counts builder runs. Two copies must give exactly 2, which also shows that asking whether a
    // template exists does not build it.
    int built = 0;
    Templates::registerTemplate("Prefabs/torch", [&] {
        ++built;
        Object* o = Object::create("torch");
        o->setLocalPosition({1, 2});
        Object::create("flame", o)->setLocalPosition({0, 0.5f});
        return o;
    });
    EXPECT_TRUE(Templates::exists("Prefabs/torch"));
    EXPECT_FALSE(Templates::exists("Prefabs/none"));

    Object* holder = Object::create("holder");
    holder->setLocalPosition({10, 0});
    Object* a = instantiate("Prefabs/torch", holder);
    // The given position takes the place of the template's own {1, 2}; the flame keeps its local
    // offset, so it ends at 4 + 0.5 = 4.5 in height.
    Object* b = instantiate("Prefabs/torch", Vec2{-3, 4});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(a->parent(), holder);
    EXPECT_EQ(a->position(), (Vec2{11, 2})); // the template's local transform under the parent
    EXPECT_EQ(b->position(), (Vec2{-3, 4}));
    ASSERT_NE(b->findChild("flame"), nullptr);
    EXPECT_EQ(b->findChild("flame")->position(), (Vec2{-3, 4.5f}));

    testsupport::LogCapture log;
    EXPECT_EQ(instantiate("Prefabs/none"), nullptr);
    ASSERT_EQ(log.count(LogLevel::Warning), 1u);
    EXPECT_EQ(log.countHolding("Prefabs/none"), 1u);
}

TEST_F(FrameLoopTest, TransformsComposeThroughParents) {
    Object* p = Object::create("p");
    p->setLocalPosition({2, 0});
    p->setLocalRotation(90);
    p->setLocalScale({2, 2});
    Object* c = Object::create("c", p);
    c->setLocalPosition({1, 0});
    // Scale, then rotation, then offset: {1, 0} doubles to {2, 0}, turns 90 degrees to {0, 2}, and
    // the parent's {2, 0} brings it to {2, 2}.
    Vec2 w = c->position();
    EXPECT_NEAR(w.x, 2, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    c->setPosition({0, 0});
    EXPECT_NEAR(c->position().x, 0, 1e-5);
    EXPECT_NEAR(c->position().y, 0, 1e-5);

    // Reparenting keeps the world position by default, or the local one when asked.
    Object* q = Object::create("q");
    q->setLocalPosition({5, 5});
    c->setPosition({3, 3});
    // World x stays 3, so under a parent at 5 the local x becomes 3 - 5 = -2.
    c->setParent(q);
    EXPECT_NEAR(c->position().x, 3, 1e-5);
    EXPECT_NEAR(c->localPosition().x, -2, 1e-5);
    // With false the local numbers are kept instead, so the child moves in the world: {-2, -2}
    // under p lands at {6, -4}.
    c->setParent(p, false);
    EXPECT_NEAR(c->localPosition().x, -2, 1e-5);
    // No cycles.
    p->setParent(c);
    // c is already a child of p, so the request is ignored and p stays a root.
    EXPECT_EQ(p->parent(), nullptr);

    EXPECT_EQ(p->findChild("c"), c);
    Object* deep = Object::create("d", Object::create("b", c));
    // A path names one child per level, separated by slashes; a missing part gives null.
    EXPECT_EQ(p->findChild("c/b/d"), deep);
    EXPECT_EQ(p->findChild("c/x"), nullptr);
}

TEST_F(FrameLoopTest, TimeCountsFramesFromZero) {
    EXPECT_EQ(Time::frameCount(), 0);
    // -1 is no valid frame number, so reading 0 afterwards proves that the update ran.
    int64_t seen = -1;
    Object::create("o")->addComponent<Recorder>("o")->onUpdate = [&](Recorder*) { seen = Time::frameCount(); };
    App::runFrames(1);
    EXPECT_EQ(seen, 0);
    App::runFrames(2);
    EXPECT_EQ(seen, 2);
    // Three frames have run, but the first one counts as time zero, which leaves two intervals of
    // 1/60.
    EXPECT_NEAR(Time::time(), 2.0 / 60, 1e-6);
}
