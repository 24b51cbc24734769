#pragma once

#include <cstdint>
#include "story/DBQuest.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The game's quest table, built in code.
class DBQuestBH : public DBQuest {
public:
    // The quest that unlocks calling the camel mount.
    inline static cQuestData* r_CamelMount = nullptr;

    DBQuestBH();
    void loadDatabase() override;

    // ---- Save block ----
    // LATER(story): the quest model's stage nodes; until then a quest's state is 2 when complete, 1 when past
    // its first step, else 0, and no current node is written.
    // int32 1, int32 count, per quest int32 state, bool has current node (+ int32 stage id, int32 state).
    static void toSaveString(pf::BinaryWriter& writer);
    // False on a read failure or a count beyond the registered quests.
    static bool parseFromSaveString_(pf::BinaryReader& reader);
};
