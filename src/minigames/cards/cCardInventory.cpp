/*
 * Gives the base add, which only logs and reports success, and a level group's random draw, which
 * leaves the pile unchanged.
 */
#include "minigames/cards/cCardInventory.h"

#include "core/cUtil.h"

bool cCardInventory::modify_AddCard(cCardData*) {
    cUtil::log("modify_AddCard, calling to base class! Does nothing!");
    return true;
}

cCardData* cCardInventory_GenericLevelGroup::randomCard_GetNext(const cCardDeck_GameObject*) {
    if (mContainer_Card.empty()) return nullptr;
    return mContainer_Card[static_cast<size_t>(cUtil::randomInt(static_cast<int>(mContainer_Card.size())))];
}
