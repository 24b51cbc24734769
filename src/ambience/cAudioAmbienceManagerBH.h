#pragma once

#include "ambience/cAudioAmbienceManager.h"

// This game's ambience: the fire loop on channel 0 and the rain loop on channel 4, the rain fed by its severity
// and faded with the screen, and now and then a dungeon sound.
class cAudioAmbienceManagerBH : public cAudioAmbienceManager {
public:
    void init() override;
    void update() override;
    // The game-layer step, public for tests: the rain's points and the dungeon sound roll.
    static void updateGameLayer();

    // The manager's scene object, kept across scenes; a second one removes itself.
    static cAudioAmbienceManagerBH* createInScene();
    static void resetAllForTest();
};
