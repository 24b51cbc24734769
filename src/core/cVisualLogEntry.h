/*
 * Holds one log line whose type, text and active flag can be overwritten in place, while both set
 * methods leave its index alone, so copying between slots keeps their numbering.
 */
#pragma once

#include <string>

// One line of the on-screen visual log.
class cVisualLogEntry {
public:
    bool mIsActive = false;
    int mIndexInDatabase = 0;
    int mType = 0;
    std::string mText;

    explicit cVisualLogEntry(int indexIn) : mIndexInDatabase(indexIn) {}

    void setActive(bool v) { mIsActive = v; }
    void set(const cVisualLogEntry& o) {
        mIsActive = o.mIsActive;
        mType = o.mType;
        mText = o.mText;
    }
    void set(int typeIn, const std::string& textIn) {
        mType = typeIn;
        mText = textIn;
    }
};
