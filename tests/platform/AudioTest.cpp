#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "support/LogCapture.h"
#include "support/SilentWav.h"

#include <SDL.h>

using namespace pf;

namespace {

using testsupport::silentWav;

// Runs every case with the mixer open (the dummy driver) and with no device at all: the answers must match.
class AudioTest : public ::testing::TestWithParam<bool> {
protected:
    TempFolder pack;
    void SetUp() override {
        Resources::setRoot(pack.path);
        ASSERT_TRUE(Files::writeAllBytesAtomic(pack / "Sound/half.wav", silentWav(0.5)));
        ASSERT_TRUE(Files::writeTextAtomic(pack / "Sound/garbage.wav", "this is not a sound"));
        std::vector<uint8_t> cut = silentWav(0.5);
        cut.resize(30); // the header ends before its data chunk
        ASSERT_TRUE(Files::writeAllBytesAtomic(pack / "Sound/cut.wav", cut));
        App::initHeadlessForTest();
        Time::reset();
        if (GetParam()) {
            ASSERT_TRUE(Audio::init());
        }
    }
    void TearDown() override {
        App::shutdownForTest();
        Music::reset();
        Audio::clearCache();
        Audio::shutdown();
        Resources::setRoot("");
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            Time::beginFrame(1.0f / 60.0f);
    }
};

} // namespace

TEST_P(AudioTest, MissingClipIsASilentPlaceholderWithOneWarning) {
    testsupport::LogCapture log;
    auto a = Audio::loadClip("Sound/nothing_here");
    auto b = Audio::loadClip("Sound/nothing_here");
    EXPECT_EQ(a, b);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_EQ(a->chunk(), nullptr);
    EXPECT_EQ(a->lengthSeconds(), 0.0f);
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
}

TEST_P(AudioTest, CorruptClipIsASilentPlaceholder) {
    for (const char* path : {"Sound/cut", "Sound/garbage"}) {
        testsupport::LogCapture log;
        auto clip = Audio::loadClip(path);
        clip->chunk();
        // Without a device a file that is not a WAV cannot be checked until it is decoded; it stays silent either way.
        if (GetParam() || std::string(path) == "Sound/cut") {
            EXPECT_TRUE(clip->isPlaceholder()) << path;
            EXPECT_EQ(log.count(LogLevel::Warning), 1u) << path;
        }
        EXPECT_EQ(clip->chunk(), nullptr) << path;
    }
}

TEST_P(AudioTest, GoodClipKnowsItsLength) {
    testsupport::LogCapture log;
    auto clip = Audio::loadClip("Sound/half");
    EXPECT_FALSE(clip->isPlaceholder());
    EXPECT_NEAR(clip->lengthSeconds(), 0.5f, 1e-4);
    EXPECT_EQ(clip->chunk() != nullptr, GetParam());
    EXPECT_TRUE(log.lines.empty());
}

TEST_P(AudioTest, SourcePlaysForTheClipLengthOnTheGameClock) {
    Object* o = Object::create("speaker");
    auto* src = o->addComponent<AudioSource>();
    src->setClip("Sound/half");
    src->setVolume(0.5f);
    EXPECT_FALSE(src->isPlaying());
    src->play();
    EXPECT_TRUE(src->isPlaying());
    frames(29); // 29/60 s < 0.5 s
    EXPECT_TRUE(src->isPlaying());
    frames(2);
    EXPECT_FALSE(src->isPlaying());

    src->setLoop(true);
    src->play();
    frames(120);
    EXPECT_TRUE(src->isPlaying());
    src->stop();
    EXPECT_FALSE(src->isPlaying());

    src->setLoop(false);
    src->playOneShot(Audio::loadClip("Sound/half"));
    EXPECT_TRUE(src->isPlaying());
    src->setEnabled(false); // a disabled source falls silent
    EXPECT_FALSE(src->isPlaying());
}

TEST_P(AudioTest, PlaceholderSourceNeverPlays) {
    testsupport::LogCapture log;
    Object* o = Object::create("speaker");
    auto* src = o->addComponent<AudioSource>();
    src->play(); // no clip at all
    EXPECT_FALSE(src->isPlaying());
    src->setClip("Sound/absent");
    src->play();
    EXPECT_FALSE(src->isPlaying());
    src->setPitch(1.5f); // kept, not applied
    EXPECT_EQ(src->pitch(), 1.5f);
}

TEST_P(AudioTest, MusicPlaysOnceEndsOnTheGameClockAndWarnsOncePerMissingTrack) {
    testsupport::LogCapture log;
    Music::play("Sound/half");
    EXPECT_TRUE(Music::isPlaying());
    EXPECT_EQ(Music::current(), "Sound/half");
    EXPECT_NEAR(Music::lengthSeconds(), 0.5f, 1e-4);
    Music::setVolume(2.0f);
    EXPECT_EQ(Music::volume(), 1.0f);
    EXPECT_EQ(Audio::reportMusic().volume, 1.0f);
    frames(29);
    EXPECT_TRUE(Music::isPlaying());
    frames(2); // past 0.5 s: the track has ended by itself
    EXPECT_FALSE(Music::isPlaying());
    EXPECT_FALSE(Audio::reportMusic().playing);
    // Asking for the same track again starts it from its beginning.
    Music::play("Sound/half");
    frames(20);
    Music::play("Sound/half");
    frames(20);
    EXPECT_TRUE(Music::isPlaying());
    Music::stop();
    EXPECT_FALSE(Music::isPlaying());
    Music::play("Sound/half", true);
    frames(120);
    EXPECT_TRUE(Music::isPlaying());
    EXPECT_TRUE(log.lines.empty());

    Music::play("Music/none");
    EXPECT_FALSE(Music::isPlaying());
    EXPECT_EQ(Audio::reportMusic().path, "Music/none");
    Music::play("Sound/cut"); // a WAV header without its data
    EXPECT_FALSE(Music::isPlaying());
    Music::play("Music/none");
    EXPECT_EQ(log.count(LogLevel::Warning), 2u);
}

TEST_P(AudioTest, OneShotsTakeThePoolAndNeverTheLoopOrTheKeptChannels) {
    Object* o = Object::create("speaker");
    auto* loopSrc = o->addComponent<AudioSource>();
    loopSrc->setClip("Sound/half");
    loopSrc->setLoop(true);
    loopSrc->setReservedChannel(0);
    loopSrc->play();
    auto* shots = o->addComponent<AudioSource>();
    std::shared_ptr<AudioClip> half = Audio::loadClip("Sound/half");
    // More one-shots than the pool holds: the pool fills, the rest go unheard, the loop stays.
    for (int i = 0; i < Audio::Channels + 10; ++i)
        loopSrc->playOneShot(half, 0.5f);
    std::vector<Audio::VoiceReport> voices = Audio::reportVoices();
    ASSERT_EQ(voices.size(), size_t(Audio::Channels - Audio::LoopChannels + 1));
    int loops = 0;
    for (const Audio::VoiceReport& v : voices) {
        EXPECT_EQ(v.path, "Sound/half");
        EXPECT_EQ(v.source, loopSrc);
        if (v.loop) {
            ++loops;
            EXPECT_EQ(v.channel, 0);
            EXPECT_EQ(v.volume, 1.0f);
        } else {
            EXPECT_GE(v.channel, Audio::LoopChannels);
            EXPECT_EQ(v.volume, 0.5f);
        }
    }
    EXPECT_EQ(loops, 1);
    // The second kept channel is free for another loop even with the pool full.
    shots->setClip("Sound/half");
    shots->setLoop(true);
    shots->setReservedChannel(1);
    shots->play();
    EXPECT_TRUE(shots->isPlaying());
    EXPECT_EQ(Audio::reportVoices().size(), voices.size() + 1);
    // Once the one-shots have ended the pool is free again; the loops play on.
    frames(31);
    voices = Audio::reportVoices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].channel, 0);
    EXPECT_EQ(voices[1].channel, 1);
    loopSrc->playOneShot(half);
    EXPECT_EQ(Audio::reportVoices().size(), 3u);
    loopSrc->stop();
    EXPECT_EQ(Audio::reportVoices().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(DeviceOrNot, AudioTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "DummyDevice" : "NoDevice"; });

TEST(AudioNoDevice, InitFailsQuietlyWithOneWarning) {
    // A driver that does not exist stands in for a machine without sound.
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "another test left SDL audio running";
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no_such_driver");
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    testsupport::LogCapture log;
    EXPECT_FALSE(Audio::init());
    EXPECT_FALSE(Audio::isOpen());
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
    Audio::shutdown();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}
