#pragma once

#include <string>

// One element row (Physical, Magical, Fire, Ice, Earth, Dark, Light).
class cElementData {
public:
    int mIndexInDatabase = -1;
    std::string mName;
};
