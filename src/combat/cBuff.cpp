#include "combat/cBuff.h"

// The interface atlas is loaded by the spawn manager; the icons are looked up once it is there.
void cBuff::init() {}

pf::Sprite* cBuff::getItemBuffSpriteSafe(int typeIn) {
    if (typeIn < 0 || typeIn >= static_cast<int>(mBuffIconSprites.size())) return nullptr;
    return mBuffIconSprites[typeIn];
}
