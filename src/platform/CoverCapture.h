#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <vector>

#include "platform/Math.h"
#include "platform/Renderer.h"

namespace pf {

// A picture of the frame just drawn, taken for a saved game's cover without stalling that frame. Taken while the
// world is drawn and nothing over it, the frame thread only takes the world's art-resolution pixels over (a
// buffer handed across, not copied) and copies the few output pixels text was drawn on; widening them to the
// screen, turning them into opaque RGBA and encoding the PNG run on a worker. Otherwise the output's rows are
// copied on the frame thread (from the software surface we draw into, or read back through the renderer where the
// output is not ours).
// The rows are a whole screen (3.7 MB at 1280 x 720), taken once and kept: fresh pages are faulted in as they are
// first written, which cost the save's frame several milliseconds, so they are taken and touched on a worker
// ahead of the first save (prepare) and wiped, not handed back, once each PNG is made. Between saves they hold
// no screen pixels, and the PNG is held only until it is taken.
class CoverCapture {
public:
    CoverCapture() = default;
    CoverCapture(const CoverCapture&) = delete;
    CoverCapture& operator=(const CoverCapture&) = delete;
    ~CoverCapture();

    // Takes and touches the rows for a w x h output on a worker, so the first capture writes into pages already
    // there. Nothing while a capture is encoding; a capture before the worker is done waits for it.
    void prepare(int w, int h);
    // Takes the output's pixels now (the whole output, top-left origin) and starts the encoding. False, with one
    // logged line and no picture, where the screen cannot be read. A capture still encoding is finished first.
    bool capture();
    // Whether the last capture was made from the world's art (Renderer::takeWorldShot), not a copy of the rows.
    bool lastFromWorldShot() const { return mFromShot; }
    // Whether a picture was taken and not yet taken away.
    bool has() const { return mPng.valid(); }
    // Whether takePng would answer without waiting for the encoding.
    bool ready() const { return !mPng.valid() || mPng.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // Waits up to boundIn for the encoding; whether takePng would now answer without waiting.
    bool waitReady(std::chrono::milliseconds boundIn) const {
        return !mPng.valid() || mPng.wait_for(boundIn) == std::future_status::ready;
    }
    // The PNG of the last capture (waiting for its encoding if it still runs), empty where there is none or the
    // encoding failed. The picture is gone afterwards.
    std::vector<uint8_t> takePng();
    // Bytes of screen pixels held now (the rows of a capture still encoding); 0 once the encoding is done.
    size_t heldPixelBytes() const;
    // Tests: holds every capture's encoding until let go, so a test can see what waits for a cover and what not.
    static void holdEncodingForTest(bool hold);
    // Tests: where the rows are (a later capture of the same size writes into the same pages), and what they hold.
    const uint32_t* rowsForTest() const { return mRows.pixels; }

private:
    // The output's rows in its own format, turned into RGBA in place on the worker: pages taken once, kept for
    // the next capture while they are large enough (see CoverCapture.cpp).
    struct Rows {
        void* mapped = nullptr;
        size_t bytes = 0;
        size_t capacity = 0; // pixels
        uint32_t* pixels = nullptr;
        bool take(size_t count);
        void release();
    };
    Rows mRows;
    // The world's art and the text over it, handed to the worker; its buffers are kept for the next capture.
    Renderer::WorldShot mShot;
    bool mFromShot = false;
    std::future<void> mPrepared;
    // Set by the worker as it lets the rows go, so heldPixelBytes needs no wait.
    std::atomic<size_t> mHeld{0};
    std::future<std::vector<uint8_t>> mPng;
};

} // namespace pf
