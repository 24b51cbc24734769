/*
 * Runs a text entry made of a string, a cursor and a case flag, which on-screen keys and the
 * public editing methods both change. fullyInit binds the scene objects once and has to come
 * first; setAboutToUse then loads the text, type and maximum, and setActive shows the keys. A
 * click passes through button_HandleClick to one of the modify methods, which edit the string at
 * the cursor and end in syncDisplayedInputText, where the text is verified again and written to
 * the parent window's label. syncKeyboard is the counterpart for the keys: it writes their labels
 * and picks the visible ones from type and case. getCurrentString_Final gives the finished text.
 */
#include "ui/messages/cGUIModule_OnScreenKeyboard.h"

#include <algorithm>

#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "saves/cPlatform.h"
#include "ui/cGUIButton.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/messages/cWindow_Message.h"

namespace {
// Compares plain ranges instead of asking the locale, so each byte of a multi-byte UTF-8 character
// is refused.
bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
bool allowedBy(char c, int typeIn) {
    if (typeIn == cGUIModule_OnScreenKeyboard::TYPE_TEXT_SPACES_ALLOWED) return isAsciiLetter(c) || c == ' ';
    if (typeIn == cGUIModule_OnScreenKeyboard::TYPE_NUMBERS_ONLY) return isAsciiDigit(c);
    return true;
}
void keepAllowed(std::string& s, int typeIn) {
    std::erase_if(s, [typeIn](char c) { return !allowedBy(c, typeIn); });
}
// Both overloads accept null, so callers can pass on a child or button that was not found without
// testing it.
void show(pf::Object* o, bool on) {
    if (o) o->setActive(on);
}
void show(cGUIButton* b, bool on) {
    if (b) b->setActive(on);
}
// A null sprite hides the object, so a key picture without an image for the current input device
// leaves no blank square.
void setImage(pf::Object* o, pf::Sprite* s) {
    if (!o) return;
    if (auto* img = o->getComponent<pf::Image>()) img->setSprite(s);
    o->setActive(s != nullptr);
}
} // namespace

void cGUIModule_OnScreenKeyboard::fullyInit(cWindow_Message* parentIn, pf::Label* displayLabelIn,
                                            pf::Object* keyboardIn) {
    // Only the first call binds anything; a later call with another window or keyboard object is
    // ignored.
    if (mHasBeenInit) return;
    mHasBeenInit = true;
    mParentWindow = parentIn;
    mParentWindow_DisplayStringInputText = displayLabelIn;
    if (keyboardIn) {
        mTransform_Root = keyboardIn;
        mTransform_Case = keyboardIn->findChild("buttonCase");
        mTransform_Backspace = keyboardIn->findChild("buttonBackspace");
        mTransform_Space = keyboardIn->findChild("buttonSpace");
        mTransform_Submit = keyboardIn->findChild("buttonConfirm");
        mTransform_KeysParent = keyboardIn->findChild("keys");
        mTransform_ArrowL = keyboardIn->findChild("buttonArrowL");
        mTransform_ArrowR = keyboardIn->findChild("buttonArrowR");
        if (pf::Object* c = keyboardIn->findChild("textCount")) mText_CharacterCount = c->getComponent<pf::Label>();
        mKeySprite_Backspace = keyboardIn->findChild("buttonBackspace/keySprite");
        mKeySprite_Confirm = keyboardIn->findChild("buttonConfirm/keySprite");
        mKeySprite_Confirm_Text_PS4 = keyboardIn->findChild("buttonConfirm/textPS4");
        mKeySprite_Space = keyboardIn->findChild("buttonSpace/keySprite");
        mKeySprite_Case = keyboardIn->findChild("buttonCase/keySprite");
        mKeySprite_CursorL = keyboardIn->findChild("buttonArrowL/keySprite");
        mKeySprite_CursorR = keyboardIn->findChild("buttonArrowR/keySprite");
    }
    if (parentIn) {
        // Passes 0 as the label argument only if a label is wanted and the object has a child,
        // otherwise -1. A missing object gives a null button, which the rest of the class
        // tolerates.
        auto make = [&](pf::Object* t, bool withLabel) -> cGUIButton* {
            if (!t) return nullptr;
            return parentIn->button_CreateFromUIImageTransform(t, nullptr, withLabel && !t->children().empty() ? 0 : -1,
                                                               cWindow::AUDIOTYPE_NORMALCLICK);
        };
        mButton_Case = make(mTransform_Case, true);
        mButton_Backspace = make(mTransform_Backspace, false);
        mButton_Space = make(mTransform_Space, true);
        mButton_Submit = make(mTransform_Submit, true);
        mButton_ArrowL = make(mTransform_ArrowL, false);
        mButton_ArrowR = make(mTransform_ArrowR, false);
        if (mTransform_KeysParent) {
            const auto& kids = mTransform_KeysParent->children();
            // The order of the children under "keys" matters: a child's index selects its
            // character in CHAR_ARRAY_UPPER and CHAR_ARRAY_LOWER and its neighbours in
            // joypad_SetupMapping. Surplus children are ignored, and missing ones leave null
            // buttons.
            for (int i = 0; i < KEY_COUNT && i < static_cast<int>(kids.size()); i++) {
                mKeyArray[i].mButton = make(kids[static_cast<size_t>(i)], true);
                if (mKeyArray[i].mButton) mKeyArray[i].mText = mKeyArray[i].mButton->mTMP;
            }
        }
    }
    cPlayer* main = cPlayer::getMainPlayer();
    const bool hasBackspace = main && main->mInputManager_Mem &&
                              main->mInputManager_Mem->buttonWrapper_GetSprite_OnScreenKeyboard_BackSpace();
    cUtil::log(std::string("cPlayer.getMainPlayer().mInputManager_Mem.buttonWrapper_GetSprite_OnScreenKeyboard_"
                           "BackSpace() =") +
               (hasBackspace ? "True" : "False"));
    syncKeySprites(nullptr);
}

// Can run before setActive: while the module is inactive, syncKeyboard writes only the key labels,
// and setActive(true) later settles which keys are visible.
void cGUIModule_OnScreenKeyboard::setAboutToUse(const std::string& startIn, int typeIn, int maxCharactersIn) {
    mCurrentType = typeIn;
    mCurrentString = startIn;
    // Puts the cursor behind the last character; syncDisplayedInputText pulls it back if
    // verification shortens the start text.
    mCurrentCursorPosition = static_cast<int>(mCurrentString.size());
    mIsUppercase = true;
    // Any negative maximum means 50. Zero is kept as it is, and modify_AddString then refuses
    // every insertion.
    mCurrentMaxCharacters = maxCharactersIn < 0 ? 50 : maxCharactersIn;
    syncKeyboard();
    syncDisplayedInputText();
}

void cGUIModule_OnScreenKeyboard::setActive(bool valIn) {
    mIsActive = valIn;
    show(mTransform_Root, valIn);
    for (cGUIButton* b :
         {mButton_Case, mButton_Backspace, mButton_Space, mButton_Submit, mButton_ArrowL, mButton_ArrowR})
        show(b, valIn);
    for (auto& k : mKeyArray)
        show(k.mButton, valIn);
    // Everything was just switched on, so this has to come last: it hides the keys that the
    // current type does not use, such as those from index 10 up for numbers.
    if (valIn) syncKeyboard();
}

// Trims the stored string itself, not a copy, and leaves the label as it was. The returned
// reference is to the member, so later edits show through it.
const std::string& cGUIModule_OnScreenKeyboard::getCurrentString_Final() {
    verify_String_Final(mCurrentString, mCurrentType, mCurrentMaxCharacters, true);
    clampCursor();
    return mCurrentString;
}

// Works in place: cut to the maximum, strip leading spaces, strip trailing ones on request, then
// filter by type. As the cut comes first, stripped spaces count towards the maximum: with a
// maximum of 5, "  abcdef" becomes "  abc" and then "abc".
void cGUIModule_OnScreenKeyboard::verify_String_Final(std::string& s, int inputTypeIn, int maxCharactersIn,
                                                      bool trimEnd) {
    // A maximum below 2 cuts nothing; no prompt of the game asks for less.
    if (maxCharactersIn >= 2 && static_cast<int>(s.size()) > maxCharactersIn)
        s.resize(static_cast<size_t>(maxCharactersIn));
    const size_t first = s.find_first_not_of(' ');
    // With nothing but spaces, find_first_not_of returns npos and the whole string is erased.
    s.erase(0, first == std::string::npos ? s.size() : first);
    if (trimEnd) {
        const size_t last = s.find_last_not_of(' ');
        // For "ab " last is 1, so erasing starts at 2. An empty string gives npos and erases from
        // 0, which is valid.
        s.erase(last == std::string::npos ? 0 : last + 1);
    }
    if (inputTypeIn == TYPE_TEXT_SPACES_ALLOWED || inputTypeIn == TYPE_NUMBERS_ONLY) keepAllowed(s, inputTypeIn);
}

std::string cGUIModule_OnScreenKeyboard::verify_String_AboutToAdd(const std::string& s, int inputTypeIn) {
    std::string out = s;
    keepAllowed(out, inputTypeIn);
    return out;
}

// Returns false if the text is full or the filter leaves nothing of the input; the string and
// cursor are then unchanged.
bool cGUIModule_OnScreenKeyboard::modify_AddString(const std::string& sIn) {
    // The length is tested before the insertion, so a longer text may pass the maximum; the display's
    // final verification cuts it back.
    if (static_cast<int>(mCurrentString.size()) >= mCurrentMaxCharacters) return false;
    const std::string add = verify_String_AboutToAdd(sIn, mCurrentType);
    if (add.empty()) return false;
    clampCursor();
    mCurrentString.insert(static_cast<size_t>(mCurrentCursorPosition), add);
    mCurrentCursorPosition += static_cast<int>(add.size());
    clampCursor();
    syncDisplayedInputText();
    // A space before the cursor starts a new word, so the next letter is upper case. The test for
    // a position above 0 is needed because the display sync strips leading spaces: a space typed
    // into an empty text is gone by now and the cursor is back at 0.
    if (!mIsUppercase && mCurrentCursorPosition > 0 &&
        mCurrentString[static_cast<size_t>(mCurrentCursorPosition - 1)] == ' ') {
        mIsUppercase = true;
        syncKeyboard();
    }
    return true;
}

// Removes the character before the cursor: "Joe" with the cursor at 3 becomes "Jo" with the cursor
// at 2. Emptying the text brings upper case back, as at the start of an entry.
void cGUIModule_OnScreenKeyboard::modify_Backspace() {
    if (mCurrentCursorPosition <= 0 || mCurrentString.empty()) return;
    clampCursor();
    mCurrentString.erase(static_cast<size_t>(mCurrentCursorPosition - 1), 1);
    mCurrentCursorPosition--;
    clampCursor();
    syncDisplayedInputText();
    if (mCurrentString.empty() && !mIsUppercase) {
        mIsUppercase = true;
        syncKeyboard();
    }
}

// Removes the character behind the cursor, which stays in place: "Joe" with the cursor at 1
// becomes "Je", still at 1. At the end of the text there is nothing to remove.
void cGUIModule_OnScreenKeyboard::modify_Delete() {
    if (mCurrentString.empty() || mCurrentCursorPosition >= static_cast<int>(mCurrentString.size())) return;
    mCurrentString.erase(static_cast<size_t>(std::max(mCurrentCursorPosition, 0)), 1);
    clampCursor();
    syncDisplayedInputText();
    if (mCurrentString.empty() && !mIsUppercase) {
        mIsUppercase = true;
        syncKeyboard();
    }
}

// Stops at both ends instead of wrapping, so -1 at position 0 changes nothing.
void cGUIModule_OnScreenKeyboard::modify_CursorPosition(int offsetIn) {
    mCurrentCursorPosition += offsetIn;
    clampCursor();
    syncDisplayedInputText();
}

void cGUIModule_OnScreenKeyboard::toggleCase() {
    mIsUppercase = !mIsUppercase;
    syncKeyboard();
}

// Searches both cases, so a letter finds its key whichever case the keyboard shows. The cast
// through unsigned char keeps a byte such as 0xE9 at 0x00E9; a signed char would widen to 0xFFE9
// and match nothing.
cGUIButton* cGUIModule_OnScreenKeyboard::getKeyButtonFromChar(char c) {
    if (c == ' ') return mButton_Space;
    for (int i = 0; i < KEY_COUNT; i++)
        if (static_cast<char16_t>(static_cast<unsigned char>(c)) == CHAR_ARRAY_LOWER[static_cast<size_t>(i)])
            return mKeyArray[i].mButton;
    for (int i = 0; i < KEY_COUNT; i++)
        if (static_cast<char16_t>(static_cast<unsigned char>(c)) == CHAR_ARRAY_UPPER[static_cast<size_t>(i)])
            return mKeyArray[i].mButton;
    return nullptr;
}

void cGUIModule_OnScreenKeyboard::setButtonAlphaFromKeypress(cGUIButton* bIn) {
    if (bIn) bIn->alphaChanger_Set(1.0f, 0.2f, BUTTON_FADE_SPEED_MULT);
}

// True means the click was used up here. The submit button matches no branch and no character key,
// so it returns false and is left to the caller.
bool cGUIModule_OnScreenKeyboard::button_HandleClick(cGUIButton* bIn) {
    if (!mIsActive || !bIn) return false;
    if (bIn == mButton_Backspace) {
        modify_Backspace();
    } else if (bIn == mButton_Space) {
        modify_AddString(" ");
    } else if (bIn == mButton_Case) {
        toggleCase();
    } else if (bIn == mButton_ArrowL) {
        modify_CursorPosition(-1);
    } else if (bIn == mButton_ArrowR) {
        modify_CursorPosition(1);
    } else {
        const cOnScreenKeyboard_Key* key = nullptr;
        for (const auto& k : mKeyArray)
            if (k.mButton == bIn) key = &k;
        if (!key) return false;
        if (key->mText) modify_AddString(key->mText->text());
        // Only an on-screen key ends a one-key upper case; a physical keyboard's letter does not.
        if (mIsUppercase && !mCapsLockEnabled) {
            mIsUppercase = false;
            syncKeyboard();
        }
    }
    setButtonAlphaFromKeypress(bIn);
    return true;
}

// Null stands for the main player. Without a player or input manager the four device-dependent
// pictures are hidden, while the cursor pictures come from cPlatform and do not depend on the
// player.
void cGUIModule_OnScreenKeyboard::syncKeySprites(cPlayer* playerIn) {
    cPlayer* p = playerIn ? playerIn : cPlayer::getMainPlayer();
    cInputManager* im = p ? p->mInputManager_Mem.get() : nullptr;
    setImage(mKeySprite_Backspace, im ? im->buttonWrapper_GetSprite_OnScreenKeyboard_BackSpace() : nullptr);
    setImage(mKeySprite_Confirm, im ? im->buttonWrapper_GetSprite_OnScreenKeyboard_Confirm() : nullptr);
    setImage(mKeySprite_Space, im ? im->buttonWrapper_GetSprite_OnScreenKeyboard_Space() : nullptr);
    setImage(mKeySprite_Case, im ? im->buttonWrapper_GetSprite_OnScreenKeyboard_Case() : nullptr);
    setImage(mKeySprite_CursorL, cPlatform::mSprite_Button_L1);
    setImage(mKeySprite_CursorR, cPlatform::mSprite_Button_R1);
    show(mKeySprite_Confirm_Text_PS4, cUtil::isPS4());
}

void cGUIModule_OnScreenKeyboard::joypad_SetupMapping() {
    // Read from the parent window at the time of the call, so the window's yes and no buttons have
    // to exist before the mapping is built.
    cGUIButton* yes = mParentWindow ? mParentWindow->mButton_Yes : nullptr;
    cGUIButton* no = mParentWindow ? mParentWindow->mButton_No : nullptr;
    auto key = [this](int i) { return mKeyArray[static_cast<size_t>(i)].mButton; };
    // The indices form three rows: 0 to 9, 10 to 18 and 19 onwards. Going up subtracts 10 from the
    // second row and 9 from the third, so 12 leads to 2 and 21 to 12; going down adds the same
    // amounts.
    for (int i = 0; i < KEY_COUNT; i++) {
        cGUIButton* b = key(i);
        if (!b) continue;
        cJoypadExtension_Button* x = b->joypad_CreateExtension(0.8f, 0.6f);
        if (i <= 3)
            x->setU(no, yes);
        else if (i <= 9)
            x->setU(yes);
        else if (i <= 18)
            x->setU(key(i - 10));
        else
            x->setU(key(i - 9));
        // Keys without a letter below them lead to a control instead: 9 to backspace, 17 and 18 to
        // space, and the last row to the window's own buttons.
        if (i <= 8)
            x->setD(key(i + 10));
        else if (i == 9)
            x->setD(mButton_Backspace);
        else if (i <= 16)
            x->setD(key(i + 9));
        else if (i <= 18)
            x->setD(mButton_Space);
        else if (i <= 22)
            x->setD(no, yes);
        else
            x->setD(yes);
        // The top row wraps onto itself, between 0 and 9. The other two rows leave at their ends
        // to the control buttons beside them.
        if (i == 0)
            x->setL(key(9));
        else if (i == 10)
            x->setL(mButton_Case);
        else if (i == 19)
            x->setL(mButton_ArrowR);
        else
            x->setL(key(i - 1));
        if (i == 9)
            x->setR(key(0));
        else if (i == 18)
            x->setR(mButton_Backspace);
        else if (i == KEY_COUNT - 1)
            x->setR(mButton_Space);
        else
            x->setR(key(i + 1));
    }
    auto control = [](cGUIButton* b, cGUIButton* u, cGUIButton* d, cGUIButton* l, cGUIButton* r) {
        if (b) b->joypad_CreateExtension(0.8f, 0.6f)->setU(u)->setD(d)->setL(l)->setR(r);
    };
    control(mButton_Case, key(0), mButton_ArrowL, mButton_Backspace, key(10));
    control(mButton_ArrowL, mButton_Case, key(0), mButton_Submit, mButton_ArrowR);
    control(mButton_ArrowR, key(10), key(0), mButton_ArrowL, key(19));
    control(mButton_Space, key(18), yes, key(25), mButton_Submit);
    control(mButton_Backspace, key(9), mButton_Submit, key(18), mButton_Case);
    control(mButton_Submit, mButton_Backspace, key(9), mButton_Space, mButton_ArrowL);
}

void cGUIModule_OnScreenKeyboard::updateManual() {
    if (!mIsActive) return;
    // Each blink rebuilds the whole label, since the cursor mark is part of the displayed text.
    if (cUtil::isUniversalTimeActiveThisFrame_500ms()) {
        mCurrentInputTickerVisible = !mCurrentInputTickerVisible;
        syncDisplayedInputText();
    }
    for (auto& k : mKeyArray)
        if (k.mButton) k.mButton->updateManual();
    for (cGUIButton* b :
         {mButton_Case, mButton_Backspace, mButton_Space, mButton_Submit, mButton_ArrowL, mButton_ArrowR})
        if (b) b->updateManual();
}

// Inserts the mark into a copy, so it never enters the stored string: "Joe" with the cursor at 2
// shows "Jo", the mark, then "e". The hidden phase uses a nearly invisible bar instead of none, so
// the text behind it keeps its place.
std::string cGUIModule_OnScreenKeyboard::displayedText() const {
    const size_t at =
        static_cast<size_t>(std::clamp(mCurrentCursorPosition, 0, static_cast<int>(mCurrentString.size())));
    const std::string mark = mCurrentInputTickerVisible ? cTextCol::grey("|") : cTextCol::invisibleAlmost("|");
    return mCurrentString.substr(0, at) + mark + mCurrentString.substr(at);
}

// The valid range includes the size itself, which is the position behind the last character. Has
// to follow whatever may shorten the string, because insert, erase and substr throw on a position
// beyond the end.
void cGUIModule_OnScreenKeyboard::clampCursor() {
    mCurrentCursorPosition = std::clamp(mCurrentCursorPosition, 0, static_cast<int>(mCurrentString.size()));
}

void cGUIModule_OnScreenKeyboard::syncKeyboard() {
    const bool letters = mCurrentType == TYPE_TEXT_SPACES_ALLOWED || mCurrentType == TYPE_TEXT_SPACES_NOT_ALLOWED;
    // Skipped while inactive, as it would otherwise show single buttons of a closed keyboard.
    if (mIsActive) {
        show(mButton_Space, mCurrentType == TYPE_TEXT_SPACES_ALLOWED);
        show(mButton_Case, letters);
    }
    for (int i = 0; i < KEY_COUNT; i++) {
        cOnScreenKeyboard_Key& k = mKeyArray[static_cast<size_t>(i)];
        std::string text;
        if (letters) {
            const char16_t c = (mIsUppercase ? CHAR_ARRAY_UPPER : CHAR_ARRAY_LOWER)[static_cast<size_t>(i)];
            // The cast keeps one byte, so the character arrays have to hold single-byte
            // characters.
            text = std::string(1, static_cast<char>(c));
        } else if (i <= 9) {
            // The number row reads 1 to 9, then 0.
            text = std::string(1, static_cast<char>('0' + (i + 1) % 10));
        }
        if (k.mText) k.mText->setText(text);
        // In number mode the keys from index 10 up get an empty label and are hidden.
        if (mIsActive) show(k.mButton, letters || i <= 9);
    }
}

void cGUIModule_OnScreenKeyboard::syncDisplayedInputText() {
    // Trailing spaces stay while typing; trimming them here would delete a typed space before the
    // next word could follow.
    verify_String_Final(mCurrentString, mCurrentType, mCurrentMaxCharacters, false);
    clampCursor();
    if (mParentWindow_DisplayStringInputText) mParentWindow_DisplayStringInputText->setText(displayedText());
    if (mText_CharacterCount)
        mText_CharacterCount->setText(std::to_string(mCurrentString.size()) + "/" +
                                      std::to_string(mCurrentMaxCharacters));
}
