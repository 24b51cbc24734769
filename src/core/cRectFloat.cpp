/*
 * Writes and reads a float rectangle as four separated fields in the order x, y, w, h, which both
 * directions must share.
 */
#include "core/cRectFloat.h"

#include "core/cUtil.h"

std::string cRectFloat::toStringAsFloats() const {
    std::string s;
    cUtil::subDataFloat(s, mRect.x, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, mRect.y, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, mRect.w, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, mRect.h, cUtil::SEPARATOR);
    return s;
}

void cRectFloat::parseFromStringAsFloats(std::string& s) {
    // Locals hold the fields until all have parsed, so a malformed one cannot leave mRect half
    // replaced.
    float x = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    float y = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    float w = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    float h = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    set(x, y, w, h);
}
