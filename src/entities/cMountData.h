#pragma once

#include <string>

// One row of the mount table: a rideable creature's riding values.
class cMountData {
public:
    int mIndexInDatabase = -1;
    std::string mName;
    // The rider's movement speed factor while mounted.
    float mSpeedMult = 1;
    // Kept with the row; the turret itself comes from the mount's template.
    bool mHasTurretAttached = false;
    // Start-up and power-down animations; the power-down decision reads this too.
    bool mHasStartup = true;
    // Kept with the row; nothing decides by it.
    bool mPowerdown = true;
};
