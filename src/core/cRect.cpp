#include "core/cRect.h"

#include "core/cUtil.h"

std::string cRect::toString() const {
    std::string s;
    cUtil::subData(s, getXInt(), cUtil::SEPARATOR);
    cUtil::subData(s, getYInt(), cUtil::SEPARATOR);
    cUtil::subData(s, getWInt(), cUtil::SEPARATOR);
    cUtil::subData(s, getHInt(), cUtil::SEPARATOR);
    return s;
}

std::string cRect::toStringAsFloats() const {
    std::string s;
    cUtil::subDataFloat(s, mRect.x, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, mRect.y, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, mRect.w, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, mRect.h, cUtil::SEPARATOR);
    return s;
}

void cRect::parseFromString(std::string& s) {
    int x = cUtil::parseSubInt(s, cUtil::SEPARATOR);
    int y = cUtil::parseSubInt(s, cUtil::SEPARATOR);
    int w = cUtil::parseSubInt(s, cUtil::SEPARATOR);
    int h = cUtil::parseSubInt(s, cUtil::SEPARATOR);
    set(x, y, w, h);
}

void cRect::parseFromStringAsFloats(std::string& s) {
    float x = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    float y = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    float w = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    float h = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    setFloats(x, y, w, h);
}
