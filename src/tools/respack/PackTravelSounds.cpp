/*
 * Synthesizes a fixed set of short travel and rest effects and writes each as a WAV file. Sliding
 * sounds come from one sine whose pitch moves, the others from a row of decaying notes. Both
 * helpers return samples at the one shared rate, which the encoder must be given too.
 */
#include "tools/respack/PackTravelSounds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/cGameSettings.h"
#include "platform/Files.h"
#include "tools/respack/WavWriter.h"

namespace respack {

namespace {
constexpr int Rate = 22050;
constexpr double Tau = 6.283185307179586;

// A glide from one pitch to another under a soft swell: portals and wings whoosh, beds hum.
std::vector<float> glide(double fromHz, double toHz, double seconds, float volume) {
    const size_t n = static_cast<size_t>(seconds * Rate);
    std::vector<float> s(n, 0.0f);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double k = static_cast<double>(i) / static_cast<double>(n);
        // Phase is summed per sample because sin(Tau * f * t) with a moving f would overshoot: 220
        // to 880 would end near 1540 Hz.
        phase += Tau * (fromHz + (toHz - fromHz) * k) / Rate;
        s[i] = static_cast<float>(volume * std::sin(3.14159265 * k) * std::sin(phase));
    }
    return s;
}

std::vector<float> chime(std::initializer_list<double> hz, double each, float volume) {
    // Three notes 0.12 s apart give 0.36 s plus a 0.2 s tail for the last one.
    std::vector<float> s(static_cast<size_t>(each * Rate * static_cast<double>(hz.size()) + Rate * 0.2), 0.0f);
    size_t at = 0;
    for (double f : hz) {
        // Each note rings on to the buffer's end under the later ones; the decay keeps three notes
        // at volume 0.3 below 0.5 in sum.
        for (size_t i = 0; at + i < s.size(); ++i) {
            const double t = static_cast<double>(i) / Rate;
            s[at + i] += static_cast<float>(volume * std::min(1.0, t / 0.004) * std::exp(-t * 8) * std::sin(Tau * f * t));
        }
        at += static_cast<size_t>(each * Rate);
    }
    return s;
}
} // namespace

bool writeTravelSounds(const std::string& outDir) {
    struct Clip {
        const char* name;
        std::vector<float> samples;
    };
    const Clip clips[] = {
        {"portal_use", glide(220, 880, 0.6, 0.35f)},
        {"portal_create", glide(880, 330, 0.5, 0.3f)},
        {"mo_fastTravel", chime({392, 494, 587}, 0.12, 0.3f)},
        {"item_use_dragonWing", glide(160, 640, 0.7, 0.35f)},
        {"entity_sleep", glide(196, 147, 0.9, 0.2f)},
        {"entity_setSpawn", chime({523, 784, 1047}, 0.1, 0.3f)},
        // Three low knocks, a hand and foot on each wooden rung.
        {"mo_Ladder_Wood", chime({196, 175, 196}, 0.11, 0.3f)},
    };
    bool ok = true;
    for (const Clip& c : clips)
        ok = pf::Files::writeAllBytesAtomic(outDir + "/" + std::string(cGameSettings::PATH_AUDIO_SFX) + c.name + ".wav",
                                            WavWriter::encode(c.samples, Rate)) &&
             ok;
    return ok;
}

} // namespace respack
