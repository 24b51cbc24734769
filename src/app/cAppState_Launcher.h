#pragma once

#include "app/api/cAppState.h"

// The optional launcher scene's state: forwards to the splash scene on its second frame.
class cAppState_Launcher : public cAppState {
public:
    int framesLeft = 2;

    void update() override;
};
