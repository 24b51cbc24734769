#include "tools/respack/PackStatusArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "combat/DBStatus.h"
#include "combat/cStatusTemplates.h"
#include "core/cGameSettings.h"
#include "platform/Files.h"
#include "tools/respack/WavWriter.h"

namespace respack {

namespace {
constexpr int Rate = 22050;
constexpr double Tau = 6.283185307179586;

// Notes one after another with a soft attack and a decay; each may overlap the next by a little.
std::vector<float> notes(std::initializer_list<double> hz, double each, float volume, double decay) {
    std::vector<float> s(static_cast<size_t>(each * Rate * static_cast<double>(hz.size() + 1)), 0.0f);
    size_t at = 0;
    for (double f : hz) {
        const size_t n = static_cast<size_t>(each * 2 * Rate);
        for (size_t i = 0; i < n && at + i < s.size(); ++i) {
            const double t = static_cast<double>(i) / Rate;
            s[at + i] += static_cast<float>(volume * std::min(1.0, t / 0.006) * std::exp(-t * decay) *
                                            std::sin(Tau * f * t));
        }
        at += static_cast<size_t>(each * Rate);
    }
    return s;
}
} // namespace

void addStatusIconRegions(AtlasSpec& a) {
    for (const cStatusTemplates::cEffect& e : cStatusTemplates::effects()) {
        const pf::Color32 c = e.mColour;
        // Looping effects are the lasting ones; a plus or a minus tells helpful from harmful by the name.
        const std::string name(e.mName);
        const bool down = name.find("Down") != std::string::npos || name.find("Slow") != std::string::npos ||
                          name.find("Frozen") != std::string::npos || name.find("Bleeding") != std::string::npos ||
                          name.find("Poison") != std::string::npos || name.find("Disease") != std::string::npos ||
                          name.find("Burn") != std::string::npos || name.find("Drain") != std::string::npos ||
                          name.find("ElemHit") != std::string::npos || name.find("Confusion") != std::string::npos ||
                          name.find("HitFriendly") != std::string::npos;
        a.regions.push_back({name, 12, 12, {0.5f, 0.5f}, [c, down](PixelCanvas& p) {
                                 p.fill(0, 0, 12, 12, {30, 30, 40, 255});
                                 p.fill(1, 1, 10, 10, c);
                                 const pf::Color32 mark{20, 20, 20, 255};
                                 p.fill(3, 5, 6, 2, mark);
                                 if (!down) p.fill(5, 3, 2, 6, mark);
                             }});
    }
}

bool writeProgressionSounds(const std::string& outDir) {
    struct Clip {
        std::string path;
        std::vector<float> samples;
    };
    const std::string sfx = outDir + "/" + std::string(cGameSettings::PATH_AUDIO_SFX);
    const std::vector<Clip> clips = {
        {sfx + "sEntity_LevelUp.wav", notes({523.25, 659.25, 783.99, 1046.5}, 0.09, 0.4f, 9)},
        {sfx + "sEntity_LevelUp_CreatureParty.wav", notes({392.0, 493.88, 587.33}, 0.08, 0.35f, 10)},
        {sfx + "sItem_Use_CrystalBean.wav", notes({880.0, 1318.5, 1760.0}, 0.06, 0.3f, 14)},
        {sfx + "sProj_Spell_Summon.wav", notes({146.83, 220.0, 293.66}, 0.1, 0.4f, 6)},
    };
    bool ok = true;
    for (const Clip& c : clips)
        ok = pf::Files::writeAllBytesAtomic(c.path, WavWriter::encode(c.samples, Rate)) && ok;
    // The death music: a slow falling minor line, a whole number of beats so it loops cleanly.
    const double beat = 0.5;
    const double line[] = {220.0, 196.0, 174.61, 164.81, 174.61, 146.83, 164.81, 110.0};
    std::vector<float> loop(static_cast<size_t>(beat * 8 * Rate), 0.0f);
    for (int i = 0; i < 8; ++i) {
        const std::vector<float> n = notes({line[i]}, beat, 0.3f, 3);
        const size_t at = static_cast<size_t>(beat * i * Rate);
        for (size_t k = 0; k < n.size() && at + k < loop.size(); ++k)
            loop[at + k] += n[k];
    }
    ok = pf::Files::writeAllBytesAtomic(outDir + "/" + std::string(cGameSettings::PATH_AUDIO_MUSIC) + "death.wav",
                                        WavWriter::encode(loop, Rate)) &&
         ok;
    return ok;
}

} // namespace respack
