#pragma once

#include <string>

// The settings file "configB.txt".
class cConfigManager {
public:
    cConfigManager() = delete;
    inline static const std::string CONFIG_FILENAME = "configB.txt";

    // False when the file does not exist or cannot be read; otherwise reads it into the settings table.
    static bool loadConfig();
    // Writes the settings table's stored fields; false when nothing was written.
    static bool saveConfig();
};
