#pragma once

#include <string>
#include <vector>

// One sign or book row.
class cLiteratureData {
public:
    int mIndexInDatabase = -1;
    std::string mTitle;
    std::vector<std::string> mPages;
};
