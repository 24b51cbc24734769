#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/SortedRenderer.h"

struct SDL_Renderer;

namespace pf {

class Camera;

// Draws the scene: every active camera's view of the world renderers (sprites, world text, particles) in sort
// order, then the UI canvases on top. The App owns the SDL renderer (a software one on a surface when headless)
// and calls renderFrame each frame and saveScreenshot for --screenshot.
class Renderer {
public:
    Renderer() = delete;

    struct DrawItem {
        SortedRenderer* renderer;
        SortKey key;
    };

    static void init(SDL_Renderer* sdl, int width, int height);
    static void resize(int width, int height);
    // Frees everything made on the SDL renderer; call before destroying it.
    static void shutdown();

    static void renderFrame();
    // The pixels of the frame just drawn, as a PNG. False (with one logged line) when it cannot be written.
    static bool saveScreenshot(const std::string& pngPath);

    static SDL_Renderer* sdl() { return sSdl; }
    static int width() { return sWidth; }
    static int height() { return sHeight; }
    static uint64_t frameCounter() { return sFrames; }
    // Renderers drawn in the last frame (after culling), over all cameras.
    static int lastDrawCount() { return sLastDrawCount; }

    // One camera's part, public for tests and benchmarks: the visible renderers with their keys, then sorted.
    static void collect(const Camera& camera, std::vector<DrawItem>& out);
    static void sortItems(std::vector<DrawItem>& items);
    static RenderContext contextFor(const Camera& camera);
    static void drawCamera(const Camera& camera);

private:
    inline static SDL_Renderer* sSdl = nullptr;
    inline static int sWidth = 1280;
    inline static int sHeight = 720;
    inline static uint64_t sFrames = 0;
    inline static int sLastDrawCount = 0;
    inline static std::vector<DrawItem> sItems;
};

} // namespace pf
