// A character's card record in the named-character save block.
#include "minigames/cards/cCardInventory_CharacterUnique.h"

#include <exception>
#include <string>

#include "core/cUtil.h"
#include "minigames/cards/DBCard.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

namespace {

void writeCards(pf::BinaryWriter& writer, const std::vector<cCardData*>& cards) {
    writer.writeInt32(static_cast<int32_t>(cards.size()));
    for (const cCardData* c : cards)
        writer.writeInt32(c ? c->mIndexInDatabase : 0);
}

// Throws on a short read; false on a count the bytes left cannot hold.
bool readCards(pf::BinaryReader& reader, std::vector<cCardData*>& out) {
    const int32_t n = reader.readInt32();
    if (!reader.countFits(n, 4)) return false;
    out.clear();
    out.reserve(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i < n; i++) {
        const int32_t id = reader.readInt32();
        if (cCardData* c = DBCard::getSafe(id))
            out.push_back(c);
        else
            cUtil::log("Character deck: card " + std::to_string(id) + " is no card row, dropped");
    }
    return true;
}

} // namespace

void cCardInventory_CharacterUnique::toSaveString(pf::BinaryWriter& writer) const {
    writer.writeBool(mHasBeenBeaten);
    writeCards(writer, mContainer_Card_);
    writeCards(writer, mContainer_Card_CollectedFromPlayer);
}

bool cCardInventory_CharacterUnique::parseFromSaveString_(pf::BinaryReader& reader, int32_t /*vNum*/) {
    try {
        const bool beaten = reader.readBool();
        std::vector<cCardData*> unique;
        std::vector<cCardData*> collected;
        if (!readCards(reader, unique) || !readCards(reader, collected)) return false;
        mHasBeenBeaten = beaten;
        mContainer_Card_ = std::move(unique);
        mContainer_Card_CollectedFromPlayer = std::move(collected);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
