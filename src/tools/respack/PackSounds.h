#pragma once

#include <string>
#include <vector>

namespace respack {

// One stand-in audio file: its resource name (folder and file name, no extension) and how it is made.
struct PackSound {
    std::string name;
    enum Kind { Tone, Noise, Loop, Music } kind = Tone;
    // Per group and variation, so variations are told apart by ear.
    double hz = 440;
    unsigned seed = 1;
};

// Every file the sound and music tables name, each once, derived from the built tables (builds them when they
// are not yet): hits, breaks and steps as noise, looped groups as seamless loops, other effects as tones pitched
// per group and variation, music tracks as short loops.
std::vector<PackSound> packSoundList();
// Synthesizes and writes every file of packSoundList under outDir.
bool writeSounds(const std::string& outDir);

} // namespace respack
