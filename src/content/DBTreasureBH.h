#pragma once

#include "items/trade/DBTreasure.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The game's treasure table, built in code.
class DBTreasureBH : public DBTreasure {
public:
    DBTreasureBH();
    void loadDatabase() override;
    // The rows in index order (DBTreasureBH_Rows.cpp).
    void loadRows();

    // The chests' save block: the chest count, then per chest its save kind and, for changed contents,
    // the entry count and the item records. The first save of a new game writes every chest unchanged.
    static void toSaveString(pf::BinaryWriter& writer);
    // False when the block is cut short or its counts cannot fit in the bytes left; chests read before the
    // failure keep what they read. Records beyond the table are read into chest 0 to stay aligned.
    static bool parseFromSaveString_(pf::BinaryReader& reader);
};
