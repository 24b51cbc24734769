// The shops' refusals.
#include <string>

#include "items/cItemData.h"
#include "text/cLanguage.h"

// A null item leaves the name empty; the message then starts with its space.
std::string cLanguage::GUI_SHOP_SELL_NOLONGERHELD(const cItemData* itemDataIn) {
    return (itemDataIn ? itemDataIn->getName() : std::string()) + " 已不在你的背包中!";
}
