/*
 * Shows one text at a time: a new request overwrites the current text instead of queueing, and is
 * dropped when no window exists.
 */
#include "ui/cWindow_QuickMessage.h"

cWindow_QuickMessage::cWindow_QuickMessage() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mSpecificClassInstance = this;
}

cWindow_QuickMessage::~cWindow_QuickMessage() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_QuickMessage::request(const std::string& textIn, bool) {
    cWindow_QuickMessage* w = mSpecificClassInstance;
    if (!w) return;
    w->mText = textIn;
    w->setActive(true, false);
}
