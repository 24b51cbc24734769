#include "menus/cWindow_Ability.h"

#include "ui/cPlayerWindowCollection.h"

cWindow_Ability::cWindow_Ability() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Ability::~cWindow_Ability() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_Ability::onDeactivated() {
    if (mUsePlayerWindowCollectionScaling) mUsePlayerWindowCollectionScaling->closeNotify(this);
}
