// The bank and card families: opening a player's bank and the starter cards.
#include <algorithm>

#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "menus/cWindow_Inventory_Other.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"

void cGameChanger::bank_Request(cEntity* e) {
    if (!e || !e->mPlayerData || !e->mPlayerData->mInventoryBank) return;
    cPlayer* p = e->mControlledByPlayer;
    cWindow_Inventory_Other* w = p && p->mPlayerWindow ? p->mPlayerWindow->mWindow_Inventory_Other : nullptr;
    if (w) w->syncToInventory(e->mPlayerData->mInventoryBank.get(), true, cLanguage::GUI_BANK_TITLE, nullptr);
}

void cGameChanger::cardGame_GiveStarterCards(cEntity* e) {
    if (!e || !e->mPlayerData || !e->mPlayerData->mCardInventory) return;
    cCardInventory_Player* cards = e->mPlayerData->mCardInventory.get();
    if (DBCard::mCardInventory_GenericLevelGroups_NoShinies.empty()) return;
    const cCardInventory_GenericLevelGroup* group = &DBCard::mCardInventory_GenericLevelGroups_NoShinies[0];
    // Copies are counted up to 13 and the offer tops the collection up to 13. Counting only to 9 and giving
    // 13 minus that would hand nine single copies four more cards at every offer.
    const int32_t owned = cards->getTotalCards_UpTo(13);
    for (int32_t i = std::max(0, 13 - owned); i > 0; i--)
        cards->modify_AddCard(cardGame_GiveStarterCards_GetARandomLowLevelCard(group));
}

cCardData* cGameChanger::cardGame_GiveStarterCards_GetARandomLowLevelCard(const cCardInventory_GenericLevelGroup* c) {
    if (!c || c->mContainer_Card.empty()) return nullptr;
    const int count = static_cast<int>(c->mContainer_Card.size());
    const int start = cUtil::randomInt(0, count);
    for (int k = 0; k < count; k++) {
        cCardData* card = c->mContainer_Card[static_cast<size_t>((start + k) % count)];
        if (!card) continue;
        if (card->mBaseRarity == cCardData::RARITY_BASE) return card;
        if (card->mBaseRarity == cCardData::RARITY_FRAMED && cUtil::randomChance(0.34f)) return card;
    }
    return c->mContainer_Card[static_cast<size_t>(cUtil::randomInt(0, count))];
}
