#pragma once

#include <string>

class cColor;
class cMapPosition;

// LATER(world): the floating map text pool
// A short text that rises over the map (damage and healing numbers). The pool does not exist yet:
// container_SpawnNew gives none, so no number shows until it is built.
class cMapText {
public:
    // A free text from the pool, or none.
    static cMapText* container_SpawnNew();
    // Shows a text at a map position.
    bool initFromNewData(const std::string& stringIn, const cColor& colIn, const cMapPosition& mapPositionIn);
};
