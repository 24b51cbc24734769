#include "menus/cWindow_Skills.h"

#include "ui/cPlayerWindowCollection.h"

cWindow_Skills::cWindow_Skills() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Skills::~cWindow_Skills() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_Skills::onDeactivated() {
    if (mUsePlayerWindowCollectionScaling) mUsePlayerWindowCollectionScaling->closeNotify(this);
}
