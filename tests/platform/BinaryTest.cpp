/*
 * Pins down the byte format that BinaryWriter makes and BinaryReader reads back. Most tests write
 * values and then either compare the raw bytes or read them in the same order, since the reads
 * here ask for a type and the bytes carry no tag for it. The failure tests hand the reader short
 * or malformed data and check both the error text and that the position has not moved. The last
 * test covers parts that a writer puts off and fills in later, which must give the same bytes as
 * writing them straight away.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

using pf::BinaryReader;
using pf::BinaryWriter;

namespace {

// Runs fn and returns the what() of the runtime_error it throws ("" when it does not throw).
std::string errorOf(const std::function<void()>& fn) {
    // Only runtime_error is turned into text; an exception of another type passes through and
    // fails the calling test.
    try {
        fn();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(Binary, LittleEndianLayoutIsPinned) {
    BinaryWriter w;
    w.writeInt32(-2);
    w.writeInt64(0x0102030405060708LL);
    w.writeFloat(1.0f);
    w.writeBool(true);
    w.writeBool(false);
    w.writeUInt8(0xAB);
    w.writeString("hi");
    // Lowest byte first: -2 is FE FF FF FF, the int64 runs from 08 down to 01, and 1.0f
    // (0x3F800000) becomes 00 00 80 3F. The string is its length, 2, and then its bytes with no
    // terminator.
    std::vector<uint8_t> want = {0xFE, 0xFF, 0xFF, 0xFF, 8,    7, 6, 5,    4, 3,   2,
                                 1,    0x00, 0x00, 0x80, 0x3F, 1, 0, 0xAB, 2, 'h', 'i'};
    EXPECT_EQ(w.bytes(), want);
}

TEST(Binary, RoundTripsEveryType) {
    BinaryWriter w;
    w.writeInt32(INT32_MIN);
    w.writeInt32(INT32_MAX);
    w.writeInt64(INT64_MIN);
    w.writeUInt8(255);
    w.writeFloat(-3.25f);
    w.writeFloat(std::nanf(""));
    w.writeBool(true);
    w.writeString("Lorwyck 罗威克");
    w.writeDouble(0.1);
    BinaryReader r(w.bytes());
    EXPECT_EQ(r.readInt32(), INT32_MIN);
    EXPECT_EQ(r.readInt32(), INT32_MAX);
    EXPECT_EQ(r.readInt64(), INT64_MIN);
    EXPECT_EQ(r.readUInt8(), 255);
    EXPECT_EQ(r.readFloat(), -3.25f);
    // NaN compares unequal even to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(r.readFloat()));
    EXPECT_TRUE(r.readBool());
    EXPECT_EQ(r.readString(), "Lorwyck 罗威克");
    EXPECT_EQ(r.readDouble(), 0.1);
    // Nothing left over shows that the reads together took exactly the bytes that the writes made.
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_TRUE(r.atEnd());
}

TEST(Binary, AnyNonZeroByteReadsAsTrue) {
    std::vector<uint8_t> bytes = {0, 1, 2, 0xFF};
    BinaryReader r(bytes);
    EXPECT_FALSE(r.readBool());
    EXPECT_TRUE(r.readBool());
    EXPECT_TRUE(r.readBool());
    EXPECT_TRUE(r.readBool());
}

TEST(Binary, StringLengthPrefixSizes) {
    // The 7-bit length takes one byte up to 127, two up to 16383, three from 16384.
    struct Case {
        size_t length;
        size_t prefixBytes;
        // Seven bits a byte, lowest first, with the top bit set while more follow. For 128 the low
        // seven bits are 0, giving 0x80, and 128 >> 7 is 1, giving 0x01.
        std::vector<uint8_t> prefix;
    } cases[] = {
        {0, 1, {0x00}},
        {127, 1, {0x7F}},
        {128, 2, {0x80, 0x01}},
        {16383, 2, {0xFF, 0x7F}},
        {16384, 3, {0x80, 0x80, 0x01}},
    };
    for (const Case& c : cases) {
        std::string s(c.length, 'x');
        // Cycling letters make a string read from a shifted place differ; a run of one letter
        // would hide the shift.
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = char('a' + i % 26);
        BinaryWriter w;
        w.writeString(s);
        w.writeInt32(77); // what follows must be read from the right place
        // Prefix, text and the four bytes of the int32: 2 + 128 + 4 = 134 for length 128. An
        // ASSERT, because the next check slices the prefix out of these bytes.
        ASSERT_EQ(w.size(), c.prefixBytes + c.length + 4) << c.length;
        EXPECT_EQ(std::vector<uint8_t>(w.bytes().begin(), w.bytes().begin() + long(c.prefixBytes)), c.prefix);
        BinaryReader r(w.bytes());
        EXPECT_EQ(r.readString(), s) << c.length;
        EXPECT_EQ(r.readInt32(), 77) << c.length;
    }
}

TEST(Binary, ReaderStopsAtTheEndOfData) {
    std::vector<uint8_t> three = {1, 2, 3};
    struct Case {
        const char* what;
        // Each of these reads needs at least four bytes, one more than the buffer holds.
        std::function<void(BinaryReader&)> read;
    } cases[] = {
        {"int32", [](BinaryReader& r) { r.readInt32(); }},
        {"int64", [](BinaryReader& r) { r.readInt64(); }},
        {"float", [](BinaryReader& r) { r.readFloat(); }},
        {"bytes", [](BinaryReader& r) { r.readBytes(4); }},
    };
    for (const Case& c : cases) {
        // A fresh reader for each case, so position 0 afterwards speaks of that read alone.
        BinaryReader r(three);
        EXPECT_EQ(errorOf([&] { c.read(r); }), "end of data") << c.what;
        EXPECT_EQ(r.position(), 0u) << c.what; // nothing consumed by the failed read
    }
    // One-byte reads use up the buffer exactly. After that even readString fails, as it cannot get
    // the first byte of its length.
    BinaryReader r(three);
    r.readUInt8();
    r.readBool();
    r.readUInt8();
    EXPECT_EQ(errorOf([&] { r.readUInt8(); }), "end of data");
    EXPECT_EQ(errorOf([&] { r.readBool(); }), "end of data");
    EXPECT_EQ(errorOf([&] { r.readString(); }), "end of data");

    BinaryReader empty(nullptr, 5); // a null buffer is empty whatever size is claimed
    EXPECT_EQ(errorOf([&] { empty.readUInt8(); }), "end of data");
}

TEST(Binary, TruncatedStringFails) {
    BinaryWriter w;
    w.writeString(std::string(200, 'q'));
    // The prefix still promises 200 bytes but only 199 are left.
    std::vector<uint8_t> cut(w.bytes().begin(), w.bytes().end() - 1);
    BinaryReader r(cut);
    EXPECT_EQ(errorOf([&] { r.readString(); }), "end of data");
    // The two prefix bytes could be read, yet the failed read gives them back too.
    EXPECT_EQ(r.position(), 0u);

    std::vector<uint8_t> halfPrefix = {0x80}; // the length itself cut short
    BinaryReader r2(halfPrefix);
    EXPECT_EQ(errorOf([&] { r2.readString(); }), "end of data");
}

TEST(Binary, BadStringLengthsAreRejected) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // The fifth byte carries bits 28 to 31, so 0x0F is the most that fits and 0x10 would need
        // bit 32. All 32 bits set is -1 as a signed int, while a fifth byte of 0x07 makes
        // 2147483647: a well-formed length, which fails only because a single byte follows it.
        const char* error;
    } cases[] = {
        {"six length bytes", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, "bad string length"},
        {"fifth byte too big", {0x80, 0x80, 0x80, 0x80, 0x10}, "bad string length"},
        {"negative (-1)", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, "bad string length"},
        {"far longer than the data", {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'}, "end of data"},
    };
    for (const Case& c : cases) {
        BinaryReader r(c.bytes);
        EXPECT_EQ(errorOf([&] { r.readString(); }), c.error) << c.what;
        EXPECT_EQ(r.position(), 0u) << c.what;
    }
}

TEST(Binary, ReaderCanOwnATemporary) {
    BinaryWriter w;
    w.writeString("kept");
    // The vector from take() is gone after this statement, so the reader has to hold the bytes
    // itself for the read below.
    BinaryReader r(w.take());
    EXPECT_EQ(r.readString(), "kept");
}

// A writer that defers keeps each later part at its place and makes the same record as one that runs them at
// once, wherever the parts sit and whatever they write; a part that throws leaves the deferred record whole.
TEST(Binary, LaterPartsLandWhereTheyWereWrittenAndMakeTheSameRecord) {
    using Part = std::function<void(BinaryWriter&)>;
    const Part none = [](BinaryWriter&) {};
    const Part word = [](BinaryWriter& w) { w.writeString("later"); };
    // A part that writes a part of its own.
    const Part nested = [word](BinaryWriter& w) {
        w.writeInt32(7);
        w.writeLater(word);
        w.writeInt64(-9);
    };
    struct Case {
        const char* what;
        std::vector<Part> parts; // written between the fixed fields, one after each
    };
    const std::vector<Case> cases = {
        {"one in the middle", {none, word, none}},
        {"first and last", {word, none, word}},
        {"empty parts", {none, none, none}},
        {"a part inside a part", {nested, word, nested}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BinaryWriter now, later;
        // Only this writer defers; the other keeps the default and runs each part inside
        // writeLater.
        later.setDefersLater(true);
        for (BinaryWriter* w : {&now, &later}) {
            for (size_t i = 0; i < c.parts.size(); ++i) {
                // A different marker before each part, so a part that lands in the wrong gap
                // changes the bytes.
                w->writeUInt8(uint8_t(0xA0 + i));
                w->writeLater(c.parts[i]);
            }
            // A field after the last part means that even this one has to be put in its place and
            // not just appended.
            w->writeFloat(2.5f);
        }
        EXPECT_FALSE(now.hasLaterParts());
        // Holds for the empty parts too: a part is pending until it is run, even if it will write
        // nothing.
        EXPECT_TRUE(later.hasLaterParts());
        // One call has to settle nested parts as well, since nothing may be pending after it.
        later.finishLater();
        EXPECT_FALSE(later.hasLaterParts());
        EXPECT_EQ(later.bytes(), now.bytes());
    }

    BinaryWriter w;
    w.setDefersLater(true);
    w.writeInt32(1);
    w.writeLater([](BinaryWriter&) { throw std::runtime_error("part failed"); });
    w.writeInt32(2);
    // Taken with the part still pending, so it is the record as it stood before the attempt to
    // finish.
    const std::vector<uint8_t> kept = w.bytes();
    EXPECT_EQ(errorOf([&] { w.finishLater(); }), "part failed");
    EXPECT_EQ(w.bytes(), kept);
    // The part that threw is not dropped; it still counts as pending.
    EXPECT_TRUE(w.hasLaterParts());
}
