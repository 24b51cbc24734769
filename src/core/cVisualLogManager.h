#pragma once

#include <string>
#include <vector>

#include "core/cVisualLogEntry.h"

class cQuestData;

// The last 50 game events shown in the player statistics window, newest first.
class cVisualLogManager {
public:
    cVisualLogManager() = delete;

    static constexpr int TYPE_GENERIC = 0;
    static constexpr int TOTAL_LINES = 50;
    inline static std::vector<cVisualLogEntry> mData;

    static void init();
    static void resetToEmpty_ForNewGame();
    static void addGeneric(const std::string& text);
    static void addQuestStarted(const cQuestData* quest);
    static void updateManual() {}

private:
    static void addCore(int type, const std::string& text);
    // Hands the whole list to the first seat's statistics panel when it exists.
    static void syncToStatsWindow();
};
