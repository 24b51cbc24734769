/*
 * Registers named cutscene records in a fixed-size array and finds them by row or by name.
 * setArraySize has to run before the first cr, which does not size the array itself. The table
 * owns the records; the caller's reference and the current and queued pointers only point at them.
 */
#include "story/DBCutscene.h"

#include <algorithm>
#include <cctype>

#include "platform/Log.h"

DBCutscene::~DBCutscene() {
    if (mInstance == this) mInstance = nullptr;
}

void DBCutscene::setArraySize(int sizeIn) {
    if (!mData.empty() || sizeIn <= 0) return;
    mData.resize(static_cast<size_t>(sizeIn));
}

cCutsceneData* DBCutscene::get(int rowIn) {
    return getSafe(rowIn);
}

cCutsceneData* DBCutscene::getSafe(int rowIn) {
    if (rowIn < 0 || rowIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(rowIn)].get();
}

cCutsceneData* DBCutscene::getFromName(const std::string& nameIn) {
    auto same = [&nameIn](const std::string& s) {
        // The sizes are compared first because std::equal reads as many characters from nameIn as
        // the stored name has.
        return s.size() == nameIn.size() && std::equal(s.begin(), s.end(), nameIn.begin(), [](char a, char b) {
                   // std::tolower needs a value in the unsigned char range; a plain char may be
                   // negative for non-ASCII bytes.
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (int i = 0; i < mTotal && i < static_cast<int>(mData.size()); ++i)
        if (mData[static_cast<size_t>(i)] && same(mData[static_cast<size_t>(i)]->mIDName))
            return mData[static_cast<size_t>(i)].get();
    return nullptr;
}

cCutsceneData* DBCutscene::cr(cCutsceneData*& refIn, const std::string& nameIn, bool onLoadDoScreenFade,
                              bool onLoadCreatePrefab, bool onLoadCloseDialogue, bool onLoadContinueDialogue) {
    // An array that was never sized has size 0, so even the first record is refused and the
    // caller's reference becomes null.
    if (mTotal < 0 || mTotal >= static_cast<int>(mData.size())) {
        pf::logError("DBCutscene::cr - no room for cutscene " + nameIn + " at row " + std::to_string(mTotal));
        refIn = nullptr;
        return nullptr;
    }
    auto row = std::make_unique<cCutsceneData>();
    row->mIndexInDatabase = mTotal;
    row->mIDName = nameIn;
    row->mOnLoad_DoScreenFade = onLoadDoScreenFade;
    row->mOnLoad_LoadPrefabOfNameSame = onLoadCreatePrefab;
    row->mOnLoad_Dialogue_CloseDialogue = onLoadCloseDialogue;
    row->mOnLoad_Dialogue_FlowPlayNext_WhenFinishedLoading = onLoadContinueDialogue;
    // Taken before the move; the record keeps its address when the slot takes ownership.
    refIn = row.get();
    mData[static_cast<size_t>(mTotal)] = std::move(row);
    ++mTotal;
    return refIn;
}

void DBCutscene::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    // The records were freed above, so pointers to them must not survive.
    mCutsceneData_Current = nullptr;
    mCutsceneData_QueuedLoadRequest = nullptr;
    mCurrentPrefebInstancedGameObject = nullptr;
}
