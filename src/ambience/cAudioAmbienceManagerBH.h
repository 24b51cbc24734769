#pragma once

#include <memory>
#include <vector>

#include "ambience/cAudioAmbienceManager.h"

#include "ambience/cAudioClipGroup.h"

// This game's ambience: the fire loop on channel 0 and the rain loop on channel 4, the rain fed by its severity
// and faded with the screen, and now and then a dungeon sound.
class cAudioAmbienceManagerBH : public cAudioAmbienceManager {
public:
    // The loops' and the dungeon sounds' groups until the sound table names its own; a missing file plays
    // nothing.
    inline static cAudioClipGroup* sAmbience_FireLoop = nullptr;
    inline static cAudioClipGroup* sAmbience_RainLoop = nullptr;
    inline static cAudioClipGroup* sAmbience_DungeonSounds = nullptr;

    void init() override;
    void update() override;
    // The game-layer step, public for tests: the rain's points and the dungeon sound roll.
    static void updateGameLayer();

    // The manager's scene object, kept across scenes; a second one removes itself.
    static cAudioAmbienceManagerBH* createInScene();
    static void resetAllForTest();

private:
    inline static std::vector<std::unique_ptr<cAudioClipGroup>> mOwned;
};
