#pragma once

#include <memory>

#include "entities/cEntity.h"
#include "entities/cEntityExtension_Mount.h"
#include "entities/cPlayer.h"
#include "minigames/fishing/cFishingGameData.h"

namespace testsupport {

// A player character put into the fishing state the way the fishing minigame leaves it: a seat steers the
// character and its fishing data has left the resting state. A character that already has a seat keeps it.
struct Fishing {
    std::unique_ptr<cPlayer> seat;
    cFishingGameData data;

    void set(cEntity& e, bool onIn) {
        if (onIn && !e.mControlledByPlayer) {
            if (!seat) seat = std::make_unique<cPlayer>(0);
            e.player_SetAsCurrentlyControlling(seat.get());
        }
        e.mFishingData = &data;
        data.mCurrentState = onIn ? cFishingGameData::STATE_ABOUTTOCAST : cFishingGameData::STATE_NOTFISHING;
    }
    void start(cEntity& e) { set(e, true); }
    void stop(cEntity& e) { set(e, false); }
};

// A character on (or off) a mount the way the mount rules leave it: the mount extension lives while it rides.
inline void setRiding(cEntity& e, bool onIn) {
    if (onIn)
        e.mountExtension_Get()->mState = cEntityExtension_Mount::MOUNTSTATE_ACTIVE;
    else
        e.mountExtension_Delete();
}

} // namespace testsupport
