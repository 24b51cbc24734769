#pragma once

#include "platform/Component.h"

class cJoypadDevice;
namespace pf {
class Sprite;
} // namespace pf

// The one place platform questions are asked and platform hooks are reached, and the joypad button icons every
// window shows. Exactly one platform object exists, the phone platform's subclass made at start-up; the base
// answers as a platform without restrictions.
class cPlatform : public pf::Component {
public:
    inline static cPlatform* mInstance = nullptr;
    // The display's safe-area shrink; a PC window has none.
    static float display_GetSafeAreaRatio_Forced_MayNotBeFullyInit() { return 1.0f; }
    // Written by the input hand-over rules when the second player drops out; nothing reads them back here.
    inline static bool mInput_Player2HasJustLeftManuallyFromDropOut = false;
    inline static int mInput_IgnoreJoinRequest_PlayerJustLeft_JPIndex = -1;

    inline static pf::Sprite* mSprite_Button_DPad_U = nullptr;
    inline static pf::Sprite* mSprite_Button_DPad_D = nullptr;
    inline static pf::Sprite* mSprite_Button_DPad_L = nullptr;
    inline static pf::Sprite* mSprite_Button_DPad_R = nullptr;
    inline static pf::Sprite* mSprite_Button_Start = nullptr;
    inline static pf::Sprite* mSprite_Button_Select = nullptr;
    // Face buttons by the PS4 layout: Cross bottom, Circle right, Square left, Triangle top.
    inline static pf::Sprite* mSprite_Button_Cross = nullptr;
    inline static pf::Sprite* mSprite_Button_Circle = nullptr;
    inline static pf::Sprite* mSprite_Button_Triangle = nullptr;
    inline static pf::Sprite* mSprite_Button_Square = nullptr;
    inline static pf::Sprite* mSprite_Button_L1 = nullptr;
    inline static pf::Sprite* mSprite_Button_L2 = nullptr;
    // The stick presses have no icon in either set; they stay empty.
    inline static pf::Sprite* mSprite_Button_L3 = nullptr;
    inline static pf::Sprite* mSprite_Button_R1 = nullptr;
    inline static pf::Sprite* mSprite_Button_R2 = nullptr;
    inline static pf::Sprite* mSprite_Button_R3 = nullptr;
    // Icons by role, aliases of face icons.
    inline static pf::Sprite* mSprite_ButtonDefined_Inventory = nullptr;
    inline static pf::Sprite* mSprite_ButtonDefined_Use = nullptr;
    inline static pf::Sprite* mSprite_ButtonDefined_Minimap = nullptr;
    inline static float mDisplay_SafeAreaRatio = 1.0f;

    cPlatform();
    ~cPlatform() override;

    virtual void initResources() {}
    virtual bool isSuspended_Instance() const { return false; }
    virtual bool canSaveGame() { return true; }
    virtual void inputUtil_CleanUpJoypadStoppedBeingUsed(cJoypadDevice*) {}
    virtual void updateManual() {}

    // False when no platform object exists.
    static bool isSuspended();
    // Loads the key-sprite atlas into the settings table once, then picks the PS4 or the PC and Xbox icons.
    static void setKeySprites_PCXbox(bool asPS4Icons);
    static void resetAllForTest();
};
