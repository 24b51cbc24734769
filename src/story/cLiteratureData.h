#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One sign or book row. A sign has one text, a book a list of pages; the record keeps the player-name code,
// only the text on show has it replaced.
class cLiteratureData {
public:
    int32_t mIndexInDatabase = 0;
    int32_t mBaseType = 0;
    int32_t mGUIContext = 0;
    std::string mTitle;
    std::string mText_Main;
    // The pages in reading order; none for a sign.
    std::unique_ptr<std::vector<std::string>> mText_Array;

    // Page indexIn, or "" for a negative index, one past the pages, or no pages.
    std::string getTextArraySafe(int indexIn) const {
        if (indexIn < 0 || !mText_Array || indexIn >= static_cast<int>(mText_Array->size())) return "";
        return (*mText_Array)[static_cast<size_t>(indexIn)];
    }
    int getPageCount() const { return mText_Array ? static_cast<int>(mText_Array->size()) : 0; }
};
