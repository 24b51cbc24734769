/*
 * Picks the button that a joypad direction leads to from the owning button. A direction either
 * follows linked lists of buttons and windows or searches the same window by position, depending
 * on flags on the button and the navigation type of its window. The positional search runs from
 * the real position and, if it finds nothing, once more from a screen away, so that focus wraps
 * round. Negative y means up, and null means there is no target.
 */
#include "ui/input/cJoypadExtension_Button.h"

#include "core/cUtil.h"
#include "platform/Object.h"
#include "ui/cGUIButton.h"
#include "ui/cWindow.h"
#include "ui/input/cJoypadExtension_Window.h"

cGUIButton* cJoypadExtension_Button::getNewButtonFromDir(float xDir, float yDir) {
    if (mOverride_CalculateNearest) return getNewButtonFromDir_CalcNearest(xDir, yDir);
    const cWindow* w = mParentButton ? mParentButton->mParentWindow : nullptr;
    // A missing window or extension counts as prebaked; a type other than the two known here gives
    // no target.
    const int type = w && w->mExtension_Joypad ? w->mExtension_Joypad->mNavigationType
                                               : cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED;
    if (type == cJoypadExtension_Window::NAVIGATIONTYPE_CALCULATENEAREST)
        return getNewButtonFromDir_CalcNearest(xDir, yDir);
    if (type != cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED) return nullptr;
    // A prebaked direction's none is final: it never falls back to the search.
    if (yDir < 0.0f)
        return mOverride_CalculateNearest_U ? getNewButtonFromDir_CalcNearest(xDir, yDir)
                                            : getButton(mTravelToWindowU, mButtonU);
    // Vertical is tested before horizontal, so a diagonal such as (1, 1) is treated as down.
    if (yDir > 0.0f)
        return mOverride_CalculateNearest_D ? getNewButtonFromDir_CalcNearest(xDir, yDir)
                                            : getButton(mTravelToWindowD, mButtonD);
    if (xDir < 0.0f)
        return mOverride_CalculateNearest_L ? getNewButtonFromDir_CalcNearest(xDir, yDir)
                                            : getButton(mTravelToWindowL, mButtonL);
    if (xDir > 0.0f)
        return mOverride_CalculateNearest_R ? getNewButtonFromDir_CalcNearest(xDir, yDir)
                                            : getButton(mTravelToWindowR, mButtonR);
    return nullptr;
}

// Within each step the first usable entry wins, so list order is priority.
// mPrioritiseButtonsOverWindows only decides which step goes first; the other still serves as
// fallback.
cGUIButton* cJoypadExtension_Button::getButton(const Windows* travelToWindowIn, const Buttons& containerIn) const {
    const auto buttonStep = [&]() -> cGUIButton* {
        for (cGUIButton* b : containerIn)
            if (isButtonValid(b)) return b;
        return nullptr;
    };
    const cWindow* own = mParentButton ? mParentButton->mParentWindow : nullptr;
    const auto windowStep = [&]() -> cGUIButton* {
        if (!travelToWindowIn) return nullptr;
        for (cWindow* w : *travelToWindowIn) {
            // Skipping the own window makes window travel leave it. A window that offers no
            // default button is passed over for the next one.
            if (!w || w == own || !w->mIsActive || !w->mExtension_Joypad) continue;
            if (cGUIButton* b = w->joypad_GetDefaultButtonFromJoypadComeIntoScope(true, false)) return b;
        }
        return nullptr;
    };
    if (mPrioritiseButtonsOverWindows) {
        if (cGUIButton* b = buttonStep()) return b;
        return windowStep();
    }
    if (cGUIButton* b = windowStep()) return b;
    return buttonStep();
}

bool cJoypadExtension_Button::isButtonValid(const cGUIButton* bIn) {
    if (!bIn || !bIn->isActive()) return false;
    if (!bIn->mExtension_Joypad || !bIn->mExtension_Joypad->mGUINavEnabled) return false;
    // A button fading out still shows for a while but can no longer be reached.
    if (bIn->mPercChanger_AlphaChanger && bIn->mPercChanger_AlphaChanger->mTarget <= 0.0f) return false;
    return true;
}

cGUIButton* cJoypadExtension_Button::getNewButtonFromDir_CalcNearest(float xDir, float yDir) const {
    if (!mParentButton) return nullptr;
    pf::Vec2 origin = mParentButton->screenPosition();
    if (cGUIButton* b = getNewButtonFromDir_DotCheck(xDir, yDir, origin)) return b;
    // The retry needs a moved origin: pressing up at y 900 on a screen 1080 high searches from
    // -180, so buttons near the bottom edge become the close ones.
    getNewButtonFromDir_WrapOriginalPoint(xDir, yDir, origin);
    return getNewButtonFromDir_DotCheck(xDir, yDir, origin);
}

cGUIButton* cJoypadExtension_Button::getNewButtonFromDir_DotCheck(float xDir, float yDir,
                                                                  pf::Vec2 originalPosition) const {
    if (xDir == 0.0f && yDir == 0.0f) return nullptr;
    const cWindow* w = mParentButton ? mParentButton->mParentWindow : nullptr;
    if (!w) return nullptr;
    // The weight goes on the axis across the press: up or down puts CONE_CROSSWEIGHT on x and
    // leaves y at 1.
    const float xWeight = yDir != 0.0f ? CONE_CROSSWEIGHT : 1.0f;
    const float yWeight = xDir != 0.0f ? CONE_CROSSWEIGHT : 1.0f;
    cGUIButton* best = nullptr;
    float bestCost = 0.0f;
    // Only this window's buttons are candidates; reaching another window takes the linked lists.
    for (const auto& owned : w->mContainer_Buttons) {
        cGUIButton* b = owned.get();
        if (b == mParentButton || !isButtonValid(b)) continue;
        const pf::Vec2 p = b->screenPosition();
        if (!getNewButtonFromDir_DotCheck_AngleCheck(xDir, yDir, cUtil::angleBetweenTwoPoints(originalPosition, p)))
            continue;
        const float cost =
            cUtil::distanceBetweenTwoPoints_NOSQUAREROOT_ADDWEIGHT(originalPosition, p, xWeight, yWeight);
        // Equal costs keep the button registered first.
        if (!best || cost < bestCost) {
            best = b;
            bestCost = cost;
        }
    }
    return best;
}

// Screen positions grow upwards while directions grow downwards, so up looks at positive angles.
bool cJoypadExtension_Button::getNewButtonFromDir_DotCheck_AngleCheck(float xDir, float yDir, float angleDegrees) {
    // Each cone is 140 degrees wide and neighbouring cones overlap: a button at 45 degrees can be
    // reached with both up and right, while one at 10 degrees cannot be reached with up.
    if (yDir < 0.0f) return angleDegrees >= 20.0f && angleDegrees <= 160.0f;
    if (yDir > 0.0f) return angleDegrees >= -160.0f && angleDegrees <= -20.0f;
    // Left straddles the jump from 180 to -180, hence two half ranges joined with or.
    if (xDir < 0.0f) return angleDegrees >= 110.0f || angleDegrees <= -110.0f;
    if (xDir > 0.0f) return angleDegrees >= -70.0f && angleDegrees <= 70.0f;
    return false;
}

// Moves the point a full screen against the press, changing the caller's variable in place.
// Without a direction it stays put.
void cJoypadExtension_Button::getNewButtonFromDir_WrapOriginalPoint(float xDir, float yDir, pf::Vec2& vIn) {
    // Whole pixels: the search from beyond the far edge lands near the same column or row.
    const auto sw = static_cast<float>(cUtil::screen_GetW());
    const auto sh = static_cast<float>(cUtil::screen_GetH());
    if (yDir < 0.0f)
        vIn.y -= sh;
    else if (yDir > 0.0f)
        vIn.y += sh;
    else if (xDir < 0.0f)
        vIn.x += sw;
    else if (xDir > 0.0f)
        vIn.x -= sw;
}
