#include "platform/BinaryWriter.h"

#include <cstring>
#include <stdexcept>

namespace pf {

void BinaryWriter::writeUInt32(uint32_t v) {
    for (int i = 0; i < 4; ++i)
        mBytes.push_back(uint8_t(v >> (8 * i)));
}

void BinaryWriter::writeInt64(int64_t v) {
    uint64_t u = uint64_t(v);
    for (int i = 0; i < 8; ++i)
        mBytes.push_back(uint8_t(u >> (8 * i)));
}

void BinaryWriter::writeUInt16(uint16_t v) {
    mBytes.push_back(uint8_t(v));
    mBytes.push_back(uint8_t(v >> 8));
}

void BinaryWriter::writeFloat(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    writeUInt32(bits);
}

void BinaryWriter::writeDouble(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    writeInt64(int64_t(bits));
}

void BinaryWriter::write7BitEncodedInt(int32_t v) {
    uint32_t u = uint32_t(v);
    while (u >= 0x80) {
        mBytes.push_back(uint8_t(u | 0x80));
        u >>= 7;
    }
    mBytes.push_back(uint8_t(u));
}

void BinaryWriter::writeString(std::string_view s) {
    if (s.size() > size_t(INT32_MAX)) throw std::length_error("string too long for the binary form");
    write7BitEncodedInt(int32_t(s.size()));
    writeBytes(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

} // namespace pf
