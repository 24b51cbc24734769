/*
 * Counts down two frames, then loads the splash scene once and stays idle.
 */
#include "app/cAppState_Launcher.h"

#include <string>

#include "core/cGameSettings.h"
#include "core/cUtil.h"

void cAppState_Launcher::update() {
    if (framesLeft < 1) return;
    framesLeft--;
    if (framesLeft == 0) cUtil::scene_Load(std::string(cGameSettings::SPLASH_SCENENAME));
}
