#include "menus/cWindow_Inventory_Player.h"

#include "platform/Object.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"

cWindow_Inventory_Player::cWindow_Inventory_Player(bool isForPlayer2In) : mIsForPlayer2(isForPlayer2In) {
    mWindowType = WINDOWTYPE_NONCRITICAL;
}

cWindow_Inventory_Player* cWindow_Inventory_Player::createInScene(bool isForPlayer2In) {
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    const std::string name = std::string("Window_Inventory_Player") + (isForPlayer2In ? "_P2" : "_P1");
    pf::Object* o = cGUITemplates::buildWindowFrame(parent, name, {620, 640});
    return o->addComponent<cWindow_Inventory_Player>(isForPlayer2In);
}

cWindow_Inventory_Player::~cWindow_Inventory_Player() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

void cWindow_Inventory_Player::onCreate() {
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    if (object()) mOriginalLocalScale = object()->localScale();
    // Windows start closed and outside the stack.
    if (object()) object()->setActive(false);
}

void cWindow_Inventory_Player::fullyInit() {
    if (mHasFullyInit) return;
    mHasFullyInit = true;
    mButton_Close = cGUITemplates::wrapFrame(this, TITLE);
    buttons_RecalcAllPixelSizes();
}

void cWindow_Inventory_Player::onActivated() {
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

void cWindow_Inventory_Player::onDeactivated() {
    if (mUsePlayerWindowCollectionScaling) mUsePlayerWindowCollectionScaling->closeNotify(this);
}

bool cWindow_Inventory_Player::button_HandleClick(cGUIButton* bIn, cClickInfo*) {
    if (bIn != mButton_Close) return false;
    sfx_PlayGenericBack();
    setActive(false, true);
    return true;
}
