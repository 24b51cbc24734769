#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <vector>

#include "platform/Math.h"

namespace pf {

// A picture of the frame just drawn, taken for a saved game's cover without stalling that frame: on the frame
// thread only the output's rows are copied (from the software surface we draw into, or read back through the
// renderer where the output is not ours); turning them into opaque RGBA and encoding the PNG run on a worker.
// The rows are a whole screen (3.7 MB at 1280 x 720) and a save comes once in minutes: the worker lets them go
// once the PNG is made, so between saves only the PNG is held, and only until it is taken.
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
    // Bytes of screen pixels held now (the rows of a capture still encoding); 0 once the encoding is done.
    size_t heldPixelBytes() const;

private:
    // The output's rows in its own format, turned into RGBA in place on the worker: pages taken for one capture
    // and handed back after it (see CoverCapture.cpp).
    struct Rows {
        void* mapped = nullptr;
        size_t bytes = 0;
        uint32_t* pixels = nullptr;
        bool take(size_t count);
        void release();
    };
    Rows mRows;
    // Set by the worker as it lets the rows go, so heldPixelBytes needs no wait.
    std::atomic<size_t> mHeld{0};
    std::future<std::vector<uint8_t>> mPng;
};

} // namespace pf
