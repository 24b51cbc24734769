#pragma once

#include <memory>
#include <string>
#include <vector>

class cAction;
class cItemData;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// A named list of alternative actions of which the player chooses one. Giving a reward only files it
// in the player data's pending list; the choice is made later in the rewards window. Givers build
// their rewards once and keep them in their rows, so one reward may stand in many lists.
class cReward {
public:
    // Each option is one action with its child chain; a null entry is an absent option.
    std::vector<std::shared_ptr<cAction>> mRewardActionArray;
    // Not saved: a reward read back from a save has no name.
    std::string mName;

    explicit cReward(std::shared_ptr<cAction> rewardAction1);
    cReward(std::shared_ptr<cAction> rewardAction1, std::shared_ptr<cAction> rewardAction2);
    cReward(std::shared_ptr<cAction> rewardAction1, std::shared_ptr<cAction> rewardAction2,
            std::shared_ptr<cAction> rewardAction3);
    // Item gifts, one option per item kind.
    cReward(const cItemData* id1, int quan1);
    cReward(const cItemData* id1, int quan1, const cItemData* id2, int quan2);
    cReward(const cItemData* id1, int quan1, const cItemData* id2, int quan2, const cItemData* id3, int quan3);
    // Empty, for the save reader.
    explicit cReward(bool aboutToLoad);

    std::string getName() const;

    // int32 option count, then each option's action chain (an absent option is the single bool false).
    void toSaveString(pf::BinaryWriter& writer) const;
    // Replaces the options with those read. False on any failure (logged): the options read so far
    // stay, and the caller must not read on from the same stream, whose position is then unknown.
    bool parseFromString(pf::BinaryReader& reader);
};
