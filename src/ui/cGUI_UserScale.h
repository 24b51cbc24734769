#pragma once

#include "platform/Component.h"

// The player's user interface scale (0.59 to 1), applied as the local scale of the object that
// carries this component; every window under it shrinks while anchored windows keep their edges.
class cGUI_UserScale : public pf::Component {
public:
    static constexpr float MINSCALE = 0.59f;
    static constexpr float MAXSCALE = 1.0f;
    inline static float mTargetScale = 1.0f;
    inline static cGUI_UserScale* mInstance = nullptr;

    void onCreate() override;
    void onDestroy() override;

    // Clamps the stored scale and applies it to the component's object.
    static void ensureAndSync();
    // The options button: one step smaller, and back to 1 after the smallest.
    static void changeToNextTargetScale();
    static void setTargetScale(float valIn);
    static void resetAllForTest();
};

// Counter-scales its object so that it keeps its on-screen size whatever the user scale.
class cGUI_UserScale_Ignore : public pf::Component {
public:
    float mLastsyncedScale = 1.0f;

    void onCreate() override { doTheThing(); }
    void update() override { doTheThing(); }
    void doTheThing();
};
