// The skeleton wrapper against the real runtime: name memory, locks, requested speed times the game-timer
// multiplier, queueing, the track range and the skins.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/cColor.h"
#include "core/cUtil.h"
#include "entities/cSpineHelper.h"
#include "entities/cSpineHelper_HumanNPCSkin.h"
#include "entities/cSpineHelper_HumanNPCSkinOverride.h"
#include "entities/cSpineHelper_ManualSkin.h"
#include "entities/cSpineHelper_ManualSkin_EfficientSlot.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonFixture.h"
#include "platform/SkeletonGraphic.h"
#include "support/LogCapture.h"

namespace {

// Each test drives a helper over a small fixture skeleton by hand. The component receives a raw
// pointer to data, so data is a member and outlives the app shutdown in TearDown. The fixture's
// "idle" lasts 1 s and "attack" 0.5 s, which are the numbers most expectations rest on.
class SpineHelperTest : public ::testing::Test {
protected:
    std::unique_ptr<pf::SkeletonData> data = makeSkeletonFixture();
    pf::SkeletonAnimation* skeleton = nullptr;
    std::unique_ptr<cSpineHelper> h;
    std::vector<std::pair<int, std::string>> events;

    void SetUp() override {
        pf::App::initHeadlessForTest();
        pf::Object* o = pf::Object::create("skeleton");
        // Two different factors, so that a helper mixing up x and y would be noticed when the
        // original scale is compared.
        o->setLocalScale({2, 3});
        skeleton = o->addComponent<pf::SkeletonAnimation>(data.get());
        // Each skeleton event is stored with the track it came from, in the order of arrival.
        h = std::make_unique<cSpineHelper>(
            skeleton, [this](pf::TrackEntry* e, const std::string& n) { events.emplace_back(e->trackIndex(), n); });
    }
    void TearDown() override {
        // The helper goes before the shutdown because it points at a skeleton that belongs to the
        // app's object.
        h.reset();
        pf::App::shutdownForTest();
    }
    // play with the options every entity request uses, varying what the test is about.
    float play(const std::string& name, bool loop, int track = 0, bool skipIfPlaying = true, bool skipToEnd = false,
               float speed = 1, bool protect = false) {
        // The result is the clip's length in seconds when a clip is started, and 0 when the
        // request starts nothing, be it refused, locked out or already playing.
        return h->play(name, loop, track, skipIfPlaying, skipToEnd, true, speed, protect, 1, false);
    }
    // Moves only the animation state, without a frame loop, so the track times in the tests follow
    // exactly from the seconds passed.
    void advance(float seconds) { skeleton->state()->update(seconds); }
};

TEST_F(SpineHelperTest, WrapsTheObjectAsItWas) {
    EXPECT_EQ(h->mGameObject, skeleton->object());
    EXPECT_EQ(h->mOriginalScale, (pf::Vec2{2, 3}));
    EXPECT_EQ(h->mSkeleton, skeleton->skeleton());
    // Two entries are there from the start; a play on a higher track makes the array grow.
    EXPECT_EQ(h->mLastPlayedAnimationArray.size(), 2u);
}

TEST_F(SpineHelperTest, TheSameLoopingNameOnlyChangesItsSpeed) {
    EXPECT_FLOAT_EQ(play("idle", true), 1.0f);
    advance(0.3f);
    pf::TrackEntry* e = h->current(0);
    // The 0 says that nothing was started, yet the new speed still reaches the running entry.
    EXPECT_FLOAT_EQ(play("idle", true, 0, true, false, 2.0f), 0.0f);
    EXPECT_EQ(h->current(0), e) << "not restarted";
    EXPECT_NEAR(e->trackTime(), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(e->timeScale(), 2.0f);
    EXPECT_FLOAT_EQ(h->mTrackRequestedSpeed[0], 2.0f);
    advance(5); // a looping entry never completes, so it is never restarted
    EXPECT_FLOAT_EQ(play("idle", true), 0.0f);
}

// The clip lasts 0.5 s. At 0.2 s the same name is skipped as still running; at 0.2 + 0.4 = 0.6 s
// the entry is complete, so the same request starts it again from 0.
TEST_F(SpineHelperTest, ACompletedNonLoopingClipRestarts) {
    play("attack", false);
    advance(0.2f);
    EXPECT_FLOAT_EQ(play("attack", false), 0.0f) << "still running";
    advance(0.4f);
    ASSERT_TRUE(h->current(0)->isComplete());
    EXPECT_FLOAT_EQ(play("attack", false), 0.5f);
    EXPECT_FLOAT_EQ(h->current(0)->trackTime(), 0.0f);
}

// Skipping to the end overrides the skip for a name that is already playing: a new entry replaces
// the old one and stands at 0.5 s, the clip's full length, which reads as 1.0 of the way through.
TEST_F(SpineHelperTest, SkipToEndRestartsEvenWhenAlreadyPlaying) {
    play("attack", false);
    advance(0.1f);
    pf::TrackEntry* before = h->current(0);
    EXPECT_FLOAT_EQ(play("attack", false, 0, true, true), 0.5f);
    EXPECT_NE(h->current(0), before);
    EXPECT_FLOAT_EQ(h->current(0)->trackTime(), 0.5f);
    EXPECT_FLOAT_EQ(h->getPercThroughTrackAnim_Slow(0), 1.0f);
}

TEST_F(SpineHelperTest, AProtectedPlayHoldsTheTrackUntilItsLockIsReset) {
    // The lock belongs to the track, not to the clip. The requests in the loop pass skipIfPlaying
    // as false, so their refusal, even for "attack" itself, comes from the lock and not from the
    // name memory.
    play("attack", false, 0, false, false, 1, true);
    for (const char* other : {"idle", "walk", "attack"})
        EXPECT_FLOAT_EQ(play(other, true, 0, false), 0.0f) << other;
    EXPECT_FLOAT_EQ(play("idle", true, 1), 1.0f) << "other tracks are free";
    advance(1.0f);
    EXPECT_FLOAT_EQ(play("idle", true), 0.0f) << "the lock outlives the clip";
    // Only an explicit reset frees the track; the end of the clip, passed at 0.5 s, did not.
    h->reset_InteruptTrack(0);
    EXPECT_FLOAT_EQ(play("idle", true), 1.0f);
    play("walk", true, 2, false, false, 1, true);
    h->reset_InteruptTrack_All();
    EXPECT_FLOAT_EQ(play("idle", true, 2), 1.0f);
}

// The helper keeps the requested speed apart from the entry's time scale. Request 2 under
// multiplier 0.5 gives 1. Setting 7 directly touches the entry alone, and it survives a sync with
// the unchanged 0.5. A sync with 1.0 computes 2 x 1 again and so replaces the 7.
TEST_F(SpineHelperTest, TimeScaleIsRequestedSpeedTimesTheMultiplierResyncedOnlyOnChange) {
    h->syncTimeScale_All(0.5f);
    play("idle", true, 0, true, false, 2.0f);
    EXPECT_FLOAT_EQ(h->current(0)->timeScale(), 1.0f);
    h->setCurrentSpeed(7, 0);
    h->syncTimeScale_All(0.5f);
    EXPECT_FLOAT_EQ(h->current(0)->timeScale(), 7.0f) << "the same multiplier does nothing";
    h->syncTimeScale_All(1.0f);
    EXPECT_FLOAT_EQ(h->current(0)->timeScale(), 2.0f);
}

TEST_F(SpineHelperTest, AQueuedClipStartsJustBeforeTheEndAtDefaultSpeedUntilTheNextSync) {
    play("attack", false, 0, true, false, 2.0f);
    h->queue("idle", true, 0);
    // The delay counts in the clip's own time: 0.5 s less 0.1 s, whatever the speed.
    EXPECT_NEAR(h->current(0)->next()->delay(), 0.4f, 1e-5f);
    advance(0.21f); // 0.42 s of the clip at speed 2
    ASSERT_EQ(h->current(0)->name(), "idle");
    EXPECT_FLOAT_EQ(h->current(0)->timeScale(), 1.0f);
    // The track still remembers the speed 2 requested for "attack", as queueing stores no speed of
    // its own, so the sync scales the queued clip by that.
    h->syncTimeScale_All(0.5f);
    EXPECT_FLOAT_EQ(h->current(0)->timeScale(), 1.0f) << "2 x 0.5";
}

TEST_F(SpineHelperTest, TracksZeroToSixOnly) {
    EXPECT_FLOAT_EQ(play("idle", true, 5), 1.0f);
    // Playing on track 5 grows the array from two entries to seven, while the used count becomes
    // the track number plus one, 6. Refused tracks change neither the count nor what is playing.
    EXPECT_EQ(h->mLastPlayedAnimationArray.size(), 7u);
    EXPECT_EQ(h->mMaxTracksUsed, 6);
    testsupport::LogCapture log;
    for (int bad : {7, 12, -1}) {
        EXPECT_FLOAT_EQ(play("idle", true, bad), 0.0f) << bad;
        EXPECT_EQ(h->current(bad), nullptr);
    }
    EXPECT_EQ(log.lines.size(), 3u) << "each refused track is reported";
    EXPECT_EQ(h->mMaxTracksUsed, 6);
}

TEST_F(SpineHelperTest, TheLastNameTestAndEventsByTrack) {
    // The last argument turns on the test against the name last played. skipIfPlaying is false in
    // both calls, so the second one's 0 comes from that test alone.
    EXPECT_FLOAT_EQ(h->play("attack", false, 3, false, false, true, 1, false, 1, true), 0.5f);
    EXPECT_FLOAT_EQ(h->play("attack", false, 3, false, false, true, 1, false, 1, true), 0.0f);
    // Past the clip's end at 0.5 s, so both of its events have fired, in order and with the track
    // number.
    advance(0.6f);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (std::pair<int, std::string>{3, "hit"}));
    EXPECT_EQ(events[1], (std::pair<int, std::string>{3, "hitFinished"}));
    h->clearTrack(3);
    EXPECT_FALSE(h->isPlaying(3));
    EXPECT_FLOAT_EQ(h->getPercThroughTrackAnim_Slow(3), 0.0f);
}

// The track is not cut at once: it still plays right after the call and is gone once 0.3 s have
// passed, more than the 0.2 s fade.
TEST_F(SpineHelperTest, ResetToInitialStateFadesTheTrackOut) {
    play("idle", true);
    h->resetToInitialState(0, 0.2f);
    EXPECT_TRUE(h->isPlaying(0));
    advance(0.3f);
    EXPECT_FALSE(h->isPlaying(0));
}

// A container holds one clip with its track and may link to another. One call on the first link
// plays, or stops, the whole chain.
TEST_F(SpineHelperTest, TrackChainsPlayAndStopEveryLink) {
    cSpineHelper_TrackAnimContainer chain("idle", true, 1);
    chain.mLinkedSpineHelper = std::make_shared<cSpineHelper_TrackAnimContainer>("walk", true, 2);
    chain.play(h.get());
    EXPECT_EQ(h->current(1)->name(), "idle");
    EXPECT_EQ(h->current(2)->name(), "walk");
    chain.stopTracks(h.get());
    EXPECT_FALSE(h->isPlaying(1));
    EXPECT_FALSE(h->isPlaying(2));
}

TEST_F(SpineHelperTest, AttachmentShortcutsAndTheSlotCache) {
    // Each of these remembers the index its slot name resolved to, and the last one names a slot
    // that the fixture does not have.
    cSpineHelper_ManualSkin_EfficientSlot hand("hand"), body("body"), none("tail");
    const cColor blue(0, 0, 1, 1);
    EXPECT_TRUE(cUtil::spine_ChangeAttachment(h->mSkeleton, &hand, "glove", &blue));
    EXPECT_EQ(hand.resolvedSlotIndex, 1);
    EXPECT_EQ(h->mSkeleton->slots()[1].color, (pf::Color32{0, 0, 255, 255}));
    // A name the skeleton lacks empties the slot, tints it and answers false.
    EXPECT_FALSE(cUtil::spine_ChangeAttachment(h->mSkeleton, &hand, "missing", nullptr));
    EXPECT_EQ(h->mSkeleton->slots()[1].attachment, nullptr);
    EXPECT_EQ(h->mSkeleton->slots()[1].color, (pf::Color32{255, 255, 255, 255}));
    EXPECT_TRUE(cUtil::spine_ChangeAttachment_ColorOnly(h->mSkeleton, &body, &blue));
    EXPECT_EQ(body.resolvedSlotIndex, 0) << "stored, though index 0 is looked up again each time";
    EXPECT_FALSE(cUtil::spine_ChangeAttachment(h->mSkeleton, &none, "x", nullptr));
    // A failed lookup leaves -1.
    EXPECT_EQ(none.resolvedSlotIndex, -1);
    // A null skeleton is answered with false, even for a slot that was resolved before.
    EXPECT_FALSE(cUtil::spine_ChangeAttachment(nullptr, &hand, "glove", nullptr));
}

// The human body of the pack with its nine dressing slots.
class HumanSkinTest : public ::testing::Test {
protected:
    pf::SkeletonAnimation* skeleton = nullptr;
    std::unique_ptr<cSpineHelper> h;
    void SetUp() override {
        pf::App::initHeadlessForTest();
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        // The cache outlives a single test, so it is emptied after the root is set; the load below
        // then reads from this root.
        pf::SkeletonData::clearCache();
        skeleton =
            pf::Object::create("human")->addComponent<pf::SkeletonAnimation>(pf::SkeletonData::load("Skeletons/human"));
        h = std::make_unique<cSpineHelper>(skeleton, nullptr);
    }
    void TearDown() override {
        h.reset();
        pf::App::shutdownForTest();
        // Only after the shutdown, when the component that uses the cached data is gone.
        pf::SkeletonData::clearCache();
    }
    // Gives the name of what the slot displays. An empty slot and a slot that does not exist both
    // give "", so an expected "" proves only that nothing is shown.
    std::string shown(const char* slot) const {
        const pf::Slot* s = h->mSkeleton->slotAt(h->mSkeleton->findSlotIndex(slot));
        return s && s->attachment ? s->attachment->name : "";
    }
};

TEST_F(HumanSkinTest, DefaultsFillTheNineSlotsAndTheBlankEmptiesOne) {
    ASSERT_FALSE(skeleton->skeletonData()->placeholder);
    // Only body and front weapon are named; the other seven entries stay blank and take the skin's
    // defaults, such as the clothes on the hips and the trousers on the legs.
    std::array<cSpineHelper_HumanNPCSkin::Entry, 9> entries{};
    entries[cSpineHelper_HumanNPCSkin::SLOT_BODY] = {"de_Human_shirt2", nullptr};
    entries[cSpineHelper_HumanNPCSkin::SLOT_WEAPF] = {"weap_sword", nullptr};
    cSpineHelper_HumanNPCSkin skin(entries);
    skin.applyManualSkin_DontCallFromOverride(h.get());
    EXPECT_EQ(shown("de_Human_body"), "de_Human_shirt2");
    EXPECT_EQ(shown("hair"), "") << "AAA_BLANK names no attachment";
    EXPECT_EQ(shown("weapf"), "weap_sword");
    EXPECT_EQ(shown("de_Human_hips"), "de_Human_clothes_hips");
    EXPECT_EQ(shown("de_Human_legfl"), "de_Human_trou_legfl");
}

TEST_F(HumanSkinTest, AnOverrideWithOnlyHairKeepsTheBodysOtherEight) {
    std::array<cSpineHelper_HumanNPCSkin::Entry, 9> entries{};
    entries[cSpineHelper_HumanNPCSkin::SLOT_BODY] = {"de_Human_shirt3", nullptr};
    cSpineHelper_HumanNPCSkin base(entries);
    cSpineHelper_HumanNPCSkinOverride over;
    const cColor red(1, 0, 0, 1);
    // The setter returns the override itself, so calls can be chained.
    EXPECT_EQ(over.setHair("de_Human_hair1", &red), &over);
    over.applyManualSkin(&base, h.get());
    EXPECT_EQ(shown("hair"), "de_Human_hair1");
    EXPECT_EQ(shown("de_Human_body"), "de_Human_shirt3");
    EXPECT_EQ(shown("de_Human_legbu"), "de_Human_trou_legbu");
    const pf::Slot* hair = h->mSkeleton->slotAt(h->mSkeleton->findSlotIndex("hair"));
    EXPECT_EQ(hair->color, (pf::Color32{255, 0, 0, 255}));
    const cColor grey(0.5f, 0.5f, 0.5f, 1);
    // A colour passed to the call takes the place of the hair's own red and is not multiplied with
    // it: grey gives 128 in all three channels (0.5 x 255, rounded up), where a product would have
    // left green and blue at 0.
    over.applyManualSkin(&base, h.get(), &grey);
    EXPECT_EQ(hair->color, (pf::Color32{128, 128, 128, 255}));
}

} // namespace

namespace {

// A window's skeleton answers the same questions as one in the world: how far its track's clip has played.
TEST(SpineHelperOnWindow, TellsHowFarATracksClipHasPlayed) {
    pf::App::initHeadlessForTest();
    std::unique_ptr<pf::SkeletonData> data = makeSkeletonFixture();
    pf::Object* o = pf::Object::create("windowSkeleton");
    auto* graphic = o->addComponent<pf::SkeletonGraphic>(data.get());
    {
        // The inner block destroys the helper before the app shuts down.
        cSpineHelper h(graphic, nullptr);
        h.play("attack", false, 0, true, false, true, 1, false, 1, false);
        graphic->state()->update(0.25f);
        EXPECT_FLOAT_EQ(h.getPercThroughTrackAnim_Slow(0), 0.5f) << "half of the half-second clip";
        EXPECT_FLOAT_EQ(h.getPercThroughTrackAnim_Slow(3), 0.0f) << "an empty track";
    }
    pf::App::shutdownForTest();
}

} // namespace
