#include "saves/cGameSaveData.h"

#include "core/cGameSettings.h"

std::string cGameSaveData::getPath() const {
    return std::string(cGameSettings::PATH_GAMESAVE) + "gameBin5_" + std::to_string(mIndex) + ".txt";
}

// Deleting moves the file to the deleted-saves folder under a time-stamped name; that belongs to the
// save file writer, so nothing is moved yet.
bool cGameSaveData::delete_RenameFileForDeletion() {
    return false;
}
