#include "ui/cWindow_PlayerStats.h"

cWindow_PlayerStats::cWindow_PlayerStats() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mSpecificClassInstance = this;
}

cWindow_PlayerStats::~cWindow_PlayerStats() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

// LATER(ui): statistics bars from the player data
// The bars read the entity's player data, which comes with the player statistics.
void cWindow_PlayerStats::syncAllToEntity(cEntity* e, bool, bool) {
    if (!e) return;
    mSyncedEntity = e;
}

void cWindow_PlayerStats::syncVisualLog(const std::vector<cVisualLogEntry>& entriesIn) {
    mVisualLogLines.clear();
    for (const cVisualLogEntry& e : entriesIn)
        if (e.mIsActive) mVisualLogLines.push_back(e.mText);
}

// LATER(ui): statistics bars
void cWindow_PlayerStats::syncHP(cEntity*) {}
void cWindow_PlayerStats::syncMP(cEntity*) {}
void cWindow_PlayerStats::syncSP(cEntity*) {}
void cWindow_PlayerStats::syncEXP(cEntity*) {}
void cWindow_PlayerStats::syncCompanion_StatusOnly(cEntity*) {}
void cWindow_PlayerStats::syncCompanion_HPOnly(cEntity*, bool) {}
