#include "minigames/cards/cWindow_CardSelection.h"

#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardGamePlayer.h"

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

void cWindow_CardSelection::setLinkedCardPlayer_AndSetActive(cCardGamePlayer* p) {
    // LATER(minigames/cards): the picking pages.
    if (p && p->mDeck) p->mDeck->mPickingCards_RandomiseAutoPick = true;
}

void cWindow_CardSelection::closeForCardGame() {
    cWindow_CardSelection* w = mSpecificClassInstance;
    if (w && w->mIsActive) w->setActive(false, true);
}
