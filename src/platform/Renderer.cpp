#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/PixelPerfectCamera.h"
#include "platform/RichText.h"
#include "platform/SpriteMask.h"
#include "platform/Texture32.h"

namespace pf {

void Renderer::init(SDL_Renderer* sdl, int width, int height) {
    if (sSdl && sSdl != sdl) shutdown();
    sSdl = sdl;
    Texture32::setActiveRenderer(sdl);
    resize(width, height);
}

void Renderer::resize(int width, int height) {
    sWidth = std::max(1, width);
    sHeight = std::max(1, height);
}

void Renderer::shutdown() {
    Texture32::setActiveRenderer(nullptr);
    RichText::releaseTextures();
    sSdl = nullptr;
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

void Renderer::collect(const Camera& camera, std::vector<DrawItem>& out) {
    out.clear();
    RenderContext ctx = contextFor(camera);
    const Rectf& vp = ctx.viewport;
    uint32_t mask = camera.cullingMask();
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

void Renderer::sortItems(std::vector<DrawItem>& items) {
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
}

void Renderer::drawCamera(const Camera& camera) {
    if (!sSdl) return;
    if (auto* ppc = camera.object()->getComponent<PixelPerfectCamera>(); ppc && ppc->isActiveAndEnabled())
        ppc->refresh();
    RenderContext ctx = contextFor(camera);
    if (ctx.viewport.w <= 0 || ctx.viewport.h <= 0) return;
    SDL_Rect vp{int(ctx.viewport.x), int(ctx.viewport.y), int(ctx.viewport.w), int(ctx.viewport.h)};
    if (camera.clearBackground()) {
        Color32 bg = camera.backgroundColor();
        SDL_SetRenderDrawBlendMode(sSdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sSdl, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderFillRect(sSdl, &vp);
    }
    collect(camera, sItems);
    sortItems(sItems);
    SDL_RenderSetClipRect(sSdl, &vp);
    const SpriteMask* clipped = nullptr;
    bool clipEmpty = false;
    for (const DrawItem& item : sItems) {
        const SpriteMask* m = item.renderer->mask();
        if (m && !m->isActiveAndEnabled()) m = nullptr;
        if (m != clipped) {
            SDL_Rect clip = vp;
            if (m) {
                Rectf w = m->worldRect();
                Vec2 a = ctx.toScreen({w.x, w.y + w.h}), b = ctx.toScreen({w.x + w.w, w.y});
                SDL_Rect mr{int(std::round(a.x)), int(std::round(a.y)), int(std::round(b.x - a.x)),
                            int(std::round(b.y - a.y))};
                if (!SDL_IntersectRect(&vp, &mr, &clip)) clip = SDL_Rect{vp.x, vp.y, 0, 0};
            }
            // An empty mask hides its renderers altogether.
            clipEmpty = clip.w <= 0 || clip.h <= 0;
            if (!clipEmpty) SDL_RenderSetClipRect(sSdl, &clip);
            clipped = m;
        }
        if (clipEmpty) continue;
        item.renderer->draw(ctx);
        ++sLastDrawCount;
    }
    SDL_RenderSetClipRect(sSdl, nullptr);
}

void Renderer::renderFrame() {
    ++sFrames;
    sLastDrawCount = 0;
    if (!sSdl) return;
    SDL_RenderSetViewport(sSdl, nullptr);
    SDL_RenderSetClipRect(sSdl, nullptr);
    SDL_SetRenderDrawBlendMode(sSdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sSdl, 0, 0, 0, 255);
    SDL_RenderClear(sSdl);
    for (Camera* cam : Camera::activeCameras())
        drawCamera(*cam);
    Canvas::renderAll(sSdl);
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
        ok = IMG_SavePNG(surf, pngPath.c_str()) == 0;
    }
    if (!ok) logError("screenshot \"" + pngPath + "\" could not be written: " + SDL_GetError());
    if (surf) SDL_FreeSurface(surf);
    return ok;
}

} // namespace pf
