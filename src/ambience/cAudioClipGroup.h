#pragma once

#include <string>
#include <vector>

// A group of sound clip variations, one of which plays per request, with a limit on how many play at once.
class cAudioClipGroup {
public:
    std::vector<std::string> mClipPaths;
    float mVolume = 1.0f;
    int mMaxSimultaneous = 3;

    cAudioClipGroup() = default;
    explicit cAudioClipGroup(std::vector<std::string> pathsIn) : mClipPaths(std::move(pathsIn)) {}
};
