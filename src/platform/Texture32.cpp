#include "platform/Texture32.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/Log.h"

namespace pf {

namespace {

size_t writeToVector(SDL_RWops* ctx, const void* ptr, size_t size, size_t num) {
    auto* out = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(ptr);
    out->insert(out->end(), p, p + size * num);
    return num;
}
Sint64 sizeOfVector(SDL_RWops* ctx) {
    return Sint64(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
}
Sint64 seekNone(SDL_RWops*, Sint64, int) {
    return -1;
}
int closeNone(SDL_RWops*) {
    return 0;
}

} // namespace

std::vector<uint8_t> encodePng(int width, int height, const Color32* topRowFirst) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || !topRowFirst) return out;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(topRowFirst), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surf) return out;
    SDL_RWops* rw = SDL_AllocRW();
    if (rw) {
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->write = writeToVector;
        rw->size = sizeOfVector;
        rw->seek = seekNone;
        rw->close = closeNone;
        if (IMG_SavePNG_RW(surf, rw, 0) != 0) out.clear();
        SDL_FreeRW(rw);
    }
    SDL_FreeSurface(surf);
    return out;
}

std::shared_ptr<Texture32> Texture32::create(int width, int height, Color32 fill) {
    return std::make_shared<Texture32>(width, height, fill);
}

Texture32::Texture32(int width, int height, Color32 fill)
    : mWidth(std::max(0, width)), mHeight(std::max(0, height)), mPixels(size_t(mWidth) * size_t(mHeight), fill) {
    sLive.push_back(this);
}

Texture32::~Texture32() {
    releaseGpu();
    sLive.erase(std::remove(sLive.begin(), sLive.end(), this), sLive.end());
}

std::shared_ptr<Texture32> Texture32::fromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    auto tex = create(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&tex->mPixels[size_t(row) * size_t(rgba->w)],
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(row) * size_t(rgba->pitch), size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return tex;
}

std::shared_ptr<Texture32> Texture32::fromPng(const std::vector<uint8_t>& png, std::string* error) {
    SDL_RWops* rw = png.empty() ? nullptr : SDL_RWFromConstMem(png.data(), int(png.size()));
    SDL_Surface* surf = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (!surf) {
        if (error) *error = png.empty() ? "no image data" : IMG_GetError();
        return nullptr;
    }
    auto tex = fromSurface(surf);
    SDL_FreeSurface(surf);
    if (!tex && error) *error = SDL_GetError();
    return tex;
}

Color32 Texture32::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return Color32{0, 0, 0, 0};
    return mPixels[size_t(mHeight - 1 - y) * size_t(mWidth) + size_t(x)];
}

void Texture32::setPixel(int x, int y, Color32 c) {
    ++mVersion;
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    mPixels[size_t(mHeight - 1 - y) * size_t(mWidth) + size_t(x)] = c;
}

std::vector<Color32> Texture32::getPixels32() const {
    std::vector<Color32> out(mPixels.size());
    for (int y = 0; y < mHeight; ++y)
        std::copy_n(&mPixels[size_t(mHeight - 1 - y) * size_t(mWidth)], mWidth, &out[size_t(y) * size_t(mWidth)]);
    return out;
}

void Texture32::setPixels32(const std::vector<Color32>& pixels) {
    ++mVersion;
    size_t n = std::min(pixels.size(), mPixels.size());
    for (size_t i = 0; i < n; ++i) {
        size_t y = i / size_t(mWidth), x = i % size_t(mWidth);
        mPixels[(size_t(mHeight) - 1 - y) * size_t(mWidth) + x] = pixels[i];
    }
}

void Texture32::setPixels32(int x, int y, int w, int h, const Color32* block) {
    ++mVersion;
    if (!block || w <= 0 || h <= 0) return;
    for (int j = 0; j < h; ++j) {
        int ty = y + j;
        if (ty < 0 || ty >= mHeight) continue;
        for (int i = 0; i < w; ++i) {
            int tx = x + i;
            if (tx < 0 || tx >= mWidth) continue;
            mPixels[size_t(mHeight - 1 - ty) * size_t(mWidth) + size_t(tx)] = block[size_t(j) * size_t(w) + size_t(i)];
        }
    }
}

void Texture32::fill(Color32 c) {
    ++mVersion;
    std::fill(mPixels.begin(), mPixels.end(), c);
}

void Texture32::setFilterMode(FilterMode mode) {
    mFilter = mode;
    if (mGpu) SDL_SetTextureScaleMode(mGpu, mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

Sprite* Texture32::createSprite(Rectf rect, Vec2 pivot, float pixelsPerUnit, std::string name) {
    auto s = std::make_unique<Sprite>();
    int x0 = std::clamp(int(std::lround(rect.x)), 0, mWidth);
    int y0 = std::clamp(int(std::lround(rect.y)), 0, mHeight);
    int x1 = std::clamp(int(std::lround(rect.x + rect.w)), x0, mWidth);
    int y1 = std::clamp(int(std::lround(rect.y + rect.h)), y0, mHeight);
    s->name = std::move(name);
    s->texture = this;
    s->x = x0;
    s->y = mHeight - y1;
    s->w = x1 - x0;
    s->h = y1 - y0;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    mSprites.push_back(std::move(s));
    return mSprites.back().get();
}

std::vector<uint8_t> Texture32::encodePng() const {
    return pf::encodePng(mWidth, mHeight, mPixels.data());
}

SDL_Texture* Texture32::sdlTexture(SDL_Renderer* renderer) {
    if (!renderer || mWidth == 0 || mHeight == 0) return nullptr;
    if (renderer != sActiveRenderer) setActiveRenderer(renderer);
    if (!mGpu) {
        mGpu = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, mWidth, mHeight);
        if (!mGpu) return nullptr;
        mGpuOwner = renderer;
        SDL_SetTextureBlendMode(mGpu, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(mGpu, mFilter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        mDirty = true;
    }
    if (mDirty) {
        SDL_UpdateTexture(mGpu, nullptr, mPixels.data(), mWidth * 4);
        mDirty = false;
    }
    return mGpu;
}

void Texture32::releaseGpu() {
    // A renderer already destroyed took its textures with it.
    if (mGpu && mGpuOwner == sActiveRenderer) SDL_DestroyTexture(mGpu);
    mGpu = nullptr;
    mGpuOwner = nullptr;
    mDirty = true;
}

void Texture32::releaseAllGpu() {
    for (Texture32* t : sLive)
        t->releaseGpu();
}

void Texture32::setActiveRenderer(SDL_Renderer* renderer) {
    if (renderer != sActiveRenderer) releaseAllGpu();
    sActiveRenderer = renderer;
}

bool Sprite::isOpaque() const {
    if (!texture) return false;
    if (opaqueVersion != texture->version()) {
        opaqueVersion = texture->version();
        opaque = true;
        const auto& px = static_cast<const Texture32*>(texture)->storage();
        for (int row = y; row < y + h && opaque; ++row)
            for (int col = x; col < x + w; ++col)
                if (px[size_t(row) * size_t(texture->width()) + size_t(col)].a != 255) {
                    opaque = false;
                    break;
                }
    }
    return opaque;
}

Sprite* Sprite::magentaPlaceholder() {
    // Never freed: it must outlive every atlas and renderer, whatever order statics go away in.
    static Texture32* texture = new Texture32(16, 16, Color32{255, 0, 255, 255});
    static Sprite* sprite = [] {
        Sprite* s = texture->createSprite({0, 0, 16, 16}, {0.5f, 0.5f}, 16, "placeholder");
        s->placeholder = true;
        return s;
    }();
    return sprite;
}

} // namespace pf
