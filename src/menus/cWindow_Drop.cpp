#include "menus/cWindow_Drop.h"

#include "core/cGameSettings.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"
#include "platform/Object.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/cGUITemplates.h"

cWindow_Drop::cWindow_Drop(bool isForPlayer2In) : mIsForPlayer2(isForPlayer2In) {
    mWindowType = WINDOWTYPE_NONCRITICAL;
}

cWindow_Drop* cWindow_Drop::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    const std::string name = std::string("Window_Drop") + (isForPlayer2In ? "_P2" : "_P1");
    return cGUITemplates::buildWindowFrame(parent, name, {320, 240})->addComponent<cWindow_Drop>(isForPlayer2In);
}

cWindow_Drop::~cWindow_Drop() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

void cWindow_Drop::onCreate() {
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    if (object()) mOriginalLocalScale = object()->localScale();
    if (object()) object()->setActive(false);
}

void cWindow_Drop::fullyInit() {
    if (!fullyInit_Begin(0.5f, 0.5f)) return;
    mButton_Drop = cGUITemplates::wrapFrame(this, "Drop");
    buttons_RecalcAllPixelSizes();
    joypad_SetupMapping();
}

void cWindow_Drop::joypad_SetupMapping() {
    joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED);
    if (!mButton_Drop) return;
    cJoypadExtension_Button* j = mButton_Drop->joypad_CreateExtension(cGameSettings::INPUT_JOYPAD_DEFAULTANCHORX,
                                                                     cGameSettings::INPUT_JOYPAD_DEFAULTANCHORY);
    if (cPlayerWindowCollection* set = mUsePlayerWindowCollectionScaling) {
        j->setL(set->mWindowArray_PossibleGUINavToLeft);
        j->setR(set->mWindowArray_PossibleGUINavToRight);
    }
}
