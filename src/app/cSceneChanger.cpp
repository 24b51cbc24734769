#include "app/cSceneChanger.h"

#include "core/cStepTrace.h"
#include "entities/cPlayer.h"

// The seats survive a scene change: each lets go of the old scene before it unloads and binds to the
// new one once it is built.
void cSceneChanger::unload_PrepareForUnloading() {
    cStepTrace::step("scene:seats prepare");
    cPlayer::staticContainer_SceneChange_PrepareAllPlayers();
}

void cSceneChanger::load_ProcessJustLoaded() {
    cStepTrace::step("scene:seats resync");
    cPlayer::staticContainer_SceneChange_ResyncAllPlayers();
}
