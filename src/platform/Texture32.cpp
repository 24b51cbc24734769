#include "platform/Texture32.h"

#include "platform/RotatedSpriteBlit.h"
#include "platform/ScaledSpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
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

// The stream is fed a row at a time, so no copy of the whole filtered picture is ever made: a byte is coded once
// the 258 after it (the longest match) are there or the stream has ended, and the four before it are kept to
// match against, so the bytes come out as from one pass over the whole stream.
class QuickDeflater {
public:
    explicit QuickDeflater(std::vector<uint8_t>& out) : mOut(out), mBits{out} {
        out.push_back(0x78); // deflate, 32 KiB window
        out.push_back(0x01); // no dictionary, fastest; the pair is a multiple of 31
        mBits.put(1, 1);     // the last block
        mBits.put(1, 2);     // fixed codes
    }
    void feed(const uint8_t* data, size_t n) {
        mPending.insert(mPending.end(), data, data + n);
        mCheck = uint32_t(adler32(mCheck, data, uInt(n)));
        code(false);
    }
    void finish() {
        code(true);
        const FixedCode& end = codes().literal[256];
        mBits.put(end.bits, end.n);
        mBits.flush();
        for (int shift = 24; shift >= 0; shift -= 8)
            mOut.push_back(uint8_t(mCheck >> shift));
    }

private:
    static constexpr size_t LONGEST = 258;
    static constexpr size_t BACK = 4;
    static const FixedCodes& codes() {
        static const FixedCodes c;
        return c;
    }
    void code(bool last) {
        const FixedCodes& c = codes();
        // Distance 4 is distance code 3, five bits, no extra bits.
        const FixedCode distance4{reversed(3, 5), 5};
        const size_t n = mPending.size();
        const uint8_t* d = mPending.data();
        size_t i = mAt;
        while (i < n && (last || n - i >= LONGEST)) {
            // i >= 4 here once the stream is four bytes in: the kept bytes stand before mAt.
            if (i >= BACK && d[i] == d[i - BACK]) {
                const size_t limit = std::min(n, i + LONGEST);
                size_t j = i + 1;
                while (j < limit && d[j] == d[j - BACK])
                    ++j;
                const size_t len = j - i;
                if (len >= 3) {
                    const FixedCode& l = c.length[len];
                    mBits.put(l.bits | (distance4.bits << l.n), l.n + distance4.n);
                    i = j;
                    continue;
                }
            }
            const FixedCode& lit = c.literal[d[i]];
            mBits.put(lit.bits, lit.n);
            ++i;
        }
        // Only the four coded bytes before the next one are kept.
        const size_t drop = i > BACK ? i - BACK : 0;
        mPending.erase(mPending.begin(), mPending.begin() + long(drop));
        mAt = i - drop;
    }

    std::vector<uint8_t>& mOut;
    BitWriter mBits;
    std::vector<uint8_t> mPending;
    size_t mAt = 0;
    uint32_t mCheck = 1;
};

} // namespace

std::vector<uint8_t> encodePngQuick(int width, int height, const Color32* topRowFirst) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || !topRowFirst) return out;
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Room for a frame of pixel art, which packs to a small share of its pixels; a larger file grows as it goes.
    out.reserve(4096 + size_t(width) * size_t(height) / 8);
    out.insert(out.end(), signature, signature + 8);
    std::vector<uint8_t> header;
    putBigEndian(header, uint32_t(width));
    putBigEndian(header, uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive filters, no interlace
    putChunk(out, "IHDR", header.data(), header.size());
    // The picture's chunk is deflated straight into the file; its length goes in front once it is known.
    const size_t lengthAt = out.size();
    putBigEndian(out, 0);
    const size_t typeAt = out.size();
    out.insert(out.end(), {'I', 'D', 'A', 'T'});
    const size_t rowBytes = 1 + 4 * size_t(width);
    std::vector<uint8_t> filtered(rowBytes);
    QuickDeflater deflater(out);
    for (int y = 0; y < height; ++y) {
        uint8_t* d = filtered.data();
        const Color32* row = topRowFirst + size_t(y) * size_t(width);
        // The world is drawn at art resolution and scaled up by whole pixels, so most rows repeat the one above:
        // those take the Up filter, all zeros, which the run-length deflate passes over at once.
        if (y > 0 && std::memcmp(row, row - width, size_t(width) * 4) == 0) {
            d[0] = 2;
            std::memset(d + 1, 0, size_t(width) * 4);
        } else {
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
        deflater.feed(d, rowBytes);
    }
    deflater.finish();
    const size_t packedSize = out.size() - typeAt - 4;
    for (int k = 0; k < 4; ++k)
        out[lengthAt + size_t(k)] = uint8_t(uint32_t(packedSize) >> (24 - 8 * k));
    putBigEndian(out, uint32_t(crc32(0, out.data() + typeAt, uInt(packedSize + 4))));
    putChunk(out, "IEND", nullptr, 0);
    return out;
}

namespace {

// A packed row's header word: a run of one pixel repeated count times, or count literal pixels.
constexpr uint32_t RUN_FLAG = 0x80000000u;
// A run costs two words, so shorter ones go into the literal around them.
constexpr int MIN_RUN = 3;
// A packed texture goes to the renderer this many rows at a time, never as one plain copy of the whole picture.
constexpr int UPLOAD_BAND_ROWS = 64;

static_assert(sizeof(Color32) == 4 && std::is_trivially_copyable_v<Color32>, "a pixel is one packed word");

uint32_t wordOf(Color32 c) {
    return std::bit_cast<uint32_t>(c);
}

Color32 colourOf(uint32_t w) {
    return std::bit_cast<Color32>(w);
}

} // namespace

std::vector<Texture32*>& Texture32::live() {
    static auto* textures = new std::vector<Texture32*>();
    return *textures;
}

std::shared_ptr<Texture32> Texture32::create(int width, int height, Color32 fill) {
    return std::make_shared<Texture32>(width, height, fill);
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
    return fromDecoded(w, h, std::move(pixels));
}

std::shared_ptr<Texture32> Texture32::fromDecoded(int width, int height, std::vector<Color32>&& topRowFirst) {
    return fromPacked(packPixels(width, height, std::move(topRowFirst)));
}

std::shared_ptr<Texture32> Texture32::fromPacked(Packed&& packed) {
    auto tex = create(0, 0);
    tex->mWidth = std::max(0, packed.width);
    tex->mHeight = std::max(0, packed.height);
    ++tex->mVersion;
    if (!packed.runs.empty() || !packed.rowStart.empty()) {
        tex->mRuns.swap(packed.runs);
        tex->mRowStart.swap(packed.rowStart);
        tex->mPacked = true;
    } else {
        packed.plain.resize(size_t(tex->mWidth) * size_t(tex->mHeight));
        tex->mPixels.swap(packed.plain);
    }
    return tex;
}

Texture32::Packed Texture32::packPixels(int width, int height, std::vector<Color32>&& topRowFirst) {
    Packed out;
    out.width = std::max(0, width);
    out.height = std::max(0, height);
    topRowFirst.resize(size_t(out.width) * size_t(out.height));
    out.plain.swap(topRowFirst);
    if (out.plain.empty()) return out;
    std::vector<uint32_t> runs;
    std::vector<uint32_t> rowStart(static_cast<size_t>(out.height), 0u);
    const int w = out.width;
    for (int row = 0; row < out.height; ++row) {
        const Color32* p = &out.plain[size_t(row) * size_t(w)];
        // A row like the one above shares its runs: panels and flat art repeat rows by the dozen.
        if (row > 0 && std::memcmp(p, p - w, size_t(w) * 4) == 0) {
            rowStart[size_t(row)] = rowStart[size_t(row) - 1];
            continue;
        }
        rowStart[size_t(row)] = uint32_t(runs.size());
        auto runAt = [&](int k) {
            return k + MIN_RUN <= w && wordOf(p[k]) == wordOf(p[k + 1]) && wordOf(p[k]) == wordOf(p[k + 2]);
        };
        int i = 0;
        while (i < w) {
            if (runAt(i)) {
                int j = i + 1;
                while (j < w && wordOf(p[j]) == wordOf(p[i]))
                    ++j;
                runs.push_back(RUN_FLAG | uint32_t(j - i));
                runs.push_back(wordOf(p[i]));
                i = j;
                continue;
            }
            int k = i + 1;
            while (k < w && !runAt(k))
                ++k;
            runs.push_back(uint32_t(k - i));
            for (int m = i; m < k; ++m)
                runs.push_back(wordOf(p[m]));
            i = k;
        }
    }
    // A picture without runs (noise, a photograph) is no smaller packed: it stays plain.
    if (runs.size() + rowStart.size() >= out.plain.size()) return out;
    runs.shrink_to_fit();
    out.runs.swap(runs);
    out.rowStart.swap(rowStart);
    std::vector<Color32>().swap(out.plain);
    return out;
}

void Texture32::pack() {
    if (mPacked || mPixels.empty()) return;
    Packed p = packPixels(mWidth, mHeight, std::move(mPixels));
    if (p.runs.empty() && p.rowStart.empty()) {
        mPixels.swap(p.plain);
        return;
    }
    mRuns.swap(p.runs);
    mRowStart.swap(p.rowStart);
    std::vector<Color32>().swap(mPixels);
    mPacked = true;
}

void Texture32::unpackRow(int row, int x, int n, Color32* out) const {
    const uint32_t* w = mRuns.data() + mRowStart[size_t(row)];
    const int end = x + n;
    int at = 0;
    while (at < end) {
        const uint32_t header = *w++;
        const int count = int(header & ~RUN_FLAG);
        const int from = std::max(at, x), to = std::min(at + count, end);
        if (header & RUN_FLAG) {
            const Color32 c = colourOf(*w++);
            for (int i = from; i < to; ++i)
                out[i - x] = c;
        } else {
            if (from < to) std::transform(w + (from - at), w + (to - at), out + (from - x), colourOf);
            w += count;
        }
        at += count;
    }
}

void Texture32::unpack() const {
    if (!mPacked) return;
    // Drawn from the whole texture from now on, which follows the writes.
    releaseSpriteGpu();
    mPixels.resize(size_t(mWidth) * size_t(mHeight));
    for (int row = 0; row < mHeight; ++row)
        unpackRow(row, 0, mWidth, &mPixels[size_t(row) * size_t(mWidth)]);
    std::vector<uint32_t>().swap(mRuns);
    std::vector<uint32_t>().swap(mRowStart);
    mPacked = false;
}

void Texture32::readRegion(int x, int y, int w, int h, Color32* out) const {
    if (!out || w <= 0 || h <= 0) return;
    const int x0 = std::max(x, 0), x1 = std::min(x + w, mWidth);
    for (int j = 0; j < h; ++j) {
        Color32* to = out + size_t(j) * size_t(w);
        std::fill_n(to, w, Color32{0, 0, 0, 0});
        const int row = y + j;
        if (row < 0 || row >= mHeight || x0 >= x1) continue;
        if (mPacked)
            unpackRow(row, x0, x1 - x0, to + (x0 - x));
        else
            std::copy_n(&mPixels[size_t(row) * size_t(mWidth) + size_t(x0)], x1 - x0, to + (x0 - x));
    }
}

bool Texture32::regionIsOpaque(int x, int y, int w, int h) const {
    if (w <= 0 || h <= 0) return false;
    if (x < 0 || y < 0 || x + w > mWidth || y + h > mHeight) return false;
    std::vector<Color32> row(mPacked ? size_t(w) : 0);
    for (int j = y; j < y + h; ++j) {
        const Color32* px = row.data();
        if (mPacked)
            unpackRow(j, x, w, row.data());
        else
            px = &mPixels[size_t(j) * size_t(mWidth) + size_t(x)];
        for (int i = 0; i < w; ++i)
            if (px[i].a != 255) return false;
    }
    return true;
}

Color32 Texture32::getPixel(int x, int y) const {
    Color32 c{0, 0, 0, 0};
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return c;
    readRegion(x, mHeight - 1 - y, 1, 1, &c);
    return c;
}

void Texture32::setPixel(int x, int y, Color32 c) {
    unpack();
    ++mVersion;
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    mPixels[size_t(mHeight - 1 - y) * size_t(mWidth) + size_t(x)] = c;
}

std::vector<Color32> Texture32::getPixels32() const {
    std::vector<Color32> out(size_t(mWidth) * size_t(mHeight));
    for (int y = 0; y < mHeight; ++y)
        readRegion(0, mHeight - 1 - y, mWidth, 1, &out[size_t(y) * size_t(mWidth)]);
    return out;
}

void Texture32::setPixels32(const std::vector<Color32>& pixels) {
    unpack();
    ++mVersion;
    size_t n = std::min(pixels.size(), mPixels.size());
    for (size_t i = 0; i < n; ++i) {
        size_t y = i / size_t(mWidth), x = i % size_t(mWidth);
        mPixels[(size_t(mHeight) - 1 - y) * size_t(mWidth) + x] = pixels[i];
    }
}

void Texture32::setPixels32(int x, int y, int w, int h, const Color32* block) {
    unpack();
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
    unpack();
    ++mVersion;
    std::fill(mPixels.begin(), mPixels.end(), c);
}

void Texture32::setFilterMode(FilterMode mode) {
    mFilter = mode;
    const SDL_ScaleMode scale = mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (mGpu) SDL_SetTextureScaleMode(mGpu, scale);
    for (const SpriteGpu& g : mSpriteGpu)
        SDL_SetTextureScaleMode(g.texture, scale);
    if (mWindowGpu.texture) SDL_SetTextureScaleMode(mWindowGpu.texture, scale);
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
    if (!mPacked) return pf::encodePng(mWidth, mHeight, mPixels.data());
    std::vector<Color32> plain(size_t(mWidth) * size_t(mHeight));
    readRegion(0, 0, mWidth, mHeight, plain.data());
    return pf::encodePng(mWidth, mHeight, plain.data());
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
        upload();
        mDirty = false;
    }
    return mGpu;
}

bool Texture32::prepareForDrawing(const Sprite* sprite) {
    if (!sActiveRenderer) return false;
    // In software a packed texture's sprites get small copies of their own as they are first drawn; a copy of the
    // whole would only hold the picture twice. The sprite named is made now.
    if (drawsBySprite(sActiveRenderer)) {
        SDL_Rect src{};
        return !sprite || sdlTextureOf(sActiveRenderer, *sprite, src) != nullptr;
    }
    return sdlTexture(sActiveRenderer) != nullptr;
}

size_t Texture32::rendererCopyBytes() const {
    size_t bytes = mGpu ? size_t(mWidth) * size_t(mHeight) * 4 : 0;
    for (const SpriteGpu& g : mSpriteGpu)
        bytes += size_t(g.w) * size_t(g.h) * 4;
    if (mWindowGpu.texture) bytes += size_t(mWindowGpu.w) * size_t(mWindowGpu.h) * 4;
    return bytes;
}

bool Texture32::drawsBySprite(SDL_Renderer* renderer) const {
    return mPacked && renderer && isSoftwareRenderer(renderer);
}

void Texture32::upload() {
    if (!mPacked) {
        SDL_UpdateTexture(mGpu, nullptr, mPixels.data(), mWidth * 4);
        return;
    }
    const int band = std::min(UPLOAD_BAND_ROWS, mHeight);
    std::vector<Color32> rows(size_t(mWidth) * size_t(band));
    for (int y = 0; y < mHeight; y += band) {
        const int n = std::min(band, mHeight - y);
        for (int j = 0; j < n; ++j)
            unpackRow(y + j, 0, mWidth, &rows[size_t(j) * size_t(mWidth)]);
        const SDL_Rect r{0, y, mWidth, n};
        SDL_UpdateTexture(mGpu, &r, rows.data(), mWidth * 4);
    }
}

SDL_Texture* Texture32::sdlTextureOf(SDL_Renderer* renderer, const Sprite& sprite, SDL_Rect& src) {
    src = SDL_Rect{sprite.x, sprite.y, sprite.w, sprite.h};
    // A graphics card keeps its textures in its own memory, and draws faster from fewer of them.
    if (!drawsBySprite(renderer) || sprite.texture != this || sprite.w <= 0 || sprite.h <= 0)
        return sdlTexture(renderer);
    if (renderer != sActiveRenderer) setActiveRenderer(renderer);
    // Copies are kept by the rectangle they hold, not by the sprite drawn: a part of a picture (a bar's fill) is
    // drawn through a sprite made on the stack for that draw alone.
    auto holds = [](int x, int y, int w, int h, const Sprite& r) {
        return r.x >= x && r.y >= y && r.x + r.w <= x + w && r.y + r.h <= y + h;
    };
    for (const SpriteGpu& g : mSpriteGpu)
        if (holds(g.x, g.y, g.w, g.h, sprite)) {
            src = SDL_Rect{sprite.x - g.x, sprite.y - g.y, sprite.w, sprite.h};
            return g.texture;
        }
    // A part is copied with the smallest of the texture's own sprites around it, so its other parts find it.
    SpriteGpu made{sprite.x, sprite.y, sprite.w, sprite.h, nullptr};
    long long best = -1;
    for (const auto& own : mSprites)
        if (own && holds(own->x, own->y, own->w, own->h, sprite) && (best < 0 || (long long)own->w * own->h < best)) {
            best = (long long)own->w * own->h;
            made = SpriteGpu{own->x, own->y, own->w, own->h, nullptr};
        }
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, made.w, made.h);
    if (!t) return sdlTexture(renderer);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, mFilter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    std::vector<Color32> px(size_t(made.w) * size_t(made.h));
    readRegion(made.x, made.y, made.w, made.h, px.data());
    SDL_UpdateTexture(t, nullptr, px.data(), made.w * 4);
    mGpuOwner = renderer;
    made.texture = t;
    mSpriteGpu.push_back(made);
    src = SDL_Rect{sprite.x - made.x, sprite.y - made.y, sprite.w, sprite.h};
    return t;
}

SDL_Texture* Texture32::sdlTextureOfWindow(SDL_Renderer* renderer, const SDL_Rect& window, SDL_Rect& src) {
    src = window;
    if (!drawsBySprite(renderer) || window.w <= 0 || window.h <= 0) return sdlTexture(renderer);
    if (renderer != sActiveRenderer) setActiveRenderer(renderer);
    auto holds = [&](const SpriteGpu& g) {
        return g.texture && window.x >= g.x && window.y >= g.y && window.x + window.w <= g.x + g.w &&
               window.y + window.h <= g.y + g.h;
    };
    for (const SpriteGpu& g : mSpriteGpu)
        if (holds(g)) {
            src = SDL_Rect{window.x - g.x, window.y - g.y, window.w, window.h};
            return g.texture;
        }
    if (!holds(mWindowGpu)) {
        // Half a window more on every side, moved inside the texture rather than cut at its edges, so walking
        // about remakes it rarely and at one size, into the same texture.
        const int w = std::min(mWidth, window.w * 2), h = std::min(mHeight, window.h * 2);
        const int x = std::clamp(window.x - window.w / 2, 0, std::max(0, mWidth - w));
        const int y = std::clamp(window.y - window.h / 2, 0, std::max(0, mHeight - h));
        if (mWindowGpu.texture && (mWindowGpu.w != w || mWindowGpu.h != h)) {
            if (mGpuOwner == sActiveRenderer) SDL_DestroyTexture(mWindowGpu.texture);
            mWindowGpu.texture = nullptr;
        }
        if (!mWindowGpu.texture) {
            SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
            if (!t) return sdlTexture(renderer);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, mFilter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
            mWindowGpu.texture = t;
        }
        mWindowGpu.x = x;
        mWindowGpu.y = y;
        mWindowGpu.w = w;
        mWindowGpu.h = h;
        std::vector<Color32> px(size_t(w) * size_t(h));
        readRegion(x, y, w, h, px.data());
        SDL_UpdateTexture(mWindowGpu.texture, nullptr, px.data(), w * 4);
        mGpuOwner = renderer;
        if (!holds(mWindowGpu)) return sdlTexture(renderer); // a window reaching outside the texture
    }
    src = SDL_Rect{window.x - mWindowGpu.x, window.y - mWindowGpu.y, window.w, window.h};
    return mWindowGpu.texture;
}

void Texture32::releaseSpriteGpu() const {
    // A renderer already destroyed took its textures with it.
    for (const SpriteGpu& g : mSpriteGpu)
        if (mGpuOwner == sActiveRenderer) SDL_DestroyTexture(g.texture);
    mSpriteGpu.clear();
    if (mWindowGpu.texture && mGpuOwner == sActiveRenderer) SDL_DestroyTexture(mWindowGpu.texture);
    mWindowGpu = SpriteGpu{};
}

void Texture32::releaseGpu() {
    // A renderer already destroyed took its textures with it.
    if (mGpu && mGpuOwner == sActiveRenderer) SDL_DestroyTexture(mGpu);
    releaseSpriteGpu();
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
        // An empty sprite hides nothing behind it either way; it has always counted as opaque.
        opaque = w <= 0 || h <= 0 || static_cast<const Texture32*>(texture)->regionIsOpaque(x, y, w, h);
    }
    return opaque;
}

const std::vector<Color32>& Sprite::regionPixels() const {
    const size_t n = texture && w > 0 && h > 0 ? size_t(w) * size_t(h) : 0;
    if (!texture) {
        regionCache.clear();
    } else if (regionVersion != texture->version() || regionCache.size() != n) {
        regionVersion = texture->version();
        regionCache.resize(n);
        if (n) static_cast<const Texture32*>(texture)->readRegion(x, y, w, h, regionCache.data());
    }
    return regionCache;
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
