#include "core/cResetManager.h"

#include "core/cGlitchManager.h"
#include "core/cSceneChanger.h"
#include "core/cVisualLogManager.h"
#include "ui/cGUIManager.h"
#include "world/cCamera.h"

// The exit reset, with the managers that exist so far, in their fixed order.
void cResetManager::reset_PrepareExitGameAndReturnToMainMenu() {
    cSceneChanger::unload_PrepareForUnloading();
    cGlitchManager::resetAllFromGameExit();
    cGUIManager::resetAllFromGameExit();
    cCamera::zoom_ResetImmediately();
    cCamera::shake_ResetImmediately();
    cVisualLogManager::resetToEmpty_ForNewGame();
}
