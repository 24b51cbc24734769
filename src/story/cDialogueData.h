#pragma once

// One dialogue script row (a character's or a service's script).
class cDialogueData {
public:
    int mIndexInDatabase = -1;
    // 0: not started this game.
    int mState = 0;
};
