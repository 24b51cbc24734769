#pragma once

#include "ui/cWindow.h"

class cGUIButton_Thumbpad;
class cTouch;

// The passive window of the two on-screen sticks of a phone: movement on the left, combat on the
// right. With floating sticks a stick shows up under the finger that grabs it.
class cWindow_Thumbpads : public cWindow {
public:
    static constexpr const char* CHILD_RING_MOVEMENT = "outerRingL";
    static constexpr const char* CHILD_RING_COMBAT = "outerRingR";
    // The layout in unscaled interface units: the ring, the knob, and how far the knob may leave the centre.
    static constexpr float RING_SIZE = 150.0f;
    static constexpr float KNOB_SIZE = 64.0f;
    static constexpr float KNOB_TRAVEL = 60.0f;
    // Drawn under the windows' canvas.
    static constexpr int CANVAS_SORTINGORDER = 5;

    inline static cWindow_Thumbpads* mSpecificClassInstance = nullptr;

    cGUIButton_Thumbpad* mThumbpad_Movement = nullptr;
    cGUIButton_Thumbpad* mThumbpad_Combat = nullptr;

    // Makes the window's scene object (kept across scenes) unless it exists.
    static cWindow_Thumbpads* createInScene();

    void onCreate() override;
    void onDestroy() override;
    void update() override;

    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override {}
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void sync();
    void setOuterRingPositions();
    // The per-frame step of both sticks (the engine calls it through update).
    void updateSticks();

    static void resetThumbpads();
    static void resetThumbpadFromLostTouch(cTouch* t);
    static bool getMovement_AddToVector(pf::Vec2& v);
    static bool getCombat_AddToVector(pf::Vec2& v);

private:
    static bool isOpen() { return mSpecificClassInstance && mSpecificClassInstance->mIsActive; }
};
