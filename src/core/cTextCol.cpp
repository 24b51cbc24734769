/*
 * Builds the size tag for a size known only at run time.
 */
#include "core/cTextCol.h"

#include "core/cUtil.h"

std::string cTextCol::size_Custom(const std::string& s, float sizeIn) {
    return "<size=\"" + cUtil::floatToInvariantString(sizeIn) + "\">" + s + "</size>";
}
