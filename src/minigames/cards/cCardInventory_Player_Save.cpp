// The card collection's record in the player's save block.
#include <exception>
#include <vector>

#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

void cCardInventory_Player::toSaveString(pf::BinaryWriter& writer) const {
    writer.writeInt32(mStat_NumberOfGamesPlayed);
    writer.writeInt32(mStat_TotalGamesWon);
    writer.writeInt32(mStat_TotalGamesLost);
    writer.writeInt32(mStat_TotalGamesDrawn);
    int32_t owned = 0;
    for (int32_t q : mCardQuantities)
        owned += q;
    writer.writeInt32(owned);
    writer.writeInt32(static_cast<int32_t>(mCardQuantities.size()));
    for (int32_t q : mCardQuantities)
        writer.writeInt32(q);
    writer.writeInt32(0);
}

bool cCardInventory_Player::parseFromSaveString_(pf::BinaryReader& reader, int32_t vNum) {
    try {
        const int32_t played = reader.readInt32();
        const int32_t won = reader.readInt32();
        const int32_t lost = reader.readInt32();
        const int32_t drawn = reader.readInt32();
        (void)reader.readInt32();
        const int32_t n = reader.readInt32();
        if (n < 0 || static_cast<size_t>(n) > reader.remaining() / 4) return false;
        std::vector<int32_t> quantities(static_cast<size_t>(n));
        for (int32_t& q : quantities)
            q = reader.readInt32();
        if (vNum >= SAVE_PRESETS_FIRSTVERSION) {
            const int32_t presets = reader.readInt32();
            if (presets < 0 || static_cast<size_t>(presets) > reader.remaining()) return false;
            for (int32_t p = 0; p < presets; p++) {
                if (!reader.readBool()) continue;
                const int32_t cards = reader.readInt32();
                if (cards < 0 || static_cast<size_t>(cards) > reader.remaining() / 4) return false;
                for (int32_t c = 0; c < cards; c++)
                    (void)reader.readInt32();
            }
        }
        mStat_NumberOfGamesPlayed = played;
        mStat_TotalGamesWon = won;
        mStat_TotalGamesLost = lost;
        mStat_TotalGamesDrawn = drawn;
        // Rows this build knows keep their place; a longer list from a larger table is kept as read.
        mCardQuantities = std::move(quantities);
        mCards.clear();
        for (size_t i = 0; i < mCardQuantities.size(); i++)
            if (mCardQuantities[i] > 0)
                if (cCardData* c = DBCard::getSafe(static_cast<int>(i))) mCards.push_back(c);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
