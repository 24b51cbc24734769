#pragma once

#include <cstdint>
#include "story/DBSwitch.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The game's switch table, built in code.
class DBSwitchBH : public DBSwitch {
public:
    DBSwitchBH();
    void loadDatabase() override;

    // ---- Save block ----
    // int32 count, then bool active per switch in table order.
    static void toSaveString(pf::BinaryWriter& writer);
    // Flags beyond the table are read and dropped; switches not in the file become inactive.
    static bool parseFromSaveString_(pf::BinaryReader& reader);
};
