// The quests' save block.
#include <stdexcept>

#include "content/DBQuestBH.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Log.h"

void DBQuestBH::toSaveString(pf::BinaryWriter& writer) {
    writer.writeInt32(1);
    writer.writeInt32(mTotal);
    for (int32_t i = 0; i < mTotal; i++) {
        const cQuestData* q = getSafe(i);
        writer.writeInt32(q ? q->mState : 0);
        const cQuestData* at = q ? q->mQuestCurrentlyAtNode : nullptr;
        writer.writeBool(at != nullptr);
        if (!at) continue;
        writer.writeInt32(at == q ? 0 : at->mQuestID_ChildOnly);
        writer.writeInt32(at->mState);
    }
}

namespace {
// The path to the current node was walked to reach it; only the current node's own state is in the file.
void markPathReached(cQuestData* quest) {
    for (cQuestData* n = quest->mQuestCurrentlyAtNode ? quest->mQuestCurrentlyAtNode->mParentQuestData : nullptr;
         n && n != quest; n = n->mParentQuestData)
        n->mState = DBQuest::STATE_CHECKED;
}
} // namespace

bool DBQuestBH::parseFromSaveString_(pf::BinaryReader& reader) {
    try {
        reader.readInt32();
        const int32_t n = reader.readInt32();
        if (n < 0 || n > mTotal) throw std::runtime_error("more quests than the table holds");
        for (int32_t i = 0; i < n; i++) {
            cQuestData* q = getSafe(i);
            if (!q) throw std::runtime_error("no quest row to read into");
            q->mState = reader.readInt32();
            if (!reader.readBool()) {
                q->mQuestCurrentlyAtNode = nullptr;
                continue;
            }
            const int32_t id = reader.readInt32();
            const int32_t state = reader.readInt32();
            q->mQuestCurrentlyAtNode = q->findChild(id);
            if (q->mQuestCurrentlyAtNode) q->mQuestCurrentlyAtNode->mState = state;
            markPathReached(q);
        }
        return true;
    } catch (const std::exception& e) {
        pf::logError("DBQuestBH::parseFromSaveString_ failed: {}", e.what());
        return false;
    }
}
