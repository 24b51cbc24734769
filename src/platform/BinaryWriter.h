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
    void writeBytes(const uint8_t* data, size_t n) { mBytes.insert(mBytes.end(), data, data + n); }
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
