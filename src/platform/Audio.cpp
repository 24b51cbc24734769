/*
 * Plays sound effects through SDL_mixer while keeping its own record of what is playing. playClip
 * fills a Slot with the clip, start time and length and, if the mixer is open, starts the same
 * channel there. busy and reportVoices read only the slots and the game clock, so their answers do
 * not depend on the device. Each play gets a new serial, and a Voice acts on its channel only
 * while that serial still matches.
 */
#include "platform/Audio.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>

namespace pf {

namespace {
// One channel of the pool, on the game clock.
struct Slot {
    std::shared_ptr<AudioClip> clip;
    const void* source = nullptr;
    double start = 0;
    float length = 0;
    float volume = 0;
    uint64_t serial = 0;
    bool loop = false;
};
std::array<Slot, Audio::Channels> sSlots{};

// A slot keeps its clip after the sound ends, so the time check is what tells a finished one-shot.
// A 0.5 second sound started at 10.0 is busy until 10.5.
bool busy(const Slot& s) {
    if (!s.clip) return false;
    return s.loop || Time::unscaledTime() - s.start < double(s.length);
}
} // namespace

bool Audio::init() {
    if (sOpen) return true;
    // Only a subsystem started here is shut down here; one that was already running is left alone.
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
    sMixerChannels = std::max(Mix_AllocateChannels(Channels), 0);
    // Our pool picks every channel itself; the reservation keeps SDL's own choice off the loop channels too.
    Mix_ReserveChannels(LoopChannels);
    sOpen = true;
    // A master volume set before the mixer opened was only stored, so it reaches the device here.
    Mix_MasterVolume(int(sMasterVolume * MIX_MAX_VOLUME));
    Music::setVolume(Music::volume());
    return true;
}

void Audio::shutdown() {
    if (sOpen) {
        Mix_HaltChannel(-1);
        Music::release();
        // Chunks are freed after playback has halted, since the mixer reads them as it plays, and
        // before the mixer closes.
        for (AudioClip* clip : clips())
            clip->releaseChunk();
        Mix_CloseAudio();
        Mix_Quit();
        sOpen = false;
    }
    sMixerChannels = 0;
    resetVoices();
    if (sInitedSdlAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sInitedSdlAudio = false;
    }
}

std::shared_ptr<AudioClip> Audio::loadClip(std::string_view path) {
    if (auto* cached = sCache.find(path)) return *cached;
    std::vector<uint8_t> bytes;
    bool found = Resources::loadBytes(path, bytes);
    if (!found) logWarning(fmt::format("Audio: clip \"{}\" not found; it plays silent", std::string(path)));
    auto clip = std::make_shared<AudioClip>(std::string(path), std::move(bytes), !found);
    return sCache.put(path, std::move(clip));
}

void Audio::clearCache() {
    sCache.clear();
}

void Audio::setMasterVolume(float volume) {
    sMasterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (sOpen) Mix_MasterVolume(int(sMasterVolume * MIX_MAX_VOLUME));
}

void Audio::freeChannel(int channel) {
    Slot& s = sSlots[size_t(channel)];
    // Halts before dropping the clip, which may be the last reference to the samples the mixer is
    // reading.
    if (sOpen && channel < sMixerChannels && s.clip && Mix_Playing(channel)) Mix_HaltChannel(channel);
    s.clip.reset();
    s.source = nullptr;
}

Audio::Voice Audio::playClip(const std::shared_ptr<AudioClip>& clip, const void* source, bool loop, float volume,
                             int reservedChannel) {
    if (!clip || clip->isPlaceholder()) return {};
    int channel = -1;
    if (reservedChannel >= 0) {
        if (reservedChannel >= LoopChannels) return {};
        channel = reservedChannel;
        freeChannel(channel);
    } else {
        // Takes the lowest free channel from 2 to 63, so at most 62 unreserved voices play at
        // once.
        for (int c = LoopChannels; c < Channels; ++c)
            if (!busy(sSlots[size_t(c)])) {
                channel = c;
                break;
            }
        if (channel < 0) return {}; // every channel busy: this one goes unheard
    }
    Slot& s = sSlots[size_t(channel)];
    // A channel whose sound ended on the game clock may still be draining in the device: the new sound takes it.
    if (s.clip) freeChannel(channel);
    s.clip = clip;
    s.source = source;
    s.start = Time::unscaledTime();
    s.length = clip->lengthSeconds();
    s.volume = std::clamp(volume, 0.0f, 1.0f);
    s.serial = sNextSerial++;
    s.loop = loop;
    if (sOpen && channel < sMixerChannels) {
        // The slot is already filled, so a clip that gives no chunk still counts as playing for
        // its length, unheard.
        if (Mix_Chunk* chunk = clip->chunk()) {
            Mix_Volume(channel, int(s.volume * MIX_MAX_VOLUME));
            Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        }
    }
    return {channel, s.serial};
}

bool Audio::voicePlaying(const Voice& v) {
    if (v.channel < 0 || v.channel >= Channels) return false;
    const Slot& s = sSlots[size_t(v.channel)];
    // If serial 7 on channel 5 has ended and serial 9 took the channel, asking about 7 gives false
    // although the channel is busy.
    return s.serial == v.serial && busy(s);
}

void Audio::stopVoice(const Voice& v) {
    if (v.channel < 0 || v.channel >= Channels || sSlots[size_t(v.channel)].serial != v.serial) return;
    freeChannel(v.channel);
}

void Audio::setVoiceVolume(const Voice& v, float volume) {
    if (!voicePlaying(v)) return;
    Slot& s = sSlots[size_t(v.channel)];
    s.volume = std::clamp(volume, 0.0f, 1.0f);
    if (sOpen && v.channel < sMixerChannels) Mix_Volume(v.channel, int(s.volume * MIX_MAX_VOLUME));
}

std::vector<Audio::VoiceReport> Audio::reportVoices() {
    std::vector<VoiceReport> out;
    for (int c = 0; c < Channels; ++c) {
        const Slot& s = sSlots[size_t(c)];
        if (busy(s)) out.push_back({s.clip->path(), s.source, s.volume, c, s.loop});
    }
    return out;
}

Audio::MusicReport Audio::reportMusic() {
    return {Music::current(), Music::volume(), Music::isPlaying()};
}

// Clears only the bookkeeping and halts nothing in the mixer. sNextSerial keeps counting, so a
// Voice from before cannot match a later play.
void Audio::resetVoices() {
    for (Slot& s : sSlots)
        s = Slot{};
}

} // namespace pf
