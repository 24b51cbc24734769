/*
 * Pins down the text record format: each value is written followed by a separator, and each parse
 * call takes one field off the front of the string. Reading therefore has to follow the order of
 * writing. The tests cover round trips, independence from the locale, and the difference between a
 * missing separator, which gives an empty value, and a bad field, which throws. In both of those
 * cases the string must stay as it was.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

#include "core/cColor.h"
#include "core/cRect.h"
#include "core/cUtil.h"

namespace {
// A std::string, so that it can be joined to literals with + when expected records are spelled
// out.
const std::string S(cUtil::SEPARATOR);
}

TEST(TextRecord, WriteAndReadBackWithTheTwoByteSeparator) {
    EXPECT_EQ(S.size(), 2u);
    std::string r;
    cUtil::subData(r, 5, cUtil::SEPARATOR);
    cUtil::subData(r, -12, cUtil::SEPARATOR);
    cUtil::subData(r, true, cUtil::SEPARATOR);
    EXPECT_EQ(r, "5" + S + "-12" + S + "1" + S);
    EXPECT_EQ(cUtil::parseSubInt(r, cUtil::SEPARATOR), 5);
    EXPECT_EQ(cUtil::parseSubInt(r, cUtil::SEPARATOR), -12);
    EXPECT_TRUE(cUtil::parseSubBool(r, cUtil::SEPARATOR));
    // Three writes and three reads leave nothing behind, so each read took its separator along
    // with the value.
    EXPECT_TRUE(r.empty());
}

TEST(TextRecord, FloatsAndLongsRoundTripInTheInvariantFormat) {
    // A record written under a comma-decimal, dot-grouping locale must read anywhere, and read the same
    // under that locale. The C++ locale is set as well, since the C one may not be installed here.
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // Groups of three digits: a stream using this locale would print 1234567 as 1.234.567 and
        // 0.1 as 0,1, which is what the writers must avoid.
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale owns the new facet and deletes it, so there is no delete here. The previous
    // global locale is kept for restoring.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    std::string r;
    cUtil::subDataFloat(r, 0.1f, cUtil::SEPARATOR);
    cUtil::subDataFloat(r, -1234.5f, cUtil::SEPARATOR);
    // Nine thousand million does not fit in 32 bits, so a detour through int would show.
    cUtil::subDataLong(r, 9000000000LL, cUtil::SEPARATOR);
    cUtil::subData(r, 1234567, cUtil::SEPARATOR);
    const std::string written = r;
    EXPECT_EQ(written, "0.1" + S + "-1234.5" + S + "9000000000" + S + "1234567" + S);
    EXPECT_FLOAT_EQ(cUtil::parseSubFloat(r, cUtil::SEPARATOR), 0.1f);
    EXPECT_FLOAT_EQ(cUtil::parseSubFloat(r, cUtil::SEPARATOR), -1234.5f);
    EXPECT_EQ(cUtil::parseSubLong(r, cUtil::SEPARATOR), 9000000000LL);
    EXPECT_EQ(cUtil::parseSubInt(r, cUtil::SEPARATOR), 1234567);
    // Both locales are put back only after the reading above, which has to happen under the comma
    // locale too.
    std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
    // A comma is never taken as the decimal point, whatever the locale.
    std::string comma = "0,5" + S;
    // Reading must not stop at the comma and return 0: the whole field has to be a number.
    EXPECT_THROW(cUtil::parseSubFloat(comma, cUtil::SEPARATOR), std::invalid_argument);
}

TEST(TextRecord, MissingSeparatorReturnsEmptyAndConsumesNothing) {
    // Without a separator there is no complete field, so even the readable 12 gives 0 and nothing
    // is thrown.
    std::string r = "12";
    EXPECT_EQ(cUtil::parseSubInt(r, cUtil::SEPARATOR), 0);
    EXPECT_EQ(cUtil::parseSub(r, cUtil::SEPARATOR), "");
    EXPECT_FALSE(cUtil::parseSubBool(r, cUtil::SEPARATOR));
    EXPECT_EQ(r, "12");
}

TEST(TextRecord, ParseFailuresLeaveTheWorkingStringUnchanged) {
    struct Case {
        std::string record;
        int kind; // 0 int, 1 long, 2 float, 3 bool
    };
    // S alone is a field that is present but empty, which is an error, unlike a missing separator.
    // 99999999999 is all digits but too large for a 32-bit int, and it must fail as
    // invalid_argument like the rest.
    for (const auto& c : {Case{"a" + S, 0}, Case{S, 0}, Case{"12x" + S, 0}, Case{"99999999999" + S, 0},
                          Case{"x" + S, 1}, Case{"1.2.3" + S, 2}, Case{S, 2}, Case{S, 3}}) {
        std::string r = c.record;
        EXPECT_THROW(
            {
                if (c.kind == 0) cUtil::parseSubInt(r, cUtil::SEPARATOR);
                if (c.kind == 1) cUtil::parseSubLong(r, cUtil::SEPARATOR);
                if (c.kind == 2) cUtil::parseSubFloat(r, cUtil::SEPARATOR);
                if (c.kind == 3) cUtil::parseSubBool(r, cUtil::SEPARATOR);
            },
            std::invalid_argument)
            << c.record;
        // The field may be removed only after it has been converted, so a caller still holds the
        // full record after a failure.
        EXPECT_EQ(r, c.record);
    }
    std::string empty;
    EXPECT_THROW(cUtil::parseFirstChar(empty), std::invalid_argument);
}

TEST(TextRecord, BooleansAndTextFields) {
    // The first "false" reads as true in the plain reader, because it does not begin with 0. The
    // word reader gives false, true and false for the next three, so "10" is not true to it. The
    // doubled S makes an empty field before "rest".
    std::string r = "false" + S + "false" + S + "TRUE" + S + "10" + S + S + "rest";
    EXPECT_TRUE(cUtil::parseSubBool(r, cUtil::SEPARATOR)); // only a leading 0 means false
    EXPECT_FALSE(cUtil::parseSubBool_SLOWSPECIALCASE_MIGHTBESAVEDASWORD(r, cUtil::SEPARATOR));
    EXPECT_TRUE(cUtil::parseSubBool_SLOWSPECIALCASE_MIGHTBESAVEDASWORD(r, cUtil::SEPARATOR));
    EXPECT_FALSE(cUtil::parseSubBool_SLOWSPECIALCASE_MIGHTBESAVEDASWORD(r, cUtil::SEPARATOR));
    // A record that begins with the separator gives the empty text and loses only the separator.
    EXPECT_EQ(cUtil::parseSub(r, cUtil::SEPARATOR), "");
    EXPECT_EQ(r, "rest");
    std::string u = S + "x";
    // The first character is the whole two-byte separator, not its first byte, so x is left
    // intact.
    EXPECT_EQ(cUtil::parseFirstChar(u), S);
    EXPECT_EQ(u, "x");
    // Another one-character separator, as the dialogue tags use.
    std::string d = "tag]x";
    EXPECT_EQ(cUtil::parseSub(d, "]"), "tag");
    EXPECT_EQ(d, "x");
}

TEST(TextRecord, ValueTypesWriteThemselves) {
    cRect rect;
    // The integer form cuts toward zero: -2.5 becomes -2, where rounding down would give -3, and
    // 10.9 becomes 10.
    rect.setFloats(3.7f, -2.5f, 10.9f, 4.2f);
    EXPECT_EQ(rect.toString(), "3" + S + "-2" + S + "10" + S + "4" + S);
    std::string f = rect.toStringAsFloats();
    cRect back;
    back.parseFromStringAsFloats(f);
    EXPECT_EQ(back.mRect, rect.mRect);
    // 0.1 has no exact binary value, which makes it the hard component to carry through text.
    cColor c(0.25f, 0.5f, 1, 0.1f);
    std::string cs = c.toString();
    cColor c2;
    c2.parseFromString(cs);
    EXPECT_EQ(c2, c);
}
