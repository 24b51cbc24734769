#include "menus/cWindow_CreatureManage.h"

#include "ui/cPlayerWindowCollection.h"

cWindow_CreatureManage::cWindow_CreatureManage() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_CreatureManage::~cWindow_CreatureManage() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_CreatureManage::setSyncedEntity(cEntity* e, bool setActiveNow) {
    mCurrentlySyncedEntity = e;
    if (setActiveNow) setActive(true, true);
}

void cWindow_CreatureManage::onDeactivated() {
    if (mUsePlayerWindowCollectionScaling) mUsePlayerWindowCollectionScaling->closeNotify(this);
}
