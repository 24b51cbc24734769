/*
 * Builds text records and a few parameterised messages, returning each by value without touching
 * the shared table.
 */
#include "text/cLanguage.h"

#include <fmt/format.h>

#include "core/cTextCol.h"

cLanguageContainer cLanguage::lang(const std::string& nameIn, const std::string& descriptionIn,
                                   const std::string& nameWithColorIn) {
    cLanguageContainer c;
    c.mName = nameIn;
    c.mNameOriginal = nameIn;
    c.mDescription = descriptionIn;
    c.mNameWithColor = nameWithColorIn.empty() ? nameIn : nameWithColorIn;
    return c;
}

std::string cLanguage::LEVEL_UP(int newLevelIn) {
    return fmt::format("You reached level {}!", newLevelIn);
}

std::string cLanguage::EXPERIENCE_LOST_FROMDEATH(float amountIn) {
    // The cast drops the fraction rather than rounding, so 12.9 reads as 12 and a loss of 0.4
    // reads as 0.
    return cTextCol::red(fmt::format("You lost {} experience.", static_cast<int>(amountIn)));
}

std::string cLanguage::MAPCHANGE_FAILED_BACKTOSTART(int mapIndexIn) {
    return fmt::format("The way to map {} is blocked. You are back at the start.", mapIndexIn);
}
