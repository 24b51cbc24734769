#include "platform/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/CanvasGroup.h"
#include "platform/ClipRect.h"
#include "platform/Graphic.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/UiCache.h"

namespace pf {

namespace {
// The rotations of the rectangles being visited, as one map of screen points (y down): p -> R(angle) p + shift,
// angle in degrees clockwise on screen. A canvas draws one tree at a time, so one map serves the visit.
struct UiTurn {
    bool turned = false;
    float angle = 0, cs = 1, sn = 0;
    Vec2 shift{0, 0};
    Vec2 apply(Vec2 p) const { return {cs * p.x - sn * p.y + shift.x, sn * p.x + cs * p.y + shift.y}; }
    // This map after a turn of degrees clockwise about a screen point: R(a + d) p + this(c - R(d) c).
    UiTurn thenTurnAbout(Vec2 c, float degrees) const {
        const float r = degrees * 3.14159265358979f / 180.f, dc = std::cos(r), ds = std::sin(r);
        UiTurn t;
        t.turned = true;
        t.angle = angle + degrees;
        t.cs = cs * dc - sn * ds;
        t.sn = sn * dc + cs * ds;
        t.shift = apply({c.x - (dc * c.x - ds * c.y), c.y - (ds * c.x + dc * c.y)});
        return t;
    }
};
UiTurn sTurn;

// The frame of the rectangle whose children are being visited (none: the parent has no rectangle). Handed down
// the visit, so a rectangle's frame is one step from its parent's instead of a walk up to the canvas for each.
const RectTransform::Frame* sParentFrame = nullptr;

// RectTransform::screenRect of a rectangle with this frame.
Rectf screenRectOf(const RectTransform::Frame& f) {
    float x0 = f.pivotWorld.x - f.pivot.x * f.size.x * f.scale.x;
    float y0 = f.pivotWorld.y - f.pivot.y * f.size.y * f.scale.y;
    float w = f.size.x * f.scale.x, h = f.size.y * f.scale.y;
    if (w < 0) x0 += w, w = -w;
    if (h < 0) y0 += h, h = -h;
    return {x0, float(Renderer::height()) - (y0 + h), w, h};
}
} // namespace

Canvas::Canvas() {
    sAll.push_back(this);
}
Canvas::~Canvas() {
    sAll.erase(std::remove(sAll.begin(), sAll.end(), this), sAll.end());
}

void Canvas::onCreate() {
    if (!object()->getComponent<RectTransform>()) object()->addComponent<RectTransform>();
}

Rectf Canvas::pixelRect() const {
    float W = float(Renderer::width()), H = float(Renderer::height());
    float x0 = std::round(std::clamp(viewport.x, 0.f, 1.f) * W);
    float x1 = std::round(std::clamp(viewport.x + viewport.w, 0.f, 1.f) * W);
    float y0 = std::round(std::clamp(viewport.y, 0.f, 1.f) * H);
    float y1 = std::round(std::clamp(viewport.y + viewport.h, 0.f, 1.f) * H);
    return {x0, H - y1, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

float Canvas::effectiveScale() const {
    if (referenceResolution.x > 0 && referenceResolution.y > 0) {
        Rectf r = pixelRect();
        if (r.w <= 0 || r.h <= 0) return 1;
        // Blend width and height matching in log space, so halving one and doubling the other cancel out.
        float lw = std::log2(r.w / referenceResolution.x), lh = std::log2(r.h / referenceResolution.y);
        float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
        return std::exp2(lw + (lh - lw) * m);
    }
    return scaleFactor > 0 ? scaleFactor : 1;
}

Vec2 Canvas::size() const {
    Rectf r = pixelRect();
    float s = effectiveScale();
    return {r.w / s, r.h / s};
}

bool Canvas::isRootCanvas() const {
    for (Object* o = object() ? object()->parent() : nullptr; o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

RectTransform::Frame Canvas::rootFrame() const {
    Rectf r = pixelRect();
    float s = effectiveScale();
    RectTransform::Frame f;
    f.size = {r.w / s, r.h / s};
    f.scale = {s, s};
    f.pivot = {0.5f, 0.5f};
    f.pivotWorld = {r.x + r.w * 0.5f, float(Renderer::height()) - (r.y + r.h * 0.5f)};
    return f;
}

void Canvas::visit(SDL_Renderer* sdl, Object* o, float alpha, Rectf clip, bool hasClip) {
    if (!o->activeSelf() || o->isDestroyed()) return;
    // Straight over the components: a list of the groups would be made every frame.
    for (auto& comp : o->components())
        if (auto* g = dynamic_cast<CanvasGroup*>(comp.get()); g && !g->isDestroyed() && g->enabled())
            alpha *= std::clamp(g->alpha, 0.f, 1.f);
    if (alpha <= 0) return;
    RectTransform* rt = o->getComponent<RectTransform>();
    RectTransform::Frame frame;
    if (rt) frame = sParentFrame ? rt->frameInParent(*sParentFrame) : rt->frame();
    if (rt) {
        if (auto* c = o->getComponent<ClipRect>(); c && c->enabled()) {
            Rectf r = screenRectOf(frame);
            clip = hasClip ? intersectRects(clip, r) : r;
            hasClip = true;
        }
    }
    if (hasClip && (clip.w <= 0 || clip.h <= 0)) return;
    // A subtree kept as a picture covers the canvas's area; a clipped one is always drawn.
    UiCache* cache = hasClip ? nullptr : UiCache::findFor(o);
    if (cache && mCollecting) {
        mSawUiCache = true;
        return;
    }
    if (cache && cache->drawFromPicture(pixelRect(), alpha)) return;
    // A rotation turns the rectangle and everything under it about its pivot (counter-clockwise in the world).
    const UiTurn outerTurn = sTurn;
    if (rt && o->localRotation() != 0) {
        const Vec2 p = frame.pivotWorld;
        sTurn = sTurn.thenTurnAbout({p.x, float(Renderer::height()) - p.y}, -o->localRotation());
    }
    if (rt) {
        UiDrawContext ctx;
        ctx.sdl = sdl;
        ctx.alpha = alpha;
        bool haveRect = false;
        for (auto& comp : o->components()) {
            auto* g = dynamic_cast<Graphic*>(comp.get());
            if (!g || !g->enabled() || g->isDestroyed()) continue;
            if (!haveRect) {
                ctx.screenRect = screenRectOf(frame);
                Vec2 s = frame.scale;
                ctx.scale = {std::fabs(s.x), std::fabs(s.y)};
                if (sTurn.turned) {
                    Rectf& r = ctx.screenRect;
                    const Vec2 c = sTurn.apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
                    r.x = c.x - r.w * 0.5f;
                    r.y = c.y - r.h * 0.5f;
                    ctx.angle = sTurn.angle;
                }
                haveRect = true;
            }
            if (mCollecting) {
                collectDraw(g, ctx, clip, hasClip);
            } else {
                UiDraw d;
                d.graphic = g;
                d.ctx = ctx;
                d.clip = clip;
                d.hasClip = hasClip;
                CanvasPicture::drawOne(sdl, d);
            }
        }
    }
    const RectTransform::Frame* outerFrame = sParentFrame;
    sParentFrame = rt ? &frame : nullptr;
    for (Object* child : o->children())
        visit(sdl, child, alpha, clip, hasClip);
    sParentFrame = outerFrame;
    sTurn = outerTurn;
    if (cache) cache->afterDraw(pixelRect(), alpha);
}

uint64_t Canvas::drawSignature(const UiDraw& d) {
    // Naming every field: one added to the context does not compile here until it joins the signature.
    const auto& [sdl, screenRect, scale, alpha, angle] = d.ctx;
    uint64_t h = d.graphic->drawState();
    const auto mix = [&h](const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 0x100000001B3ull;
    };
    mix(&d.graphic, sizeof d.graphic);
    mix(&sdl, sizeof sdl);
    mix(&screenRect, sizeof screenRect);
    mix(&scale, sizeof scale);
    mix(&alpha, sizeof alpha);
    mix(&angle, sizeof angle);
    mix(&d.hasClip, sizeof d.hasClip);
    if (d.hasClip) mix(&d.clip, sizeof d.clip);
    return h;
}

void Canvas::collectDraw(Graphic* g, const UiDrawContext& ctx, const Rectf& clip, bool hasClip) {
    UiDraw& d = mDraws.emplace_back();
    d.graphic = g;
    d.ctx = ctx;
    d.clip = clip;
    d.hasClip = hasClip;
    d.state = drawSignature(d);
    const Rectf output{0, 0, float(Renderer::width()), float(Renderer::height())};
    Rectf b;
    d.bounds = g->drawBounds(ctx, b) ? intersectRects(b, output) : output;
    if (hasClip) {
        // The clip as drawOne sets it, in whole pixels.
        const Rectf c{std::floor(clip.x), std::floor(clip.y), std::ceil(clip.w), std::ceil(clip.h)};
        d.bounds = intersectRects(d.bounds, c);
    }
}

void Canvas::render(SDL_Renderer* sdl) {
    if (!sdl || !object() || !isActiveAndEnabled()) return;
    mDraws.clear();
    sParentFrame = nullptr;
    mCollecting = true;
    mSawUiCache = false;
    visit(sdl, object(), 1, {}, false);
    mCollecting = false;
    if (mSawUiCache) {
        mPicture.forget();
        mDraws.clear();
        visit(sdl, object(), 1, {}, false);
    } else {
        mPicture.draw(sdl, mDraws, mLastDraws);
    }
    std::swap(mDraws, mLastDraws);
    SDL_RenderSetClipRect(sdl, nullptr);
}

void Canvas::renderAll(SDL_Renderer* sdl) {
    std::vector<Canvas*>& roots = sRoots;
    roots.clear();
    for (Canvas* c : sAll)
        if (c->object() && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    // Creation serials are unique, so a plain sort gives the one order (a stable sort takes a buffer each call).
    std::sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationSerial() < b->creationSerial();
    });
    for (Canvas* c : roots)
        c->render(sdl);
}

} // namespace pf
