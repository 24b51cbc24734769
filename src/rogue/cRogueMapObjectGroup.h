#pragma once

#include <vector>

class cMapObjectData;

// A list of map object types of which one is placed: the only one without a draw, else one drawn uniformly.
class cRogueMapObjectGroup {
public:
    std::vector<cMapObjectData*> mMapObjectData;

    cRogueMapObjectGroup() = default;
    cRogueMapObjectGroup(std::initializer_list<cMapObjectData*> typesIn) : mMapObjectData(typesIn) {}
    cMapObjectData* resolve() const;
};
