#pragma once

#include "platform/Component.h"

namespace pf {

class Object;

// Fades a UI subtree: its alpha multiplies into every element below it, and with nested groups the alphas
// multiply down the tree.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the enabled groups on this object and above it.
    static float effectiveAlpha(const Object* o);
};

} // namespace pf
