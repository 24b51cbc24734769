// The visual log names quests and shows on the statistics window, so its code lives here; the log itself stays in
// core for every writer.
#include "core/cVisualLogManager.h"

#include "story/cQuestData.h"
#include "text/cLanguage.h"
#include "ui/hud/cWindow_PlayerStats.h"

void cVisualLogManager::init() {
    mData.clear();
    mData.reserve(TOTAL_LINES);
    for (int i = 0; i < TOTAL_LINES; i++)
        mData.emplace_back(i);
}

void cVisualLogManager::resetToEmpty_ForNewGame() {
    // Texts stay but are no longer shown.
    for (auto& e : mData)
        e.setActive(false);
}

void cVisualLogManager::addGeneric(const std::string& text) {
    addCore(TYPE_GENERIC, text);
}

void cVisualLogManager::addCore(int type, const std::string& text) {
    // A line added before stage 0 built the log still has somewhere to go.
    if (mData.empty()) init();
    for (int i = TOTAL_LINES - 1; i >= 1; i--)
        mData[i].set(mData[i - 1]);
    mData[0].set(type, text);
    mData[0].setActive(true);
    syncToStatsWindow();
}

// Without a statistics window the lines wait in the log and are shown when the window next syncs.
void cVisualLogManager::syncToStatsWindow() {
    if (cWindow_PlayerStats::mSpecificClassInstance) cWindow_PlayerStats::mSpecificClassInstance->syncVisualLog(mData);
}

void cVisualLogManager::addQuestStarted(const cQuestData* quest) {
    if (quest == nullptr || quest->mHiddenFromQuestLog) return;
    addGeneric(cLanguage::QUEST_STARTED + quest->getName());
}
