#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"

class cEntityData;
class cEntityPlaceholder;

// A developer's crowd, for reading what a busy frame costs in the real game: once a game runs and the main
// character stands on its map, this many of the town's tame animals are placed round it inside the first view,
// each with its name over its head, and left to their own wandering. They are the map's own placeholders, so
// nothing of them is saved and the next map load takes them away. The object is kept across scenes, since it is
// made before the splash.
class cDevCrowd : public pf::Component {
public:
    static constexpr int MAX_CREATURES = 400;
    // Half the first view at the game's zoom, in tiles, less a tile so a wanderer stays in sight a while.
    static constexpr float HALF_W = 9.0f, HALF_H = 5.0f;
    // Tries for a free ground tile before a creature stands on the hero's own.
    static constexpr int PLACEMENT_TRIES = 12;
    static constexpr int32_t SEED = 11;

    // The bodies the crowd takes in turn (the crowd benchmark draws the same ones).
    static std::array<cEntityData*, 4> bodies();
    // Parses the option's value: a whole number from 1 to MAX_CREATURES, or 0 with one logged line.
    static int parseCount(const std::string& textIn);
    // The kept object that places countIn creatures once the game is running.
    static cDevCrowd* createKept(int countIn);

    int executionOrder() const override { return 100; }
    void update() override;

    int wanted() const { return mWanted; }
    bool hasPlaced() const { return mPlacedMap >= 0; }
    // Creatures of the crowd standing alive inside the camera's view now, on the map they were placed on.
    int countInView() const;
    // Name plates that draw this frame (active, with text), the crowd's and everyone else's.
    static int namePlatesShown();

private:
    void place();

    int mWanted = 0;
    int mPlacedMap = -1;
    std::vector<cEntityPlaceholder*> mPlaced;
    std::vector<cEntityData*> mPlacedBodies;
};
