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
struct SDL_Rect;

namespace pf {

enum class FilterMode { Point, Bilinear };

// A texture of 32-bit RGBA pixels kept in memory and uploaded to the renderer when it changes (after apply()).
// Pixel coordinates count rows upwards: (x, 0) is the bottom row, and getPixels32/setPixels32 go row by row from
// the bottom, as the game's textures do. Atlases are Texture32s too. Writes outside the texture are clipped.
//
// A texture loaded from a picture (an atlas, a map picture) keeps its pixels packed by runs: the renderer has its
// own copy to draw from, and beside it the plain pixels would double the art's memory. The readers (getPixel,
// getPixels32, readRegion, regionIsOpaque, encodePng) read the packed pixels as they are; storage() and the writes
// unpack them, and they stay unpacked from then on.
class Texture32 {
public:
    static std::shared_ptr<Texture32> create(int width, int height, Color32 fill = {0, 0, 0, 0});
    // Decodes PNG bytes into a packed texture; nullptr (and the reason in error) when they are not a readable image.
    static std::shared_ptr<Texture32> fromPng(const std::vector<uint8_t>& png, std::string* error = nullptr);
    // A packed texture of pixels decoded already (top row first, width*height of them; fewer or more are cut or
    // padded with clear pixels).
    static std::shared_ptr<Texture32> fromDecoded(int width, int height, std::vector<Color32>&& topRowFirst);
    static std::shared_ptr<Texture32> fromSurface(SDL_Surface* surface);
    // Decodes PNG bytes into pixels (top row first) without making a texture, so a worker thread may call it.
    static bool decodePng(const std::vector<uint8_t>& png, int& w, int& h, std::vector<Color32>& topRowFirst,
                          std::string* error = nullptr);
    // Pixels packed as a packed texture keeps them, made without a texture, so a worker that decoded a picture
    // packs it too: only the runs wait for the frame thread, not a whole picture of plain pixels.
    struct Packed {
        int width = 0, height = 0;
        std::vector<uint32_t> runs, rowStart;
        std::vector<Color32> plain; // a picture that packs no smaller stays plain
    };
    // Packs width*height pixels (top row first; fewer or more are cut or padded with clear pixels).
    static Packed packPixels(int width, int height, std::vector<Color32>&& topRowFirst);
    static std::shared_ptr<Texture32> fromPacked(Packed&& packed);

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

    // Storage order (top row first), for the renderer and PNG encoding. Unpacks a packed texture for good.
    const std::vector<Color32>& storage() const {
        unpack();
        return mPixels;
    }
    std::vector<Color32>& storage() {
        unpack();
        ++mVersion;
        return mPixels;
    }
    // w*h pixels of the rectangle at (x, y) in storage order (rows from the top), into out row by row; parts outside
    // the texture come out clear. Leaves a packed texture packed.
    void readRegion(int x, int y, int w, int h, Color32* out) const;
    // Whether every pixel of the rectangle (storage order) is fully opaque; false for an empty one.
    bool regionIsOpaque(int x, int y, int w, int h) const;
    // Packs the pixels (see the class comment); nothing for a texture without pixels.
    void pack();
    bool packed() const { return mPacked; }
    // Bytes the pixels take in memory, packed or plain.
    size_t pixelBytes() const {
        return mPacked ? mRuns.capacity() * 4 + mRowStart.capacity() * 4 : mPixels.capacity() * 4;
    }
    // Changes with every pixel write.
    uint64_t version() const { return mVersion; }
    // Written since it was last put on the renderer: what is drawn changes at the next upload.
    bool uploadPending() const { return mDirty; }
    std::vector<uint8_t> encodePng() const;

    SDL_Texture* sdlTexture(SDL_Renderer* renderer);
    // Makes the copy on the active renderer now (a big atlas costs milliseconds to allocate and fill), so a
    // loading stage pays for it instead of the first frame that draws the texture. False without a renderer.
    bool prepareForDrawing(const Sprite* sprite = nullptr);
    bool hasRendererCopy() const { return mGpu != nullptr && !mDirty; }
    // Pixel bytes its copies on the renderer take: the whole texture's and its sprites' own.
    size_t rendererCopyBytes() const;
    // Whether this renderer draws the texture's sprites from copies of their own (see sdlTextureOf).
    bool drawsBySprite(SDL_Renderer* renderer) const;
    // The renderer's copy to draw one of this texture's sprites from, and the sprite's rectangle in it. On the
    // software renderer a packed texture gives each sprite drawn a copy of its own: a large atlas of which a scene
    // draws a few pictures is not copied whole. Anything else is drawn from sdlTexture.
    SDL_Texture* sdlTextureOf(SDL_Renderer* renderer, const Sprite& sprite, SDL_Rect& src);
    // The renderer's copy to draw a moving window of the texture from (a map view scrolling over a map's picture,
    // rectangle in storage order), and the window's rectangle in it. On the software renderer a packed texture
    // draws it from a copy its sprites have already, else from a copy of the window and as much again around it,
    // made afresh once the window leaves it: a view of a few dozen pixels never holds the whole picture.
    // Anything else is drawn from sdlTexture.
    SDL_Texture* sdlTextureOfWindow(SDL_Renderer* renderer, const SDL_Rect& window, SDL_Rect& src);
    void releaseGpu();
    // Before a renderer is destroyed: drops every texture's copy on it.
    static void releaseAllGpu();
    // The renderer textures are made for; switching (or nullptr at shutdown) drops every copy on the old one.
    static void setActiveRenderer(SDL_Renderer* renderer);

private:
    // Makes the plain pixels from the packed ones; nothing when they are plain already.
    void unpack() const;
    // One packed row into out: the pixels from x, n of them (all inside the row).
    void unpackRow(int row, int x, int n, Color32* out) const;
    // Sends the pixels to mGpu, from the packed ones a band of rows at a time when packed.
    void upload();

    int mWidth = 0, mHeight = 0;
    // Logically const: a reader that asks for the whole array of a packed texture unpacks it.
    mutable std::vector<Color32> mPixels; // top row first, empty while packed
    // While packed: each row as runs, a header word (RUN_FLAG and a count, or a count of literal pixels) followed
    // by the run's one pixel or the literal pixels, and where each row starts in mRuns.
    mutable std::vector<uint32_t> mRuns;
    mutable std::vector<uint32_t> mRowStart;
    mutable bool mPacked = false;
    FilterMode mFilter = FilterMode::Point;
    bool mDirty = true;
    uint64_t mVersion = 0;
    SDL_Texture* mGpu = nullptr;
    SDL_Renderer* mGpuOwner = nullptr;
    struct SpriteGpu {
        int x = 0, y = 0, w = 0, h = 0; // the rectangle of this texture the copy holds
        SDL_Texture* texture = nullptr;
    };
    // The sprites' own copies (sdlTextureOf), on mGpuOwner; they go when the pixels are unpacked.
    mutable std::vector<SpriteGpu> mSpriteGpu;
    // The moving window's copy (sdlTextureOfWindow), on mGpuOwner; it goes with the sprites' copies.
    mutable SpriteGpu mWindowGpu;
    void releaseSpriteGpu() const;
    std::vector<std::unique_ptr<Sprite>> mSprites;

    // Never destroyed: textures held by other statics die after it at program end and still unlist themselves.
    static std::vector<Texture32*>& live();
    inline static SDL_Renderer* sActiveRenderer = nullptr;
};

// PNG bytes of an RGBA image stored top row first; empty on failure. Deterministic: same pixels, same bytes.
std::vector<uint8_t> encodePng(int width, int height, const Color32* topRowFirst);

} // namespace pf
