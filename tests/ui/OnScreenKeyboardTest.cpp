/*
 * Checks the text rules of the on-screen keyboard by calling it directly, with no window or key
 * press. A test usually builds its own keyboard, prepares it with setAboutToUse, edits through the
 * modify methods, then reads the public text, cursor and case fields. Preparation sets the text,
 * type and maximum that later edits are judged by, so it has to come first. The final verification
 * is static and is tested on plain strings from a table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/messages/cGUIModule_OnScreenKeyboard.h"

namespace {
using K = cGUIModule_OnScreenKeyboard;

struct VerifyCase {
    std::string in;
    int type;
    int max;
    // Governs trailing spaces only. Leading ones go either way: "  Rowan  " gives "Rowan  " when
    // this is false and "Rowan" when true.
    bool trimEnd;
    std::string want;
};

TEST(OnScreenKeyboard, FinalVerificationCutsTrimsAndFiltersByType) {
    const std::vector<VerifyCase> cases = {
        {"  Rowan  ", K::TYPE_TEXT_SPACES_ALLOWED, 14, false, "Rowan  "},
        {"  Rowan  ", K::TYPE_TEXT_SPACES_ALLOWED, 14, true, "Rowan"},
        {"Ro-w4n the 1st!", K::TYPE_TEXT_SPACES_ALLOWED, 50, true, "Rown the st"},
        {"a b,1", K::TYPE_TEXT_SPACES_NOT_ALLOWED, 50, true, "a b,1"},
        {"12a3 4", K::TYPE_NUMBERS_ONLY, 50, true, "1234"},
        {"abcdefgh", K::TYPE_TEXT_SPACES_ALLOWED, 5, true, "abcde"},
        // A maximum below 2 never cuts.
        {"abcdefgh", K::TYPE_TEXT_SPACES_ALLOWED, 1, true, "abcdefgh"},
        // The cut comes before the leading spaces go.
        {"   abcdef", K::TYPE_TEXT_SPACES_ALLOWED, 5, true, "ab"},
        {"     ", K::TYPE_TEXT_SPACES_ALLOWED, 14, true, ""},
    };
    for (const auto& c : cases) {
        // The verification rewrites its argument in place, so it works on a copy and a failure
        // message can still print the original input.
        std::string s = c.in;
        K::verify_String_Final(s, c.type, c.max, c.trimEnd);
        EXPECT_EQ(s, c.want) << "'" << c.in << "' type " << c.type << " max " << c.max;
    }
}

TEST(OnScreenKeyboard, PreparingAnEditPlacesTheCursorAtTheEndAndBoundsTheMaximum) {
    K k;
    k.setAboutToUse("  Rowan  ", K::TYPE_TEXT_SPACES_ALLOWED, 14);
    EXPECT_EQ(k.mCurrentString, "Rowan  ");
    // Preparation drops the two leading spaces but keeps the trailing ones, so the cursor stands
    // after 5 letters and 2 spaces, at 7.
    EXPECT_EQ(k.mCurrentCursorPosition, 7);
    EXPECT_TRUE(k.mIsUppercase);
    // Reading the final text also changes the keyboard: the trailing spaces go and the cursor is
    // pulled back from 7 to 5. The checks on the untrimmed state must therefore come before this
    // call.
    EXPECT_EQ(k.getCurrentString_Final(), "Rowan");
    EXPECT_EQ(k.mCurrentCursorPosition, 5);

    // A negative maximum is replaced by 50 rather than kept.
    k.setAboutToUse("", K::TYPE_TEXT_SPACES_ALLOWED, -3);
    EXPECT_EQ(k.mCurrentMaxCharacters, 50);
    k.setAboutToUse("abcdefghijklmnopqrstuvwxyz", K::TYPE_TEXT_SPACES_ALLOWED, 14);
    EXPECT_EQ(k.mCurrentString, "abcdefghijklmn");
    // With a maximum of 1 the start is kept whole, but typing stops.
    k.setAboutToUse("abc", K::TYPE_TEXT_SPACES_ALLOWED, 1);
    EXPECT_EQ(k.mCurrentString, "abc");
    EXPECT_FALSE(k.modify_AddString("d"));
}

// One edit step and the text and cursor it must leave.
struct EditStep {
    const char* what;
    std::string arg;
    // Compared for "add" steps only; the other steps carry true as a filler.
    bool wantAdded;
    std::string wantText;
    int wantCursor;
};

// Applies one step, then compares text and cursor even when an addition was refused, which shows
// that a refusal leaves both alone. A word outside the four known ones changes nothing and goes
// straight to the comparison.
void run(K& k, const EditStep& s) {
    const std::string w = s.what;
    if (w == "add") {
        EXPECT_EQ(k.modify_AddString(s.arg), s.wantAdded) << "add '" << s.arg << "'";
    } else if (w == "back") {
        k.modify_Backspace();
    } else if (w == "del") {
        k.modify_Delete();
    } else if (w == "move") {
        // The argument is an offset from the present cursor, not a position, and must be numeric
        // because std::stoi throws otherwise.
        k.modify_CursorPosition(std::stoi(s.arg));
    }
    EXPECT_EQ(k.mCurrentString, s.wantText) << w << " '" << s.arg << "'";
    EXPECT_EQ(k.mCurrentCursorPosition, s.wantCursor) << w << " '" << s.arg << "'";
}

TEST(OnScreenKeyboard, EditingInsertsAtTheCursorAndClamps) {
    K k;
    k.setAboutToUse("", K::TYPE_TEXT_SPACES_ALLOWED, 6);
    const std::vector<EditStep> steps = {
        {"add", "ab", true, "ab", 2},
        {"add", "3", false, "ab", 2},
        {"add", ".", false, "ab", 2},
        {"move", "-1", true, "ab", 1},
        {"add", "X", true, "aXb", 2},
        {"move", "-10", true, "aXb", 0},
        {"back", "", true, "aXb", 0},
        {"del", "", true, "Xb", 0},
        {"move", "10", true, "Xb", 2},
        {"del", "", true, "Xb", 2},
        // The length test comes first: a long addition at 2 of 6 passes, the display cuts it to 6.
        {"add", "cdefgh", true, "Xbcdef", 6},
        {"add", "z", false, "Xbcdef", 6},
        {"back", "", true, "Xbcde", 5},
    };
    // All steps share one keyboard, so each starts from what the previous one left; inserting or
    // reordering a step changes the expected values after it.
    for (const auto& s : steps)
        run(k, s);
}

TEST(OnScreenKeyboard, TypeTwoKeepsEverythingAndNumbersKeepOnlyDigits) {
    K k;
    k.setAboutToUse("", K::TYPE_TEXT_SPACES_NOT_ALLOWED, 10);
    EXPECT_TRUE(k.modify_AddString("a"));
    EXPECT_TRUE(k.modify_AddString(" "));
    EXPECT_TRUE(k.modify_AddString("!"));
    EXPECT_EQ(k.mCurrentString, "a !");
    // Preparing again discards the "a !" typed so far and switches the filter, so one keyboard can
    // serve both halves.
    k.setAboutToUse("", K::TYPE_NUMBERS_ONLY, 10);
    EXPECT_FALSE(k.modify_AddString("a"));
    EXPECT_FALSE(k.modify_AddString(" "));
    EXPECT_TRUE(k.modify_AddString("7"));
    EXPECT_EQ(k.mCurrentString, "7");
}

TEST(OnScreenKeyboard, ASpaceOrAnEmptiedTextTurnsUpperCaseOn) {
    K k;
    k.setAboutToUse("", K::TYPE_TEXT_SPACES_ALLOWED, 14);
    // Preparation leaves upper case on, so one toggle turns it off; the later checks mean nothing
    // unless it starts off.
    k.toggleCase();
    ASSERT_FALSE(k.mIsUppercase);
    // A letter typed on a physical keyboard leaves the case as it is.
    EXPECT_TRUE(k.modify_AddString("a"));
    EXPECT_FALSE(k.mIsUppercase);
    EXPECT_TRUE(k.modify_AddString(" "));
    EXPECT_TRUE(k.mIsUppercase);
    // The space has just turned upper case on. Switching it off again lets the backspace show that
    // a removal leaving some text does not touch the case.
    k.toggleCase();
    k.modify_Backspace();
    EXPECT_EQ(k.mCurrentString, "a");
    EXPECT_FALSE(k.mIsUppercase);
    // Delete removes the character after the cursor, so the cursor first steps from 1 to 0, in
    // front of the "a".
    k.modify_CursorPosition(-1);
    k.modify_Delete();
    EXPECT_EQ(k.mCurrentString, "");
    EXPECT_TRUE(k.mIsUppercase);
}

TEST(OnScreenKeyboard, FourteenOfFourteenRefusesEveryAddition) {
    K k;
    k.setAboutToUse("abcdefghijklmn", K::TYPE_TEXT_SPACES_ALLOWED, 14);
    // All three would be accepted by this type if there were room, so the refusals come from the
    // length alone.
    for (const char* s : {"a", " ", "Z"})
        EXPECT_FALSE(k.modify_AddString(s)) << s;
    EXPECT_EQ(k.mCurrentString.size(), 14u);
}

TEST(OnScreenKeyboard, TheDisplayShowsTheCursorMarkAtTheCursor) {
    K k;
    k.setAboutToUse("abc", K::TYPE_TEXT_SPACES_ALLOWED, 14);
    // Moves the cursor from 3 to 2, which puts the mark between "b" and "c".
    k.modify_CursorPosition(-1);
    k.mCurrentInputTickerVisible = true;
    EXPECT_EQ(k.displayedText(), "ab<color=#989898ff>|</color>c");
    // The hidden phase keeps the mark in the string and changes only the last two colour digits,
    // from ff to 22.
    k.mCurrentInputTickerVisible = false;
    EXPECT_EQ(k.displayedText(), "ab<color=#98989822>|</color>c");
}

TEST(OnScreenKeyboard, InactiveKeyboardClaimsNoClickAndUnknownCharactersFindNoKey) {
    K k;
    // This keyboard was never prepared, so it reports the click as not its own, even with a null
    // button.
    EXPECT_FALSE(k.button_HandleClick(nullptr));
    EXPECT_EQ(k.getKeyButtonFromChar('1'), nullptr);
}
} // namespace
