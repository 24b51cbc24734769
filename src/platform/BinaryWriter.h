#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace pf {

// Writes the little-endian binary form BinaryReader reads (the .NET BinaryWriter layout). Strings are written as
// their UTF-8 bytes behind a 7-bit-encoded byte length.
//
// A part of a record can be handed over as a callable over a copy of its state (writeLater): a writer that defers
// keeps it at its place and runs it in finishLater, on whatever thread finishes the record, so a large record is
// built off the thread that owns the state. A writer that does not defer (the default) runs it at once, so every
// caller that reads bytes() straight after writing gets the whole record.
class BinaryWriter {
public:
    using LaterPart = std::function<void(BinaryWriter&)>;

    void writeInt32(int32_t v) { writeUInt32(uint32_t(v)); }
    void writeUInt32(uint32_t v) {
        const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        append(b, 4);
    }
    void writeInt64(int64_t v) {
        const uint64_t u = uint64_t(v);
        const uint8_t b[8] = {uint8_t(u),       uint8_t(u >> 8),  uint8_t(u >> 16), uint8_t(u >> 24),
                              uint8_t(u >> 32), uint8_t(u >> 40), uint8_t(u >> 48), uint8_t(u >> 56)};
        append(b, 8);
    }
    void writeInt16(int16_t v) { writeUInt16(uint16_t(v)); }
    void writeUInt16(uint16_t v) {
        const uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
        append(b, 2);
    }
    void writeUInt8(uint8_t v) { mBytes.push_back(v); }
    void writeByte(uint8_t v) { writeUInt8(v); }
    void writeFloat(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        writeUInt32(bits);
    }
    void writeDouble(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        writeInt64(int64_t(bits));
    }
    void writeBool(bool v) { writeUInt8(v ? 1 : 0); }
    void writeString(std::string_view s);
    void writeBytes(const uint8_t* data, size_t n) { append(data, n); }
    void writeBytes(const std::vector<uint8_t>& bytes) { writeBytes(bytes.data(), bytes.size()); }
    void write7BitEncodedInt(int32_t v);

    // Deferring writers keep later parts for finishLater; the others run them where they are written.
    void setDefersLater(bool defers) { mDefersLater = defers; }
    bool defersLater() const { return mDefersLater; }
    void writeLater(LaterPart part);
    bool hasLaterParts() const { return !mLater.empty(); }
    // Runs the kept parts in order, each at the place it was written, leaving one whole record. Whatever a part
    // throws leaves this writer as it was.
    void finishLater();

    // Room for that many bytes up front, so a large record is built without reallocating.
    void reserve(size_t n) { mBytes.reserve(n); }
    size_t capacity() const { return mBytes.capacity(); }
    const std::vector<uint8_t>& bytes() const { return mBytes; }
    std::vector<uint8_t> take() { return std::move(mBytes); }
    size_t size() const { return mBytes.size(); }
    void clear() {
        mBytes.clear();
        mLater.clear();
    }

private:
    // g++ 12's optimiser takes a copy into a still-empty vector for a write into no room (a false
    // -Wstringop-overflow of that compiler, seen on the first bytes of a file); the resize makes the room first.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
    void append(const uint8_t* data, size_t n) {
        if (n == 0) return;
        const size_t at = mBytes.size();
        mBytes.resize(at + n);
        std::memcpy(mBytes.data() + at, data, n);
    }
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

    std::vector<uint8_t> mBytes;
    std::vector<std::pair<size_t, LaterPart>> mLater;
    bool mDefersLater = false;
};

} // namespace pf
