#pragma once

#include <vector>

namespace pf {
struct Sprite;
}

// Sprites with their number of variations, as an editor fills them. The running game reads none of it.
class cSpriteBank {
public:
    std::vector<pf::Sprite*> mSprites;
    std::vector<int> mNumVariationsHere;

    void setSize_FromEditor(int sizeIn) {
        size_t n = sizeIn > 0 ? static_cast<size_t>(sizeIn) : 0;
        mSprites.assign(n, nullptr);
        mNumVariationsHere.assign(n, 0);
    }
};
