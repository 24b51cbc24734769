// The chests' default contents, by index: the map files name a chest by its row.
#include <utility>
#include <vector>

#include "content/DBItemBH.h"
#include "content/DBTreasureBH.h"
#include "items/cInventory.h"

namespace {
struct Entry {
    cItemData* item;
    int64_t quantity;
};

std::unique_ptr<cInventory> container(const std::vector<Entry>& entriesIn) {
    auto inv = std::make_unique<cInventory>(nullptr, false, 10);
    // One stack per entry, in slot order, even for an item row named twice.
    for (size_t i = 0; i < entriesIn.size(); i++)
        if (entriesIn[i].item)
            inv->addItem_AtSpecificSlot(entriesIn[i].item, entriesIn[i].quantity, static_cast<int>(i), false);
    return inv;
}
} // namespace

void DBTreasureBH::loadRows() {
    using I = DBItemBH;
    setArraySize(300);
    // Row 0 holds nothing; a chest without a flag opens nothing.
    cr(0, nullptr, 1, nullptr, nullptr, "");
    // LATER(content): the buff requests (chest levels drawn from the generator seeded with 865), the quest item
    // of row 3 and the rows after 14; the rows the table leaves open stand in with gold and potions.
    const std::vector<std::vector<Entry>> rows = {
        /* 1 */ {{I::rWoodenArrow, 3}, {I::rWood_Axe, 1}, {I::rHealth_S, 3}},
        /* 2 */ {{I::rGold, 133}, {I::rCloth_Belt, 1}, {I::rHealth_S, 5}},
        /* 3 */ {{I::rCrossbowBolt_Iron, 4}, {I::rCarrot, 2}, {I::rWater, 3}},
        /* 4 */ {{I::rGold, 21}, {I::rHealth_S, 2}},
        /* 5 */ {{I::rGold, 35}, {I::rBreadRoll_S, 2}},
        /* 6 */ {{I::rBarbedArrow, 6}, {I::rCabbage, 3}, {I::rPotato, 6}, {I::rHealth_S, 10}},
        /* 7 */ {{I::rGold, 27}, {I::rHealth_S, 3}},
        /* 8 */ {{I::rGold, 40}, {I::rHealth_S, 2}},
        /* 9 */
        {{I::rCrossbowBolt_Iron, 12},
         {I::rWood_Sword, 1},
         {I::rHealth_S, 2},
         {I::rGold, 3},
         {I::rBreadRoll_S, 3},
         {I::rWoodPlated_Shoes, 1},
         {I::rHealth_S, 3}},
        /* 10 */ {{I::rGold, 44}, {I::rHealth_S, 3}},
        /* 11 */ {{I::rGold, 31}, {I::rBreadRoll_S, 4}},
        /* 12 */
        {{I::rBarbedArrow, 13}, {I::rHealth_S, 4}, {I::rCloth_Vest, 1}, {I::rWoodenArrow, 10}, {I::rCloth_Cuffs, 1}},
        /* 13 */ {{I::rGold, 38}, {I::rHealth_S, 2}},
        /* 14 */ {{I::rHealth_S, 1}, {I::rHealth_S, 3}, {I::rGold, 13}, {I::rBreadRoll_S, 3}},
    };
    for (const auto& r : rows)
        cr(mTotal, nullptr, 1, container(r), nullptr, "");
}
