/*
 * Creates the window for a container other than the player's own, and keeps one registered
 * instance for each seat.
 */
#include "menus/cWindow_Inventory_Other.h"

#include <fmt/format.h>

#include "platform/Object.h"
#include "ui/cGUITemplates.h"

cWindow_Inventory_Other::cWindow_Inventory_Other(bool isForPlayer2In)
    : cWindow_Inventory(INVENTORYWINDOWTYPE_OTHER, isForPlayer2In) {}

cWindow_Inventory_Other* cWindow_Inventory_Other::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    const std::string name = fmt::format("Window_Inventory_Other{}", isForPlayer2In ? "_P2" : "_P1");
    return buildTemplate(parent, name)->addComponent<cWindow_Inventory_Other>(isForPlayer2In);
}

cWindow_Inventory_Other::~cWindow_Inventory_Other() {
    // Clears the entry only if it still points here, so destroying an old window leaves a newer
    // one registered.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

void cWindow_Inventory_Other::onCreate() {
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    if (object()) mOriginalLocalScale = object()->localScale();
    // Starts hidden; a binding call with setActiveNow opens it.
    if (object()) object()->setActive(false);
}
