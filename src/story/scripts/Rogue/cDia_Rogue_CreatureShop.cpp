#include "story/scripts/Rogue/cDia_Rogue_CreatureShop.h"

#include "content/DBShopBH.h"

void cDia_Rogue_CreatureShop::diaConstruct_Entry() {
    // The row is named here, not bound: the hub's registrations carry no shop.
    addShop(DBShopBH::rRogue_CreatureShop);
}
