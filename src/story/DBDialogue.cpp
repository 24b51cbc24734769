/*
 * Files dialogue scripts in slots by creation order and ties each to its quest, shop and character
 * on the way in. The slots are plain pointers, so emptying the table deletes no script.
 */
#include "story/DBDialogue.h"

#include "entities/cCharacterData.h"
#include "story/cDia.h"

DBDialogue::~DBDialogue() {
    if (mInstance == this) mInstance = nullptr;
}

void DBDialogue::setArraySize(int sizeIn) {
    if (!mData.empty() || sizeIn <= 0) return;
    mData.assign(static_cast<size_t>(sizeIn), nullptr);
}

cCharacterData* DBDialogue::cr(cDia* d, cCharacterData* sourceCharacter, cQuestData* relatedQuestIn,
                               cShopData* shopDataIn) {
    if (mData.empty()) setArraySize(200);
    // When the table is full the character comes back unchanged: with 200 slots, script 201 is
    // neither stored nor bound.
    if (mTotal >= static_cast<int>(mData.size())) return sourceCharacter;
    mData[static_cast<size_t>(mTotal)] = d;
    if (d) {
        d->mQuestRelated = relatedQuestIn;
        d->mShopRelated = shopDataIn;
    }
    // A null script still uses up a slot and clears the character's mDialogue.
    if (sourceCharacter) sourceCharacter->mDialogue = d;
    mTotal++;
    return sourceCharacter;
}

cDia* DBDialogue::get(int indexIn) {
    return mData[static_cast<size_t>(indexIn)];
}

cDia* DBDialogue::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)];
}

void DBDialogue::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}

void DBDialogue::resetToEmpty_ForNewGame() {
    for (int i = 0; i < mTotal; i++)
        if (cDia* d = getSafe(i)) d->reset_FromNewGame();
}
