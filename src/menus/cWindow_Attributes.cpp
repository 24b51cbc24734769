#include "menus/cWindow_Attributes.h"

#include "ui/cPlayerWindowCollection.h"

cWindow_Attributes::cWindow_Attributes() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Attributes::~cWindow_Attributes() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_Attributes::onDeactivated() {
    if (mUsePlayerWindowCollectionScaling) mUsePlayerWindowCollectionScaling->closeNotify(this);
}
