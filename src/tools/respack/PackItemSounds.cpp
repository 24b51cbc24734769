/*
 * Synthesises short sine melodies for item and crafting events and saves each as a WAV file in the
 * sound effects folder under the output path. A table pairs clip names with note lists, a loop
 * adds three clips for each craft kind, and only then is the whole list encoded and written. The
 * encoder is given the same rate the samples were made with, so pitch and length hold.
 */
#include "tools/respack/PackItemSounds.h"

#include <cmath>
#include <string>
#include <vector>

#include "ambience/cAudioSFXBH.h"
#include "core/cGameSettings.h"
#include "platform/Files.h"
#include "tools/respack/WavWriter.h"

namespace respack {

namespace {
constexpr int Rate = 22050;
constexpr double Tau = 6.283185307179586;

// Notes one after another, each with a short attack and an exponential decay.
std::vector<float> notes(std::initializer_list<double> hz, double each, float volume) {
    // The length is rounded down once for the whole clip and once per note, so the two can differ:
    // three notes of 0.05 s give 3307 samples but fill 3 x 1102 = 3306, and the last one stays
    // silent.
    std::vector<float> s(static_cast<size_t>(each * Rate * static_cast<double>(hz.size())), 0.0f);
    size_t at = 0;
    for (double f : hz) {
        const size_t n = static_cast<size_t>(each * Rate);
        for (size_t i = 0; i < n && at + i < s.size(); ++i) {
            const double t = static_cast<double>(i) / Rate;
            // The 4 ms ramp starts each note from zero, which avoids a click at its onset.
            s[at + i] +=
                static_cast<float>(volume * std::min(1.0, t / 0.004) * std::exp(-t * 12) * std::sin(Tau * f * t));
        }
        at += n;
    }
    return s;
}
} // namespace

bool writeItemSounds(const std::string& outDir) {
    struct Clip {
        std::string name;
        std::vector<float> samples;
    };
    std::vector<Clip> clips = {
        {"item_cannotUse", notes({196, 147}, 0.08, 0.45f)},
        {"item_identify_start", notes({523, 659}, 0.07, 0.35f)},
        {"item_identify_complete", notes({523, 659, 784, 1047}, 0.07, 0.35f)},
        {"item_unequipped", notes({440, 330}, 0.06, 0.35f)},
        {"item_bind", notes({784, 988}, 0.04, 0.3f)},
        {"item_pickedUp", notes({880, 1175}, 0.05, 0.3f)},
        {"item_use_generic", notes({587, 698}, 0.05, 0.3f)},
        {"item_use_food", notes({392, 330, 392}, 0.05, 0.3f)},
        {"item_use_drink", notes({784, 659, 523}, 0.05, 0.25f)},
        {"item_use_potion", notes({523, 784, 1047}, 0.06, 0.3f)},
        {"item_drop", notes({294, 220}, 0.04, 0.3f)},
        {"gui_special_takeAll", notes({659, 784, 988}, 0.05, 0.3f)},
        {"craft_success", notes({523, 659, 784}, 0.09, 0.4f)},
        {"craft_failed", notes({330, 262, 196}, 0.09, 0.4f)},
        {"gui_dragAndDrop_activate", notes({784, 988}, 0.04, 0.25f)},
        {"entity_rewardGet", notes({523, 659, 784, 1047, 1319}, 0.07, 0.35f)},
        {"item_enchant_start", notes({392, 494, 587, 740}, 0.1, 0.3f)},
        {"item_enchant_complete", notes({784, 988, 1175, 1568}, 0.08, 0.35f)},
    };
    for (int k = 0; k < cAudioSFXBH::CRAFT_KINDS; ++k) {
        const std::string kind = cAudioSFXBH::CRAFT_SOUND_NAMES[k];
        // Kinds lie 55 Hz apart: kind 1 has base 275, so its start clip plays 275 then 412.5 Hz
        // and its tool clip 550 Hz.
        const double base = 220.0 + 55.0 * k;
        clips.push_back({"craft_" + kind + "_start", notes({base, base * 1.5}, 0.08, 0.35f)});
        clips.push_back({"craft_" + kind + "_tool", notes({base * 2}, 0.06, 0.3f)});
        clips.push_back({"craft_" + kind + "_ambience", notes({base / 2, base / 2, base / 2 * 1.2}, 0.4, 0.15f)});
    }
    bool ok = true;
    // The write stands left of the && so that one failure is remembered without skipping the clips
    // after it.
    for (const Clip& c : clips)
        ok = pf::Files::writeAllBytesAtomic(outDir + "/" + std::string(cGameSettings::PATH_AUDIO_SFX) + c.name + ".wav",
                                            WavWriter::encode(c.samples, Rate)) &&
             ok;
    return ok;
}

} // namespace respack
