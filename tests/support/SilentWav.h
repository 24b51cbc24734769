#pragma once

#include <cstdint>
#include <vector>

#include "platform/BinaryWriter.h"

namespace testsupport {

// A mono 16-bit WAV of silent samples: the smallest sound the mixer and the resource caches take as real.
inline std::vector<uint8_t> silentWavSamples(uint32_t samples, int rate = 22050) {
    pf::BinaryWriter w;
    auto tag = [&](const char* t) { w.writeBytes(reinterpret_cast<const uint8_t*>(t), 4); };
    tag("RIFF");
    w.writeUInt32(36 + samples * 2);
    tag("WAVE");
    tag("fmt ");
    w.writeUInt32(16);
    w.writeUInt16(1);
    w.writeUInt16(1);
    w.writeUInt32(uint32_t(rate));
    w.writeUInt32(uint32_t(rate * 2));
    w.writeUInt16(2);
    w.writeUInt16(16);
    tag("data");
    w.writeUInt32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i)
        w.writeInt16(0);
    return w.take();
}

inline std::vector<uint8_t> silentWav(double seconds, int rate = 22050) {
    return silentWavSamples(uint32_t(seconds * rate), rate);
}

} // namespace testsupport
