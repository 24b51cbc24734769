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

namespace pf {

// The sound device over SDL_mixer. The App calls init() after SDL_Init and shutdown() before SDL_Quit.
// Without a device (or under the dummy driver) everything still runs: sources and music keep their own
// bookkeeping on the game clock, so isPlaying and the game logic built on it are the same with and without sound.
class Audio {
public:
    Audio() = delete;

    // Opens the mixer (44.1 kHz stereo, 32 channels). False, with one warning, when there is no device.
    static bool init();
    static void shutdown();
    static bool isOpen() { return sOpen; }

    // Cached by path; never nullptr (a silent placeholder with one warning when missing or corrupt).
    static std::shared_ptr<AudioClip> loadClip(std::string_view path);
    // Drops the cache (tests); clips still held elsewhere keep working.
    static void clearCache();

    // 0..1 over every sound effect.
    static void setMasterVolume(float volume);
    static float masterVolume() { return sMasterVolume; }

    // A sound playing on a mixer channel. The serial tells our play from a later one on the same channel.
    struct Voice {
        int channel = -1;
        uint64_t serial = 0;
    };
    // Plays on a free channel (loops: -1 forever); an invalid Voice when silent.
    static Voice playChunk(Mix_Chunk* chunk, int loops, float volume);
    static void stopVoice(const Voice& v);
    static void setVoiceVolume(const Voice& v, float volume);
    static bool voicePlaying(const Voice& v);

    // AudioClip keeps this registry so shutdown can free every decoded sound before the mixer closes.
    static void registerClip(AudioClip* clip) { clips().insert(clip); }
    static void unregisterClip(AudioClip* clip) { clips().erase(clip); }

    static constexpr int Channels = 32;

private:
    inline static bool sOpen = false;
    inline static bool sInitedSdlAudio = false;
    inline static float sMasterVolume = 1;
    inline static uint64_t sNextSerial = 1;
    inline static std::vector<uint64_t> sChannelSerial;
    inline static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> sCache;
    // Never destroyed: clips held by static tables are released after every other static is gone, and must
    // still find the registry to leave it.
    static std::set<AudioClip*>& clips() {
        static auto* registry = new std::set<AudioClip*>();
        return *registry;
    }
};

} // namespace pf
