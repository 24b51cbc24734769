#include "tools/respack/PackSounds.h"

#include "ambience/cAudioMusicBH.h"
#include "ambience/cAudioSFXBH.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "tools/respack/WavWriter.h"

#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace respack {

namespace {

constexpr int Rate = 22050;
// Music is long and plain: a low rate keeps the pack small. A track lasts long enough for a place's delayed request
// and its fade (3.5 s) to land before the track ends, as the game's real tracks do.
constexpr int MusicRate = 8000;
constexpr int MusicBeats = 64;
constexpr double Tau = 6.283185307179586;

// A tone with a short attack and an exponential decay, added into out from a start time.
void addTone(std::vector<float>& out, int rate, double startSec, double seconds, double hz, float volume,
             double decay) {
    size_t first = size_t(startSec * rate), n = size_t(seconds * rate);
    if (out.size() < first + n) out.resize(first + n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double attack = std::min(1.0, t / 0.004);
        out[first + i] += float(volume * attack * std::exp(-t * decay) * std::sin(Tau * hz * t));
    }
}

// A short two-note figure in the group's register.
std::vector<float> tone(double hz) {
    std::vector<float> s;
    addTone(s, Rate, 0, 0.08, hz, 0.4f, 30);
    addTone(s, Rate, 0.05, 0.1, hz * 1.5, 0.3f, 28);
    return s;
}

// A thump of low-passed noise over a low tone: hits, breaks and steps. Our own generator with a fixed seed gives
// the same bytes every build.
std::vector<float> noise(unsigned seed, double hz) {
    pf::Random rng(seed);
    std::vector<float> s(size_t(0.1 * Rate));
    float low = 0;
    const float smoothing = float(0.1 + 0.5 * std::fmod(hz, 200.0) / 200.0);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / Rate;
        low += smoothing * (rng.range(-1.0f, 1.0f) - low);
        s[i] = float(0.6 * std::exp(-t * 35) * low);
    }
    addTone(s, Rate, 0, 0.08, hz * 0.5, 0.25f, 30);
    return s;
}

// One second of a steady hum: a whole number of periods of each partial, so it loops without a seam.
std::vector<float> loop(double hz) {
    const double base = std::round(hz / 2);
    std::vector<float> s(static_cast<size_t>(Rate));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / Rate;
        s[i] = float(0.2 * std::sin(Tau * base * t) + 0.1 * std::sin(Tau * base * 1.5 * t + 1));
    }
    return s;
}

// Sixteen seconds of a soft arpeggio rooted at hz, its chords from the seed.
std::vector<float> music(double hz, unsigned seed) {
    const double beat = 0.25;
    const int steps[4][4] = {{0, 4, 7, 12}, {0, 3, 7, 10}, {0, 5, 9, 12}, {0, 2, 7, 9}};
    std::vector<float> s(size_t(beat * MusicBeats * MusicRate), 0.0f);
    for (int i = 0; i < MusicBeats; ++i) {
        const int bar = int((seed + unsigned(i / 4)) % 4);
        addTone(s, MusicRate, beat * i, beat, hz * std::pow(2.0, steps[bar][i % 4] / 12.0), 0.25f, 6);
    }
    s.resize(size_t(beat * MusicBeats * MusicRate));
    return s;
}

bool noisy(std::string_view field) {
    for (std::string_view p : {"hit_", "sFootsteps_", "fs_", "sMO_Hit", "sMO_BreakGeneric", "sMapObjectTrap_"})
        if (field.substr(0, p.size()) == p) return true;
    return false;
}

} // namespace

std::vector<PackSound> packSoundList() {
    cAudioMusicBH::init();
    cAudioSFXBH::init();
    std::vector<PackSound> out;
    std::set<std::string> seen;
    const auto& sfx = cAudioSFXBH::fields();
    for (size_t g = 0; g < sfx.size(); ++g) {
        const cAudioClipGroup* group = *sfx[g].group;
        if (!group) continue;
        const bool isNoise = noisy(sfx[g].name);
        for (int v = 0; v < group->mTotal; ++v) {
            const std::string name = group->mClip[size_t(v)]->resourceName();
            if (!seen.insert(name).second) continue;
            PackSound s;
            s.name = name;
            s.kind = group->mAmbienceOnly_IsLooped && group->mTotal == 1 ? PackSound::Loop
                     : isNoise                                           ? PackSound::Noise
                                                                         : PackSound::Tone;
            s.hz = 220.0 * std::pow(2.0, double(g % 24) / 12.0) * std::pow(2.0, double(v % 7) / 12.0);
            s.seed = unsigned(g * 131 + size_t(v) + 1);
            out.push_back(s);
        }
    }
    const auto& musicFields = cAudioMusicBH::fields();
    for (size_t g = 0; g < musicFields.size(); ++g) {
        const cAudioClipGroup* group = *musicFields[g];
        for (int v = 0; v < group->mTotal; ++v) {
            const std::string name = group->mClip[size_t(v)]->resourceName();
            if (!seen.insert(name).second) continue;
            out.push_back({name, PackSound::Music, 196.0 * std::pow(2.0, double(g % 12) / 12.0), unsigned(v)});
        }
    }
    return out;
}

bool writeSounds(const std::string& outDir) {
    bool ok = true;
    for (const PackSound& s : packSoundList()) {
        std::vector<float> samples;
        int rate = Rate;
        switch (s.kind) {
        case PackSound::Tone:
            samples = tone(s.hz);
            break;
        case PackSound::Noise:
            samples = noise(s.seed, s.hz);
            break;
        case PackSound::Loop:
            samples = loop(s.hz);
            break;
        case PackSound::Music:
            samples = music(s.hz, s.seed);
            rate = MusicRate;
            break;
        }
        // Generated once: a file that already holds these bytes is left alone (each write is synced to disk).
        const std::string path = outDir + "/" + s.name + ".wav";
        const std::vector<uint8_t> bytes = WavWriter::encode(samples, rate);
        std::vector<uint8_t> before;
        if (pf::Files::readAllBytes(path, before) && before == bytes) continue;
        ok = pf::Files::writeAllBytesAtomic(path, bytes) && ok;
    }
    return ok;
}

} // namespace respack
