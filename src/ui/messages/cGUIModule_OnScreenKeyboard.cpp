/*
 * Edits a string byte by byte around an insertion position. Starting text and later additions pass
 * the same type and length filter, and the edits keep the position between 0 and the string's
 * length.
 */
#include "ui/messages/cGUIModule_OnScreenKeyboard.h"

#include <algorithm>

#include "ui/cGUIButton.h"

void cGUIModule_OnScreenKeyboard::setup(int typeIn, int maxCharactersIn, const std::string& startingStringIn) {
    mType = typeIn;
    mMaxCharacters = maxCharactersIn > 0 ? maxCharactersIn : 0;
    mCurrentString.clear();
    mCursorPosition = 0;
    // Must come last, since the filter reads the type and maximum set above. A maximum of 0 or
    // less lets nothing in.
    modify_AddString(startingStringIn);
}

bool cGUIModule_OnScreenKeyboard::modify_AddString(const std::string& sIn) {
    bool added = false;
    for (char ch : sIn) {
        if (static_cast<int>(mCurrentString.size()) >= mMaxCharacters) break;
        // Refused characters are skipped without ending the loop: "a1 2" as numbers adds "12",
        // room permitting.
        if (ch == ' ' && mType != TYPE_TEXT_SPACES_ALLOWED) continue;
        if (mType == TYPE_NUMBERS_ONLY && (ch < '0' || ch > '9')) continue;
        // Without the cast, bytes from 128 up would be negative where char is signed and be
        // dropped as control characters.
        if (static_cast<unsigned char>(ch) < 32) continue;
        mCurrentString.insert(mCurrentString.begin() + mCursorPosition, ch);
        mCursorPosition++;
        added = true;
    }
    return added;
}

bool cGUIModule_OnScreenKeyboard::modify_Backspace() {
    if (mCursorPosition <= 0) return false;
    mCurrentString.erase(mCurrentString.begin() + (mCursorPosition - 1));
    mCursorPosition--;
    return true;
}

bool cGUIModule_OnScreenKeyboard::modify_Delete() {
    if (mCursorPosition >= static_cast<int>(mCurrentString.size())) return false;
    mCurrentString.erase(mCurrentString.begin() + mCursorPosition);
    return true;
}

void cGUIModule_OnScreenKeyboard::modify_CursorPosition(int deltaIn) {
    mCursorPosition = std::clamp(mCursorPosition + deltaIn, 0, static_cast<int>(mCurrentString.size()));
}

void cGUIModule_OnScreenKeyboard::setButtonAlphaFromKeypress(cGUIButton* bIn) {
    // A pressed key dips and fades back in.
    if (bIn) bIn->alphaChanger_Set(1.0f, 0.5f, 1.0f);
}
