#include "platform/Renderer.h"

#include "platform/ScaledSpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/PixelBlend.h"
#include "platform/PixelPerfectCamera.h"
#include "platform/RichText.h"
#include "platform/ScreenTint.h"
#include "platform/SpriteMask.h"
#include "platform/Texture32.h"
#include "platform/Time.h"

namespace pf {

Renderer::ShotPlan Renderer::sShot;

namespace {
// The frame's cameras, kept so the list's capacity is reused.
std::vector<Camera*> sCameras;
} // namespace

void Renderer::init(SDL_Renderer* sdl, int width, int height, uint32_t targetFormat, SDL_Surface* softwareOutput) {
    if (sSdl && sSdl != sdl) shutdown();
    sSdl = sdl;
    sSoftwareOutput = softwareOutput;
    sTargetFormat = targetFormat ? targetFormat : uint32_t(SDL_PIXELFORMAT_ARGB8888);
    Texture32::setActiveRenderer(sdl);
    resize(width, height);
}

void Renderer::resize(int width, int height) {
    sWidth = std::max(1, width);
    sHeight = std::max(1, height);
}

void Renderer::shutdown() {
    releaseTargets(true);
    Texture32::setActiveRenderer(nullptr);
    RichText::releaseTextures();
    // The copies' textures go with the renderer; a later renderer at the same address must not find them.
    ScaledSpriteCache::clear();
    sSdl = nullptr;
    sSoftwareOutput = nullptr;
}

RenderContext Renderer::contextFor(const Camera& camera) {
    RenderContext ctx;
    ctx.sdl = sSdl;
    ctx.camera = &camera;
    ctx.viewport = camera.pixelRect();
    ctx.pixelsPerUnit = camera.pixelsPerUnit();
    Vec2 p = camera.position();
    // The camera sits on the output pixel grid, so a still sprite never shimmers as the camera moves.
    ctx.cameraPosition = {std::round(p.x * ctx.pixelsPerUnit) / ctx.pixelsPerUnit,
                          std::round(p.y * ctx.pixelsPerUnit) / ctx.pixelsPerUnit};
    return ctx;
}

RenderContext Renderer::artContextFor(const Camera& camera, const PixelPerfectCamera& ppc) {
    RenderContext ctx;
    ctx.sdl = sSdl;
    ctx.camera = &camera;
    Vec2i size = ppc.targetSize();
    ctx.viewport = {0, 0, float(size.x), float(size.y)};
    // The camera's pixels per unit already hold the extra zoom; dividing out the whole zoom leaves art pixels.
    ctx.pixelsPerUnit = camera.pixelsPerUnit() / float(std::max(1, ppc.pixelRatio()));
    Vec2 p = camera.position();
    // The world's art pixels fall on the target's pixels (also when the target has an odd size, whose centre is
    // mid-pixel), and the world moves by whole art pixels, never by fractions of one.
    const float halfW = ctx.viewport.w * 0.5f, halfH = ctx.viewport.h * 0.5f, ppu = ctx.pixelsPerUnit;
    ctx.cameraPosition = {(std::round(p.x * ppu - halfW) + halfW) / ppu, (std::round(p.y * ppu - halfH) + halfH) / ppu};
    return ctx;
}

void Renderer::collectWith(const RenderContext& ctx, uint32_t mask, std::vector<DrawItem>& out) {
    out.clear();
    const Rectf& vp = ctx.viewport;
    for (SortedRenderer* r : SortedRenderer::all()) {
        Object* o = r->object();
        if (!o || !r->isActiveAndEnabled()) continue;
        if (!(mask & (1u << (uint32_t(o->layer()) & 31u)))) continue;
        Rectf b;
        if (r->screenBounds(ctx, b) &&
            (b.w <= 0 || b.h <= 0 || b.x > vp.x + vp.w || b.y > vp.y + vp.h || b.x + b.w < vp.x || b.y + b.h < vp.y))
            continue;
        out.push_back(DrawItem{r, r->sortKey()});
    }
}

void Renderer::collect(const Camera& camera, std::vector<DrawItem>& out) {
    collectWith(contextFor(camera), camera.cullingMask(), out);
}

void Renderer::sortItems(std::vector<DrawItem>& items) {
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
}

bool Renderer::drawMasked(const RenderContext& ctx, SortedRenderer* r, const Rectf& within) {
    const SDL_Rect vp{int(within.x), int(within.y), int(within.w), int(within.h)};
    const SpriteMask* m = r->mask();
    if (m && !m->isActiveAndEnabled()) m = nullptr;
    SDL_Rect clip = vp;
    if (m) {
        Rectf w = m->worldRect();
        Vec2 a = ctx.toScreen({w.x, w.y + w.h}), b = ctx.toScreen({w.x + w.w, w.y});
        SDL_Rect mr{int(std::round(a.x)), int(std::round(a.y)), int(std::round(b.x - a.x)), int(std::round(b.y - a.y))};
        // An empty mask hides its renderers altogether.
        if (!SDL_IntersectRect(&vp, &mr, &clip) || clip.w <= 0 || clip.h <= 0) return false;
    }
    SDL_RenderSetClipRect(sSdl, &clip);
    r->draw(ctx);
    ++sLastDrawCount;
    return true;
}

void Renderer::drawDirect(const Camera& camera) {
    RenderContext ctx = contextFor(camera);
    if (ctx.viewport.w <= 0 || ctx.viewport.h <= 0) return;
    SDL_Rect vp{int(ctx.viewport.x), int(ctx.viewport.y), int(ctx.viewport.w), int(ctx.viewport.h)};
    if (camera.clearBackground()) {
        Color32 bg = camera.backgroundColor();
        SDL_SetRenderDrawBlendMode(sSdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sSdl, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderFillRect(sSdl, &vp);
    }
    collectWith(ctx, camera.cullingMask(), sItems);
    sortItems(sItems);
    for (const DrawItem& item : sItems)
        drawMasked(ctx, item.renderer, ctx.viewport);
    SDL_RenderSetClipRect(sSdl, nullptr);
}

bool Renderer::drawsAtArtResolution(const Camera& camera) {
    auto* ppc = camera.object() ? camera.object()->getComponent<PixelPerfectCamera>() : nullptr;
    // A camera that keeps what is under it would need its target blended back: it draws straight instead.
    return sSdl && ppc && ppc->isActiveAndEnabled() && ppc->drawAtArtResolution && ppc->isViewReady() &&
           camera.clearBackground() && SDL_RenderTargetSupported(sSdl);
}

SDL_Texture* Renderer::targetFor(const Camera& camera, int w, int h) {
    Target* t = nullptr;
    for (Target& x : sTargets)
        if (x.cameraSerial == camera.creationSerial()) t = &x;
    if (!t) {
        sTargets.push_back(Target{camera.creationSerial()});
        t = &sTargets.back();
    }
    t->lastFrame = sFrames;
    if (t->texture && (t->w != w || t->h != h)) {
        SDL_DestroyTexture(t->texture);
        t->texture = nullptr;
    }
    if (!t->texture) {
        t->texture = SDL_CreateTexture(sSdl, sTargetFormat, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!t->texture) {
            logError(fmt::format("Off-screen target {} x {} could not be made: {}", w, h, SDL_GetError()));
            return nullptr;
        }
        t->w = w;
        t->h = h;
        SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(t->texture, SDL_ScaleModeNearest);
    }
    return t->texture;
}

void Renderer::releaseTargets(bool all) {
    auto drop = [all](const Target& t) { return all || t.lastFrame != sFrames; };
    for (Target& t : sTargets)
        if (drop(t) && t.texture && sSdl) SDL_DestroyTexture(t.texture);
    sTargets.erase(std::remove_if(sTargets.begin(), sTargets.end(), drop), sTargets.end());
}

// The target's art pixel (i, j) covers zoom x zoom window pixels from the origin. Whole art pixels go in one exact
// integer stretch; the part-covered first and last columns and rows go as single pixels stretched to what shows,
// so nothing is clipped mid-stretch (which would bend the scale) and every art pixel stays square.
void Renderer::copyUpscaled(SDL_Texture* tex, int w, int h, int zoom, int originX, int originY, const Rectf& vp) {
    struct Band {
        int src, srcLen, dst, dstLen;
    };
    auto bands = [zoom](int origin, int count, int v0, int vLen, Band out[3]) {
        int n = 0;
        int lead = (v0 - origin) % zoom; // window pixels of the first art pixel that fall before the viewport
        int first = (v0 - origin) / zoom;
        int dst = v0, left = vLen;
        if (lead > 0 && first < count) {
            int len = std::min(zoom - lead, left);
            out[n++] = {first, 1, dst, len};
            dst += len;
            left -= len;
            ++first;
        }
        int whole = std::min(left / zoom, count - first);
        if (whole > 0) {
            out[n++] = {first, whole, dst, whole * zoom};
            dst += whole * zoom;
            left -= whole * zoom;
            first += whole;
        }
        if (left > 0 && first < count) out[n++] = {first, 1, dst, std::min(left, zoom)};
        return n;
    };
    Band cols[3], rows[3];
    int nc = bands(originX, w, int(vp.x), int(vp.w), cols);
    int nr = bands(originY, h, int(vp.y), int(vp.h), rows);
    for (int j = 0; j < nr; ++j)
        for (int i = 0; i < nc; ++i) {
            SDL_Rect src{cols[i].src, rows[j].src, cols[i].srcLen, rows[j].srcLen};
            SDL_Rect dst{cols[i].dst, rows[j].dst, cols[i].dstLen, rows[j].dstLen};
            SDL_RenderCopy(sSdl, tex, &src, &dst);
        }
}

// Into a software output we own: the target's pixels are read back once (a few hundred kilobytes), each art row is
// widened once and every further window row of it is a plain row copy. Several times faster than the renderer's
// general stretch; the picture is the same.
bool Renderer::copyUpscaledIntoSurface(SDL_Texture* tex, int w, int h, int zoom, int originX, int originY,
                                       const Rectf& vp) {
    SDL_Surface* out = sSoftwareOutput;
    if (!out || out->format->format != sTargetFormat || out->format->BytesPerPixel != 4) return false;
    sTargetPixels.resize(size_t(w) * size_t(h));
    if (SDL_SetRenderTarget(sSdl, tex) != 0 ||
        SDL_RenderReadPixels(sSdl, nullptr, sTargetFormat, sTargetPixels.data(), w * 4) != 0) {
        SDL_SetRenderTarget(sSdl, nullptr);
        return false;
    }
    SDL_SetRenderTarget(sSdl, nullptr);
    SDL_RenderFlush(sSdl);
    const int x0 = std::max(0, int(vp.x)), x1 = std::min(out->w, int(vp.x + vp.w));
    const int y0 = std::max(0, int(vp.y)), y1 = std::min(out->h, int(vp.y + vp.h));
    if (x0 >= x1 || y0 >= y1) return true;
    if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return false;
    widenArt(sTargetPixels.data(), w, h, zoom, originX, originY, x0, y0, x1, y1, static_cast<uint32_t*>(out->pixels),
             size_t(out->pitch) / 4);
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
    return true;
}

void Renderer::widenArt(const uint32_t* art, int w, int h, int zoom, int originX, int originY, int x0, int y0, int x1,
                        int y1, uint32_t* out, size_t rowPixels) {
    const size_t rowBytes = size_t(x1 - x0) * 4;
    int lastSrcRow = -1;
    uint32_t* lastRow = nullptr;
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = out + size_t(y) * rowPixels + x0;
        const int sy = std::clamp((y - originY) / zoom, 0, h - 1);
        if (sy == lastSrcRow) {
            std::memcpy(row, lastRow, rowBytes);
            continue;
        }
        const uint32_t* src = art + size_t(sy) * size_t(w);
        int x = x0;
        int sx = (x0 - originX) / zoom;
        // The first art pixel may be cut by the viewport's edge.
        int run = std::min(zoom - (x0 - originX) % zoom, x1 - x);
        while (x < x1) {
            const uint32_t c = src[std::min(sx, w - 1)];
            for (int k = 0; k < run; ++k)
                row[x - x0 + k] = c;
            x += run;
            ++sx;
            run = std::min(zoom, x1 - x);
        }
        lastSrcRow = sy;
        lastRow = row;
    }
}

bool Renderer::drawThroughTarget(const Camera& camera, const PixelPerfectCamera& ppc) {
    const Rectf vp = camera.pixelRect();
    const Vec2i size = ppc.targetSize();
    const int zoom = std::max(1, ppc.pixelRatio());
    if (vp.w <= 0 || vp.h <= 0 || size.x <= 0 || size.y <= 0) return true;
    SDL_Texture* tex = targetFor(camera, size.x, size.y);
    if (!tex || SDL_SetRenderTarget(sSdl, tex) != 0) return false;

    RenderContext art = artContextFor(camera, ppc);
    Color32 bg = camera.backgroundColor();
    SDL_RenderSetClipRect(sSdl, nullptr);
    SDL_SetRenderDrawBlendMode(sSdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sSdl, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderFillRect(sSdl, nullptr);
    collectWith(art, camera.cullingMask(), sItems);
    sortItems(sItems);
    sCrisp.clear();
    for (const DrawItem& item : sItems) {
        switch (item.renderer->drawKind()) {
        case DrawKind::WindowResolution:
            sCrisp.push_back(Crisp{item.renderer, {}});
            break;
        case DrawKind::ScreenTint:
            // Text already passed in the sort order lies under this tint: it takes the tint's colour later.
            if (auto* tint = dynamic_cast<ScreenTint*>(item.renderer); tint && drawMasked(art, tint, art.viewport))
                for (Crisp& c : sCrisp)
                    c.overlay.layer(tint->color());
            break;
        case DrawKind::Art:
            drawMasked(art, item.renderer, art.viewport);
            break;
        }
    }
    SDL_RenderSetClipRect(sSdl, nullptr);
    SDL_SetRenderTarget(sSdl, nullptr);

    // The target is centred on the viewport; what it has beyond (less than one art pixel) falls off both sides.
    int originX = int(vp.x) - (size.x * zoom - int(vp.w)) / 2;
    int originY = int(vp.y) - (size.y * zoom - int(vp.h)) / 2;
    if (copyUpscaledIntoSurface(tex, size.x, size.y, zoom, originX, originY, vp)) {
        // The whole output is the target widened: a shot of the world can be made from the target's pixels.
        if (vp.x <= 0 && vp.y <= 0 && vp.x + vp.w >= float(sWidth) && vp.y + vp.h >= float(sHeight) &&
            sSoftwareOutput->w == sWidth && sSoftwareOutput->h == sHeight) {
            sShot.fromArt = true;
            sShot.artW = size.x;
            sShot.artH = size.y;
            sShot.zoom = zoom;
            sShot.originX = originX;
            sShot.originY = originY;
        }
    } else {
        copyUpscaled(tex, size.x, size.y, zoom, originX, originY, vp);
    }

    if (!sCrisp.empty()) {
        RenderContext win = art;
        win.viewport = {float(originX), float(originY), float(size.x * zoom), float(size.y * zoom)};
        win.pixelsPerUnit = art.pixelsPerUnit * float(zoom);
        win.drawnAreas = &sCrispAreas;
        for (const Crisp& c : sCrisp) {
            win.overlay = c.overlay;
            // Clipped to the camera's viewport, not to the target's overhang.
            drawMasked(win, c.renderer, vp);
        }
        SDL_RenderSetClipRect(sSdl, nullptr);
    }
    return true;
}

void Renderer::drawCamera(const Camera& camera) {
    if (!sSdl) return;
    ++sShot.cameras;
    auto* ppc = camera.object()->getComponent<PixelPerfectCamera>();
    if (ppc && ppc->isActiveAndEnabled()) ppc->refresh();
    if (drawsAtArtResolution(camera) && drawThroughTarget(camera, *ppc)) return;
    SDL_SetRenderTarget(sSdl, nullptr);
    drawDirect(camera);
}

void Renderer::renderFrame() {
    ++sFrames;
    sLastDrawCount = 0;
    sLastUiMs = 0;
    sShot = {};
    sCrispAreas.clear();
    if (!sSdl) return;
    SDL_SetRenderTarget(sSdl, nullptr);
    SDL_RenderSetViewport(sSdl, nullptr);
    SDL_RenderSetClipRect(sSdl, nullptr);
    Camera::activeCameras(sCameras);
    const std::vector<Camera*>& cameras = sCameras;
    // A camera that fills the whole output with its own background leaves nothing of the clear to show.
    bool covered = false;
    for (Camera* cam : cameras) {
        Rectf r = cam->pixelRect();
        covered = covered ||
                  (cam->clearBackground() && r.x <= 0 && r.y <= 0 && r.w >= float(sWidth) && r.h >= float(sHeight));
    }
    if (!covered) {
        SDL_SetRenderDrawBlendMode(sSdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sSdl, 0, 0, 0, 255);
        SDL_RenderClear(sSdl);
    }
    for (Camera* cam : cameras)
        drawCamera(*cam);
    // Targets of cameras gone or drawn straight this frame.
    releaseTargets(false);
    if (sAfterCameras) {
        SDL_SetRenderTarget(sSdl, nullptr);
        SDL_RenderSetViewport(sSdl, nullptr);
        SDL_RenderSetClipRect(sSdl, nullptr);
        sShot.open = true;
        sAfterCameras();
        sShot.open = false;
    }
    // The software renderer draws each call at once (no batching), so the watch holds the UI's own pixels.
    Stopwatch uiWatch;
    uiWatch.start();
    Canvas::renderAll(sSdl);
    uiWatch.stop();
    sLastUiMs = uiWatch.elapsedMsPrecise();
    ScaledSpriteCache::endFrame();
}

bool Renderer::takeWorldShot(WorldShot& into) {
    const ShotPlan& plan = sShot;
    SDL_Surface* out = sSoftwareOutput;
    if (!sSdl || !plan.open || !plan.fromArt || plan.cameras != 1 || !out || SDL_MUSTLOCK(out) ||
        out->format->format != sTargetFormat || out->pitch % 4 != 0 ||
        sTargetPixels.size() != size_t(plan.artW) * size_t(plan.artH))
        return false;
    into.art.swap(sTargetPixels);
    into.artW = plan.artW;
    into.artH = plan.artH;
    into.zoom = plan.zoom;
    into.originX = plan.originX;
    into.originY = plan.originY;
    into.w = out->w;
    into.h = out->h;
    into.patches.clear();
    into.patchPixels.clear();
    SDL_RenderFlush(sSdl);
    const size_t rowPixels = size_t(out->pitch) / 4;
    const auto* base = static_cast<const uint32_t*>(out->pixels);
    for (const Rectf& a : sCrispAreas) {
        const int x0 = std::max(0, int(std::floor(a.x))), y0 = std::max(0, int(std::floor(a.y)));
        const int x1 = std::min(out->w, int(std::ceil(a.x + a.w))), y1 = std::min(out->h, int(std::ceil(a.y + a.h)));
        if (x0 >= x1 || y0 >= y1) continue;
        const WorldShot::Patch p{x0, y0, x1 - x0, y1 - y0, into.patchPixels.size()};
        into.patchPixels.resize(p.from + size_t(p.w) * size_t(p.h));
        for (int y = y0; y < y1; ++y)
            std::memcpy(into.patchPixels.data() + p.from + size_t(y - y0) * size_t(p.w),
                        base + size_t(y) * rowPixels + x0, size_t(p.w) * 4);
        into.patches.push_back(p);
    }
    return true;
}

void Renderer::paintWorldShot(const WorldShot& shot, uint32_t* out, size_t rowPixels) {
    if (!out || shot.w <= 0 || shot.h <= 0 || shot.art.size() < size_t(shot.artW) * size_t(shot.artH)) return;
    widenArt(shot.art.data(), shot.artW, shot.artH, shot.zoom, shot.originX, shot.originY, 0, 0, shot.w, shot.h, out,
             rowPixels);
    // Each patch was read from the finished output, so where they overlap they agree.
    for (const WorldShot::Patch& p : shot.patches)
        for (int y = 0; y < p.h; ++y)
            std::memcpy(out + size_t(p.y + y) * rowPixels + size_t(p.x),
                        shot.patchPixels.data() + p.from + size_t(y) * size_t(p.w), size_t(p.w) * 4);
}

namespace {
bool outputRows(SDL_Surface* out, uint32_t format, int x, int y, int w, int h) {
    return out && out->format->format == format && out->format->BytesPerPixel == 4 && x >= 0 && y >= 0 && w > 0 &&
           h > 0 && x + w <= out->w && y + h <= out->h;
}
} // namespace

bool Renderer::readOutputPixels(int x, int y, int w, int h, std::vector<uint32_t>& out) {
    if (!sSdl || !outputRows(sSoftwareOutput, sTargetFormat, x, y, w, h)) return false;
    out.resize(size_t(w) * size_t(h));
    return readOutputPixels(x, y, w, h, out.data());
}

bool Renderer::readOutputPixels(int x, int y, int w, int h, uint32_t* out) {
    SDL_Surface* s = sSoftwareOutput;
    if (!sSdl || !out || !outputRows(s, sTargetFormat, x, y, w, h)) return false;
    SDL_RenderFlush(sSdl);
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    const auto* base = static_cast<const uint8_t*>(s->pixels);
    for (int r = 0; r < h; ++r)
        std::memcpy(out + size_t(r) * size_t(w), base + size_t(y + r) * size_t(s->pitch) + size_t(x) * 4,
                    size_t(w) * 4);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return true;
}

bool Renderer::writeOutputPixels(int x, int y, int w, int h, const std::vector<uint32_t>& in) {
    SDL_Surface* s = sSoftwareOutput;
    if (!sSdl || !outputRows(s, sTargetFormat, x, y, w, h) || in.size() < size_t(w) * size_t(h)) return false;
    SDL_RenderFlush(sSdl);
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    auto* base = static_cast<uint8_t*>(s->pixels);
    for (int r = 0; r < h; ++r)
        std::memcpy(base + size_t(y + r) * size_t(s->pitch) + size_t(x) * 4, in.data() + size_t(r) * size_t(w),
                    size_t(w) * 4);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return true;
}

uint32_t* Renderer::outputPixels(int& rowPixels) {
    SDL_Surface* s = sSoftwareOutput;
    if (!sSdl || !outputRows(s, sTargetFormat, 0, 0, sWidth, sHeight) || SDL_MUSTLOCK(s) || s->pitch % 4 != 0)
        return nullptr;
    SDL_RenderFlush(sSdl);
    rowPixels = s->pitch / 4;
    return static_cast<uint32_t*>(s->pixels);
}

bool Renderer::blendIntoOutput(SDL_Renderer* sdl, const uint32_t* pixels, int w, int h, int rowPixels, int x, int y,
                               Color32 tint) {
    if (!sdl || sdl != sSdl || !pixels || w <= 0 || h <= 0 || sTargetFormat != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_GetRenderTarget(sdl) != nullptr)
        return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(sdl, &sx, &sy);
    SDL_Rect vp{0, 0, 0, 0};
    SDL_RenderGetViewport(sdl, &vp);
    if (sx != 1 || sy != 1 || vp.x != 0 || vp.y != 0) return false;
    int outRow = 0;
    uint32_t* out = outputPixels(outRow);
    if (!out) return false;
    SDL_Rect area{0, 0, std::min(vp.w, sWidth), std::min(vp.h, sHeight)};
    if (SDL_RenderIsClipEnabled(sdl)) {
        SDL_Rect clip{0, 0, 0, 0};
        SDL_RenderGetClipRect(sdl, &clip);
        if (!SDL_IntersectRect(&area, &clip, &area)) return true;
    }
    const SDL_Rect at{x, y, w, h};
    SDL_Rect shown;
    if (tint.a == 0 || !SDL_IntersectRect(&area, &at, &shown)) return true;
    // SDL weighs an untinted, unfaded copy with other arithmetic than a modulated one; each row keeps to its own.
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    for (int row = shown.y; row < shown.y + shown.h; ++row) {
        uint32_t* d = out + size_t(row) * size_t(outRow) + shown.x;
        const uint32_t* from = pixels + size_t(row - y) * size_t(rowPixels) + (shown.x - x);
        if (plain)
            blendPlainSameFormatRow(d, from, shown.w);
        else
            blendTintedRow(d, from, shown.w, tint);
    }
    return true;
}

bool Renderer::readScreen(Texture32& into) {
    if (!sSdl) {
        logError("screen capture: no renderer");
        return false;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sSdl, &w, &h) != 0 || w <= 0 || h <= 0) {
        w = sWidth;
        h = sHeight;
    }
    w = std::min(w, into.width());
    h = std::min(h, into.height());
    if (w <= 0 || h <= 0) return false;
    std::vector<Color32>& px = into.storage();
    const SDL_Rect r{0, 0, w, h};
    // Storage is top row first like the screen, so the rows land in place; the pitch is the texture's width.
    if (SDL_RenderReadPixels(sSdl, &r, SDL_PIXELFORMAT_RGBA32, px.data(), into.width() * 4) != 0) {
        logError(std::string("screen capture failed: ") + SDL_GetError());
        return false;
    }
    // Opaque like the screen, whatever alpha the drawing left behind.
    for (int y = 0; y < h; ++y) {
        Color32* row = px.data() + size_t(y) * size_t(into.width());
        for (int x = 0; x < w; ++x)
            row[x].a = 255;
    }
    into.apply();
    return true;
}

bool Renderer::saveScreenshot(const std::string& pngPath) {
    if (!sSdl) {
        logError("screenshot \"" + pngPath + "\": no renderer");
        return false;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sSdl, &w, &h) != 0 || w <= 0 || h <= 0) {
        w = sWidth;
        h = sHeight;
    }
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = surf && SDL_RenderReadPixels(sSdl, nullptr, SDL_PIXELFORMAT_RGBA32, surf->pixels, surf->pitch) == 0;
    if (ok) {
        // The PNG is opaque like the screen, whatever alpha the drawing left behind.
        auto* px = static_cast<uint8_t*>(surf->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px[size_t(y) * size_t(surf->pitch) + size_t(x) * 4 + 3] = 255;
        // Encoded in memory and written by us: SDL's file stream drops the error of its last flush, so a full
        // device (or a disk that fills) would be reported as a written screenshot.
        std::vector<uint8_t> png(size_t(w) * size_t(h) * 4 + size_t(h) * 8 + 65536);
        SDL_RWops* mem = SDL_RWFromMem(png.data(), int(png.size()));
        ok = mem && IMG_SavePNG_RW(surf, mem, 0) == 0;
        const Sint64 used = mem ? SDL_RWtell(mem) : -1;
        if (mem) SDL_RWclose(mem);
        if (!ok || used <= 0) {
            logError("screenshot \"" + pngPath + "\" could not be written: " + SDL_GetError());
            SDL_FreeSurface(surf);
            return false;
        }
        png.resize(size_t(used));
        std::FILE* f = std::fopen(pngPath.c_str(), "wb");
        const int openErr = errno;
        bool written = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
        int err = f ? errno : openErr;
        if (f) {
            if (std::fflush(f) != 0 && written) {
                written = false;
                err = errno;
            }
            if (std::fclose(f) != 0 && written) {
                written = false;
                err = errno;
            }
        }
        SDL_FreeSurface(surf);
        if (!written) logError("screenshot \"" + pngPath + "\" could not be written: " + std::strerror(err));
        return written;
    }
    logError("screenshot \"" + pngPath + "\" could not be written: " + SDL_GetError());
    if (surf) SDL_FreeSurface(surf);
    return false;
}

} // namespace pf
