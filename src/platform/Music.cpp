/*
 * Loads a whole track into memory, hands it to SDL_mixer and keeps its own account of whether it
 * is playing. play() frees the old stream, then records name, start time and header length before
 * it touches the mixer, so without an open device the track still runs on the clock. isPlaying()
 * asks that clock, not the mixer.
 */
#include "platform/Music.h"

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>

namespace pf {

void Music::play(std::string_view path, bool loop) {
    release();
    ++sPlayCount;
    sCurrent = std::string(path);
    sLoop = loop;
    sLength = 0;
    sStart = Time::unscaledTime();
    auto warnOnce = [&](const std::string& why) {
        if (std::find(sWarned.begin(), sWarned.end(), sCurrent) != sWarned.end()) return;
        sWarned.push_back(sCurrent);
        logWarning(fmt::format("Music: \"{}\" {}; it plays silent", sCurrent, why));
    };
    std::vector<uint8_t> bytes;
    if (!Resources::loadBytes(path, bytes)) {
        warnOnce("not found");
        return;
    }
    const float header = AudioClip::wavHeaderSeconds(bytes);
    if (header == -2) {
        warnOnce("is corrupt");
        return;
    }
    // Other negative results become 0, which lets the decoder's own duration fill in below.
    sLength = std::max(header, 0.0f);
    sPlaying = true;
    if (!Audio::isOpen()) return;
    sBytes = std::move(bytes);
    // SDL reads sBytes in place, so the buffer must stay unchanged until Mix_FreeMusic. The 1 in
    // the next call makes the mixer close rw, also when loading fails.
    SDL_RWops* rw = SDL_RWFromConstMem(sBytes.data(), int(sBytes.size()));
    sMusic = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!sMusic) {
        warnOnce(fmt::format("cannot be decoded ({})", Mix_GetError()));
        sBytes.clear();
        sPlaying = false;
        return;
    }
    if (sLength == 0) sLength = float(std::max(Mix_MusicDuration(sMusic), 0.0));
    Mix_VolumeMusic(int(sVolume * MIX_MAX_VOLUME));
    if (Mix_PlayMusic(sMusic, loop ? -1 : 1) != 0) warnOnce(fmt::format("cannot be played ({})", Mix_GetError()));
}

bool Music::isPlaying() {
    if (!sPlaying) return false;
    if (sLoop) return true;
    // Started at 10.0 with length 2.5, a track reads as playing until 12.5.
    return Time::unscaledTime() - sStart < double(sLength);
}

void Music::stop() {
    sPlaying = false;
    if (Audio::isOpen() && sMusic) Mix_HaltMusic();
}

void Music::setVolume(float volume) {
    sVolume = std::clamp(volume, 0.0f, 1.0f);
    // Without a device the value is only kept, and play() applies it later. 0.5 gives 64 of
    // MIX_MAX_VOLUME's 128.
    if (Audio::isOpen()) Mix_VolumeMusic(int(sVolume * MIX_MAX_VOLUME));
}

void Music::release() {
    if (sMusic) {
        // The stream must be freed before sBytes is cleared.
        Mix_HaltMusic();
        Mix_FreeMusic(sMusic);
        sMusic = nullptr;
    }
    sBytes.clear();
    sPlaying = false;
}

void Music::reset() {
    release();
    sCurrent.clear();
    sLength = 0;
    sLoop = false;
    sVolume = 1;
    sWarned.clear();
}

} // namespace pf
