#pragma once

class cItemData;
class cPlayerData;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// How far one player character has bound one soul-bound item kind by wearing it; at full progress the item's
// reward is given, once.
class cSoulBindData {
public:
    float mProgress = 0;
    bool mHasGivenReward = false;
    cItemData* mLinkedItemData = nullptr;
    cPlayerData* mLinkedPlayerData = nullptr;
    // Set by the player recalculation.
    bool mCurrentlyHasThisEquipped = false;

    cSoulBindData(cPlayerData* p, cItemData* i) : mLinkedItemData(i), mLinkedPlayerData(p) {}

    void resetForNewGame();
    // Runs in the physics step in which the five-second timer fires.
    void update_Every5S();
    // float32 progress, then bool reward given.
    void toSaveString(pf::BinaryWriter& w) const;
    // Leaves the record as it was when the bytes run short.
    bool parseFromString(pf::BinaryReader& r);
};
