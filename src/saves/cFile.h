#pragma once

#include <string>

// Folder helpers of the save and settings files (paths relative to the data folder).
class cFile {
public:
    cFile() = delete;
    // Creates the folder when it does not exist.
    static void path_EnsureExists(const std::string& pathIn);
};
