/*
 * Eases a window towards a target by one step per call, while keeping it clear of a neighbouring
 * window's backdrop and, on request, within vertical screen limits.
 */
#include <algorithm>

#include "core/cPercChanger.h"
#include "core/cUtil.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "ui/cGUIButton.h"
#include "ui/cWindow.h"

void cWindow::windowPosition_MoveTo_EnsureBetween_LeftAndRight(pf::Vec2 target, cWindow* w, bool checkScreenYToo,
                                                               float yTop, float yBottom) {
    const pf::Vec2 p = getWorldPosition();
    const float dt = pf::Time::unscaledDeltaTime();
    float x = cPercChanger::smoothDamp(p.x, target.x, mPositionMoveSpeedX, 0.2f, dt);
    setWorldPosition({x, p.y});
    if (mButton_Backdrop && w && w != this && w->mIsActive && w->mButton_Backdrop && mButton_Backdrop->mGameObject &&
        mButton_Backdrop->mGameObject->activeInHierarchy() && mButton_Backdrop->mClickEnabled) {
        const pf::Rectf r = w->mButton_Backdrop->isInBounds_Sub_GetRect();
        const float h = mButton_Backdrop->mPixelSizeHalf.x;
        // This limit applies after the smoothing, so it holds at once. With r.x = 600 and h = 150,
        // a window kept on the left stops at x = 450.
        x = w->mSmartBox_ShouldBeToTheLeft ? std::min(x, r.x - h) : std::max(x, r.x + r.w + h);
    }
    float ty = target.y;
    if (checkScreenYToo) {
        const float screenH = static_cast<float>(cUtil::screen_GetH());
        const float lo = cUtil::windowOrButtonPositionToScreen(yBottom);
        const float hi = screenH - cUtil::windowOrButtonPositionToScreen(yTop);
        // std::clamp needs lo <= hi, so when the margins leave no room between them hi is used.
        ty = lo <= hi ? std::clamp(ty, lo, hi) : hi;
    }
    const float y = cPercChanger::smoothDamp(p.y, ty, mPositionMoveSpeedY, 0.34f, dt);
    setWorldPosition({x, y});
}
