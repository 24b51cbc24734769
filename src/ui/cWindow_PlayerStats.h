/*
 * Holds a statistics panel's bars, its current entity and its visual log text. The log lines are
 * copies, so they stay valid after the entries they came from are gone.
 */
#pragma once

#include "ui/cWindow.h"
#include <memory>
#include <string>
#include <vector>

#include "core/cVisualLogEntry.h"
#include "ui/cGUIProgressBar.h"

class cEntity;

// A seat's statistics panel: health, mana, stamina and experience bars, names, visual log.
class cWindow_PlayerStats : public cWindow {
public:
    inline static cWindow_PlayerStats* mSpecificClassInstance = nullptr;
    inline static cWindow_PlayerStats* mSpecificClassInstance_Player2 = nullptr;
    // The four bars are created with the panel and freed with it.
    std::unique_ptr<cGUIProgressBar> mHP = std::make_unique<cGUIProgressBar>();
    std::unique_ptr<cGUIProgressBar> mMP = std::make_unique<cGUIProgressBar>();
    std::unique_ptr<cGUIProgressBar> mSP = std::make_unique<cGUIProgressBar>();
    std::unique_ptr<cGUIProgressBar> mEXP = std::make_unique<cGUIProgressBar>();
    // Not owned; syncing to null leaves the previous entity here.
    cEntity* mSyncedEntity = nullptr;
    // The visual log lines shown, newest first.
    std::vector<std::string> mVisualLogLines;

    void syncAllToEntity(cEntity* e, bool immediateOrFirstTime, bool forceSyncNames);
    // Rebuilds the lines from the active entries in the order given: three entries with the second
    // inactive give two lines.
    void syncVisualLog(const std::vector<cVisualLogEntry>& entriesIn);
    void syncHP(cEntity* e);
    void syncMP(cEntity* e);
    void syncSP(cEntity* e);
    void syncEXP(cEntity* e);
    void syncCompanion_StatusOnly(cEntity* e);
    void syncCompanion_HPOnly(cEntity* e, bool immediatelyIn);
    cWindow_PlayerStats();
    ~cWindow_PlayerStats() override;
};
