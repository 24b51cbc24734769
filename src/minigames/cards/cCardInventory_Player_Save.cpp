// The card collection's record in the player's save block.
#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/cUtil.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

// The order of the writes is the format: parseFromSaveString_ reads the same values in the same
// order, so a change here needs its counterpart there. The version is not part of this record; the
// loader gets it as vNum.
void cCardInventory_Player::toSaveString(pf::BinaryWriter& writer) const {
    writer.writeInt32(mStat_NumberOfGamesPlayed);
    writer.writeInt32(mStat_TotalGamesWon);
    writer.writeInt32(mStat_TotalGamesLost);
    writer.writeInt32(mStat_TotalGamesDrawn);
    writer.writeInt32(mCardsIDoHaveTotal);
    writer.writeInt32(static_cast<int32_t>(mCardQuantities.size()));
    for (int32_t q : mCardQuantities)
        writer.writeInt32(q);
    writer.writeInt32(PRESET_COUNT);
    for (const cDeckPlayerPreset& p : mDeckPreset) {
        writer.writeBool(p.mHasData);
        // A preset without data is its bool alone, and the loader moves on to the next preset at
        // the same point.
        if (!p.mHasData) continue;
        // The count is held to the entries that exist: mCardsInDeck 9 with an empty mCardData
        // writes 0 and no ids.
        const int32_t n = std::clamp<int32_t>(p.mCardsInDeck, 0, static_cast<int32_t>(p.mCardData.size()));
        writer.writeInt32(n);
        for (int32_t c = 0; c < n; c++) {
            const cCardData* card = p.mCardData[static_cast<size_t>(c)];
            // An empty entry still writes its int32, because the loader reads exactly n of them.
            writer.writeInt32(card ? card->mIndexInDatabase : 0);
        }
    }
}

// Everything is read into locals first and the members change only after the last read, so a bad
// value found on the way leaves the collection as it was.
bool cCardInventory_Player::parseFromSaveString_(pf::BinaryReader& reader, int32_t vNum) {
    try {
        const int32_t played = reader.readInt32();
        const int32_t won = reader.readInt32();
        const int32_t lost = reader.readInt32();
        const int32_t drawn = reader.readInt32();
        for (int32_t stat : {played, won, lost, drawn})
            if (!cUtil::counter_IsValid(stat)) throw std::runtime_error("a match count of " + std::to_string(stat));
        // The owned list is rebuilt from the quantities; its stored length only sizes it.
        const int32_t ownedTotal = reader.readInt32();
        const int32_t n = reader.readInt32();
        // A negative mTotal is raised to 0 before the cast; as a size_t it would become a huge row
        // limit.
        const size_t rows = std::max(mCardQuantities.size(), static_cast<size_t>(std::max(DBCard::mTotal, 0)));
        if (n < 0 || static_cast<size_t>(n) > rows)
            throw std::runtime_error("quantity count " + std::to_string(n) + " for " + std::to_string(rows) +
                                     " card rows");
        if (!reader.countFits(n, 4)) throw std::runtime_error("quantity count past the end");
        std::vector<int32_t> quantities(static_cast<size_t>(n));
        for (int32_t& q : quantities) {
            q = reader.readInt32();
            if (q < 0) throw std::runtime_error("a negative quantity");
            if (!cUtil::counter_IsValid(q)) throw std::runtime_error("a quantity of " + std::to_string(q));
        }
        // A record older than SAVE_PRESETS_FIRSTVERSION leaves these empty, and the move below
        // then clears the presets held before.
        std::array<cDeckPlayerPreset, PRESET_COUNT> presetsRead;
        if (vNum >= SAVE_PRESETS_FIRSTVERSION) {
            const int32_t presets = reader.readInt32();
            if (!reader.countFits(presets, 1)) throw std::runtime_error("preset count past the end");
            for (int32_t p = 0; p < presets; p++) {
                if (!reader.readBool()) continue;
                // Several presets can land in preset 0; each one with data starts it afresh, so
                // the last of them stays.
                cDeckPlayerPreset& target = presetsRead[static_cast<size_t>(p < PRESET_COUNT ? p : 0)];
                target.mHasData = true;
                target.mCardsInDeck = 0;
                target.mCardData.assign(cCardGameManager::MAX_CARDS_IN_DECK, nullptr);
                const int32_t cards = reader.readInt32();
                if (!reader.countFits(cards, 4)) throw std::runtime_error("preset card count past the end");
                for (int32_t c = 0; c < cards; c++) {
                    const int32_t id = reader.readInt32();
                    if (id < 0) throw std::runtime_error("a negative card id");
                    // The id is read and checked even when it is dropped, which keeps the reader
                    // in step for the next preset.
                    if (c >= cCardGameManager::MAX_CARDS_IN_DECK) continue;
                    // Unknown rows leave no gap: of three ids with the second unknown, entries 0
                    // and 1 are filled and mCardsInDeck is 2.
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
        // Growing comes before the copy: the stored count is at most rows, so the copy then fits.
        if (mCardQuantities.size() < rows) mCardQuantities.resize(rows, 0);
        // Rows past the stored count keep what they had: 0 after the reset before a load.
        std::copy(quantities.begin(), quantities.end(), mCardQuantities.begin());
        // An implausible stored length is ignored, not refused. A length of 60 with room for 40
        // makes 64 entries.
        if (ownedTotal > 0 && static_cast<size_t>(ownedTotal) <= rows &&
            static_cast<int32_t>(mCardsIDoHave.size()) < ownedTotal)
            mCardsIDoHave.resize(static_cast<size_t>(ownedTotal) + 4, nullptr);
        mCardsIDoHaveTotal = 0;
        // After a load the owned list runs in card row order. A row the table cannot resolve keeps
        // its quantity but is not listed.
        for (size_t i = 0; i < mCardQuantities.size(); i++)
            if (mCardQuantities[i] > 0)
                if (cCardData* c = DBCard::getSafe(static_cast<int>(i))) ownedList_Append(c);
        return true;
    } catch (const std::exception& e) {
        cUtil::log(std::string("Card collection record not loaded: ") + e.what());
        return false;
    }
}
