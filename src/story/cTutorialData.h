#pragma once

// One tutorial row.
class cTutorialData {
public:
    int mIndexInDatabase = -1;
    // 0: not shown this game.
    int mState = 0;
};
