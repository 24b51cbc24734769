#pragma once

#include <memory>

class cAction;
class cFlag;
class cLock;
class cPOIData;

// One numbered world switch. Switch 0 is reserved as the empty switch.
class cSwitchData {
public:
    int mIndexInDatabase = -1;
    bool mIsActive = false;
    // Once on, a permanent switch never turns off again.
    bool mIsPermanent = false;
    // Stepping on it (rather than hitting it) flips it.
    bool mCompletesWhenSteppedOn = false;
    std::shared_ptr<cAction> mAction_OnActivate;
    std::shared_ptr<cAction> mAction_OnDeactivate;
    // The payload of an orb switch (none for other switches).
    cFlag* mFlagData = nullptr;
    // Coins of a coin switch.
    int mAbilityCoinsToGive = 0;
    cPOIData* mBelongsToPOIData = nullptr;
    // What a player must meet before a gate row may be switched; none for other rows.
    cLock* mLock = nullptr;
};
