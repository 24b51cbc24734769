#pragma once

#include "saves/cGameSaveData.h"

class cEntity;

// The game's save record: the order and content of the blocks of this game's save file.
class cGameSaveDataBH : public cGameSaveData {
public:
    using cGameSaveData::cGameSaveData;

    // LATER(saves): save file writer and reader
    // The save file writer and reader come with the saves subsystem; until then nothing is written
    // or read, and both report failure.
    bool save();
    bool load_BinaryContent();
    bool load_HeaderOnly();
};
