#pragma once

#include "ui/cWindow.h"
#include <vector>

class cPOIData;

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

    static void setActive_Context_Normal(cPlayer* p);
    static void setActive_Context_FastTravel(cPlayer* p, const std::vector<cPOIData*>& excludedIn);
    cWindow_Fullmap();
    ~cWindow_Fullmap() override;
    void onActivated() override;
    void onDeactivated() override;
};
