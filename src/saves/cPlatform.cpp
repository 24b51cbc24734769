#include "saves/cPlatform.h"

#include <string>

#include "platform/Atlas.h"

cPlatform::cPlatform() {
    if (!mInstance)
        mInstance = this;
}

cPlatform::~cPlatform() {
    if (mInstance == this)
        mInstance = nullptr;
}

bool cPlatform::isSuspended() { return mInstance && mInstance->isSuspended_Instance(); }

void cPlatform::setKeySprites_PCXbox(bool asPS4Icons) {
    if (!mSpriteAtlas_KeySprites)
        mSpriteAtlas_KeySprites = pf::Atlas::load("SpriteAtlas/keySpriteButtons_PCMobile");
    pf::Atlas* a = mSpriteAtlas_KeySprites;
    if (!a)
        return;
    const char* style = asPS4Icons ? "ps4_" : "xbox_";
    auto pick = [&](const char* name) { return a->get(std::string(style) + name); };
    mSprite_Button_DPad_U = pick("dpad_u");
    mSprite_Button_DPad_D = pick("dpad_d");
    mSprite_Button_DPad_L = pick("dpad_l");
    mSprite_Button_DPad_R = pick("dpad_r");
    mSprite_Button_Start = pick("start");
    mSprite_Button_Select = pick("select");
    mSprite_Button_Cross = pick("cross");
    mSprite_Button_Circle = pick("circle");
    mSprite_Button_Square = pick("square");
    mSprite_Button_Triangle = pick("triangle");
    mSprite_Button_L1 = pick("l1");
    mSprite_Button_L2 = pick("l2");
    mSprite_Button_L3 = pick("l3");
    mSprite_Button_R1 = pick("r1");
    mSprite_Button_R2 = pick("r2");
    mSprite_Button_R3 = pick("r3");
}
