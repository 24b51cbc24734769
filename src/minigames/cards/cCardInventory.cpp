#include "minigames/cards/cCardInventory.h"

#include <algorithm>

#include "minigames/cards/cCardData.h"

bool cCardInventory::modify_AddCard(cCardData* cardIn) {
    if (!cardIn || cardIn->mIndexInDatabase < 0) return false;
    const size_t i = static_cast<size_t>(cardIn->mIndexInDatabase);
    if (mCardQuantities.size() <= i) mCardQuantities.resize(i + 1, 0);
    if (mCardQuantities[i]++ == 0) mCards.push_back(cardIn);
    return true;
}

bool cCardInventory::modify_RemoveCard(cCardData* cardIn) {
    if (!cardIn || getQuantity(cardIn) <= 0) return false;
    if (--mCardQuantities[static_cast<size_t>(cardIn->mIndexInDatabase)] == 0) std::erase(mCards, cardIn);
    return true;
}

int32_t cCardInventory::getQuantity(const cCardData* cardIn) const {
    if (!cardIn || cardIn->mIndexInDatabase < 0) return 0;
    const size_t i = static_cast<size_t>(cardIn->mIndexInDatabase);
    return i < mCardQuantities.size() ? mCardQuantities[i] : 0;
}

int32_t cCardInventory::getTotalCards_UpTo(int32_t limitIn) const {
    int32_t sum = 0;
    for (int32_t q : mCardQuantities) {
        sum += q;
        if (sum >= limitIn) break;
    }
    return sum;
}
