#include "platform/Audio.h"

#include "platform/Log.h"
#include "platform/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>

namespace pf {

bool Audio::init() {
    if (sOpen) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            logWarning(fmt::format("Audio: no sound device ({}); the game runs silent", SDL_GetError()));
            return false;
        }
        sInitedSdlAudio = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        logWarning(fmt::format("Audio: cannot open the mixer ({}); the game runs silent", Mix_GetError()));
        Mix_Quit();
        if (sInitedSdlAudio) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            sInitedSdlAudio = false;
        }
        return false;
    }
    int channels = Mix_AllocateChannels(Channels);
    sChannelSerial.assign(size_t(std::max(channels, 0)), 0);
    sOpen = true;
    Mix_MasterVolume(int(sMasterVolume * MIX_MAX_VOLUME));
    Music::setVolume(Music::volume());
    return true;
}

void Audio::shutdown() {
    if (sOpen) {
        Mix_HaltChannel(-1);
        Music::release();
        for (AudioClip* clip : clips())
            clip->releaseChunk();
        Mix_CloseAudio();
        Mix_Quit();
        sOpen = false;
    }
    sChannelSerial.clear();
    if (sInitedSdlAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sInitedSdlAudio = false;
    }
}

std::shared_ptr<AudioClip> Audio::loadClip(std::string_view path) {
    if (auto it = sCache.find(path); it != sCache.end()) return it->second;
    std::vector<uint8_t> bytes;
    bool found = Resources::loadBytes(path, bytes);
    if (!found) logWarning(fmt::format("Audio: clip \"{}\" not found; it plays silent", std::string(path)));
    auto clip = std::make_shared<AudioClip>(std::string(path), std::move(bytes), !found);
    sCache.emplace(std::string(path), clip);
    return clip;
}

void Audio::clearCache() {
    sCache.clear();
}

void Audio::setMasterVolume(float volume) {
    sMasterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (sOpen) Mix_MasterVolume(int(sMasterVolume * MIX_MAX_VOLUME));
}

Audio::Voice Audio::playChunk(Mix_Chunk* chunk, int loops, float volume) {
    if (!sOpen || !chunk) return {};
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0 || size_t(channel) >= sChannelSerial.size())
        return {}; // every channel busy: this one goes unheard, the game goes on
    Mix_Volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    uint64_t serial = sNextSerial++;
    sChannelSerial[size_t(channel)] = serial;
    return {channel, serial};
}

bool Audio::voicePlaying(const Voice& v) {
    return sOpen && v.channel >= 0 && size_t(v.channel) < sChannelSerial.size() &&
           sChannelSerial[size_t(v.channel)] == v.serial && Mix_Playing(v.channel);
}

void Audio::stopVoice(const Voice& v) {
    if (voicePlaying(v)) Mix_HaltChannel(v.channel);
}

void Audio::setVoiceVolume(const Voice& v, float volume) {
    if (voicePlaying(v)) Mix_Volume(v.channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace pf
