#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pf {

// Writes the little-endian binary form BinaryReader reads (the .NET BinaryWriter layout). Strings are written as
// their UTF-8 bytes behind a 7-bit-encoded byte length.
class BinaryWriter {
public:
    void writeInt32(int32_t v) { writeUInt32(uint32_t(v)); }
    void writeUInt32(uint32_t v);
    void writeInt64(int64_t v);
    void writeInt16(int16_t v) { writeUInt16(uint16_t(v)); }
    void writeUInt16(uint16_t v);
    void writeUInt8(uint8_t v) { mBytes.push_back(v); }
    void writeByte(uint8_t v) { writeUInt8(v); }
    void writeFloat(float v);
    void writeDouble(double v);
    void writeBool(bool v) { writeUInt8(v ? 1 : 0); }
    void writeString(std::string_view s);
    // g++ 12's optimiser takes the insert into a still-empty vector for a write into no room (a false
    // -Wstringop-overflow of that compiler, seen on the first bytes of a file); the insert makes its room first.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
    void writeBytes(const uint8_t* data, size_t n) { mBytes.insert(mBytes.end(), data, data + n); }
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif
    void writeBytes(const std::vector<uint8_t>& bytes) { writeBytes(bytes.data(), bytes.size()); }
    void write7BitEncodedInt(int32_t v);

    // Room for that many bytes up front, so a large record is built without reallocating.
    void reserve(size_t n) { mBytes.reserve(n); }
    size_t capacity() const { return mBytes.capacity(); }
    const std::vector<uint8_t>& bytes() const { return mBytes; }
    std::vector<uint8_t> take() { return std::move(mBytes); }
    size_t size() const { return mBytes.size(); }
    void clear() { mBytes.clear(); }

private:
    std::vector<uint8_t> mBytes;
};

} // namespace pf
