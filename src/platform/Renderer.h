#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/SortedRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace pf {

class Camera;

class PixelPerfectCamera;
class Texture32;

// Draws the scene: every active camera's view of the world renderers (sprites, world text, particles) in sort
// order, then the UI canvases on top. The App owns the SDL renderer (a software one on a surface when headless)
// and calls renderFrame each frame and saveScreenshot for --screenshot.
//
// A camera with a pixel-perfect component draws its world at art resolution into an off-screen target of its own
// (so split screen keeps one per viewport), which is copied to its viewport once, scaled by the whole zoom and
// unblended; world text then draws at window resolution over it. Other cameras draw every sprite scaled straight
// into the window.
class Renderer {
public:
    Renderer() = delete;

    struct DrawItem {
        SortedRenderer* renderer;
        SortKey key;
    };

    // targetFormat: the pixel format of the off-screen targets; the output's own format keeps their copy on the
    // software renderer's fast path. softwareOutput: the surface a software renderer draws into, when the caller
    // owns it; the targets are then copied into it directly, whole rows at a time.
    static void init(SDL_Renderer* sdl, int width, int height, uint32_t targetFormat = 0,
                     SDL_Surface* softwareOutput = nullptr);
    static void resize(int width, int height);
    // Frees everything made on the SDL renderer; call before destroying it.
    static void shutdown();

    static void renderFrame();
    // Runs after the cameras have drawn the world and before the UI canvases draw over it, every rendered frame
    // (the cloud save's cover is taken there, so it shows the world without windows). Empty clears it.
    static void setAfterCamerasHook(std::function<void()> hook) { sAfterCameras = std::move(hook); }
    // Copies the output's pixels from its top-left corner into the texture, as much as both hold; false (one
    // logged line) without a renderer or when the read fails. The texture is applied.
    static bool readScreen(Texture32& into);
    // The pixels of the frame just drawn, as a PNG. False (with one logged line) when it cannot be written.
    static bool saveScreenshot(const std::string& pngPath);
    // A rectangle of the output (top-left origin, inside the output) read into or written from 32-bit pixels in
    // the output's own format, straight in the software surface we draw into, after what was asked so far has
    // been drawn. False, touching nothing, where the output is not such a surface.
    static bool readOutputPixels(int x, int y, int w, int h, std::vector<uint32_t>& out);
    // The same into w*h pixels the caller holds.
    static bool readOutputPixels(int x, int y, int w, int h, uint32_t* out);
    static bool writeOutputPixels(int x, int y, int w, int h, const std::vector<uint32_t>& in);

    // The world as the cameras left the output, in a form far cheaper to take than the output's whole rows: the
    // art-resolution pixels of the one camera that filled the output, how the frame widened them, and the output's
    // own pixels only where text went over them at window resolution. paintWorldShot makes the same pixels as the
    // output held, anywhere and on any thread.
    struct WorldShot {
        struct Patch {
            int x = 0, y = 0, w = 0, h = 0;
            size_t from = 0; // the first pixel in patchPixels
        };
        std::vector<uint32_t> art; // artW x artH, in the output's format
        int artW = 0, artH = 0, zoom = 1, originX = 0, originY = 0;
        int w = 0, h = 0; // the output
        std::vector<Patch> patches;
        std::vector<uint32_t> patchPixels;
    };
    // Only from the after-cameras hook, where the world is drawn and nothing over it yet. The art pixels change
    // hands rather than being copied: the shot's own buffer (its last shot's, done with) is what the next frame
    // reads its target into. False, with the shot as it was, where the frame was not drawn so (several cameras,
    // one drawn straight or not over the whole output, an output that is not our own surface).
    static bool takeWorldShot(WorldShot& into);
    // The shot's w x h pixels, rowPixels apart, in the output's format.
    static void paintWorldShot(const WorldShot& shot, uint32_t* out, size_t rowPixels);
    // The software surface we draw into as width() x height() pixels in the output's own format, rowPixels
    // apart, after what was asked so far has been drawn; nullptr where the output is not such a surface.
    static uint32_t* outputPixels(int& rowPixels);
    // w x h ARGB8888 pixels (rowPixels apart) drawn at whole output pixel (x, y) straight into that surface, cut
    // to the renderer's viewport and clip rectangle and blended as SDL blends a texture of them with this colour
    // and alpha modulation. Small blended pictures drawn every frame (text above all) pay SDL's pixel-by-pixel
    // blit otherwise. False, with nothing drawn, where the output is not such a surface, a target is set, or the
    // renderer is scaled or offset.
    static bool blendIntoOutput(SDL_Renderer* sdl, const uint32_t* pixels, int w, int h, int rowPixels, int x, int y,
                                Color32 tint);

    static SDL_Renderer* sdl() { return sSdl; }
    // The pixel format of the output's surface (readOutputPixels' pixels) and of the off-screen targets.
    static uint32_t outputFormat() { return sTargetFormat; }
    static int width() { return sWidth; }
    static int height() { return sHeight; }
    static uint64_t frameCounter() { return sFrames; }
    // Renderers drawn in the last frame (after culling), over all cameras.
    static int lastDrawCount() { return sLastDrawCount; }
    // Milliseconds the last frame spent drawing the UI canvases over the world.
    static double lastUiMs() { return sLastUiMs; }

    // One camera's part, public for tests and benchmarks: the visible renderers with their keys, then sorted.
    static void collect(const Camera& camera, std::vector<DrawItem>& out);
    static void sortItems(std::vector<DrawItem>& items);
    static RenderContext contextFor(const Camera& camera);
    // The art-resolution context of a pixel-perfect camera's target: its pixels, the camera on whole art pixels.
    static RenderContext artContextFor(const Camera& camera, const PixelPerfectCamera& ppc);
    static void drawCamera(const Camera& camera);
    // Whether this camera is drawn through an off-screen target (pixel-perfect, drawing at art resolution, clearing
    // its background, and the renderer can draw into textures).
    static bool drawsAtArtResolution(const Camera& camera);
    // Off-screen targets alive after the last frame (tests).
    static int targetCount() { return int(sTargets.size()); }

private:
    inline static std::function<void()> sAfterCameras;
    struct Target {
        uint64_t cameraSerial = 0;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastFrame = 0;
    };
    struct Crisp {
        SortedRenderer* renderer;
        ColorOverlay overlay;
    };

    static void collectWith(const RenderContext& ctx, uint32_t cullingMask, std::vector<DrawItem>& out);
    static void drawDirect(const Camera& camera);
    static bool drawThroughTarget(const Camera& camera, const PixelPerfectCamera& ppc);
    static SDL_Texture* targetFor(const Camera& camera, int w, int h);
    static void releaseTargets(bool all);
    // Draws one renderer clipped to its sprite mask (if any) within the viewport; false when the mask hides it.
    static bool drawMasked(const RenderContext& ctx, SortedRenderer* r, const Rectf& within);
    static void copyUpscaled(SDL_Texture* tex, int w, int h, int zoom, int originX, int originY, const Rectf& vp);
    static bool copyUpscaledIntoSurface(SDL_Texture* tex, int w, int h, int zoom, int originX, int originY,
                                        const Rectf& vp);
    // Art pixels (w x h) widened by zoom from the origin into the output rows [y0, y1) and columns [x0, x1).
    static void widenArt(const uint32_t* art, int w, int h, int zoom, int originX, int originY, int x0, int y0, int x1,
                         int y1, uint32_t* out, size_t rowPixels);

    inline static SDL_Renderer* sSdl = nullptr;
    inline static uint32_t sTargetFormat = 0;
    inline static SDL_Surface* sSoftwareOutput = nullptr;
    inline static std::vector<uint32_t> sTargetPixels;
    inline static std::vector<Target> sTargets;
    inline static std::vector<Crisp> sCrisp;
    inline static int sWidth = 1280;
    inline static int sHeight = 720;
    inline static uint64_t sFrames = 0;
    inline static int sLastDrawCount = 0;
    inline static double sLastUiMs = 0;
    inline static std::vector<DrawItem> sItems;
    // How this frame's cameras made the output, for takeWorldShot: open only while the after-cameras hook runs.
    struct ShotPlan {
        bool open = false;
        bool fromArt = false; // one camera, drawn through its target over the whole output
        int cameras = 0;
        int artW = 0, artH = 0, zoom = 1, originX = 0, originY = 0;
    };
    static ShotPlan sShot;
    // The output pixels each window-resolution renderer touched this frame, over the world's art.
    inline static std::vector<Rectf> sCrispAreas;
};

} // namespace pf
