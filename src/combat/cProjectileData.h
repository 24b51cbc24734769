#pragma once

#include <string>

// One attack row of the projectile table.
class cProjectileData {
public:
    int mIndexInDatabase = -1;
    // May toggle switches and other important map objects.
    bool mProcess_CanProcessImportantMapObjects = false;
    // Spent when it hits a map object.
    bool mDestroy_OnMapObjectHit = true;
    bool mIsRanged = false;
    float mCombat_DamageMult = 1.0f;
    // The animation the attacker plays.
    std::string mAppearance_LinkedEntityAnimationName;
    // Seconds.
    float mBehaviour_Lifespan = 1.0f;
};
