#pragma once

#include <string>

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The player's settings file "configB.txt" in the data folder: a small binary record that outlives every save
// slot. The values live with their readers (the settings table, the main-menu window's review reminder, the
// user interface scale); this manager only carries them to and from the file.
//
// The file is version 11 and always 27 bytes; versions 8 to 10 are read field for field, any other version
// counts as read and changes nothing. Each value is stored as it is read, so a file cut short keeps the values
// before the cut and the rest stay as they were; a value out of its range is brought back into it. A file that
// fails to read is kept aside (DAMAGED_SUFFIX) before anything writes over it. Writes go through the platform's
// atomic write.
class cConfigManager {
public:
    cConfigManager() = delete;
    inline static const std::string CONFIG_FILENAME = "configB.txt";
    // A settings file that failed to read is copied beside itself under this suffix before it is written over.
    inline static const std::string DAMAGED_SUFFIX = ".damaged";
    static constexpr int CONFIG_VERSION = 11;

    // Carried through the file; nothing else reads it.
    inline static bool mHasShownNews_1 = false;

    // The data folder with a trailing "/".
    static std::string getPath();
    // True when the file was written; a failure is logged and gives false.
    static bool saveConfig();
    static void saveConfig_BinaryContent(pf::BinaryWriter& writer);
    // False without a log line when there is no file; false with one log line when it cannot be read.
    static bool loadConfig();
    // Reads the fields of the file's version; throws on a file too short for them.
    static bool loadConfig_BinaryContent(pf::BinaryReader& reader);

    // The values before any file is read.
    static void resetAllForTest();
};
