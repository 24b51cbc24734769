// The card collection's record in the player's save block.
#include <algorithm>
#include <array>
#include <exception>
#include <vector>

#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

void cCardInventory_Player::toSaveString(pf::BinaryWriter& writer) const {
    writer.writeInt32(mStat_NumberOfGamesPlayed);
    writer.writeInt32(mStat_TotalGamesWon);
    writer.writeInt32(mStat_TotalGamesLost);
    writer.writeInt32(mStat_TotalGamesDrawn);
    // The owned list's length: the card rows held at least once.
    writer.writeInt32(static_cast<int32_t>(mCards.size()));
    writer.writeInt32(static_cast<int32_t>(mCardQuantities.size()));
    for (int32_t q : mCardQuantities)
        writer.writeInt32(q);
    writer.writeInt32(PRESET_COUNT);
    for (const cDeckPlayerPreset& p : mDeckPreset) {
        writer.writeBool(p.mHasData);
        if (!p.mHasData) continue;
        const int32_t n = std::clamp<int32_t>(p.mCardsInDeck, 0, static_cast<int32_t>(p.mCardData.size()));
        writer.writeInt32(n);
        for (int32_t c = 0; c < n; c++) {
            const cCardData* card = p.mCardData[static_cast<size_t>(c)];
            writer.writeInt32(card ? card->mIndexInDatabase : 0);
        }
    }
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
        std::array<cDeckPlayerPreset, PRESET_COUNT> presetsRead;
        if (vNum >= SAVE_PRESETS_FIRSTVERSION) {
            const int32_t presets = reader.readInt32();
            if (!reader.countFits(presets, 1)) return false;
            for (int32_t p = 0; p < presets; p++) {
                if (!reader.readBool()) continue;
                cDeckPlayerPreset& target = presetsRead[static_cast<size_t>(p < PRESET_COUNT ? p : 0)];
                target.mHasData = true;
                target.mCardsInDeck = 0;
                target.mCardData.assign(cCardGameManager::MAX_CARDS_IN_DECK, nullptr);
                const int32_t cards = reader.readInt32();
                if (!reader.countFits(cards, 4)) return false;
                for (int32_t c = 0; c < cards; c++) {
                    const int32_t id = reader.readInt32();
                    if (id < 0) return false;
                    if (c >= cCardGameManager::MAX_CARDS_IN_DECK) continue;
                    if (cCardData* card = DBCard::getSafe(id))
                        target.mCardData[static_cast<size_t>(target.mCardsInDeck++)] = card;
                }
            }
        }
        mDeckPreset = std::move(presetsRead);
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
