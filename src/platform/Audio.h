#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Music.h"
#include "platform/ResourceCache.h"

namespace pf {

// The sound device over SDL_mixer. The App calls init() after SDL_Init and shutdown() before SDL_Quit.
// Without a device (or under the dummy driver) everything still runs: the channel pool keeps its own bookkeeping
// on the game clock, so isPlaying, the mixer's report and the game logic built on them are the same with and
// without sound.
class Audio {
public:
    Audio() = delete;

    // One pool of mixer channels. The first LoopChannels are kept for long loops (the ambience), so a burst of
    // one-shots can never take their channel; every other voice plays on the rest.
    static constexpr int Channels = 64;
    static constexpr int LoopChannels = 2;

    // Opens the mixer (44.1 kHz stereo, Channels channels). False, with one warning, when there is no device.
    static bool init();
    static void shutdown();
    static bool isOpen() { return sOpen; }

    // Cached by path for each resource root; never nullptr (a silent placeholder with one warning when missing or
    // corrupt).
    static std::shared_ptr<AudioClip> loadClip(std::string_view path);
    // Drops the cache (tests); clips still held elsewhere keep working.
    static void clearCache();

    // 0..1 over every sound effect.
    static void setMasterVolume(float volume);
    static float masterVolume() { return sMasterVolume; }

    // A sound on one channel of the pool. The serial tells our play from a later one on the same channel.
    struct Voice {
        int channel = -1;
        uint64_t serial = 0;
    };
    // Plays clip on a free channel of the pool (reservedChannel < 0), or on kept loop channel reservedChannel
    // (0 .. LoopChannels-1), replacing what played there. source only labels the voice in the report. An invalid
    // Voice when the clip is silent or every channel is busy (that play goes unheard, the game goes on).
    static Voice playClip(const std::shared_ptr<AudioClip>& clip, const void* source, bool loop, float volume,
                          int reservedChannel = -1);
    static void stopVoice(const Voice& v);
    static void setVoiceVolume(const Voice& v, float volume);
    // On the game clock: looped, or started less than the clip's length ago.
    static bool voicePlaying(const Voice& v);

    // What the mixer plays now, for headless checks: every voice (path, source, volume, channel, loop) and the
    // music stream. The same with and without a device.
    struct VoiceReport {
        std::string path;
        const void* source = nullptr;
        float volume = 0;
        int channel = -1;
        bool loop = false;
    };
    struct MusicReport {
        std::string path;
        float volume = 0;
        bool playing = false;
    };
    static std::vector<VoiceReport> reportVoices();
    static MusicReport reportMusic();
    // Forgets every voice (tests; the App's shutdown).
    static void resetVoices();

    // AudioClip keeps this registry so shutdown can free every decoded sound before the mixer closes.
    static void registerClip(AudioClip* clip) { clips().insert(clip); }
    static void unregisterClip(AudioClip* clip) { clips().erase(clip); }

private:
    // Halts what plays on the channel and frees its slot.
    static void freeChannel(int channel);

    inline static bool sOpen = false;
    inline static bool sInitedSdlAudio = false;
    inline static float sMasterVolume = 1;
    inline static uint64_t sNextSerial = 1;
    inline static int sMixerChannels = 0;
    inline static ResourceCache<std::shared_ptr<AudioClip>> sCache;
    // Never destroyed: clips held by static tables are released after every other static is gone, and must
    // still find the registry to leave it.
    static std::set<AudioClip*>& clips() {
        static auto* registry = new std::set<AudioClip*>();
        return *registry;
    }
};

} // namespace pf
