#pragma once

#include "platform/Object.h"
#include "platform/RectTransform.h"

// The table's spots and distances are children of its layout, so a layout moves them without code; a layout that
// lacks one keeps the value the table was drawn for.
inline pf::Vec2 cardPlacement(const pf::Object* placement, pf::Vec2 fallback) {
    const pf::RectTransform* rt = placement ? placement->getComponent<pf::RectTransform>() : nullptr;
    return rt ? rt->anchoredPosition() : fallback;
}
