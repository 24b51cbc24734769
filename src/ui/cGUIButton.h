#pragma once

#include <memory>

#include "core/cData.h"
#include "platform/Math.h"

class cAction;
class cWindow;
namespace pf {
class Object;
}

// A clickable element of a window: a hit box in screen pixels, the scene object it shows, an
// optional action run on press and the click sound kind. The window owns its buttons.
class cGUIButton : public cData {
public:
    static constexpr int AUDIOTYPE_NONE = 0;
    static constexpr int AUDIOTYPE_NORMALCLICK = 1;
    static constexpr int AUDIOTYPE_BACK = 4;

    cWindow* mParentWindow = nullptr;
    pf::Object* mGameObject = nullptr;
    std::shared_ptr<cAction> mActionOnPress;
    int mAudioType = AUDIOTYPE_NORMALCLICK;
    // -1: no text label.
    int mLabelKind = -1;
    bool mIsActive = true;
    // Screen rectangle in pixels (origin bottom left), measured by the window's buttons_RecalcAllPixelSizes.
    pf::Rectf mPixelRect;
    float mAlpha = 1.0f;

    cGUIButton(cWindow* parentWindowIn, pf::Object* gameObjectIn);

    virtual void setActive(bool valIn);
    // LATER(ui): widget fade and motion
    // The button's fade and motion; they have nothing to animate until the window framework's widgets arrive.
    void alphaChanger_Update();
    void movement_Update();
    virtual void updateManual();

    // Whether a screen point lies inside the hit box grown by marginMultIn (1 = the box itself).
    bool isOver(pf::Vec2 screenPosIn, float marginMultIn) const;
};
