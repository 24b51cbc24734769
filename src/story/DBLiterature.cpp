/*
 * Stores the texts of signs and books as a growing list and fills the player's name into them on
 * request. Unlike a table of preset slots, the list holds only registered rows, so its size and
 * mTotal stay equal.
 */
#include "story/DBLiterature.h"

#include "entities/cEntity.h"
#include "entities/cPlayer.h"

DBLiterature::~DBLiterature() {
    if (mInstance == this) mInstance = nullptr;
}

void DBLiterature::setArraySize(int sizeIn) {
    // Tests capacity, not emptiness, because reserving adds no rows.
    if (mData.capacity() > 0 || sizeIn <= 0) return;
    mData.reserve(static_cast<size_t>(sizeIn));
}

cLiteratureData* DBLiterature::cr(int, int baseTypeIn, int guiContextIn, const std::string& titleIn,
                                  const std::string& textMain, std::unique_ptr<std::vector<std::string>> textArrayIn) {
    auto row = std::make_unique<cLiteratureData>();
    row->mIndexInDatabase = mTotal;
    row->mBaseType = baseTypeIn;
    row->mGUIContext = guiContextIn;
    row->mTitle = titleIn;
    row->mText_Main = textMain;
    row->mText_Array = std::move(textArrayIn);
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cLiteratureData* DBLiterature::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

std::string DBLiterature::replaceAnyCodeInLiteratureString(cPlayer* sourcePlayer, const std::string& s) {
    const std::string code = CODE_PLAYERNAME;
    if (s.find(code) == std::string::npos) return s;
    cPlayer* p = sourcePlayer ? sourcePlayer : cPlayer::getMainPlayer();
    const cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
    const std::string name = e ? e->getName_CharacterNameIfPossible() : std::string();
    std::string out;
    out.reserve(s.size());
    size_t from = 0;
    // The search goes on behind the code in the source text, so a name that itself contains the
    // code is not expanded again. For "Hi <PLAYERNAME>!" the code is found at 3, from becomes 15,
    // and the final append adds "!".
    for (size_t at = s.find(code); at != std::string::npos; at = s.find(code, from)) {
        out.append(s, from, at - from);
        out += name;
        from = at + code.size();
    }
    out.append(s, from, std::string::npos);
    return out;
}

void DBLiterature::resetAllForTest() {
    mData.clear();
    // clear keeps the capacity, which would make the next setArraySize do nothing.
    mData.shrink_to_fit();
    mTotal = 0;
}
