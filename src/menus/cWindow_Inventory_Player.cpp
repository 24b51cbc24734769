/*
 * Binds a seat's own inventory window to an entity's carried items. There is one instance pointer
 * per seat, set in onCreate and cleared by the destructor. Syncing passes the items to the base
 * window and then reports the currency count to the achievements, while closing restarts the
 * linked player's search for things to interact with.
 */
#include "menus/cWindow_Inventory_Player.h"

#include <fmt/format.h>

#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "platform/Object.h"
#include "story/DBAchievement.h"
#include "story/cInteractionManager.h"
#include "ui/cGUITemplates.h"

cWindow_Inventory_Player::cWindow_Inventory_Player(bool isForPlayer2In)
    : cWindow_Inventory(INVENTORYWINDOWTYPE_PLAYER, isForPlayer2In) {
    mSmartBox_ShouldBeToTheLeft = true;
}

// Gives nullptr when neither parentIn nor the GUI root offers a parent, so callers must check the
// result.
cWindow_Inventory_Player* cWindow_Inventory_Player::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    const std::string name = fmt::format("Window_Inventory_Player{}", isForPlayer2In ? "_P2" : "_P1");
    return buildTemplate(parent, name)->addComponent<cWindow_Inventory_Player>(isForPlayer2In);
}

// The comparison matters when a newer window has taken over the pointer: destroying the older one
// then leaves it alone.
cWindow_Inventory_Player::~cWindow_Inventory_Player() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

void cWindow_Inventory_Player::onCreate() {
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    if (object()) mOriginalLocalScale = object()->localScale();
    // Windows start closed and outside the stack.
    if (object()) object()->setActive(false);
}

void cWindow_Inventory_Player::syncToEntity(cEntity* e) {
    syncToInventory(e ? e->mInventory : nullptr, false, DONTSETTITLE, nullptr);
    // The currency achievement counts what a player's own inventory shows.
    if (DBAchievement::mInstance && e && e->mInventory) {
        // The count is credited to the entity the linked player controls, which may differ from e;
        // without one, e itself is credited.
        cEntity* controlled = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : e;
        DBAchievement::mInstance->notify_ItemCurrencyCount(controlled ? controlled : e, e->mInventory->mCurrencyCount);
    }
}

void cWindow_Inventory_Player::onDeactivated() {
    cWindow_Inventory::onDeactivated();
    if (cInteractionManager* f = mLinkedPlayer ? mLinkedPlayer->getInteractionManager() : nullptr)
        f->resetAndLookForNew();
}
