#pragma once

#include <string>

class cGUIButton;

// The on-screen keyboard of the message box's text entry: the typed string with its cursor, the
// entry type's character rules and the length limit.
class cGUIModule_OnScreenKeyboard {
public:
    static constexpr int TYPE_TEXT_SPACES_ALLOWED = 1;
    static constexpr int TYPE_TEXT_SPACES_NOT_ALLOWED = 2;
    static constexpr int TYPE_NUMBERS_ONLY = 3;

    bool mIsActive = false;
    int mType = TYPE_TEXT_SPACES_ALLOWED;
    int mMaxCharacters = 50;
    std::string mCurrentString;
    // Insert position, 0 to the string's length.
    int mCursorPosition = 0;
    bool mIsUpperCase = false;
    cGUIButton* mButton_Backspace = nullptr;
    cGUIButton* mButton_ArrowL = nullptr;
    cGUIButton* mButton_ArrowR = nullptr;
    cGUIButton* mButton_Space = nullptr;
    cGUIButton* mButton_Case = nullptr;

    void setup(int typeIn, int maxCharactersIn, const std::string& startingStringIn);
    void setActive(bool valIn) { mIsActive = valIn; }
    const std::string& getCurrentString_Final() const { return mCurrentString; }
    // Inserts at the cursor what the entry type allows, up to the length limit; true when anything went in.
    bool modify_AddString(const std::string& sIn);
    bool modify_Backspace();
    bool modify_Delete();
    void modify_CursorPosition(int deltaIn);
    void toggleCase() { mIsUpperCase = !mIsUpperCase; }
    // The key button of a character. LATER(ui): the key grid is laid out with the window framework's widgets.
    cGUIButton* getKeyButtonFromChar(char) { return nullptr; }
    void setButtonAlphaFromKeypress(cGUIButton* bIn);
};
