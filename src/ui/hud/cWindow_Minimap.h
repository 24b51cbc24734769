#pragma once

#include "ui/cWindow.h"
class cMapData;

// The minimap of the current map.
class cWindow_Minimap : public cWindow {
public:
    inline static cWindow_Minimap* mSpecificClassInstance = nullptr;
    cMapData* mMapData = nullptr;
    bool mIsAtTwoPlayerPosition = false;

    // Re-centres on the camera and refreshes the region label; nothing while inactive.
    void sync(bool hasChangedAreaFromScreenFade, bool forceUpdateRegionInfo);
    void setFromMapIndex(cMapData* mapDataIn) { mMapData = mapDataIn; }
    void notify_MoveTo2PlayerPosition() { mIsAtTwoPlayerPosition = true; }
    void notify_MoveToOriginalPosition() { mIsAtTwoPlayerPosition = false; }
    void updateManual2() override {}
    cWindow_Minimap();
    ~cWindow_Minimap() override;
};
