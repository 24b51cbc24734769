#pragma once

#include "entities/DBMount.h"

class cSpineHelper;

// This game's mount table: the camel, ridden without start-up or power-down.
class DBMountBH : public DBMount {
public:
    static constexpr int ARRAY_SIZE = 3;
    inline static cMountData* rCamel = nullptr;

    DBMountBH();
    void loadDatabase() override;

    // Extra mount animations at creation, start-up, a hit on the rider and while moving: none in this game.
    static void animExtra_PlayInit(cMountData*, cSpineHelper*) {}
    static void animExtra_PlayStartup(cMountData*, cSpineHelper*) {}
    static void animExtra_PlayHit(cMountData*, cSpineHelper*) {}
    static void animExtra_PlayMoving(float, cMountData*, cSpineHelper*) {}

    static void resetAllForTest();
};
