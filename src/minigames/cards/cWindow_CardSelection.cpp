#include "minigames/cards/cWindow_CardSelection.h"

cWindow_CardSelection::cWindow_CardSelection() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_CardSelection::~cWindow_CardSelection() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}
