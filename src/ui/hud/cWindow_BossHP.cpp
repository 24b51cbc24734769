/*
 * Links one boss to the shared window: a notification stores it and shows the bar, a reset forgets
 * it, and both do nothing while no window exists.
 */
#include "ui/hud/cWindow_BossHP.h"

cWindow_BossHP::cWindow_BossHP() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mSpecificClassInstance = this;
}

cWindow_BossHP::~cWindow_BossHP() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_BossHP::ensureResetAndClosed(bool isFromSceneChange, bool) {
    cWindow_BossHP* w = mSpecificClassInstance;
    if (!w) return;
    // A scene change skips the deactivation, but the boss is forgotten either way.
    if (!isFromSceneChange) w->setActive(false, false);
    w->mBossEntity = nullptr;
}

void cWindow_BossHP::notify_BossActiveAndHasCombatTarget(cEntity* bossEntityIn) {
    cWindow_BossHP* w = mSpecificClassInstance;
    if (!w || !bossEntityIn) return;
    w->mBossEntity = bossEntityIn;
    w->setActive(true, false);
}
