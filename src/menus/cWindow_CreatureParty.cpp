#include "menus/cWindow_CreatureParty.h"

#include "ui/cPlayerWindowCollection.h"

cWindow_CreatureParty::cWindow_CreatureParty() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_CreatureParty::~cWindow_CreatureParty() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_CreatureParty::onDeactivated() {
    if (mUsePlayerWindowCollectionScaling) mUsePlayerWindowCollectionScaling->closeNotify(this);
}
