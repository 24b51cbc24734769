#pragma once

#include <memory>
#include <string>

#include "core/cFlag.h"

class cAction;
class cLock;
class cPOIData;

// One numbered world switch. Switch 0 is reserved as the empty switch.
class cSwitchData {
public:
    int mIndexInDatabase = -1;
    std::string mName;
    bool mIsActive = false;
    // Once on, a permanent switch never turns off again.
    bool mIsPermanent = false;
    // Stepping on the switch's event trigger flips it; without it a trigger runs its action each time.
    bool mEvent_AutoSetAsDoneOnSteppedOn = true;
    std::shared_ptr<cAction> mAction_OnActivate;
    std::shared_ptr<cAction> mAction_OnDeactivate;
    // The payload of an orb switch (none for other switches).
    std::unique_ptr<cFlag> mFlagData;
    // Coins of a coin switch.
    int mAbilityCoinsToGive = 0;
    cPOIData* mBelongsToPOIData = nullptr;
    // What a player must meet before a gate row may be switched; none for other rows.
    cLock* mLock = nullptr;
};
