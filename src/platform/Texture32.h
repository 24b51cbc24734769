#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace pf {

enum class FilterMode { Point, Bilinear };

// A texture of 32-bit RGBA pixels kept in memory and uploaded to the renderer when it changes (after apply()).
// Pixel coordinates count rows upwards: (x, 0) is the bottom row, and getPixels32/setPixels32 go row by row from
// the bottom, as the game's textures do. Atlases are Texture32s too. Writes outside the texture are clipped.
class Texture32 {
public:
    static std::shared_ptr<Texture32> create(int width, int height, Color32 fill = {0, 0, 0, 0});
    // Takes over pixels already decoded (top row first, width * height of them), without filling a picture of
    // its own first; nullptr when the count does not match.
    static std::shared_ptr<Texture32> fromPixels(int width, int height, std::vector<Color32>&& topRowFirst);
    // Decodes PNG bytes; nullptr (and the reason in error) when they are not a readable image.
    static std::shared_ptr<Texture32> fromPng(const std::vector<uint8_t>& png, std::string* error = nullptr);
    static std::shared_ptr<Texture32> fromSurface(SDL_Surface* surface);
    // Decodes PNG bytes into pixels (top row first) without making a texture, so a worker thread may call it.
    static bool decodePng(const std::vector<uint8_t>& png, int& w, int& h, std::vector<Color32>& topRowFirst,
                          std::string* error = nullptr);

    Texture32(int width, int height, Color32 fill);
    Texture32(const Texture32&) = delete;
    Texture32& operator=(const Texture32&) = delete;
    ~Texture32();

    int width() const { return mWidth; }
    int height() const { return mHeight; }

    Color32 getPixel(int x, int y) const;
    void setPixel(int x, int y, Color32 c);
    std::vector<Color32> getPixels32() const;
    // Fewer pixels than width*height fill from the bottom row up; extra ones are ignored.
    void setPixels32(const std::vector<Color32>& pixels);
    // A block of w*h pixels (rows from the bottom) with its bottom-left at (x, y).
    void setPixels32(int x, int y, int w, int h, const Color32* block);
    void fill(Color32 c);

    FilterMode filterMode() const { return mFilter; }
    void setFilterMode(FilterMode mode);
    // Sends the pixel changes to the renderer (on the next draw).
    void apply() { mDirty = true; }

    // A sprite of a pixel rectangle given with the bottom-left origin, like the pixel calls; the texture owns it.
    Sprite* createSprite(Rectf rect, Vec2 pivot, float pixelsPerUnit, std::string name = {});
    Sprite* createSprite(Vec2 pivot, float pixelsPerUnit) {
        return createSprite({0, 0, float(mWidth), float(mHeight)}, pivot, pixelsPerUnit);
    }

    // Storage order (top row first), for the renderer and PNG encoding.
    const std::vector<Color32>& storage() const { return mPixels; }
    std::vector<Color32>& storage() {
        ++mVersion;
        return mPixels;
    }
    // Changes with every pixel write.
    uint64_t version() const { return mVersion; }
    // Written since it was last put on the renderer: what is drawn changes at the next upload.
    bool uploadPending() const { return mDirty; }
    std::vector<uint8_t> encodePng() const;

    SDL_Texture* sdlTexture(SDL_Renderer* renderer);
    // Makes the copy on the active renderer now (a big atlas costs milliseconds to allocate and fill), so a
    // loading stage pays for it instead of the first frame that draws the texture. False without a renderer.
    bool prepareForDrawing();
    bool hasRendererCopy() const { return mGpu != nullptr && !mDirty; }
    void releaseGpu();
    // Before a renderer is destroyed: drops every texture's copy on it.
    static void releaseAllGpu();
    // The renderer textures are made for; switching (or nullptr at shutdown) drops every copy on the old one.
    static void setActiveRenderer(SDL_Renderer* renderer);

private:
    int mWidth = 0, mHeight = 0;
    std::vector<Color32> mPixels; // top row first
    FilterMode mFilter = FilterMode::Point;
    bool mDirty = true;
    uint64_t mVersion = 0;
    SDL_Texture* mGpu = nullptr;
    SDL_Renderer* mGpuOwner = nullptr;
    std::vector<std::unique_ptr<Sprite>> mSprites;

    // Never destroyed: textures held by other statics die after it at program end and still unlist themselves.
    static std::vector<Texture32*>& live();
    inline static SDL_Renderer* sActiveRenderer = nullptr;
};

// PNG bytes of an RGBA image stored top row first; empty on failure. Deterministic: same pixels, same bytes.
std::vector<uint8_t> encodePng(int width, int height, const Color32* topRowFirst);

} // namespace pf
