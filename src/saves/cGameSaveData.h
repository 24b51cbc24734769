#pragma once

#include <string>

// One save slot's record: its header (played time, name, modes) and its file.
class cGameSaveData {
public:
    static constexpr int VALIDSTATE_VALID = 0;
    static constexpr int VALIDSTATE_INVALID = 1;

    int mIndex = 0;
    bool mHasHeaderBeenLoaded = false;
    int mValidState = VALIDSTATE_INVALID;
    std::string mName;
    int mTimePlayed_H = 0;
    int mTimePlayed_M = 0;
    int mTimePlayed_S = 0;
    bool mPermaDeath_Complete = false;

    explicit cGameSaveData(int indexIn) : mIndex(indexIn) {}
    virtual ~cGameSaveData() = default;

    // "SaveData/gameBin5_" + slot + ".txt".
    std::string getPath() const;
    // Moves the slot's file out of the way; false when nothing was moved.
    virtual bool delete_RenameFileForDeletion();
};
