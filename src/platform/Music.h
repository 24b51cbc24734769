#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct _Mix_Music;

namespace pf {

// The one music stream. play() starts a track from its beginning (also the one already playing) and frees the
// stream that played before. A track played once ends on the game clock after its length (from the WAV header),
// so isPlaying, and the end-of-track edge the game's music player waits for, read the same with or without a
// device. The volume is set by the game each frame its fade moves.
class Music {
public:
    Music() = delete;

    // A missing or undecodable track logs one warning (once per path) and stays silent: nothing plays.
    static void play(std::string_view path, bool loop = false);
    static void stop();
    static void setVolume(float volume);
    static float volume() { return sVolume; }
    static bool isPlaying();
    // The track last asked for (also one that was missing), empty before any.
    static const std::string& current() { return sCurrent; }
    // Seconds of the current track; 0 when unknown.
    static float lengthSeconds() { return sLength; }
    // Counts the plays: tells a restart of the same track from the track playing on.
    static uint64_t playCount() { return sPlayCount; }

    // The mixer is closing: free the stream.
    static void release();
    // Back to the start state: nothing playing, volume 1, warnings forgotten (tests).
    static void reset();

private:
    inline static std::string sCurrent;
    inline static bool sPlaying = false;
    inline static bool sLoop = false;
    inline static double sStart = 0;
    inline static float sLength = 0;
    inline static uint64_t sPlayCount = 0;
    inline static float sVolume = 1;
    inline static _Mix_Music* sMusic = nullptr;
    inline static std::vector<uint8_t> sBytes; // the stream reads from these while it plays
    inline static std::vector<std::string> sWarned;
};

} // namespace pf
