#pragma once

#include <cstdint>
#include "story/DBLock.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The game's lock table, built in code.
class DBLockBH : public DBLock {
public:
    DBLockBH();
    void loadDatabase() override;

    // ---- Save block ----
    // int32 count, then bool locked per lock in table order.
    static void toSaveString(pf::BinaryWriter& writer);
    // False on a read failure or a count beyond the table; locks past the count keep the reset value.
    static bool parseFromSaveString_(pf::BinaryReader& reader);
};
