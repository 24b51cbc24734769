#pragma once

#include <cstdint>
#include <future>
#include <vector>

#include "platform/Math.h"

namespace pf {

// A picture of the frame just drawn, taken for a saved game's cover without stalling that frame: on the frame
// thread only the output's rows are copied (from the software surface we draw into, or read back through the
// renderer where the output is not ours); turning them into opaque RGBA and encoding the PNG run on a worker.
class CoverCapture {
public:
    CoverCapture() = default;
    CoverCapture(const CoverCapture&) = delete;
    CoverCapture& operator=(const CoverCapture&) = delete;
    ~CoverCapture();

    // Takes the output's pixels now (the whole output, top-left origin) and starts the encoding. False, with one
    // logged line and no picture, where the screen cannot be read. A capture still encoding is dropped.
    bool capture();
    // Whether a picture was taken and not yet taken away.
    bool has() const { return mPng.valid(); }
    // The PNG of the last capture (waiting for its encoding if it still runs), empty where there is none or the
    // encoding failed. The picture is gone afterwards.
    std::vector<uint8_t> takePng();

private:
    std::vector<uint32_t> mRows; // the output's own format
    std::vector<Color32> mRgba;
    std::future<std::vector<uint8_t>> mPng;
};

} // namespace pf
