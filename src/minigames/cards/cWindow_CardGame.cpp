#include "minigames/cards/cWindow_CardGame.h"

#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/cGUITemplates.h"

cWindow_CardGame::cWindow_CardGame() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
    resetBoard();
}

cWindow_CardGame::~cWindow_CardGame() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

cWindow_CardGame* cWindow_CardGame::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    pf::Object* w = pf::Object::create("Window_CardGame", parent);
    w->addComponent<pf::RectTransform>();
    return w->addComponent<cWindow_CardGame>();
}
