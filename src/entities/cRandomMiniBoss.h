#pragma once

// The random mini-boss: now and then an ordinary enemy of the loaded map is promoted. The promotion rules
// and their counter arrive with the mini-boss content; until then a request promotes nobody.
class cRandomMiniBoss {
public:
    cRandomMiniBoss() = delete;

    // Asked once after every map load. LATER(entities)
    static void spawn_MiniBoss_Request() {}
    // A new game draws a fresh kill countdown. LATER(entities)
    static void resetToEmpty_ForNewGame() {}
};
