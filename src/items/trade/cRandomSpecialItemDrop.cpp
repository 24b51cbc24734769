#include "items/trade/cRandomSpecialItemDrop.h"

#include "platform/Log.h"

// LATER(content): generated equipment kinds
// The generated equipment kinds come with the item content; none resolves before then.
bool cRandomSpecialItemDrop::spawn_Request(cEntity*, cEntity*) {
    pf::logError("cRandomSpecialItemDrop::spawn_Request - no item kind resolved");
    return false;
}
