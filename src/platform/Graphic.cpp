#include "platform/Graphic.h"

#include <algorithm>
#include <cmath>

#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace pf {

void Graphic::setAlpha(float a) {
    mColor.a = uint8_t(std::lround(std::clamp(a, 0.f, 1.f) * 255.f));
}

RectTransform* Graphic::rectTransform() const {
    return object() ? object()->getComponent<RectTransform>() : nullptr;
}

} // namespace pf
