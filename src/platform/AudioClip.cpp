/*
 * Holds a sound's file bytes and turns them into a mixer chunk when one can be made. The
 * constructor registers the clip, measures the WAV header and decodes at once if the mixer is
 * open; otherwise the first chunk() call with an open mixer decodes. releaseChunk() drops the
 * result but keeps the bytes, so a later chunk() can decode again.
 */
#include "platform/AudioClip.h"

#include "platform/Audio.h"
#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstring>

namespace pf {

namespace {

uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Seconds of a RIFF/WAVE file from its fmt and data chunks; -1 when it is not one, -2 when it claims to be one but
// is broken.
float wavLength(const std::vector<uint8_t>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return -1;
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        uint32_t size = le32(&b[pos + 4]);
        const uint8_t* body = &b[pos + 8];
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && size >= 16 && pos + 8 + 16 <= b.size()) byteRate = le32(body + 8);
        if (std::memcmp(&b[pos], "data", 4) == 0) {
            // The byte rate must be known by now, so a data chunk ahead of any usable fmt chunk
            // counts as broken.
            if (byteRate == 0) return -2;
            // A cut-off file is measured by the bytes it has: 88200 claimed, 44100 present at
            // 88200 bytes a second gives 0.5 s.
            uint64_t avail = b.size() - (pos + 8);
            return float(double(std::min<uint64_t>(size, avail)) / double(byteRate));
        }
        // Chunks are padded to even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
        pos += 8 + size_t(size) + (size & 1);
    }
    return -2;
}

} // namespace

float AudioClip::wavHeaderSeconds(const std::vector<uint8_t>& bytes) {
    return wavLength(bytes);
}

AudioClip::AudioClip(std::string path, std::vector<uint8_t> bytes, bool missing)
    : mPath(std::move(path)), mBytes(std::move(bytes)), mPlaceholder(missing) {
    // Comes before the early returns, since the destructor unregisters placeholders too.
    Audio::registerClip(this);
    if (mPlaceholder) return;
    mHeaderLength = wavLength(mBytes);
    if (mHeaderLength == -2 || mBytes.empty()) {
        logWarning(fmt::format("Audio: clip \"{}\" is corrupt; it plays silent", mPath));
        mPlaceholder = true;
        mBytes.clear();
        return;
    }
    if (Audio::isOpen()) decode();
}

AudioClip::~AudioClip() {
    releaseChunk();
    Audio::unregisterClip(this);
}

float AudioClip::lengthSeconds() const {
    if (mPlaceholder) return 0;
    if (mHeaderLength >= 0) return mHeaderLength;
    if (!mChunk) return 0;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
    int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return float(double(mChunk->alen) / double(freq * channels * bytesPerSample));
}

Mix_Chunk* AudioClip::chunk() {
    if (!mChunk && !mPlaceholder && !mDecodeTried && Audio::isOpen()) decode();
    return mChunk;
}

void AudioClip::decode() {
    mDecodeTried = true;
    SDL_RWops* rw = SDL_RWFromConstMem(mBytes.data(), int(mBytes.size()));
    // The 1 makes the loader close rw, on failure as well.
    mChunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!mChunk) {
        logWarning(fmt::format("Audio: clip \"{}\" cannot be decoded ({}); it plays silent", mPath, Mix_GetError()));
        mPlaceholder = true;
        mBytes.clear();
    }
}

void AudioClip::releaseChunk() {
    if (mChunk) {
        Mix_FreeChunk(mChunk);
        mChunk = nullptr;
    }
    mDecodeTried = false;
}

} // namespace pf
