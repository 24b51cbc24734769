#pragma once

#include <gtest/gtest.h>

#include "entities/cEntity.h"
#include "entities/cEntityExtension_Mount.h"
#include "entities/cMount.h"
#include "entities/cPlayer.h"
#include "minigames/fishing/cFishingGameData.h"
#include "minigames/fishing/cFishingGameManager.h"

namespace testsupport {

// A player character put into the fishing state the way the fishing minigame leaves it: its fishing data has
// left the resting state. Only a character a seat steers fishes, so the test seats it first.
struct Fishing {
    cFishingGameData data;

    void set(cEntity& e, bool onIn) {
        EXPECT_NE(e.mControlledByPlayer, nullptr) << "only a seat's character fishes";
        e.mFishingData = &data;
        data.mCurrentState =
            onIn ? cFishingGameManager::STATE_CASTING_ABOUTTOCAST : cFishingGameManager::STATE_INACTIVE;
    }
    void start(cEntity& e) { set(e, true); }
    void stop(cEntity& e) { set(e, false); }
};

// A character on (or off) a mount the way the mount rules leave it: the mount extension lives while it rides.
// It rides a mount character (a bare mount component, kept for the whole run): a minecart or the extension
// alone is not riding.
inline void setRiding(cEntity& e, bool onIn) {
    static cMount* const mount = new cMount();
    if (onIn) {
        cEntityExtension_Mount* ext = e.mountExtension_Get();
        ext->setMount(mount, true);
        ext->mState = cEntityExtension_Mount::MOUNTSTATE_ACTIVE;
    } else {
        e.mountExtension_Delete();
    }
}

} // namespace testsupport
