#pragma once

#include "ui/cWindow.h"
class cEntity;

// The boss health bar.
class cWindow_BossHP : public cWindow {
public:
    inline static cWindow_BossHP* mSpecificClassInstance = nullptr;
    cEntity* mBossEntity = nullptr;

    // Closes the bar unless from a scene change; always forgets the boss it showed.
    static void ensureResetAndClosed(bool isFromSceneChange, bool dontPlayNextMusic);
    static void notify_BossActiveAndHasCombatTarget(cEntity* bossEntityIn);
    cWindow_BossHP();
    ~cWindow_BossHP() override;
};
