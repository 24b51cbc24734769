/*
 * Synthesises a discovery chime and a set of looping tunes, then writes them as WAV files under
 * the output path, the chime with the sound effects and the tunes with the music. Both are built
 * by mixing decaying sine notes into a silent buffer of fixed length.
 */
#include "tools/respack/PackPlaceSounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/cGameSettings.h"
#include "platform/Files.h"
#include "tools/respack/WavWriter.h"

namespace respack {

namespace {
constexpr int Rate = 22050;
constexpr double Tau = 6.283185307179586;

// Adds to what the buffer already holds, so overlapping notes sum. Samples past the end are
// dropped; the buffer does not grow.
void addNote(std::vector<float>& s, double at, double length, double hz, float volume) {
    const size_t from = static_cast<size_t>(at * Rate);
    const size_t n = static_cast<size_t>(length * Rate);
    for (size_t i = 0; i < n && from + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double env = std::min(1.0, t / 0.01) * std::exp(-t * 3.0);
        s[from + i] += static_cast<float>(volume * env * std::sin(Tau * hz * t));
    }
}

// Eight beats over a root and its mode: each region group sounds apart, and the loop has no seam.
std::vector<float> loop(double rootHz, const std::vector<double>& stepsIn, double beat) {
    std::vector<float> s(static_cast<size_t>(beat * 8 * Rate), 0.0f);
    // Steps are semitones above the root: step 7 on 261.63 Hz gives about 392 Hz, and 12 doubles
    // it. Lists shorter than eight wrap round, but the list must not be empty, as its size is the
    // divisor.
    for (int i = 0; i < 8; ++i)
        addNote(s, beat * i, beat, rootHz * std::pow(2.0, stepsIn[static_cast<size_t>(i) % stepsIn.size()] / 12.0),
                0.25f);
    return s;
}

std::vector<float> discovered() {
    std::vector<float> s(static_cast<size_t>(0.9 * Rate), 0.0f);
    const double notes[] = {659.25, 783.99, 987.77, 1318.5};
    // Notes start 0.09 s apart and last 0.5 s, so they ring together. The last ends at 0.27 + 0.5
    // = 0.77 s, inside the 0.9 s buffer.
    for (int i = 0; i < 4; ++i)
        addNote(s, 0.09 * i, 0.5, notes[i], 0.3f);
    return s;
}
} // namespace

bool writePlaceSounds(const std::string& outDir) {
    struct Clip {
        const char* name;
        std::vector<float> samples;
    };
    const std::vector<double> major{0, 4, 7, 12, 7, 4, 2, 4}, minor{0, 3, 7, 10, 7, 3, 5, 3},
        modal{0, 2, 7, 9, 7, 2, 5, 2};
    const Clip music[] = {
        {"settlement_ashwick", loop(261.63, major, 0.3)},
        {"settlement_firlun", loop(293.66, modal, 0.3)},
        {"settlement_elmson", loop(329.63, major, 0.28)},
        {"settlement_rhunden", loop(349.23, modal, 0.32)},
        {"settlement_raderer", loop(392.0, major, 0.26)},
        {"settlement_lorwyckCastle", loop(220.0, major, 0.4)},
        {"snow", loop(440.0, modal, 0.45)},
        {"magus", loop(233.08, minor, 0.35)},
        {"aboveGroundDungeon", loop(196.0, minor, 0.3)},
        {"dungeon", loop(164.81, minor, 0.4)},
        {"overworld", loop(246.94, major, 0.35)},
    };
    bool ok =
        pf::Files::writeAllBytesAtomic(outDir + "/" + std::string(cGameSettings::PATH_AUDIO_SFX) + "poi_discovered.wav",
                                       WavWriter::encode(discovered(), Rate));
    // Writing before testing ok lets the remaining tunes be written after a failure, which the
    // result still reports.
    for (const Clip& c : music)
        ok = pf::Files::writeAllBytesAtomic(outDir + "/" + std::string(cGameSettings::PATH_AUDIO_MUSIC) + c.name +
                                                ".wav",
                                            WavWriter::encode(c.samples, Rate)) &&
             ok;
    return ok;
}

} // namespace respack
