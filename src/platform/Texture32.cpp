#include "platform/Texture32.h"

#include "platform/RotatedSpriteBlit.h"
#include "platform/ScaledSpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <zlib.h>

#include "platform/Log.h"
#include "platform/PngQuick.h"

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

namespace {

void putBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

// A chunk: length, type, data, and the CRC of type and data.
void putChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    putBigEndian(out, uint32_t(size));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    putBigEndian(out, uint32_t(crc32(0, out.data() + typeAt, uInt(size + 4))));
}

// A zlib stream of one deflate block with the fixed codes, whose only matches repeat the bytes four back: on
// filtered pixel rows those are the runs (a repeated pixel, a row like the one above), found in one pass. Far
// quicker than a general deflate, and on this game's frames nearly as small.
struct BitWriter {
    std::vector<uint8_t>& out;
    uint64_t acc = 0;
    int count = 0;
    void put(uint32_t bits, int n) {
        acc |= uint64_t(bits) << count;
        count += n;
        while (count >= 8) {
            out.push_back(uint8_t(acc));
            acc >>= 8;
            count -= 8;
        }
    }
    void flush() {
        if (count > 0) out.push_back(uint8_t(acc));
        acc = 0;
        count = 0;
    }
};

struct FixedCode {
    uint32_t bits = 0;
    int n = 0;
};

uint32_t reversed(uint32_t v, int n) {
    uint32_t r = 0;
    for (int i = 0; i < n; ++i, v >>= 1)
        r = (r << 1) | (v & 1);
    return r;
}

struct FixedCodes {
    FixedCode literal[286];
    // A match length from 3 to 258: its symbol and extra bits as one code.
    FixedCode length[259];
    FixedCodes() {
        for (int s = 0; s < 286; ++s) {
            const int n = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
            const uint32_t c = s < 144   ? 0x30u + uint32_t(s)
                               : s < 256 ? 0x190u + uint32_t(s - 144)
                               : s < 280 ? uint32_t(s - 256)
                                         : 0xC0u + uint32_t(s - 280);
            literal[s] = {reversed(c, n), n};
        }
        static const int base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        for (int len = 3; len <= 258; ++len) {
            int i = 28;
            while (base[i] > len)
                --i;
            const FixedCode sym = literal[257 + i];
            length[len] = {sym.bits | (uint32_t(len - base[i]) << sym.n), sym.n + extra[i]};
        }
    }
};

std::vector<uint8_t> deflateQuick(const std::vector<uint8_t>& raw) {
    static const FixedCodes codes;
    // Distance 4 is distance code 3, five bits, no extra bits.
    const FixedCode distance4{reversed(3, 5), 5};
    std::vector<uint8_t> out;
    out.reserve(raw.size() + raw.size() / 8 + 64);
    out.push_back(0x78); // deflate, 32 KiB window
    out.push_back(0x01); // no dictionary, fastest; the pair is a multiple of 31
    BitWriter bits{out};
    bits.put(1, 1); // the last block
    bits.put(1, 2); // fixed codes
    const size_t n = raw.size();
    const uint8_t* d = raw.data();
    size_t i = 0;
    while (i < n) {
        if (i >= 4 && d[i] == d[i - 4]) {
            const size_t limit = std::min(n, i + 258);
            size_t j = i + 1;
            while (j < limit && d[j] == d[j - 4])
                ++j;
            const size_t len = j - i;
            if (len >= 3) {
                const FixedCode& l = codes.length[len];
                bits.put(l.bits | (distance4.bits << l.n), l.n + distance4.n);
                i = j;
                continue;
            }
        }
        const FixedCode& c = codes.literal[d[i]];
        bits.put(c.bits, c.n);
        ++i;
    }
    const FixedCode& end = codes.literal[256];
    bits.put(end.bits, end.n);
    bits.flush();
    const uint32_t check = uint32_t(adler32(1, raw.data(), uInt(n)));
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(check >> shift));
    return out;
}

} // namespace

std::vector<uint8_t> encodePngQuick(int width, int height, const Color32* topRowFirst) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || !topRowFirst) return out;
    const size_t rowBytes = 1 + 4 * size_t(width);
    std::vector<uint8_t> raw(rowBytes * size_t(height));
    for (int y = 0; y < height; ++y) {
        uint8_t* d = &raw[size_t(y) * rowBytes];
        const Color32* row = topRowFirst + size_t(y) * size_t(width);
        // The world is drawn at art resolution and scaled up by whole pixels, so most rows repeat the one above:
        // those take the Up filter, all zeros, which the run-length deflate passes over at once.
        if (y > 0 && std::memcmp(row, row - width, size_t(width) * 4) == 0) {
            d[0] = 2;
            std::memset(d + 1, 0, size_t(width) * 4);
            continue;
        }
        d[0] = 1; // the Sub filter: each byte less the same byte of the pixel to its left
        uint32_t left = 0;
        for (int x = 0; x < width; ++x) {
            uint32_t px;
            std::memcpy(&px, &row[x], 4);
            // Four bytewise subtractions at once, no borrow crossing between the bytes.
            const uint32_t diff = ((px | 0x80808080u) - (left & 0x7f7f7f7fu)) ^ ((px ^ ~left) & 0x80808080u);
            std::memcpy(d + 1 + 4 * size_t(x), &diff, 4);
            left = px;
        }
    }
    const std::vector<uint8_t> packed = deflateQuick(raw);
    const size_t packedSize = packed.size();
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.reserve(packedSize + 64);
    out.insert(out.end(), signature, signature + 8);
    std::vector<uint8_t> header;
    putBigEndian(header, uint32_t(width));
    putBigEndian(header, uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive filters, no interlace
    putChunk(out, "IHDR", header.data(), header.size());
    putChunk(out, "IDAT", packed.data(), packedSize);
    putChunk(out, "IEND", nullptr, 0);
    return out;
}

std::vector<Texture32*>& Texture32::live() {
    static auto* textures = new std::vector<Texture32*>();
    return *textures;
}

std::shared_ptr<Texture32> Texture32::create(int width, int height, Color32 fill) {
    return std::make_shared<Texture32>(width, height, fill);
}

std::shared_ptr<Texture32> Texture32::fromPixels(int width, int height, std::vector<Color32>&& topRowFirst) {
    if (width <= 0 || height <= 0 || topRowFirst.size() != size_t(width) * size_t(height)) return nullptr;
    auto t = create(0, 0);
    t->mWidth = width;
    t->mHeight = height;
    t->mPixels = std::move(topRowFirst);
    return t;
}

Texture32::Texture32(int width, int height, Color32 fill)
    : mWidth(std::max(0, width)), mHeight(std::max(0, height)), mPixels(size_t(mWidth) * size_t(mHeight), fill) {
    live().push_back(this);
}

Texture32::~Texture32() {
    ScaledSpriteCache::forget(this);
    releaseGpu();
    std::vector<Texture32*>& all = live();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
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

bool Texture32::decodePng(const std::vector<uint8_t>& png, int& w, int& h, std::vector<Color32>& topRowFirst,
                          std::string* error) {
    SDL_RWops* rw = png.empty() ? nullptr : SDL_RWFromConstMem(png.data(), int(png.size()));
    SDL_Surface* surf = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (!surf) {
        if (error) *error = png.empty() ? "no image data" : IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surf);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return false;
    }
    w = rgba->w;
    h = rgba->h;
    topRowFirst.resize(size_t(w) * size_t(h));
    SDL_LockSurface(rgba);
    for (int row = 0; row < h; ++row)
        std::memcpy(&topRowFirst[size_t(row) * size_t(w)],
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(row) * size_t(rgba->pitch), size_t(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

std::shared_ptr<Texture32> Texture32::fromPng(const std::vector<uint8_t>& png, std::string* error) {
    int w = 0, h = 0;
    std::vector<Color32> pixels;
    if (!decodePng(png, w, h, pixels, error)) return nullptr;
    auto tex = create(w, h);
    tex->mPixels.swap(pixels);
    ++tex->mVersion;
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

std::vector<uint8_t> encodePngQuick(const Texture32& texture) {
    return encodePngQuick(texture.width(), texture.height(), texture.storage().data());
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

bool Texture32::prepareForDrawing() {
    return sActiveRenderer && sdlTexture(sActiveRenderer) != nullptr;
}

void Texture32::releaseGpu() {
    // A renderer already destroyed took its textures with it.
    if (mGpu && mGpuOwner == sActiveRenderer) SDL_DestroyTexture(mGpu);
    mGpu = nullptr;
    mGpuOwner = nullptr;
    mDirty = true;
}

void Texture32::releaseAllGpu() {
    for (Texture32* t : live())
        t->releaseGpu();
}

void Texture32::setActiveRenderer(SDL_Renderer* renderer) {
    if (renderer != sActiveRenderer) {
        releaseAllGpu();
        ScaledSpriteCache::clear();
        RotatedSpriteBlit::clear();
    }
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
