#pragma once

#include <cstdint>
#include "story/DBTutorial.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The game's tutorial table, built in code.
class DBTutorialBH : public DBTutorial {
public:
    DBTutorialBH();
    void loadDatabase() override;

    // The first coin explains the talent menu once; the companion tutorial shows once.
    static void notify_Ability_GotCoin(cEntity* e);
    static void notify_Companion_Unlocked(cPlayer* p);

    // ---- Save block ----
    // int32 count, then int32 state per tutorial in table order.
    static void toSaveString(pf::BinaryWriter& writer);
    // False on a read failure or a count beyond the table.
    static bool parseFromSaveString_(pf::BinaryReader& reader);
};
