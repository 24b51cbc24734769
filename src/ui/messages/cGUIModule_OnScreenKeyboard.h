#pragma once

#include <array>
#include <string>

class cGUIButton;
class cPlayer;
class cWindow_Message;
namespace pf {
class Label;
class Object;
} // namespace pf

// The text entry of the message box's text prompts: the text being edited with its cursor, the input
// type's character rules, the length limit, and the 26 on-screen letter keys with their controls. It
// lives inside the message box, whose button list holds its buttons, so the box sees every click first
// and passes on the ones it does not handle.
class cGUIModule_OnScreenKeyboard {
public:
    static constexpr float BUTTON_FADE_SPEED_MULT = 1.8f;
    static constexpr int TYPE_TEXT_SPACES_ALLOWED = 1;
    static constexpr int TYPE_TEXT_SPACES_NOT_ALLOWED = 2;
    static constexpr int TYPE_NUMBERS_ONLY = 3;
    static constexpr int KEY_COUNT = 26;
    // The keys in key order: three rows, Q to P, A to L, Z to M.
    inline static const std::u16string CHAR_ARRAY_UPPER = u"QWERTYUIOPASDFGHJKLZXCVBNM";
    inline static const std::u16string CHAR_ARRAY_LOWER = u"qwertyuiopasdfghjklzxcvbnm";
    static constexpr int mKeyIndex_P = 9;
    static constexpr int mKeyIndex_A = 10;
    static constexpr int mKeyIndex_J = 16;
    static constexpr int mKeyIndex_L = 18;
    static constexpr int mKeyIndex_M = 25;
    static constexpr int mKeyIndex_Z = 19;
    static constexpr int mKeyIndex_V = 22;

    // One letter key.
    struct cOnScreenKeyboard_Key {
        pf::Label* mText = nullptr;
        cGUIButton* mButton = nullptr;
    };

    int mCurrentType = TYPE_TEXT_SPACES_ALLOWED;
    std::string mCurrentString;
    // Between 0 and the text's length.
    int mCurrentCursorPosition = 0;
    bool mCurrentInputTickerVisible = true;
    int mCurrentMaxCharacters = -1;
    bool mHasBeenInit = false;
    bool mIsActive = false;
    cWindow_Message* mParentWindow = nullptr;
    pf::Label* mParentWindow_DisplayStringInputText = nullptr;
    bool mIsUppercase = true;
    // Off: an upper-case letter key lasts for one key only.
    bool mCapsLockEnabled = false;
    // The keyboard's own element of the box's layout, with its backdrop: shown only while the keyboard is in use.
    pf::Object* mTransform_Root = nullptr;
    pf::Object* mTransform_Case = nullptr;
    pf::Object* mTransform_Backspace = nullptr;
    pf::Object* mTransform_Space = nullptr;
    pf::Object* mTransform_Submit = nullptr;
    pf::Object* mTransform_KeysParent = nullptr;
    pf::Object* mTransform_ArrowL = nullptr;
    pf::Object* mTransform_ArrowR = nullptr;
    pf::Label* mText_CharacterCount = nullptr;
    cGUIButton* mButton_Case = nullptr;
    cGUIButton* mButton_Backspace = nullptr;
    cGUIButton* mButton_Space = nullptr;
    cGUIButton* mButton_Submit = nullptr;
    cGUIButton* mButton_ArrowL = nullptr;
    cGUIButton* mButton_ArrowR = nullptr;
    pf::Object* mKeySprite_Backspace = nullptr;
    pf::Object* mKeySprite_Confirm = nullptr;
    pf::Object* mKeySprite_Confirm_Text_PS4 = nullptr;
    pf::Object* mKeySprite_Space = nullptr;
    pf::Object* mKeySprite_Case = nullptr;
    pf::Object* mKeySprite_CursorL = nullptr;
    pf::Object* mKeySprite_CursorR = nullptr;
    std::array<cOnScreenKeyboard_Key, KEY_COUNT> mKeyArray{};

    // Once: finds the template's keys under keyboardIn (the box's "keyboard" child, may be absent) and
    // makes their buttons in the box's button list.
    void fullyInit(cWindow_Message* parentIn, pf::Label* displayLabelIn, pf::Object* keyboardIn);
    // A new edit: the starting text with the cursor at its end, upper case, a negative maximum meaning 50.
    void setAboutToUse(const std::string& startIn, int typeIn, int maxCharactersIn);
    void setActive(bool valIn);
    bool isActive() const { return mIsActive; }
    // The text with the final verification (trailing spaces too) applied and kept.
    const std::string& getCurrentString_Final();
    // Cuts to the maximum (only for maximums of 2 and more), drops leading spaces, with trimEnd the
    // trailing ones, then the characters the type does not allow.
    static void verify_String_Final(std::string& s, int inputTypeIn, int maxCharactersIn, bool trimEnd);
    // What of an addition the type lets in.
    static std::string verify_String_AboutToAdd(const std::string& s, int inputTypeIn);
    // Refused at or above the maximum and when nothing of the text is allowed; a space typed in lower
    // case turns upper case on for the next word.
    bool modify_AddString(const std::string& sIn);
    void modify_Backspace();
    void modify_Delete();
    void modify_CursorPosition(int offsetIn);
    void toggleCase();
    // The space key for a space, else the key of the letter in lower, then upper case; none otherwise.
    cGUIButton* getKeyButtonFromChar(char c);
    void setButtonAlphaFromKeypress(cGUIButton* bIn);
    bool button_HandleClick(cGUIButton* bIn);
    void syncKeySprites(cPlayer* playerIn);
    void joypad_SetupMapping();
    cGUIButton* joypad_SetupMapping_GetButton_FromNO_D() { return mKeyArray[3].mButton; }
    cGUIButton* joypad_SetupMapping_GetButton_FromNO_U() { return mKeyArray[mKeyIndex_Z + 2].mButton; }
    cGUIButton* joypad_SetupMapping_GetButton_FromYES_D() { return mKeyArray[6].mButton; }
    cGUIButton* joypad_SetupMapping_GetButton_FromYES_U() { return mKeyArray[mKeyIndex_M].mButton; }
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope() { return nullptr; }
    // Blinks the cursor mark every 500 ms and advances the key flashes.
    void updateManual();
    // The label text of the edit: the text before the cursor, the cursor mark, the text after it.
    std::string displayedText() const;

private:
    void clampCursor();
    void syncKeyboard();
    void syncDisplayedInputText();
};
