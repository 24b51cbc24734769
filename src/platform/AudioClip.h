#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace pf {

// A sound effect loaded by resource path ("Sound/hit"). A missing or corrupt file gives a silent placeholder
// (isPlaceholder) and one warning; playing a placeholder does nothing. Load through Audio::loadClip.
// The bytes are kept so the clip decodes (again) whenever the mixer is open: clips loaded before Audio::init, or
// across a shutdown and init, still play.
class AudioClip {
public:
    AudioClip(std::string path, std::vector<uint8_t> bytes, bool missing);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return mPath; }
    bool isPlaceholder() const { return mPlaceholder; }
    // From the WAV header when there is one (independent of the device), else from the decoded sound; 0 when
    // unknown or a placeholder.
    float lengthSeconds() const;

    // Seconds of RIFF/WAVE bytes from their header: -1 when they are not WAVE, -2 when broken.
    static float wavHeaderSeconds(const std::vector<uint8_t>& bytes);

    // The decoded sound for the open mixer; nullptr when silent (no device, placeholder).
    Mix_Chunk* chunk();
    // Drops the decoded sound (before the mixer closes).
    void releaseChunk();

private:
    void decode();

    std::string mPath;
    std::vector<uint8_t> mBytes;
    bool mPlaceholder = false;
    bool mDecodeTried = false;
    float mHeaderLength = -1;
    Mix_Chunk* mChunk = nullptr;
};

} // namespace pf
