#pragma once

#include <string>

// A record that remembers the slot it occupies in a cDataContainer (-1 when in none). Window buttons,
// logical input buttons and float rectangles derive from it.
class cData {
public:
    int mIndexInContainer = -1;

    virtual ~cData() = default;
    virtual std::string getName() { return ""; }
};
