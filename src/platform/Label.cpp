#include "platform/Label.h"

#include <algorithm>

#include "platform/RectTransform.h"

namespace pf {

void Label::setText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    mLayoutValid = false;
}

void Label::setFontSize(float size) {
    if (size == mFontSize) return;
    mFontSize = size;
    mLayoutValid = false;
}

void Label::setMarkupSizeUnit(float unit) {
    if (unit == mMarkupSizeUnit) return;
    mMarkupSizeUnit = unit;
    mLayoutValid = false;
}

float Label::wrapWidth() const {
    if (!wrap) return 0;
    RectTransform* rt = rectTransform();
    return rt ? std::max(1.f, rt->size().x) : 0.f;
}

TextStyle Label::style(float wrapWidth) const {
    TextStyle s;
    s.fontSize = mFontSize;
    s.color = Color32{255, 255, 255, 255};
    s.wrapWidth = wrapWidth;
    s.lineSpacing = lineSpacing;
    s.align = align;
    s.markupSizeUnit = mMarkupSizeUnit;
    return s;
}

TextBounds Label::bounds() const {
    return RichText::measure(mText, style(wrapWidth()));
}

void Label::drawUi(const UiDrawContext& ctx) {
    if (mText.empty()) return;
    float ww = wrapWidth();
    // Untagged text takes the label's colour; tagged colours stay as written.
    // A fading label changes only its colour: the pieces stay where they are.
    if (mLayoutValid && ww == mLayoutWrap && !(mLayoutColor == mColor)) {
        RichText::recolor(mLayout, mColor);
        mLayoutColor = mColor;
    }
    if (!mLayoutValid || ww != mLayoutWrap) {
        TextStyle s = style(ww);
        s.color = mColor;
        mLayout = RichText::layout(mText, s);
        mLayoutValid = true;
        mLayoutWrap = ww;
        mLayoutColor = mColor;
    }
    RectTransform* rt = rectTransform();
    Vec2 size = rt ? rt->size() : Vec2{mLayout.bounds.width, mLayout.bounds.height};
    float box = ww > 0 ? ww : mLayout.bounds.width;
    float kx = align == TextAlign::Center ? 0.5f : align == TextAlign::Right ? 1.f : 0.f;
    float ky = verticalAlign == TextVAlign::Middle ? 0.5f : verticalAlign == TextVAlign::Bottom ? 1.f : 0.f;
    float left = ctx.screenRect.x + (size.x - box) * kx * ctx.scale.x;
    float top = ctx.screenRect.y + (size.y - mLayout.bounds.height) * ky * ctx.scale.y;
    RichText::draw(ctx.sdl, mLayout, left, top, ctx.scale.y, ctx.alpha);
}

} // namespace pf
