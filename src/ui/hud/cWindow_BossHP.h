#pragma once

#include "ui/cWindow.h"

class cEntity;
class cGUIProgressBar;
namespace pf {
class Label;
class Object;
} // namespace pf

// The boss health bar near the bottom of the screen, with the boss's name. One boss at a time: another
// takes over only once the shown one is no longer fit, and every map load, scene change or party death
// forgets it, so no bar survives a map change.
class cWindow_BossHP : public cWindow {
public:
    static constexpr const char* CHILD_NAME = "textName";
    static constexpr const char* CHILD_BAR = "progressBar";

    inline static cWindow_BossHP* mSpecificClassInstance = nullptr;
    inline static cEntity* mCurrentlySyncedBossEntity = nullptr;
    pf::Label* mTextName = nullptr;
    cGUIProgressBar* mProgressBar = nullptr;

    cWindow_BossHP();
    ~cWindow_BossHP() override;
    static cWindow_BossHP* createInScene();
    static cWindow_BossHP* buildLayout(pf::Object* parentIn);

    // Once per physics step while an unpacified boss has a combat target.
    static void notify_BossActiveAndHasCombatTarget(cEntity* bossEntityIn);
    // Closes the bar unless from a scene change; always forgets the boss.
    static void ensureResetAndClosed(bool isFromSceneChange, bool dontPlayNextMusic);
    void sync(bool firstTime);
    // Never below an empty bar, also in the frame the boss dies.
    void sync_HPOnly(bool immediate);
    void requestClose(bool dontPlayNextMusic);
    void fullyInit() override;
    void onCreate() override;
    bool button_HandleClick(cGUIButton*, cClickInfo*) override { return false; }
    void update() override;
    // The per-frame boss check: the bar follows a fit boss and closes when it is not.
    void step();
};
