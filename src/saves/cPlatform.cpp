#include "saves/cPlatform.h"

#include <string>

#include "platform/Atlas.h"

cPlatform::cPlatform() {
    if (!mInstance) mInstance = this;
}

cPlatform::~cPlatform() {
    if (mInstance == this) mInstance = nullptr;
}

bool cPlatform::isSuspended() {
    return mInstance && mInstance->isSuspended_Instance();
}

void cPlatform::setKeySprites_PCXbox(bool asPS4Icons) {
    if (!mSpriteAtlas_KeySprites) mSpriteAtlas_KeySprites = pf::Atlas::load("SpriteAtlas/keySpriteButtons_PCMobile");
    pf::Atlas* a = mSpriteAtlas_KeySprites;
    if (!a) return;
    // The pack's pad icons are numbered by raw button (south 0, east 1, west 2, north 3, shoulders 4 and 5,
    // back 6, start 7, sticks 8 and 9, D-pad 10 to 13); the PlayStation set carries "ps4_".
    const std::string style = asPS4Icons ? "pad_ps4_" : "pad_";
    auto pick = [&](const char* name) { return a->get(style + name); };
    mSprite_Button_DPad_U = pick("10");
    mSprite_Button_DPad_D = pick("11");
    mSprite_Button_DPad_L = pick("12");
    mSprite_Button_DPad_R = pick("13");
    mSprite_Button_Start = pick("7");
    mSprite_Button_Select = pick("6");
    mSprite_Button_Cross = pick("0");
    mSprite_Button_Circle = pick("1");
    mSprite_Button_Square = pick("2");
    mSprite_Button_Triangle = pick("3");
    mSprite_Button_L1 = pick("4");
    mSprite_Button_L2 = pick("lt");
    mSprite_Button_L3 = pick("8");
    mSprite_Button_R1 = pick("5");
    mSprite_Button_R2 = pick("rt");
    mSprite_Button_R3 = pick("9");
}
