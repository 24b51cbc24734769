#include "menus/cWindow_Respawn_CrystalBean.h"

cWindow_Respawn_CrystalBean::cWindow_Respawn_CrystalBean() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Respawn_CrystalBean::~cWindow_Respawn_CrystalBean() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}
