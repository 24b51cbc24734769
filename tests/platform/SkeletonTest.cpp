/*
 * Drives the skeleton runtime from clip timing up to drawn pixels. The first tests step an
 * AnimationState over the small in-memory fixture, then apply it to a Skeleton and read bones,
 * slots and fired events. The next ones load files from a temporary folder, directly and ahead on
 * a worker, and compare the outcome. The last ones put a full skeleton on a world object and on a
 * UI canvas. Resource root, caches and App outlive a single test, so the tests that change them
 * put them back before they end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/AnimationState.h"
#include "platform/App.h"
#include "platform/Atlas.h"
#include "platform/AtlasWriter.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/RenderTestUtil.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonData.h"
#include "platform/SkeletonFixture.h"
#include "platform/SkeletonGraphic.h"
#include "platform/SpriteRenderer.h"
#include "platform/TempFolder.h"
#include "support/LogCapture.h"

namespace {

// Holds plain copies taken inside the callback, so later checks do not depend on a TrackEntry that
// its track may since have replaced or dropped.
struct Fired {
    int track;
    std::string name;
    float time;
};

// Gives each test a new skeleton and state over its own copy of the fixture, so no pose, track or
// event carries over.
class SkeletonRuntimeTest : public ::testing::Test {
protected:
    // Must stay declared ahead of skeleton and state: both are built from this pointer, and
    // members are destroyed in reverse order, so the data outlives its users.
    std::unique_ptr<pf::SkeletonData> data = makeSkeletonFixture();
    pf::Skeleton skeleton{data.get()};
    pf::AnimationState state{data.get()};
    std::vector<Fired> fired;
    void SetUp() override {
        ASSERT_TRUE(data);
        state.setEventHandler([this](pf::TrackEntry* e, const std::string& n) {
            fired.push_back({e->trackIndex(), n, e->trackTime()});
        });
    }
    // Advances in frame-sized steps instead of one jump, so events are met the way a game loop
    // meets them. run(0.35f) makes seven updates; the 1e-6 margin stops a sum that lands a hair
    // short of the goal from adding another.
    void run(float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds - 1e-6f; t += step)
            state.update(step);
    }
    // Applies the state before reading, so it changes the skeleton's pose as well as reporting it.
    // Index 1 is the arm because the fixture lists root first. The result is in degrees.
    float armRotation() {
        state.apply(skeleton);
        return skeleton.bones()[1].rotation;
    }
};

// The walk clip has events at 0.2 and 0.6 s and lasts 0.8 s, so 1.6 s covers two loops and gives
// four events. Track 3 is used because a handler that reported a default track of 0 would then be
// noticed.
TEST_F(SkeletonRuntimeTest, EventsReachTheHandlerWithTheirTrackOnEveryLoop) {
    state.setAnimation(3, "walk", true);
    run(1.6f);
    std::vector<std::string> names;
    for (const Fired& f : fired) {
        EXPECT_EQ(f.track, 3);
        names.push_back(f.name);
    }
    EXPECT_EQ(names.size(), 4u) << "two footsteps per 0.8 s loop";
}

// Runs twice the clip's 0.5 s. The event at exactly 0.5 sits on the end of the clip, so it must
// neither be lost there nor fire again while the finished entry stays current.
TEST_F(SkeletonRuntimeTest, ANonLoopingClipFiresItsLastEventOnceAndHoldsItsLastPose) {
    pf::TrackEntry* e = state.setAnimation(0, "attack", false);
    ASSERT_NE(e, nullptr);
    run(1.0f);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].name, "hit");
    EXPECT_EQ(fired[1].name, "hitFinished");
    EXPECT_TRUE(state.getCurrent(0)->isComplete());
    EXPECT_NEAR(armRotation(), -90, 1e-3f);
}

TEST_F(SkeletonRuntimeTest, SkippingToTheEndShowsTheLastPoseWithoutFiringWhatWasSkipped) {
    pf::TrackEntry* e = state.setAnimation(0, "attack", false);
    // Moves the time straight onto the end, past "hit" at 0.2 and level with "hitFinished" at 0.5.
    // The updates that follow must treat both as already passed.
    e->setTrackTime(e->duration());
    run(0.1f);
    EXPECT_TRUE(fired.empty());
    EXPECT_NEAR(armRotation(), -90, 1e-3f);
}

TEST_F(SkeletonRuntimeTest, AQueuedClipStartsAtTheDelayCountedFromTheEndWhenNotPositive) {
    state.setAnimation(0, "attack", false);
    // A delay of zero or less counts back from the end of the clip before it: 0.5 s of attack
    // minus 0.1 gives a start at 0.4 s.
    pf::TrackEntry* next = state.addAnimation(0, "idle", true, -0.1f);
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(next->delay(), 0.4f, 1e-5f);
    run(0.35f);
    EXPECT_EQ(state.getCurrent(0)->name(), "attack");
    run(0.1f);
    EXPECT_EQ(state.getCurrent(0)->name(), "idle");
    // The updates add up to 0.45 s and the switch was due at 0.4, so the new entry begins with the
    // 0.05 s left over. Starting it at zero would make queued clips drift by part of a frame.
    EXPECT_NEAR(state.getCurrent(0)->trackTime(), 0.05f, 1e-4f);
}

TEST_F(SkeletonRuntimeTest, ClearingAndDroppingTheQueue) {
    state.setAnimation(0, "attack", false);
    state.addAnimation(0, "idle", true, 0.1f);
    // Without this call idle would take over after 0.1 s; the 0.6 s run goes well past that point
    // and past the end of attack.
    state.clearNext(0);
    run(0.6f);
    EXPECT_EQ(state.getCurrent(0)->name(), "attack") << "the dropped entry never starts";
    state.clearTrack(0);
    EXPECT_EQ(state.getCurrent(0), nullptr);
    // An unknown clip name and a track index of 8 both yield null, so callers have to check the
    // entry before using it.
    EXPECT_EQ(state.setAnimation(0, "noSuchClip", true), nullptr);
    EXPECT_EQ(state.setAnimation(8, "idle", true), nullptr);
}

TEST_F(SkeletonRuntimeTest, CrossFadeBlendsTheOldPoseIntoTheNew) {
    pf::TrackEntry* a = state.setAnimation(0, "attack", false);
    a->setTrackTime(0.5f); // arm at -90
    pf::TrackEntry* b = state.setAnimation(0, "idle", true);
    b->setMixDuration(0.4f);
    b->setTimeScale(0); // idle holds its first key (0 degrees) while the fade runs
    // A zero step leaves the fade at its very start, where the new clip has no weight yet and the
    // arm must still show the old -90.
    state.update(0);
    EXPECT_NEAR(armRotation(), -90, 1e-3f);
    b->setTimeScale(1);
    // Takes the fade to 0.2 of 0.4 s. The old pose gives -90 * 0.5 = -45, and blending that
    // halfway towards 18 gives -13.5, inside the bounds of -23.5 and 0. An old pose kept at full
    // weight would give -36 and fail.
    state.update(0.2f);
    // Half way: the old -90 at weight 0.5, then the new pose (about 18 degrees) at weight 0.5.
    EXPECT_GT(armRotation(), -90 * 0.5f * 0.5f - 1);
    EXPECT_LT(armRotation(), 0);
    // Brings the fade to 0.45 s, past its 0.4 s length, so the old entry must have been let go.
    state.update(0.25f);
    EXPECT_EQ(state.getCurrent(0)->mixingFrom(), nullptr);
}

TEST_F(SkeletonRuntimeTest, TheEmptyAnimationFadesBackToSetupAndEmptiesTheTrack) {
    state.setAnimation(0, "attack", false)->setTrackTime(0.5f);
    // Half of the 0.2 s fade leaves half of -90, hence -45 below. After 0.25 s the track is empty,
    // and applying it must bring the arm to 0 even though the previous apply left it at -45.
    state.setEmptyAnimation(0, 0.2f);
    state.update(0.1f);
    EXPECT_NEAR(armRotation(), -45, 1e-3f);
    state.update(0.15f);
    EXPECT_EQ(state.getCurrent(0), nullptr);
    EXPECT_NEAR(armRotation(), 0, 1e-3f);
}

TEST_F(SkeletonRuntimeTest, HigherTracksApplyOverLowerOnesAndKeysInterpolate) {
    state.setAnimation(0, "idle", true);
    state.update(0.5f);
    EXPECT_NEAR(armRotation(), 45, 1e-3f);
    state.setAnimation(2, "attack", false);
    // Idle alone would now be at 0.75 s with the arm at 67.5 degrees. Attack, halfway through its
    // 0.5 s on the higher track, replaces that with -45 and moves the arm 1 of its 2 units along
    // x.
    state.update(0.25f);
    EXPECT_NEAR(armRotation(), -45, 1e-3f);
    EXPECT_NEAR(skeleton.bones()[1].x, 1, 1e-3f);
    // World transforms are worked out separately from the local pose, so this has to come before
    // world is read. The y of 1 is the arm's setup offset, which a translate key of 0 leaves
    // alone.
    skeleton.updateWorldTransform();
    EXPECT_NEAR(skeleton.bones()[1].world.tx, 1, 1e-3f);
    EXPECT_NEAR(skeleton.bones()[1].world.ty, 1, 1e-3f);
}

TEST_F(SkeletonRuntimeTest, ColourAndAttachmentTimelines) {
    state.setAnimation(0, "fade", false);
    state.update(0.25f);
    state.apply(skeleton);
    // Alpha runs from 255 to 0 over one second, so at 0.25 s it is 191.25, stored as 191.
    EXPECT_EQ(skeleton.slots()[0].color.a, 191);
    EXPECT_EQ(skeleton.slots()[1].attachment->name, "hand");
    // Attachment keys switch instead of blending: the key at 0.5 s has no effect at 0.25 and full
    // effect at 0.75.
    state.update(0.5f);
    state.apply(skeleton);
    EXPECT_EQ(skeleton.slots()[1].attachment->name, "glove");
}

TEST_F(SkeletonRuntimeTest, SkinsSwapAttachmentsByNameAndCombine) {
    EXPECT_EQ(skeleton.slots()[1].color, (pf::Color32{255, 0, 0, 255}));
    ASSERT_TRUE(skeleton.setSkin("red"));
    EXPECT_EQ(skeleton.slots()[0].attachment->x, 1) << "the red skin's body";
    EXPECT_EQ(skeleton.slots()[1].attachment->y, 0) << "the hand falls back to the default skin";
    // Both skins contribute here: the body offset comes from red and the hand's y of 2 from hat.
    ASSERT_TRUE(skeleton.setSkins({"red", "hat"}));
    EXPECT_EQ(skeleton.slots()[0].attachment->x, 1);
    EXPECT_EQ(skeleton.slots()[1].attachment->y, 2);
    EXPECT_TRUE(skeleton.setAttachment(1, "hat"));
    ASSERT_TRUE(skeleton.setSkins({"hat"}));
    EXPECT_EQ(skeleton.slots()[1].attachment->name, "hat") << "re-attached from the new combined skin";
    // Dropping red sends the body back to the default skin's attachment, whose x is 0.
    EXPECT_EQ(skeleton.slots()[0].attachment->x, 0);
    EXPECT_FALSE(skeleton.setSkin("nope"));
    // A name that no skin offers returns false but still changes the slot, which ends up empty
    // instead of keeping its old attachment.
    EXPECT_FALSE(skeleton.setAttachment(1, "AAA_BLANK"));
    EXPECT_EQ(skeleton.slots()[1].attachment, nullptr);
}

TEST(SkeletonFileTest, BadFilesGiveOneLineAndThePlaceholder) {
    const std::string good = SKELETON_FIXTURE_JSON;
    // Each entry is a file name and a text with one defect, so a failing check names the rule
    // concerned. Apart from the truncated one, the texts are well-formed JSON and must be turned
    // down for their content.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"unknownBoneInSlot", R"({"version":1,"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"leg"}]})"},
        {"unknownParent", R"({"version":1,"bones":[{"name":"root"},{"name":"a","parent":"b"}]})"},
        {"unknownSlotInSkin", R"({"version":1,"bones":[{"name":"root"}],"skins":{"default":{"s":{"a":{}}}}})"},
        {"unknownBoneInClip",
         R"({"version":1,"bones":[{"name":"root"}],"animations":{"a":{"bones":{"x":{"rotate":[[0,1]]}}}}})"},
        {"unknownEvent", R"({"version":1,"bones":[{"name":"root"}],"animations":{"a":{"events":[[0,"boom"]]}}})"},
        {"wrongVersion", R"({"version":7,"bones":[{"name":"root"}]})"},
        {"keysOutOfOrder",
         R"({"version":1,"bones":[{"name":"root"}],"animations":{"a":{"bones":{"root":{"rotate":[[1,0],[0,1]]}}}}})"},
    };
    TempFolder dir;
    std::filesystem::create_directories(dir / "Skeletons");
    for (const auto& [name, text] : cases)
        ASSERT_TRUE(pf::Files::writeTextAtomic(dir / ("Skeletons/" + name + ".json"), text));
    pf::Resources::setRoot(dir.path);
    pf::SkeletonData::clearCache();
    // This name gets no file on disk, so a file that cannot be read is held to the same rules as
    // one that cannot be parsed.
    std::vector<std::string> all{"missing"};
    for (const auto& c : cases)
        all.push_back(c.first);
    // Read by a load, and read and parsed ahead on a worker: the same one line either way.
    std::map<std::string, std::string> lineOf;
    for (const std::string& name : all) {
        // A new capture for each name keeps the count to the lines of that one load.
        testsupport::LogCapture log;
        pf::SkeletonData* d = pf::SkeletonData::load("Skeletons/" + name);
        ASSERT_EQ(log.lines.size(), 1u) << name;
        lineOf[name] = log.lines[0].second;
        EXPECT_TRUE(d->placeholder) << name;
    }
    // Forgets the placeholders of the first pass; otherwise the second pass would be answered from
    // the cache and log nothing.
    pf::SkeletonData::clearCache();
    for (const std::string& name : all)
        pf::SkeletonData::loadAhead("Skeletons/" + name);
    // Loads without waiting for isReady, so a load must give the right result however far the
    // worker has got.
    for (const std::string& name : all) {
        testsupport::LogCapture log;
        pf::SkeletonData* d = pf::SkeletonData::load("Skeletons/" + name);
        ASSERT_EQ(log.lines.size(), 1u) << name;
        EXPECT_EQ(log.lines[0].second, lineOf[name]) << name;
        ASSERT_NE(d, nullptr) << name;
        EXPECT_TRUE(d->placeholder) << name;
        EXPECT_EQ(log.count(pf::LogLevel::Error), 1u) << name;
        ASSERT_EQ(log.lines.size(), 1u) << name;
        EXPECT_NE(log.lines[0].second.find("Skeletons/" + name), std::string::npos) << log.lines[0].second;
        // The stand-in still animates (without clips) and draws its one slot.
        pf::Skeleton s(d);
        pf::AnimationState st(d);
        EXPECT_EQ(st.setAnimation(0, "idle", true), nullptr);
        EXPECT_NE(s.slots()[0].attachment, nullptr);
        EXPECT_EQ(pf::SkeletonData::load("Skeletons/" + name), d) << "kept, not read again";
    }
    pf::SkeletonData::clearCache();
    pf::Resources::setRoot("");
}

// A skeleton read ahead is the one a load makes. Once its file is parsed it asks its atlas ahead too, so when it
// reports ready the load needs neither file any more.
TEST(SkeletonFileTest, ASkeletonReadAheadIsTheOneALoadMakesAndTakesItsAtlasAhead) {
    TempFolder dir;
    pf::AtlasWriter atlas(16);
    atlas.addSolid("arm", 2, 6, pf::Color32{0, 200, 0, 255});
    ASSERT_TRUE(atlas.write(dir / "SpriteAtlas", "rig"));
    std::filesystem::create_directories(dir / "Skeletons");
    const std::string text = R"({"version":1,"atlas":"SpriteAtlas/rig","bones":[{"name":"root"},)"
                             R"({"name":"arm","parent":"root","y":1}],"slots":[{"name":"arm","bone":"arm",)"
                             R"("attachment":"arm"}],"skins":{"default":{"arm":{"arm":{"region":"arm","x":0.5}}}},)"
                             R"("animations":{"swing":{"duration":1,"bones":{"arm":{"rotate":[[0,0],[1,90]]}}}}})";
    ASSERT_TRUE(pf::Files::writeTextAtomic(dir / "Skeletons/rig.json", text));
    pf::Resources::setRoot(dir.path);
    // Flattens a skeleton into text, so two separately loaded ones can be compared by content, not
    // by address. The picture size is included to show that the atlas region was really found.
    auto describe = [](const pf::SkeletonData* d) {
        std::vector<std::string> out{d->placeholder ? "placeholder" : "read"};
        for (const auto& b : d->bones)
            out.push_back("bone " + b.name);
        for (const auto& sl : d->slots)
            out.push_back("slot " + sl.name);
        for (const auto& a : d->animations)
            out.push_back("clip " + a->name);
        for (const auto& [key, att] : d->defaultSkin()->attachments)
            out.push_back("attachment " + att.name +
                          (att.sprite && !att.sprite->placeholder
                               ? " " + std::to_string(att.sprite->w) + "x" + std::to_string(att.sprite->h)
                               : " no picture"));
        return out;
    };
    pf::Atlas::clearCache();
    std::vector<std::string> plain;
    {
        testsupport::LogCapture log;
        plain = describe(pf::SkeletonData::load("Skeletons/rig"));
        EXPECT_TRUE(log.lines.empty());
    }
    // Attachments are listed last and there is just one, so back() is the arm, with the 2 by 6
    // size drawn into the atlas above.
    EXPECT_EQ(plain.back(), "attachment arm 2x6");

    pf::Atlas::clearCache();
    pf::SkeletonData::loadAhead("Skeletons/rig");
    // Waits up to 5000 naps of a millisecond, so a worker that never finishes fails the assertion
    // below instead of hanging the run.
    for (int i = 0; !pf::SkeletonData::isReady("Skeletons/rig") && i < 5000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(pf::SkeletonData::isReady("Skeletons/rig"));
    // With both folders gone, a load that went back to disk for the skeleton or its atlas could
    // not match the earlier description.
    std::filesystem::remove_all(dir / "SpriteAtlas");
    std::filesystem::remove_all(dir / "Skeletons");
    {
        testsupport::LogCapture log;
        EXPECT_EQ(describe(pf::SkeletonData::load("Skeletons/rig")), plain);
        EXPECT_TRUE(log.lines.empty()) << log.lines.front().second;
    }
    pf::Atlas::clearCache();
    pf::Resources::setRoot("");
}

// In the world every slot is an ordinary sprite renderer on a child object, in draw order, facing with the
// carrying object's x scale.
TEST(SkeletonAnimationTest, SlotsAreSpriteRenderersThatFollowThePoseAndFacing) {
    pf::App::initHeadlessForTest();
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::SkeletonData::clearCache();
    pf::SkeletonData* human = pf::SkeletonData::load("Skeletons/human");
    ASSERT_FALSE(human->placeholder);
    pf::Object* o = pf::Object::create("skeleton");
    auto* sa = o->addComponent<pf::SkeletonAnimation>(human);
    const auto& renderers = sa->slotRenderers();
    ASSERT_EQ(renderers.size(), human->slots.size());
    // Renderer i belongs to slot i, and the slot order becomes the sorting order, starting at 1.
    for (size_t i = 0; i < renderers.size(); ++i)
        EXPECT_EQ(renderers[i]->sortingOrder(), 1 + int(i));
    const int head = human->findSlot("de_Human_head");
    const int weapf = human->findSlot("weapf");
    EXPECT_TRUE(renderers[size_t(head)]->enabled());
    EXPECT_FALSE(renderers[size_t(weapf)]->enabled()) << "an empty slot draws nothing";
    const float headX = renderers[size_t(head)]->object()->position().x;
    o->setLocalScale({-1, 1});
    // The renderers' positions are read straight after this, so the new scale has to be carried
    // into them here and not on a later frame.
    sa->refresh();
    EXPECT_NEAR(renderers[size_t(head)]->object()->position().x, headX, 1e-4f) << "the head sits on the centre line";
    const int armF = human->findSlot("de_Human_armf");
    // Taken while the object still faces the other way, so the reading after the scale returns to
    // 1 must be its negative.
    const float armX = renderers[size_t(armF)]->object()->position().x;
    o->setLocalScale({1, 1});
    sa->refresh();
    EXPECT_NEAR(renderers[size_t(armF)]->object()->position().x, -armX, 1e-4f) << "mirrored";
    sa->skeleton()->setColor({255, 255, 255, 128});
    sa->refresh();
    EXPECT_EQ(renderers[size_t(head)]->color().a, 128);
    // The component was built on the cached human pointer, so the App is shut down before the
    // cache is emptied.
    pf::App::shutdownForTest();
    pf::SkeletonData::clearCache();
    pf::Resources::setRoot("");
}

} // namespace

namespace {

// On the UI canvas a skeleton draws its slots inside its rectangle, its origin at the bottom edge's middle.
TEST(SkeletonGraphicTest, DrawsTheBodyInsideItsRectangle) {
    pf::App::initHeadlessForTest();
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::SkeletonData::clearCache();
    {
        SoftwareTarget target(100, 100);
        pf::Renderer::resize(100, 100);
        pf::Object* root = pf::Object::create("Canvas");
        root->addComponent<pf::Canvas>();
        // Places a child by its lower left corner. With aMax at {1, 1} and no size it stretches
        // over the whole canvas; with {0, 0} it keeps the given size at the given position.
        auto rect = [&](const char* name, pf::Vec2 aMax, pf::Vec2 pos, pf::Vec2 size) {
            pf::Object* o = pf::Object::create(name, root);
            auto* rt = o->addComponent<pf::RectTransform>();
            rt->setAnchors({0, 0}, aMax);
            rt->setPivot({0, 0});
            rt->setAnchoredPosition(pos);
            rt->setSizeDelta(size);
            return o;
        };
        // Opaque black behind everything, so a pixel the skeleton does not cover has a known
        // colour.
        rect("back", {1, 1}, {0, 0}, {0, 0})->addComponent<pf::Image>()->setColor({0, 0, 0, 255});
        auto* g = rect("portrait", {0, 0}, {30, 30}, {40, 40})
                      ->addComponent<pf::SkeletonGraphic>(pf::SkeletonData::load("Skeletons/human"));
        g->unitsToCanvas = 24; // two output pixels a designed pixel
        pf::Renderer::renderFrame();
        // The shirt sits 13 to 25 output pixels above the rectangle's bottom edge (row 70), round the centre.
        const pf::Color32 shirt = target.at(50, 51);
        EXPECT_GT(int(shirt.b), int(shirt.r) + 80)
            << "blue shirt, got " << int(shirt.r) << "," << int(shirt.g) << "," << int(shirt.b);
        EXPECT_TRUE(near(target.at(50, 80), {0, 0, 0, 255})) << "nothing below the rectangle";
        // Left of the rectangle, which starts at x 30.
        EXPECT_TRUE(near(target.at(10, 50), {0, 0, 0, 255}));
        g->skeleton()->setColor({255, 255, 255, 0});
        pf::Renderer::renderFrame();
        EXPECT_TRUE(near(target.at(50, 51), {0, 0, 0, 255})) << "whole-skeleton alpha 0 hides it";
        // The renderer's size outlasts this test, so it is set back from the 100 by 100 used here.
        pf::Renderer::resize(1280, 720);
    }
    pf::App::shutdownForTest();
    pf::SkeletonData::clearCache();
    pf::Resources::setRoot("");
}

} // namespace
