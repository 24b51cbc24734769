#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class cAction;
class cClickInfo;
class cGUIButton;
class cPlayer;
namespace pf {
class Object;
}

// The base of every window: its place on the global window stack, how much it blocks (passive,
// non-critical or critical), the seat it belongs to, its buttons and its screen anchors.
class cWindow : public pf::Component {
public:
    static constexpr int WINDOWTYPE_PASSIVE = 0;
    static constexpr int WINDOWTYPE_NONCRITICAL = 1;
    static constexpr int WINDOWTYPE_CRITICAL = 2;

    cPlayer* mLinkedPlayer = nullptr;
    int mWindowType = WINDOWTYPE_PASSIVE;
    bool mIsActive = false;
    bool mHasFullyInit = false;
    float mPositionAnchorX = 0.5f;
    float mPositionAnchorY = 0.5f;
    pf::Vec2 mOriginalLocalScale{1.0f, 1.0f};
    // A click this window refuses goes no further down the stack when it comes from the linked seat.
    bool mDontAllowButtonClicksPastThis = false;
    // A dead player's clicks reach this window's button actions too.
    bool mAllowButtonActionsWhenPlayerDead = false;

    std::vector<std::unique_ptr<cGUIButton>> mButtons;
    cGUIButton* mBackdrop = nullptr;

    cWindow();
    ~cWindow() override;

    virtual void fullyInit();
    // Opens or closes the window through the window stack.
    virtual void setActive(bool valIn, bool notifyJoypad);
    virtual void onActivated() {}
    virtual void onDeactivated() {}
    // Returns whether the window claimed the click on that button.
    virtual bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn);
    virtual void updateManual2() {}

    // Takes ownership of a button made elsewhere (window kinds with their own button classes).
    cGUIButton* button_Register(std::unique_ptr<cGUIButton> buttonIn);
    cGUIButton* backdrop_Create(pf::Object* transformIn, std::shared_ptr<cAction> actionIn);
    cGUIButton* button_CreateFromUIImageTransform(pf::Object* transformIn, std::shared_ptr<cAction> actionIn,
                                                  int labelKindIn, int audioTypeIn);
    // A thumbpad stick made from that child object.
    cGUIButton* button_CreateFromUIImageTransform_AsThumbpad(pf::Object* childTransformIn,
                                                             std::shared_ptr<cAction> actionIn, int audioTypeIn);
    bool button_CheckClicks(cClickInfo* clickInfoIn);
    bool button_GetIsOver(pf::Vec2 screenPosIn, cWindow*& windowRef, cGUIButton*& buttonRef, float surplusMultIn);
    void button_ProcessClickFromJoypad(cGUIButton* bIn, cClickInfo* clickInfoIn);
    // Hit sizes come from the canvas layout, which is not wired to windows yet: boxes keep what they were given.
    void buttons_RecalcAllPixelSizes();
    bool isInArray(const std::vector<cWindow*>& windowsIn) const;
    static void setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(cWindow* windowIn, bool valIn, cPlayer* pIn);
    void sfx_PlayClick(cGUIButton* bIn, float volumeMultIn);
    void sfx_PlayGenericBack();
    void windowPosition_Set();

    void onDestroy() override;

private:
    void runButtonAction(cGUIButton* bIn, cClickInfo* clickInfoIn);
};
