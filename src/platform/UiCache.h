#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {

// Puts a UI subtree on screen from a picture of the last time it was drawn, instead of drawing it again. The
// picture holds the canvas area as it stood right after the subtree was drawn, so it also holds whatever was
// behind the subtree (the cameras, earlier siblings): the key the owner sets must change whenever anything in
// the subtree or behind it could look different. While the key holds, the area is one plain copy, however many
// scaled and blended images the subtree has; a key that changes draws the subtree as usual, and the picture is
// taken once the key has held for a second frame, so a fade never pays for pictures it throws away.
// Only where the output is a software surface of our own; elsewhere the subtree is always drawn.
class UiCache : public Component {
public:
    UiCache();
    ~UiCache() override;

    void setKey(uint64_t key) { mKey = key; }
    uint64_t key() const { return mKey; }
    // True once a picture is held for the current key (tests, benchmarks).
    bool hasPicture() const { return mHavePicture && mPictureKey == mKey; }

    // The canvas asks before drawing the subtree of o: true when the area was put back from the picture.
    static UiCache* findFor(const Object* o);
    bool drawFromPicture(const Rectf& area, float alpha);
    // The canvas calls it once the subtree has been drawn as usual.
    void afterDraw(const Rectf& area, float alpha);

private:
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Area&) const = default;
    };
    static Area pixelArea(const Rectf& area);

    uint64_t mKey = 0;
    uint64_t mDrawnKey = 0;
    uint64_t mPictureKey = 0;
    bool mHaveDrawn = false;
    bool mHavePicture = false;
    float mDrawnAlpha = 1;
    Area mDrawnArea, mPictureArea;
    std::vector<uint32_t> mPixels;
    inline static std::vector<UiCache*> sLive;
};

} // namespace pf
