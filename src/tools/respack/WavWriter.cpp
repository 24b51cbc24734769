/*
 * Encodes float samples in memory as a WAV: a 44-byte header, then each sample as 16 bits.
 */
#include "tools/respack/WavWriter.h"

#include <algorithm>
#include <cmath>

#include "platform/BinaryWriter.h"

namespace respack {

std::vector<uint8_t> WavWriter::encode(const std::vector<float>& samples, int sampleRate, int channels) {
    channels = std::max(1, channels);
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    pf::BinaryWriter w;
    auto tag = [&](const char* t) { w.writeBytes(reinterpret_cast<const uint8_t*>(t), 4); };
    tag("RIFF");
    // The RIFF size omits its own first 8 bytes: 44 - 8 = 36, so two samples give 40.
    w.writeUInt32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    w.writeUInt32(16);
    w.writeUInt16(1); // PCM
    w.writeUInt16(uint16_t(channels));
    w.writeUInt32(uint32_t(sampleRate));
    w.writeUInt32(uint32_t(sampleRate * channels * 2));
    w.writeUInt16(uint16_t(channels * 2));
    w.writeUInt16(16);
    tag("data");
    w.writeUInt32(dataBytes);
    // Clamping first keeps 1.5 from overflowing int16_t; it becomes 32767.
    for (float s : samples)
        w.writeInt16(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    return w.take();
}

} // namespace respack
