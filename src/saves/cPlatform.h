#pragma once

#include "platform/Component.h"

class cJoypadDevice;
namespace pf {
class Atlas;
class Sprite;
} // namespace pf

// The platform service object: sign-in, cloud saves, achievements, key icons. None exists on
// platforms without such services.
class cPlatform : public pf::Component {
public:
    inline static cPlatform* mInstance = nullptr;
    // The display's safe-area shrink; a PC window has none.
    static float display_GetSafeAreaRatio_Forced_MayNotBeFullyInit() { return 1.0f; }
    inline static pf::Atlas* mSpriteAtlas_KeySprites = nullptr;
    inline static pf::Sprite* mSprite_Button_DPad_U = nullptr;
    inline static pf::Sprite* mSprite_Button_DPad_D = nullptr;
    inline static pf::Sprite* mSprite_Button_DPad_L = nullptr;
    inline static pf::Sprite* mSprite_Button_DPad_R = nullptr;
    inline static pf::Sprite* mSprite_Button_Start = nullptr;
    inline static pf::Sprite* mSprite_Button_Select = nullptr;
    inline static pf::Sprite* mSprite_Button_Cross = nullptr;
    inline static pf::Sprite* mSprite_Button_Circle = nullptr;
    inline static pf::Sprite* mSprite_Button_Square = nullptr;
    inline static pf::Sprite* mSprite_Button_Triangle = nullptr;
    inline static pf::Sprite* mSprite_Button_L1 = nullptr;
    inline static pf::Sprite* mSprite_Button_L2 = nullptr;
    inline static pf::Sprite* mSprite_Button_L3 = nullptr;
    inline static pf::Sprite* mSprite_Button_R1 = nullptr;
    inline static pf::Sprite* mSprite_Button_R2 = nullptr;
    inline static pf::Sprite* mSprite_Button_R3 = nullptr;
    // The slot of a controller that has just left (-1: none), kept for console platform layers.
    inline static int mInput_IgnoreJoinRequest_PlayerJustLeft_JPIndex = -1;
    inline static bool mInput_Player2HasJustLeftManuallyFromDropOut = false;

    cPlatform();
    ~cPlatform() override;

    virtual void initResources() {}
    virtual void updateManual() {}
    virtual bool isSuspended_Instance() const { return false; }
    virtual void inputUtil_CleanUpJoypadStoppedBeingUsed(cJoypadDevice*) {}

    // False when no platform object exists.
    static bool isSuspended();
    // Loads the key-sprite atlas when needed and picks the joypad icons (PlayStation 4 or Xbox style).
    static void setKeySprites_PCXbox(bool asPS4Icons);
};
