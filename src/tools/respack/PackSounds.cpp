#include "tools/respack/PackSounds.h"

#include "platform/Files.h"
#include "platform/Random.h"
#include "tools/respack/WavWriter.h"

#include <cmath>
#include <string>
#include <vector>

namespace respack {

namespace {

constexpr int Rate = 22050;
constexpr double Tau = 6.283185307179586;

// A tone with a short attack and an exponential decay, added into out from a start time.
void addTone(std::vector<float>& out, double startSec, double seconds, double hz, float volume, double decay) {
    size_t first = size_t(startSec * Rate), n = size_t(seconds * Rate);
    if (out.size() < first + n) out.resize(first + n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / Rate;
        double attack = std::min(1.0, t / 0.004);
        out[first + i] += float(volume * attack * std::exp(-t * decay) * std::sin(Tau * hz * t));
    }
}

std::vector<float> click() {
    std::vector<float> s;
    addTone(s, 0, 0.04, 1800, 0.5f, 90);
    return s;
}

std::vector<float> confirm() {
    std::vector<float> s;
    addTone(s, 0, 0.09, 880, 0.45f, 25);
    addTone(s, 0.07, 0.14, 1320, 0.45f, 20);
    return s;
}

// A short two-note figure: rising for forward steps, falling for going back.
std::vector<float> twoNotes(double firstHz, double secondHz, float volume) {
    std::vector<float> s;
    addTone(s, 0, 0.06, firstHz, volume, 40);
    addTone(s, 0.05, 0.08, secondHz, volume, 35);
    return s;
}

std::vector<float> pageTurn() {
    pf::Random rng(4321);
    std::vector<float> s(size_t(0.12 * Rate));
    float low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / Rate;
        low += 0.6f * (rng.range(-1.0f, 1.0f) - low);
        s[i] = float(0.35 * std::sin(3.14159 * t / 0.12) * low);
    }
    return s;
}

std::vector<float> hit() {
    // Noise from our own generator with a fixed seed: the same bytes every build.
    pf::Random rng(1234);
    std::vector<float> s(size_t(0.15 * Rate));
    float low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / Rate;
        low += 0.35f * (rng.range(-1.0f, 1.0f) - low);
        s[i] = float(0.7 * std::exp(-t * 28) * low);
    }
    addTone(s, 0, 0.12, 110, 0.4f, 30);
    return s;
}

// One variation of a hurt sound: a noise thump over a low tone, pitched by the body's size and
// the variation, so the variations of a group are told apart by ear.
std::vector<float> hurt(uint32_t seed, double hz) {
    pf::Random rng(seed);
    std::vector<float> s(size_t(0.16 * Rate));
    float low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / Rate;
        low += 0.4f * (rng.range(-1.0f, 1.0f) - low);
        s[i] = float(0.55 * std::exp(-t * 24) * low);
    }
    addTone(s, 0, 0.14, hz, 0.45f, 22);
    addTone(s, 0.03, 0.1, hz * 0.75, 0.3f, 26);
    return s;
}

// A pain cry: a short falling pair of tones in the voice's register.
std::vector<float> painVoice(double hz) {
    std::vector<float> s;
    addTone(s, 0, 0.12, hz * 1.25, 0.35f, 12);
    addTone(s, 0.08, 0.2, hz, 0.35f, 10);
    addTone(s, 0.08, 0.2, hz * 2, 0.12f, 14);
    return s;
}

// A soft footstep: a short burst of low noise, darker for soft ground.
std::vector<float> footstep(uint32_t seed, float smoothing) {
    pf::Random rng(seed);
    std::vector<float> s(size_t(0.07 * Rate));
    float low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / Rate;
        low += smoothing * (rng.range(-1.0f, 1.0f) - low);
        s[i] = float(0.45 * std::exp(-t * 60) * low);
    }
    return s;
}

std::vector<float> titleLoop() {
    // Four bars of a soft arpeggio; the length is a whole number of beats so it loops without a seam.
    const double beat = 0.25;
    const double notes[] = {261.63, 329.63, 392.00, 523.25, 220.00, 261.63, 329.63, 440.00,
                            174.61, 220.00, 261.63, 349.23, 196.00, 246.94, 293.66, 392.00};
    std::vector<float> s(size_t(beat * 16 * Rate), 0.0f);
    for (int i = 0; i < 16; ++i)
        addTone(s, beat * i, beat, notes[i], 0.3f, 6);
    s.resize(size_t(beat * 16 * Rate));
    return s;
}

} // namespace

bool writeSounds(const std::string& outDir) {
    struct Clip {
        const char* path;
        std::vector<float> samples;
    };
    const Clip clips[] = {
        {"Sound/ui_click", click()},
        {"Sound/ui_confirm", confirm()},
        {"Sound/hit", hit()},
        {"Music/title_loop", titleLoop()},
        // The window framework's click sounds, one group each.
        {"Audio/SFX/gui_buttonClick", click()},
        {"Audio/SFX/gui_pageTurn", pageTurn()},
        {"Audio/SFX/gui_buttonConfirm", confirm()},
        {"Audio/SFX/gui_buttonBack", twoNotes(1320, 880, 0.4f)},
        {"Audio/SFX/gui_saveGame", twoNotes(660, 990, 0.35f)},
        {"Audio/SFX/gui_pressStart", twoNotes(523, 784, 0.3f)},
        {"Audio/SFX/gui_enterGame", twoNotes(392, 784, 0.6f)},
        {"Audio/SFX/gui_buttonClickedDisabledButton", twoNotes(220, 180, 0.45f)},
        {"Audio/SFX/gui_guiNavMove", twoNotes(1760, 1975, 0.25f)},
        {"Audio/SFX/companion_toggle", twoNotes(523, 784, 0.3f)},
        {"Audio/SFX/companion_toggleFail", twoNotes(247, 196, 0.3f)},
        // A rolling cart's rumble, a dark thud struck ten times a second while it runs.
        {"Audio/SFX/mo_minecart", footstep(46, 0.04f)},
    };
    bool ok = true;
    for (const Clip& c : clips)
        ok = pf::Files::writeAllBytesAtomic(outDir + "/" + c.path + ".wav", WavWriter::encode(c.samples, Rate)) && ok;
    // The bodies' hurt groups and the pain voices, three variations each (the game's groups name
    // stem00, stem01, stem02).
    struct Group {
        const char* stem;
        double hz;
        bool voice;
    };
    const Group groups[] = {
        {"hit_S_", 330, false},        {"hit_M_", 220, false},        {"hit_L_", 130, false},
        {"hit_P_", 260, false},        {"hit_Skel_", 520, false},     {"hit_Ghost_", 700, false},
        {"sVoice_Pain_L_", 170, true}, {"sVoice_Pain_M_", 240, true}, {"sVoice_Pain_H_", 340, true}};
    uint32_t seed = 77;
    for (const Group& g : groups)
        for (int v = 0; v < 3; ++v) {
            const double hz = g.hz * (1.0 + 0.09 * v);
            const std::vector<float> samples = g.voice ? painVoice(hz) : hurt(seed++, hz);
            const std::string path = outDir + "/Audio/SFX/" + g.stem + "0" + std::to_string(v) + ".wav";
            ok = pf::Files::writeAllBytesAtomic(path, WavWriter::encode(samples, Rate)) && ok;
        }
    // The footstep groups of the terrain rows, one clip each.
    const struct {
        const char* ground;
        float smoothing;
    } steps[] = {{"grass", 0.15f}, {"dirt", 0.25f},  {"wood", 0.5f},  {"tile", 0.7f},
                 {"water", 0.1f},  {"gravel", 0.6f}, {"snow", 0.08f}, {"sand", 0.12f}};
    for (const auto& f : steps)
        ok = pf::Files::writeAllBytesAtomic(outDir + "/Audio/SFX/footsteps_" + f.ground + ".wav",
                                            WavWriter::encode(footstep(seed++, f.smoothing), Rate)) &&
             ok;
    ok = pf::Files::writeAllBytesAtomic(outDir + "/Audio/SFX/sEntity_MonsterDie.wav",
                                        WavWriter::encode(twoNotes(196, 98, 0.5f), Rate)) &&
         ok;
    ok = pf::Files::writeAllBytesAtomic(outDir + "/Audio/SFX/sEntity_BossBeat.wav",
                                        WavWriter::encode(twoNotes(65, 49, 0.9f), Rate)) &&
         ok;
    return ok;
}

} // namespace respack
