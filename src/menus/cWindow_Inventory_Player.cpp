#include "menus/cWindow_Inventory_Player.h"

cWindow_Inventory_Player::cWindow_Inventory_Player() {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Inventory_Player::~cWindow_Inventory_Player() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}
