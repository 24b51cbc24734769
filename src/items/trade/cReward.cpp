/*
 * Turns item gifts or ready-made actions into a reward's option list, and writes and reads that
 * list for saves. The item constructors delegate to the action ones, and the argument order is the
 * order in which options are saved and restored. toSaveString and parseFromString must stay mirror
 * images: the count first, then one action record per entry.
 */
#include "items/trade/cReward.h"

#include <stdexcept>

#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "rules/cAction.h"

cReward::cReward(std::shared_ptr<cAction> rewardAction1) : mRewardActionArray{std::move(rewardAction1)} {}

cReward::cReward(std::shared_ptr<cAction> rewardAction1, std::shared_ptr<cAction> rewardAction2)
    : mRewardActionArray{std::move(rewardAction1), std::move(rewardAction2)} {}

cReward::cReward(std::shared_ptr<cAction> rewardAction1, std::shared_ptr<cAction> rewardAction2,
                 std::shared_ptr<cAction> rewardAction3)
    : mRewardActionArray{std::move(rewardAction1), std::move(rewardAction2), std::move(rewardAction3)} {}

cReward::cReward(const cItemData* id1, int quan1) : cReward(cAction::crItemGive(id1, quan1, nullptr)) {}

cReward::cReward(const cItemData* id1, int quan1, const cItemData* id2, int quan2)
    : cReward(cAction::crItemGive(id1, quan1, nullptr), cAction::crItemGive(id2, quan2, nullptr)) {}

cReward::cReward(const cItemData* id1, int quan1, const cItemData* id2, int quan2, const cItemData* id3, int quan3)
    : cReward(cAction::crItemGive(id1, quan1, nullptr), cAction::crItemGive(id2, quan2, nullptr),
              cAction::crItemGive(id3, quan3, nullptr)) {}

// The flag's value is not read; it only selects this overload, which leaves the list empty.
cReward::cReward(bool) {}

std::string cReward::getName() const {
    return cTextCol::reward(mName);
}

void cReward::toSaveString(pf::BinaryWriter& writer) const {
    writer.writeInt32(static_cast<int32_t>(mRewardActionArray.size()));
    // Null entries are written too, so the count matches the records that follow.
    for (const auto& a : mRewardActionArray)
        cAction::toSaveString(a.get(), writer);
}

bool cReward::parseFromString(pf::BinaryReader& reader) {
    // Cleared before the first read, so even an unreadable count leaves none of the old options
    // behind.
    mRewardActionArray.clear();
    try {
        // With 3 bytes left after the count, 3 passes and 4 throws into the catch below.
        const int32_t n = reader.readInt32();
        // Every option takes at least its end byte, so a count beyond the bytes left is garbage
        // and must not size an allocation.
        if (n < 0 || static_cast<size_t>(n) > reader.remaining()) throw std::runtime_error("bad option count");
        mRewardActionArray.reserve(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; i++)
            mRewardActionArray.push_back(cAction::parseFromString(reader));
        return true;
    } catch (const std::exception& ex) {
        cUtil::log(cTextCol::red(std::string("ERROR - reward record unreadable: ") + ex.what()));
        return false;
    }
}
