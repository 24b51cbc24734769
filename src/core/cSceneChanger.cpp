#include "core/cSceneChanger.h"

#include "entities/cPlayer.h"

// The seats' own scene-change preparation arrives with the player seats; resetting their input keeps a
// key held across the change from acting in the new scene.
void cSceneChanger::unload_PrepareForUnloading() {
    if (cPlayer::mStaticContainer_TotalPlayers > 0) cPlayer::staticContainer_ResetInputManagers();
}

void cSceneChanger::load_ProcessJustLoaded() {
    if (cPlayer::mStaticContainer_TotalPlayers > 0) cPlayer::staticContainer_ResetInputManagers();
}
