/*
 * Lays out rich text on demand and draws it at its object's position. A setter that changes a
 * value clears mValid, and the next layout(), reached through bounds() or draw(), rebuilds the
 * cached result. Sizes stay in world units until pixelsPerUnit and the object's scale turn them
 * into pixels.
 */
#include "platform/TextRenderer.h"

#include <cmath>

#include "platform/Object.h"

namespace pf {

void TextRenderer::setText(std::string text) {
    // Setting an equal text keeps the layout, so callers may repeat it every frame cheaply.
    if (text != mText) mText = std::move(text), mValid = false;
}
void TextRenderer::setFontSize(float size) {
    if (size != mFontSize) mFontSize = size, mValid = false;
}
void TextRenderer::setColor(Color32 c) {
    if (!(c == mColor)) mColor = c, mValid = false;
}
void TextRenderer::setWrapWidth(float w) {
    if (w != mWrapWidth) mWrapWidth = w, mValid = false;
}
void TextRenderer::setAlign(TextAlign a) {
    if (a != mAlign) mAlign = a, mValid = false;
}

const TextLayout& TextRenderer::layout() {
    if (!mValid) {
        TextStyle s;
        s.fontSize = mFontSize;
        s.color = mColor;
        s.wrapWidth = mWrapWidth;
        s.align = mAlign;
        mLayout = RichText::layout(mText, s);
        mValid = true;
    }
    return mLayout;
}

TextBounds TextRenderer::bounds() {
    return layout().bounds;
}

bool TextRenderer::screenBounds(const RenderContext& ctx, Rectf& out) const {
    if (!mValid || !object()) return false; // not laid out yet: draw() will lay it out
    Vec2 s = object()->lossyScale();
    float w = (mWrapWidth > 0 ? mWrapWidth : mLayout.bounds.width) * std::fabs(s.x) * ctx.pixelsPerUnit;
    float h = mLayout.bounds.height * std::fabs(s.y) * ctx.pixelsPerUnit;
    Vec2 p = ctx.toScreen(object()->position());
    // Screen y grows downward while the pivot counts from the bottom: with h 40 and pivot.y 0.25
    // the top edge lies 30 pixels above p.y.
    out = {p.x - pivot.x * w, p.y - (1 - pivot.y) * h, w, h};
    return true;
}

void TextRenderer::draw(const RenderContext& ctx) {
    if (mText.empty() || !object()) return;
    const TextLayout& l = layout();
    Vec2 s = object()->lossyScale();
    float scale = ctx.pixelsPerUnit * std::fabs(s.y);
    float boxW = (mWrapWidth > 0 ? mWrapWidth : l.bounds.width) * scale;
    float boxH = l.bounds.height * scale;
    Vec2 p = ctx.toScreen(object()->position());
    // The corner is rounded to whole pixels: p.x 100, pivot.x 0.5 and boxW 15 give 92.5, drawn at
    // 93.
    RichText::draw(ctx.sdl, l, std::round(p.x - pivot.x * boxW), std::round(p.y - (1 - pivot.y) * boxH), scale, 1,
                   ctx.overlay, ctx.drawnAreas);
}

} // namespace pf
