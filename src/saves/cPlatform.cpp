/*
 * Looks after the one shared platform pointer and fills the shared joypad icons. An icon is picked
 * by name from an atlas that is cached in the game settings, so calling the picker again with the
 * other flag switches the whole set without another load. The queries go through the shared
 * pointer and have an answer even when it is null.
 */
#include "saves/cPlatform.h"

#include <string>

#include "core/cGameSettings.h"
#include "platform/Atlas.h"

cPlatform::cPlatform() {
    // The first object keeps the pointer; a later one neither replaces it nor clears it when
    // destroyed.
    if (!mInstance) mInstance = this;
}

cPlatform::~cPlatform() {
    if (mInstance == this) mInstance = nullptr;
}

bool cPlatform::isSuspended() {
    return mInstance && mInstance->isSuspended_Instance();
}

void cPlatform::setKeySprites_PCXbox(bool asPS4Icons) {
    // The cached pointer doubles as the loaded mark: if the load gives null, the icons stay as
    // they were and the next call tries again.
    if (!cGameSettings::mSpriteAtlas_KeySprites)
        cGameSettings::mSpriteAtlas_KeySprites = pf::Atlas::load("SpriteAtlas/keySpriteButtons_PCMobile");
    pf::Atlas* a = cGameSettings::mSpriteAtlas_KeySprites;
    if (!a) return;
    // A missing name logs once and shows the placeholder, so a window never holds an empty icon it expects.
    auto pick = [&](const char* ps4, const char* xbox) { return a->get(asPS4Icons ? ps4 : xbox); };
    mSprite_Button_DPad_U = pick("buttonIcon_PS4_DPad_U", "buttonIcon_XboxOne_DPad_U");
    mSprite_Button_DPad_D = pick("buttonIcon_PS4_DPad_D", "buttonIcon_XboxOne_DPad_D");
    mSprite_Button_DPad_L = pick("buttonIcon_PS4_DPad_L", "buttonIcon_XboxOne_DPad_L");
    mSprite_Button_DPad_R = pick("buttonIcon_PS4_DPad_R", "buttonIcon_XboxOne_DPad_R");
    // Pairs go by place on the pad and not by letter: the Cross field holds the Xbox A icon, the
    // Square field the Xbox X.
    mSprite_Button_Cross = pick("buttonIcon_PS4_Cross_Shadow", "buttonIcon_XboxOne_A");
    mSprite_Button_Circle = pick("buttonIcon_PS4_Circle_Shadow", "buttonIcon_XboxOne_B");
    mSprite_Button_Square = pick("buttonIcon_PS4_Square_Shadow", "buttonIcon_XboxOne_X");
    mSprite_Button_Triangle = pick("buttonIcon_PS4_Triangle_Shadow", "buttonIcon_XboxOne_Y");
    mSprite_Button_Start = pick("buttonIcon_PS4_Options", "buttonIcon_XboxOne_Menu");
    mSprite_Button_Select = pick("buttonIcon_PS4_Touchpad", "buttonIcon_XboxOne_Window");
    mSprite_Button_L1 = pick("buttonIcon_PS4_L1_Shadow", "buttonIcon_XboxOne_LB");
    mSprite_Button_L2 = pick("buttonIcon_PS4_L2_Shadow", "buttonIcon_XboxOne_LT");
    mSprite_Button_R1 = pick("buttonIcon_PS4_R1_Shadow", "buttonIcon_XboxOne_RB");
    mSprite_Button_R2 = pick("buttonIcon_PS4_R2_Shadow", "buttonIcon_XboxOne_RT");
    // These copy the pointers, so they must come after the face icons are picked or they would
    // keep the previous set.
    mSprite_ButtonDefined_Inventory = mSprite_Button_Circle;
    mSprite_ButtonDefined_Minimap = mSprite_Button_Triangle;
    mSprite_ButtonDefined_Use = mSprite_Button_Cross;
}

void cPlatform::resetAllForTest() {
    for (pf::Sprite** s :
         {&mSprite_Button_DPad_U, &mSprite_Button_DPad_D, &mSprite_Button_DPad_L, &mSprite_Button_DPad_R,
          &mSprite_Button_Start, &mSprite_Button_Select, &mSprite_Button_Cross, &mSprite_Button_Circle,
          &mSprite_Button_Triangle, &mSprite_Button_Square, &mSprite_Button_L1, &mSprite_Button_L2, &mSprite_Button_L3,
          &mSprite_Button_R1, &mSprite_Button_R2, &mSprite_Button_R3, &mSprite_ButtonDefined_Inventory,
          &mSprite_ButtonDefined_Use, &mSprite_ButtonDefined_Minimap})
        *s = nullptr;
    // Forgetting the atlas makes the next icon pick load it afresh.
    cGameSettings::mSpriteAtlas_KeySprites = nullptr;
    mInput_Player2HasJustLeftManuallyFromDropOut = false;
    mInput_IgnoreJoinRequest_PlayerJustLeft_JPIndex = -1;
    mDisplay_SafeAreaRatio = 1.0f;
}
