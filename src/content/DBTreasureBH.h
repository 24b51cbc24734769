#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/trade/DBTreasure.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The game's treasure table, built in code.
class DBTreasureBH : public DBTreasure {
public:
    // The seed the chest buffs are drawn from: every run builds the same default contents, which the save
    // block relies on when it stores only the chests that changed.
    static constexpr int32_t BUFF_SEED = 865;

    // One entry of a chest's default container: an item row and its quantity, one stack each.
    struct Entry {
        cItemData* item;
        int64_t quantity;
    };

    DBTreasureBH();
    // The rows with their buffs, drawn on the engine's generator seeded with BUFF_SEED; the generator then
    // carries on from the state it had before.
    void loadDatabase() override;
    // The rows in index order (DBTreasureBH_Rows.cpp).
    void loadRows();
    // A chest whose default container holds the entries at slots 0, 1, ...; the map position is the map
    // file's business and is not kept.
    static cTreasureData* crItem(int32_t indexIn, int mapIndex, int x, int y, const std::vector<Entry>& entriesIn);
    // A chest with a ready container and a window title.
    static cTreasureData* crT(int32_t indexIn, int mapIndex, int x, int y, std::unique_ptr<cInventory> inventoryIn,
                              const std::string& nameIn);

    // The chests' save block: the chest count, then per chest its save kind and, for changed contents,
    // the entry count and the item records. The first save of a new game writes every chest unchanged.
    static void toSaveString(pf::BinaryWriter& writer);
    // False, with no log line of its own, when the block is cut short, its counts cannot fit in the bytes left
    // or an item record does not read; chests read before the failure keep what they read. Records beyond the
    // table are read into chest 0 to stay aligned.
    static bool parseFromSaveString_(pf::BinaryReader& reader);
};
