#pragma once

#include "core/cColor.h"
#include "core/cColorChanger.h"

namespace pf {
class LightOverlay;
}

// The world's darkness colour, owned here and written into the platform's light overlay: a dungeon's own colour,
// or on the overworld the clock's daylight darkened by rain and by the region the player stands in. Changes ease
// linearly at a common speed (plain frame time, so they go on while the world is paused); the first colour, a map
// load and a sleep set it at once.
class cLightManager {
public:
    cLightManager() = delete;
    // White, not yet set, easing 0.5 per second until the game state asks for 0.2.
    inline static cColorChanger mColorChanger{0.5f};
    inline static cColor mWorkingColor{1, 1, 1, 1};

    // Makes the light overlay (the lighting manager) that survives scene changes; once.
    static void init();
    static void setSpeed(float valIn) { mColorChanger.setSpeed(valIn); }
    // False without a light overlay; the first colour is set at once even when asked to be soft.
    static bool setColor(const cColor& colIn, bool doSoftTransition);
    static bool setColor(float r, float g, float b, float a, bool doSoftTransition);
    // Recomputes the darkness for the current map while a game runs.
    static void syncColor_IfInGame(bool immediatelyIn);
    // The overworld darkness for a daylight colour and a darkness amount (rain plus region, clamped to 0..1).
    static cColor overworldColor(const cColor& dayLightIn, float darknessIn);
    static void updateManual();
    static void updateManualWithDelta(float dtIn);

    static pf::LightOverlay* overlay();
    // Back to the start of the program; the overlay object stays with the scene that owns it.
    static void resetAllForTest();
};
