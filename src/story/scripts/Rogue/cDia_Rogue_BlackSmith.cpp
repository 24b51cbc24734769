#include "story/scripts/Rogue/cDia_Rogue_BlackSmith.h"

#include "content/DBShopBH.h"

void cDia_Rogue_BlackSmith::diaConstruct_Entry() {
    // The row is named here, not bound: the hub's registrations carry no shop.
    addShop(DBShopBH::rRogue_BlackSmith);
}
