#include "platform/Music.h"

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>

namespace pf {

void Music::play(std::string_view path, int fadeInMs, bool loop) {
    if (sPlaying && sCurrent == path) return;
    release();
    sCurrent = std::string(path);
    sPlaying = true;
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
    if (!Audio::isOpen()) return;
    sBytes = std::move(bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(sBytes.data(), int(sBytes.size()));
    sMusic = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!sMusic) {
        warnOnce(fmt::format("cannot be decoded ({})", Mix_GetError()));
        sBytes.clear();
        return;
    }
    Mix_VolumeMusic(int(sVolume * MIX_MAX_VOLUME));
    int loops = loop ? -1 : 1;
    if ((fadeInMs > 0 ? Mix_FadeInMusic(sMusic, loops, fadeInMs) : Mix_PlayMusic(sMusic, loops)) != 0)
        warnOnce(fmt::format("cannot be played ({})", Mix_GetError()));
}

void Music::stop(int fadeOutMs) {
    sPlaying = false;
    if (!Audio::isOpen() || !sMusic) return;
    // The stream stays loaded until the next play: freeing it now would wait for the fade.
    if (fadeOutMs > 0)
        Mix_FadeOutMusic(fadeOutMs);
    else
        Mix_HaltMusic();
}

void Music::setVolume(float volume) {
    sVolume = std::clamp(volume, 0.0f, 1.0f);
    if (Audio::isOpen()) Mix_VolumeMusic(int(sVolume * MIX_MAX_VOLUME));
}

void Music::release() {
    if (sMusic) {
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
    sVolume = 1;
    sWarned.clear();
}

} // namespace pf
