#include "saves/cGameSaveDataBH.h"

bool cGameSaveDataBH::save() {
    return false;
}

bool cGameSaveDataBH::load_BinaryContent() {
    return false;
}

bool cGameSaveDataBH::load_HeaderOnly() {
    return false;
}
