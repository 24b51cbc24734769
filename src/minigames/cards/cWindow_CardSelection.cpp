#include "minigames/cards/cWindow_CardSelection.h"

cWindow_CardSelection::cWindow_CardSelection() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_CardSelection::~cWindow_CardSelection() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_CardSelection::setActive_FromPlayerMenu(cPlayer* p) {
    cWindow_CardSelection* w = mSpecificClassInstance;
    if (!w) return;
    w->setPlayer(p);
    w->setActive_OverrideWindowType(true, true, WINDOWTYPE_CRITICAL);
}
