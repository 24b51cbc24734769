#pragma once

#include "core/cPercChanger.h"
#include "platform/Component.h"

namespace pf {
class SpriteRenderer;
}

// The splash scene's loading bar group: a bar with its fill and the loading message, which can be set
// at once, shown or hidden, and faded out as a group.
class cSplashLoadingBar : public pf::Component {
public:
    pf::SpriteRenderer* mBackground = nullptr;
    pf::SpriteRenderer* mFill = nullptr;
    pf::SpriteRenderer* mMessage = nullptr;
    float mWidth = 6;
    float mValue = 0;
    cPercChanger mGroupAlpha{1, 1, 0};
    bool mFadingOut = false;

    // Builds the bar's objects under its own object.
    void onCreate() override;
    void update() override;

    // value / max clamped to 0..1 (0 when max is 0 or less), at once.
    void setImmediate(float value, float max);
    void setActive(bool on);
    void setMessageActive(bool on);
    bool isMessageActive() const;
    // Fades the whole group from the given alpha to invisible.
    void requestFadeOutToInvisible(float start, float speedFactor);

private:
    void applyAlpha();
};
