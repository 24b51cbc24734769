// The quests' save block.
#include <stdexcept>
#include <vector>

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
    // The whole block is read before anything is set, so a damaged one leaves the quests as they were.
    struct Entry {
        int32_t state = 0;
        bool hasNode = false;
        int32_t id = 0;
        int32_t nodeState = 0;
    };
    try {
        reader.readInt32();
        const int32_t n = reader.readInt32();
        if (n < 0 || n > mTotal) throw std::runtime_error("more quests than the table holds");
        // Each quest takes at least its state and the current-node flag.
        if (!reader.countFits(n, 5)) throw std::runtime_error("more quests than the bytes left hold");
        std::vector<Entry> entries(static_cast<size_t>(n));
        for (Entry& e : entries) {
            e.state = reader.readInt32();
            e.hasNode = reader.readBool();
            if (!e.hasNode) continue;
            e.id = reader.readInt32();
            e.nodeState = reader.readInt32();
        }
        for (int32_t i = 0; i < n; i++)
            if (!getSafe(i)) throw std::runtime_error("no quest row to read into");
        for (int32_t i = 0; i < n; i++) {
            cQuestData* q = getSafe(i);
            const Entry& e = entries[static_cast<size_t>(i)];
            q->mState = e.state;
            q->mQuestCurrentlyAtNode = e.hasNode ? q->findChild(e.id) : nullptr;
            if (q->mQuestCurrentlyAtNode) q->mQuestCurrentlyAtNode->mState = e.nodeState;
            markPathReached(q);
        }
        return true;
    } catch (const std::exception& e) {
        pf::logError("DBQuestBH::parseFromSaveString_ failed: {}", e.what());
        return false;
    }
}
