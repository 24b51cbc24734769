#pragma once

#include "core/cColor.h"
#include "platform/Component.h"

namespace pf {
class Image;
}

// A coloured glow behind an item slot. Every glow takes its alpha from the shared item-glow flicker,
// so all glows on screen pulse in step whenever each was switched on.
class cGUI_ItemGlow : public pf::Component {
public:
    cColor mColor{1, 1, 1, 0};
    pf::Image* mImage = nullptr;
    bool mIsActive = false;
    bool mIsActive_HasBeenSetYet = false;

    // A colour switches the glow on in that colour; none switches it off.
    void setActive(const cColor* colorIn);

    void onCreate() override;
    void update() override;

private:
    void paint();
};
