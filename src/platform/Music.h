#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct _Mix_Music;

namespace pf {

// The one music stream. play() of the track that is already playing does nothing; a new track cuts the old one
// (even one still fading out: waiting for that fade would stall the frame).
// isPlaying is bookkeeping (between play and stop), so it reads the same with or without a device.
class Music {
public:
    Music() = delete;

    // A missing or undecodable track logs one warning (once per path) and stays silent.
    static void play(std::string_view path, int fadeInMs = 0, bool loop = true);
    static void stop(int fadeOutMs = 0);
    static void setVolume(float volume);
    static float volume() { return sVolume; }
    static bool isPlaying() { return sPlaying; }
    static const std::string& current() { return sCurrent; }

    // The mixer is closing: free the stream.
    static void release();
    // Back to the start state: nothing playing, volume 1, warnings forgotten (tests).
    static void reset();

private:
    inline static std::string sCurrent;
    inline static bool sPlaying = false;
    inline static float sVolume = 1;
    inline static _Mix_Music* sMusic = nullptr;
    inline static std::vector<uint8_t> sBytes; // the stream reads from these while it plays
    inline static std::vector<std::string> sWarned;
};

} // namespace pf
