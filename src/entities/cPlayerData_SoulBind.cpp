// The soul-binding records in the player's save block.
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/cUtil.h"
#include "entities/cPlayerData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

void cPlayerData::soulBind_ToSaveString(pf::BinaryWriter& w) const {
    w.writeBool(!mSoulBindData.empty());
    w.writeInt32(static_cast<int32_t>(mSoulBindData.size()));
    for (const auto& s : mSoulBindData)
        s->toSaveString(w);
}

bool cPlayerData::soulBind_ParseFromSaveString(pf::BinaryReader& r, int saveVersionIn) {
    if (saveVersionIn < SOULBIND_SAVE_FIRSTVERSION) return true;
    try {
        (void)r.readBool();
        const int32_t count = r.readInt32();
        // Five bytes a record: a count the rest of the block cannot hold is a damaged block, not a long loop.
        if (count < 0 || static_cast<size_t>(count) > r.remaining() / 5) throw std::runtime_error("bad record count");
        std::vector<std::pair<float, bool>> read;
        for (int32_t i = 0; i < count; ++i) {
            cSoulBindData record(this, nullptr);
            if (!record.parseFromString(r)) throw std::runtime_error("end of data");
            read.emplace_back(record.mProgress, record.mHasGivenReward);
        }
        // Records of item kinds this build no longer has are dropped.
        for (size_t i = 0; i < read.size() && i < mSoulBindData.size(); ++i) {
            mSoulBindData[i]->mProgress = read[i].first;
            mSoulBindData[i]->mHasGivenReward = read[i].second;
        }
        return true;
    } catch (const std::exception& ex) {
        cUtil::log(std::string("cPlayerData soul-binding records failed to parse: ") + ex.what());
        return false;
    }
}
