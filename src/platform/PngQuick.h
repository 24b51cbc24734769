#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace pf {

class Texture32;

// PNG bytes encoded for speed (a screen capture inside one frame): a row that repeats the one above is filtered
// against it, every other row against its left neighbour, and the whole run-length deflated, so a frame of pixel art takes a few milliseconds and still compresses well;
// a photograph-like picture comes out larger than with encodePng. Deterministic: same pixels, same bytes.
// Empty on failure.
std::vector<uint8_t> encodePngQuick(int width, int height, const Color32* topRowFirst);
std::vector<uint8_t> encodePngQuick(const Texture32& texture);

} // namespace pf
