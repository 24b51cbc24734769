/*
 * Decodes values from a byte range by moving one cursor forward. The reads all get their bytes
 * through take(), which checks the bounds, and assemble integers by shifts, so the host's byte
 * order does not matter. readString() also puts the cursor back on failure.
 */
#include "platform/BinaryReader.h"

#include <cstring>
#include <stdexcept>

namespace pf {

BinaryReader::BinaryReader(std::vector<uint8_t>&& bytes) : mOwned(std::move(bytes)) {
    // The pointer is taken from mOwned after the move, so it refers to the storage this reader
    // keeps.
    mData = mOwned.data();
    mSize = mOwned.size();
}

const uint8_t* BinaryReader::take(size_t n) {
    // Comparing with the bytes left avoids the overflow that mPos + n could have. The throw
    // precedes the move, so a failed take() leaves the cursor alone.
    if (n > remaining()) throw std::runtime_error("end of data");
    const uint8_t* p = mData + mPos;
    mPos += n;
    return p;
}

uint32_t BinaryReader::readUInt32() {
    const uint8_t* p = take(4);
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

int32_t BinaryReader::readInt32() {
    return int32_t(readUInt32());
}

int64_t BinaryReader::readInt64() {
    const uint8_t* p = take(8);
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = v << 8 | p[i];
    return int64_t(v);
}

uint16_t BinaryReader::readUInt16() {
    const uint8_t* p = take(2);
    return uint16_t(p[0] | p[1] << 8);
}

int16_t BinaryReader::readInt16() {
    return int16_t(readUInt16());
}

uint8_t BinaryReader::readUInt8() {
    return *take(1);
}

float BinaryReader::readFloat() {
    uint32_t bits = readUInt32();
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

double BinaryReader::readDouble() {
    uint64_t bits = uint64_t(readInt64());
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

bool BinaryReader::readBool() {
    return readUInt8() != 0;
}

// Seven bits a byte, lowest group first, the high bit meaning more follow: AC 02 gives 0x2C + (2
// << 7) = 300. Called directly, a failure leaves the bytes already read consumed.
int32_t BinaryReader::read7BitEncodedInt() {
    uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
        uint8_t b = readUInt8();
        // The fifth byte carries the top 4 bits only; anything more is not a length we wrote.
        if (i == 4 && (b & 0xF0) != 0) throw std::runtime_error("bad string length");
        value |= uint32_t(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) return int32_t(value);
    }
    throw std::runtime_error("bad string length");
}

std::string BinaryReader::readString() {
    // A failed string read consumes nothing, so the error names the place where the string starts.
    size_t start = mPos;
    int32_t length = 0;
    try {
        length = read7BitEncodedInt();
    } catch (...) {
        mPos = start;
        throw;
    }
    // A fifth byte of 08 passes the mask check but sets bit 31, which makes the length negative.
    if (length < 0) {
        mPos = start;
        throw std::runtime_error("bad string length");
    }
    if (size_t(length) > remaining()) {
        mPos = start;
        throw std::runtime_error("end of data");
    }
    const uint8_t* p = take(size_t(length));
    return std::string(reinterpret_cast<const char*>(p), size_t(length));
}

std::vector<uint8_t> BinaryReader::readBytes(size_t n) {
    // The bounds check runs before the vector is allocated, so a damaged count cannot ask for huge
    // memory.
    const uint8_t* p = take(n);
    return std::vector<uint8_t>(p, p + n);
}

} // namespace pf
