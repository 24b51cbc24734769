#pragma once

// One tutorial row: how far one one-time explanation has come in this game.
class cTutorialData {
public:
    // 0: nothing shown in this game; the row's own constants name the later states.
    int mState = 0;
    int mIndexInDatabase = -1;

    void setState(int stateIn) { mState = stateIn; }
};
