#include "saves/cConfigManager.h"

#include "platform/Files.h"
#include "platform/Log.h"

// LATER(saves): binary settings record
// The binary settings record is read and written by the saves subsystem; until it arrives the
// settings table keeps its defaults and an existing file is left untouched.
bool cConfigManager::loadConfig() {
    if (!pf::Files::exists(CONFIG_FILENAME)) return false;
    pf::logWarning("cConfigManager::loadConfig - the settings file reader is not available yet, using defaults");
    return false;
}

bool cConfigManager::saveConfig() {
    return false;
}
