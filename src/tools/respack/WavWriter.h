#pragma once

#include <cstdint>
#include <vector>

namespace respack {

// 16-bit PCM RIFF/WAVE bytes. Samples are interleaved when channels > 1; floats are clamped to [-1, 1].
class WavWriter {
public:
    WavWriter() = delete;
    static std::vector<uint8_t> encode(const std::vector<float>& samples, int sampleRate, int channels = 1);
};

} // namespace respack
