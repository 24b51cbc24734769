#include "saves/cWindow_SaveAnimation.h"

cWindow_SaveAnimation::cWindow_SaveAnimation() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mSpecificClassInstance = this;
}

cWindow_SaveAnimation::~cWindow_SaveAnimation() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}
