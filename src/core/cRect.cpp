/*
 * Turns rectangles into text records of four separated fields and back, always in the order x, y,
 * w, h. Writer and reader of a pair must keep the same order, because the fields carry no names.
 */
#include "core/cRect.h"

#include "core/cRectFloat.h"
#include "core/cUtil.h"

template <class Self> std::string cRectShape<Self>::floatsToString(const pf::Rectf& r) {
    std::string s;
    cUtil::subDataFloat(s, r.x, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, r.y, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, r.w, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, r.h, cUtil::SEPARATOR);
    return s;
}

template <class Self> pf::Rectf cRectShape<Self>::floatsFromString(std::string& s) {
    float x = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    float y = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    float w = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    float h = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    return {x, y, w, h};
}

// The template's text functions are defined in this source file, so other files can link only
// against the types instantiated here. Another Self type needs its own line.
template class cRectShape<cRect>;
template class cRectShape<cRectFloat>;

std::string cRect::toString() const {
    std::string s;
    // The integer getters truncate, so 10.7 is written as 10.
    cUtil::subData(s, getXInt(), cUtil::SEPARATOR);
    cUtil::subData(s, getYInt(), cUtil::SEPARATOR);
    cUtil::subData(s, getWInt(), cUtil::SEPARATOR);
    cUtil::subData(s, getHInt(), cUtil::SEPARATOR);
    return s;
}

void cRect::parseFromString(std::string& s) {
    // All four fields are parsed before set, so a throw leaves the old rectangle whole.
    int x = cUtil::parseSubInt(s, cUtil::SEPARATOR);
    int y = cUtil::parseSubInt(s, cUtil::SEPARATOR);
    int w = cUtil::parseSubInt(s, cUtil::SEPARATOR);
    int h = cUtil::parseSubInt(s, cUtil::SEPARATOR);
    set(x, y, w, h);
}
