/*
 * Keeps the list of rewards a player has yet to collect and carries it through the save. The list
 * holds plain pointers packed from index 0, and the total, not the vector's size, says how many
 * count. Adding appends, and removing closes the gap so the oldest stays first. Loading builds
 * owned rewards and points the list at them, so the list must be emptied or repointed whenever
 * those owners go.
 */
#include <algorithm>
#include <stdexcept>

#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cPlayerData.h"
#include "items/trade/cReward.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

void cPlayerData::rewardsPending_Add(cReward* r) {
    if (!r) return;
    // Grows five slots at a time: with 5 slots and a total of 5, the vector becomes 10 long and
    // the new reward lands at index 5.
    if (mRewardsPending_Total >= static_cast<int32_t>(mRewardsPending.size()))
        mRewardsPending.resize(mRewardsPending.size() + 5, nullptr);
    mRewardsPending[static_cast<size_t>(mRewardsPending_Total)] = r;
    mRewardsPending_Total++;
}

cReward* cPlayerData::getRewardsPendingSafe(int32_t indexIn) const {
    if (indexIn < 0 || indexIn >= mRewardsPending_Total || indexIn >= static_cast<int32_t>(mRewardsPending.size()))
        return nullptr;
    return mRewardsPending[static_cast<size_t>(indexIn)];
}

bool cPlayerData::rewardsPending_RemoveFirst(const cReward* r) {
    for (int32_t i = 0; i < mRewardsPending_Total; i++) {
        if (mRewardsPending[static_cast<size_t>(i)] != r) continue;
        // Removing A from A, B, C with a total of 3 gives B, C, C; the total then drops to 2 and
        // index 2 is nulled, so no stale pointer stays behind the end. The reward itself is not
        // freed here, even when the loaded list owns it.
        for (int32_t j = i; j + 1 < mRewardsPending_Total; j++)
            mRewardsPending[static_cast<size_t>(j)] = mRewardsPending[static_cast<size_t>(j + 1)];
        mRewardsPending_Total--;
        mRewardsPending[static_cast<size_t>(mRewardsPending_Total)] = nullptr;
        return true;
    }
    return false;
}

void cPlayerData::rewardsPending_ResetToEmpty() {
    std::fill(mRewardsPending.begin(), mRewardsPending.end(), nullptr);
    mRewardsPending_Total = 0;
    // Frees the rewards read from a save, which is why the pointers to them are nulled first.
    mRewardsPending_Loaded.clear();
}

void cPlayerData::rewardsPending_ToSaveString(pf::BinaryWriter& w) const {
    w.writeInt32(mRewardsPending_Total);
    for (int32_t i = 0; i < mRewardsPending_Total; i++) {
        const cReward* r = mRewardsPending[static_cast<size_t>(i)];
        if (r) {
            r->toSaveString(w);
        } else {
            // Never happens through the rules; an empty reward keeps the count honest.
            w.writeInt32(0);
        }
    }
}

void cPlayerData::rewardsPending_ParseFromSaveString(pf::BinaryReader& r) {
    int32_t total = 0;
    try {
        total = r.readInt32();
    } catch (const std::exception&) {
        throw std::runtime_error(PARSE_ERROR_REWARD);
    }
    // Each block holds at least its 4-byte option count.
    if (total < 0 || static_cast<size_t>(total) > r.remaining() / 4) {
        // With 12 bytes left a total of 3 passes and 4 is refused, before any memory is reserved
        // for it.
        cUtil::log(cTextCol::red("ERROR - pending reward count " + std::to_string(total) + " is beyond the block"));
        throw std::runtime_error(PARSE_ERROR_REWARD);
    }
    // Blocks are read into a local list, so a throw halfway leaves the members untouched.
    std::vector<std::unique_ptr<cReward>> read;
    read.reserve(static_cast<size_t>(total));
    for (int32_t i = 0; i < total; i++) {
        auto reward = std::make_unique<cReward>(true);
        if (!reward->parseFromString(r)) throw std::runtime_error(PARSE_ERROR_REWARD);
        read.push_back(std::move(reward));
    }
    if (static_cast<int32_t>(mRewardsPending.size()) < total) mRewardsPending.resize(static_cast<size_t>(total) + 2);
    std::fill(mRewardsPending.begin(), mRewardsPending.end(), nullptr);
    // The move frees the rewards of an earlier load; the list was nulled just above because it may
    // still point at them.
    mRewardsPending_Loaded = std::move(read);
    for (int32_t i = 0; i < total; i++)
        mRewardsPending[static_cast<size_t>(i)] = mRewardsPending_Loaded[static_cast<size_t>(i)].get();
    mRewardsPending_Total = total;
}
