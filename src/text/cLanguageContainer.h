#pragma once

#include <string>

// One text record: the shown name, the name in its colour, the name as first made (used for
// lookups by name) and the description.
class cLanguageContainer {
public:
    std::string mName;
    std::string mNameWithColor;
    std::string mNameOriginal;
    std::string mDescription;
};
