/*
 * Encodes length-prefixed strings and splices deferred parts into the finished bytes.
 */
#include "platform/BinaryWriter.h"

#include <stdexcept>

namespace pf {

void BinaryWriter::write7BitEncodedInt(int32_t v) {
    // Unsigned, so the shift brings in zeros and a negative value ends after five bytes. 300 is
    // written as AC 02.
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

void BinaryWriter::writeLater(LaterPart part) {
    if (!part) return;
    if (!mDefersLater) {
        part(*this);
        return;
    }
    // The offset counts only this writer's own bytes, not the output of parts kept earlier.
    mLater.emplace_back(mBytes.size(), std::move(part));
}

void BinaryWriter::finishLater() {
    if (mLater.empty()) return;
    BinaryWriter whole;
    whole.reserve(mBytes.capacity());
    size_t from = 0;
    for (auto& [at, part] : mLater) {
        // Copies the bytes between two parts: with 10 bytes and a part at 4, the order is 4 bytes,
        // the part, then 6 bytes.
        whole.writeBytes(mBytes.data() + from, at - from);
        // The whole writer does not defer, so a part that writes a part of its own writes it here.
        part(whole);
        from = at;
    }
    whole.writeBytes(mBytes.data() + from, mBytes.size() - from);
    mBytes = std::move(whole.mBytes);
    mLater.clear();
}

} // namespace pf
