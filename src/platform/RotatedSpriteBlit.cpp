#include "platform/RotatedSpriteBlit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Sprite.h"
#include "platform/Texture32.h"

namespace pf {

namespace {

// The one streaming texture parts are sampled into; it only grows.
SDL_Renderer* sOwner = nullptr;
SDL_Texture* sScratch = nullptr;
int sScratchW = 0, sScratchH = 0;

SDL_Texture* scratchFor(SDL_Renderer* sdl, int w, int h) {
    if (sOwner != sdl) {
        // Another renderer: the old one's texture went with it (or goes when it does).
        sScratch = nullptr;
        sScratchW = sScratchH = 0;
        sOwner = sdl;
    }
    if (sScratch && w <= sScratchW && h <= sScratchH) return sScratch;
    const int nw = std::max(sScratchW, (w + 63) / 64 * 64), nh = std::max(sScratchH, (h + 63) / 64 * 64);
    if (sScratch) SDL_DestroyTexture(sScratch);
    sScratchW = sScratchH = 0;
    // The format SDL's own turned copy ends in, so the blend onto the target runs the same blitter.
    sScratch = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, nw, nh);
    if (!sScratch) return nullptr;
    sScratchW = nw;
    sScratchH = nh;
    return sScratch;
}

inline uint32_t argb(Color32 c) {
    return (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b);
}

// Which source column (or row) of n feeds output pixel i of m when scaled by nearest sampling, in the fixed point
// SDL's scaled blits step with, so a mirrored part keeps the very pixels SDL's copy shows.
struct NearestSteps {
    uint64_t inc, start;
    NearestSteps(int n, int m) : inc((uint64_t(uint32_t(n)) << 16) / uint64_t(m)), start(inc / 2) {}
    int at(int i) const { return int((start + uint64_t(i) * inc) >> 16); }
};

} // namespace

bool isSoftwareRenderer(SDL_Renderer* sdl) {
    static SDL_Renderer* sChecked = nullptr;
    static bool sSoftware = false;
    if (sdl != sChecked) {
        SDL_RendererInfo info{};
        sSoftware = sdl && SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        sChecked = sdl;
    }
    return sSoftware;
}

namespace {

// A box of output pixels: columns x0 to x1 and rows y0 to y1, the far edges outside.
struct PixelBox {
    int x0, y0, x1, y1;
};

// How the part turns: by the angle's cosine and sine, about its centre, which lies at (pcx, pcy) in output pixels.
struct Turn {
    bool turned;
    double cs, sn;
    Vec2 center;
    double pcx, pcy;
};

// Where the part's pixels are read: its own unpacked rectangle, or its place in the texture.
struct PartPixels {
    const Color32* src;
    size_t texW;
    int sx0, sy0;
};

// The box the part's rectangle at (X, Y), W by H, covers once turned.
PixelBox turnedBox(int X, int Y, int W, int H, const Turn& t) {
    if (!t.turned) return {X, Y, X + W, Y + H};
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    const double cx[4] = {0, double(W), 0, double(W)}, cy[4] = {0, 0, double(H), double(H)};
    for (int k = 0; k < 4; ++k) {
        const double dx = cx[k] - double(t.center.x), dy = cy[k] - double(t.center.y);
        const double x = t.pcx + t.cs * dx - t.sn * dy, y = t.pcy + t.sn * dx + t.cs * dy;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return {int(std::floor(minX)), int(std::floor(minY)), int(std::ceil(maxX)), int(std::ceil(maxY))};
}

// Only what the clip and the target let through is sampled.
PixelBox clippedToTarget(SDL_Renderer* sdl, PixelBox b) {
    SDL_Rect view{};
    SDL_RenderGetViewport(sdl, &view);
    int cx0 = 0, cy0 = 0, cx1 = view.w, cy1 = view.h;
    if (SDL_RenderIsClipEnabled(sdl)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(sdl, &clip);
        cx0 = std::max(cx0, clip.x);
        cy0 = std::max(cy0, clip.y);
        cx1 = std::min(cx1, clip.x + clip.w);
        cy1 = std::min(cy1, clip.y + clip.h);
    }
    return {std::max(b.x0, cx0), std::max(b.y0, cy0), std::min(b.x1, cx1), std::min(b.y1, cy1)};
}

// Mirrored only: the scaled part read backwards along each flipped side.
void fillMirrored(uint8_t* out, int pitch, const PixelBox& b, const Rectf& dst, const Sprite& s, bool flipX, bool flipY,
                  const PartPixels& part) {
    const int X = int(dst.x), Y = int(dst.y), W = int(dst.w), H = int(dst.h);
    const int bw = b.x1 - b.x0, bh = b.y1 - b.y0;
    const NearestSteps sx(s.w, W), sy(s.h, H);
    for (int j = 0; j < bh; ++j) {
        const int oy = b.y0 + j - Y;
        const int row = part.sy0 + sy.at(flipY ? H - 1 - oy : oy);
        const Color32* srow = part.src + size_t(row) * part.texW + size_t(part.sx0);
        auto* o = reinterpret_cast<uint32_t*>(out + size_t(j) * size_t(pitch));
        for (int i = 0; i < bw; ++i) {
            const int ox = b.x0 + i - X;
            o[i] = argb(srow[sx.at(flipX ? W - 1 - ox : ox)]);
        }
    }
}

// Each output pixel's centre turned back into the part's rectangle, taken to the pixel there as SDL's turned copy
// takes it (half a pixel up and left of the centre, so both agree on nearly every pixel), then mirrored, then
// scaled to the texture's pixels the way SDL scales before it turns.
void fillTurned(uint8_t* out, int pitch, const PixelBox& b, const Rectf& dst, const Sprite& s, bool flipX, bool flipY,
                const PartPixels& part, const Turn& t) {
    const int W = int(dst.w), H = int(dst.h);
    const int bw = b.x1 - b.x0, bh = b.y1 - b.y0;
    const NearestSteps sx(s.w, W), sy(s.h, H);
    for (int j = 0; j < bh; ++j) {
        auto* o = reinterpret_cast<uint32_t*>(out + size_t(j) * size_t(pitch));
        const double dy = double(b.y0 + j) + 0.5 - t.pcy;
        double dx = double(b.x0) + 0.5 - t.pcx;
        for (int i = 0; i < bw; ++i, dx += 1.0) {
            const int ix = int(std::floor(double(t.center.x) + t.cs * dx + t.sn * dy - 0.5));
            const int iy = int(std::floor(double(t.center.y) - t.sn * dx + t.cs * dy - 0.5));
            if (ix < 0 || iy < 0 || ix >= W || iy >= H) {
                o[i] = 0;
                continue;
            }
            const int col = sx.at(flipX ? W - 1 - ix : ix), row = sy.at(flipY ? H - 1 - iy : iy);
            o[i] = argb(part.src[size_t(part.sy0 + row) * part.texW + size_t(part.sx0 + col)]);
        }
    }
}

} // namespace

bool RotatedSpriteBlit::draw(SDL_Renderer* sdl, const Sprite& s, const Rectf& dst, float angleDegrees, Vec2 center,
                             bool flipX, bool flipY, Color32 tint, int blend) {
    if (!sEnabled || !sdl || !s.texture || s.w <= 0 || s.h <= 0 || !isSoftwareRenderer(sdl)) return false;
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(sdl, &scaleX, &scaleY);
    if (scaleX != 1 || scaleY != 1) return false;
    const Texture32& tex = *s.texture;
    // Sampled as nearest pixels only; a smoothed texture turns through SDL's filtered copy.
    if (tex.filterMode() != FilterMode::Point) return false;
    if (s.x < 0 || s.y < 0 || s.x + s.w > tex.width() || s.y + s.h > tex.height()) return false;
    // Whole pixels, cut as SDL cuts the rectangle it is given.
    const int X = int(dst.x), Y = int(dst.y), W = int(dst.w), H = int(dst.h);
    if (W <= 0 || H <= 0) return true;

    const double rad = double(angleDegrees) * (M_PI / 180.0);
    const double pcx = double(X) + double(center.x), pcy = double(Y) + double(center.y);
    const Turn turn{angleDegrees != 0, std::cos(rad), std::sin(rad), center, pcx, pcy};
    // The turned rectangle's box in output pixels, cut to the target.
    const PixelBox box = clippedToTarget(sdl, turnedBox(X, Y, W, H, turn));
    const int bw = box.x1 - box.x0, bh = box.y1 - box.y0;
    if (bw <= 0 || bh <= 0) return true;
    if (bw > MAX_SIDE || bh > MAX_SIDE) return false;

    SDL_Texture* scratch = scratchFor(sdl, bw, bh);
    if (!scratch) return false;
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect area{0, 0, bw, bh};
    if (SDL_LockTexture(scratch, &area, &pixels, &pitch) != 0) return false;

    // A packed atlas stays packed: the part is read from its own unpacked rectangle, kept on the sprite.
    const bool own = tex.packed();
    const PartPixels part{own ? s.regionPixels().data() : tex.storage().data(), own ? size_t(s.w) : size_t(tex.width()),
                          own ? 0 : s.x, own ? 0 : s.y};
    auto* out = static_cast<uint8_t*>(pixels);
    if (turn.turned)
        fillTurned(out, pitch, box, dst, s, flipX, flipY, part, turn);
    else
        fillMirrored(out, pitch, box, dst, s, flipX, flipY, part);
    SDL_UnlockTexture(scratch);

    SDL_SetTextureColorMod(scratch, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(scratch, tint.a);
    // What lies outside a turned part is clear: it must blend, whatever the part itself would do.
    SDL_SetTextureBlendMode(scratch,
                            turn.turned && blend == SDL_BLENDMODE_NONE ? SDL_BLENDMODE_BLEND : SDL_BlendMode(blend));
    const SDL_Rect to{box.x0, box.y0, bw, bh};
    SDL_RenderCopy(sdl, scratch, &area, &to);
    ++sDraws;
    return true;
}

void RotatedSpriteBlit::clear() {
    if (sScratch && sOwner) SDL_DestroyTexture(sScratch);
    sScratch = nullptr;
    sScratchW = sScratchH = 0;
    sOwner = nullptr;
}

} // namespace pf
