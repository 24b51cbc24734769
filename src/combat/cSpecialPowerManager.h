#pragma once

// The special power (charged attack) rules; this game has none.
class cSpecialPowerManager {
public:
    inline static cSpecialPowerManager* mInstance = nullptr;
    virtual ~cSpecialPowerManager();
};
