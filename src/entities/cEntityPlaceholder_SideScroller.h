#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

class cEntity;
class cEntityData;
class cCharacterData;

// A character placed in a level scene (a dormant feature: this game has no level scenes). The scene object also
// carries the cEntity it becomes; the level loader makes it live from this record and re-makes it at a respawn.
class cEntityPlaceholder_SideScroller : public pf::Component {
public:
    // In the scene: the body row and the named character row (-1: none).
    int mEntityIndex = 0;
    int mCharacterIndex = -1;
    float mWander_Speed = 1;
    cEntity* mGeneratedEntity = nullptr;
    // Where the scene placed it, kept at its first making.
    bool mSpawnPoint_HasBeenSet = false;
    pf::Vec2 mSpawnPoint{};

    // A level's characters keep no state of their own.
    void setState(int) {}
};
