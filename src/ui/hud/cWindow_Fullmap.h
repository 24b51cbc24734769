#pragma once

#include "ui/cWindow.h"
#include <vector>

class cPOIData;
namespace pf {
class Image;
struct Sprite;
} // namespace pf

// The full map window (normal, fast-travel, fishing-map and quest-marker contexts).
class cWindow_Fullmap : public cWindow {
public:
    inline static cWindow_Fullmap* mSpecificClassInstance = nullptr;
    static constexpr int CONTEXT_NORMAL = 0;
    static constexpr int CONTEXT_FASTTRAVEL = 1;
    static constexpr int CONTEXT_FISHINGMAP = 2;
    static constexpr int CONTEXT_QUESTMARKER = 3;
    int mContext_Requested = CONTEXT_NORMAL;
    std::vector<cPOIData*> mContext_ExcludedPoints;
    // The map picture, one pixel a tile; the minimap gives it each map's picture.
    pf::Image* mImage_Map = nullptr;
    // The picture's size in pixels, taken from each new picture.
    float mPixelsInMapImageX = 1.0f, mPixelsInMapImageY = 1.0f;

    void fullyInit() override;
    void setMapSprite(pf::Sprite* s);

    static void setActive_Context_Normal(cPlayer* p);
    static void setActive_Context_FastTravel(cPlayer* p, const std::vector<cPOIData*>& excludedIn);
    cWindow_Fullmap();
    ~cWindow_Fullmap() override;
    void onActivated() override;
    void onDeactivated() override;
};
