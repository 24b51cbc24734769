#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

// Reads the little-endian binary form of maps, waypoints and saves (the .NET BinaryWriter layout: int32/int64,
// float32, one-byte bool, strings as a 7-bit-encoded byte length and UTF-8 bytes).
// Every read checks the remaining size first and throws std::runtime_error("end of data") rather than reading past
// the end; a string length that is negative, longer than the data, or encoded in more than 5 bytes throws
// std::runtime_error("bad string length"). File boundaries catch, log one line and fail the load.
class BinaryReader {
public:
    // Reads the caller's bytes, which must outlive the reader.
    BinaryReader(const uint8_t* data, size_t size) : mData(data), mSize(data ? size : 0) {}
    explicit BinaryReader(const std::vector<uint8_t>& bytes) : BinaryReader(bytes.data(), bytes.size()) {}
    // Keeps the bytes itself, so a temporary cannot dangle.
    explicit BinaryReader(std::vector<uint8_t>&& bytes);
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;

    int32_t readInt32();
    uint32_t readUInt32();
    int64_t readInt64();
    int16_t readInt16();
    uint16_t readUInt16();
    uint8_t readUInt8();
    uint8_t readByte() { return readUInt8(); }
    float readFloat();
    double readDouble();
    // One byte; any non-zero byte is true, as .NET reads it.
    bool readBool();
    std::string readString();
    std::vector<uint8_t> readBytes(size_t n);
    // The 7-bit-encoded int32 used for string lengths.
    int32_t read7BitEncodedInt();

    size_t remaining() const { return mSize - mPos; }
    // A count that the bytes left cannot hold at perEntryIn bytes an entry is damage, not a long loop: callers
    // refuse it before allocating anything for it.
    bool countFits(int32_t countIn, size_t perEntryIn = 1) const {
        return countIn >= 0 && static_cast<size_t>(countIn) <= remaining() / (perEntryIn ? perEntryIn : 1);
    }
    size_t position() const { return mPos; }
    size_t size() const { return mSize; }
    bool atEnd() const { return mPos >= mSize; }

private:
    const uint8_t* take(size_t n);

    std::vector<uint8_t> mOwned;
    const uint8_t* mData = nullptr;
    size_t mSize = 0;
    size_t mPos = 0;
};

} // namespace pf
