#pragma once

#include <string>

// One text record of a content row: the shown name, the name in its colour, the name as first made
// (used for lookups by name, never changed) and the description. Rows share the record of the text
// table rather than copying it, so a colour a content builder writes shows wherever the row is named.
class cLanguageContainer {
public:
    std::string mName;
    std::string mNameWithColor;
    std::string mNameOriginal;
    std::string mDescription;

    const std::string& getName() const { return mName; }
    const std::string& getName_WithColor() const { return mNameWithColor; }
    const std::string& getDescription() const { return mDescription; }

    // The record of a row made without one (a test row, a table grown past its text array): every text empty.
    static const cLanguageContainer& orEmpty(const cLanguageContainer* c) {
        static const cLanguageContainer empty;
        return c ? *c : empty;
    }
};
