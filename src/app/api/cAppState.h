#pragma once

#include "platform/Component.h"

// The base of the splash, main-menu and game states: the scene component the entry object ticks every
// frame. A state stays hidden and inert until the game camera reports the scene ready.
class cAppState : public pf::Component {
public:
    virtual void init_BeforeCameraReady() {}
    virtual void init_StartAndLoadNowEverythingIsReady() {}
    virtual void updateManual() {}

    // A state takes over in its first frame before the camera looks for it.
    int executionOrder() const override { return -600; }

    // Hidden while its own scene object is switched off.
    bool isHidden() const;
    void setHidden(bool hidden);
};
