#include "platform/Label.h"

#include <algorithm>

#include "platform/RectTransform.h"

namespace pf {

namespace {
int codePoints(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first letters of s, cut at a code point's start.
std::string firstLetters(const std::string& s, int letters) {
    size_t i = 0;
    for (int n = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n++ == letters) break;
    return s.substr(0, i);
}
} // namespace

void Label::pieceLetters_Build() {
    // Pieces leave out what the layout drops (line breaks, spaces at a wrap); finding each piece in the plain
    // text in turn counts those as letters too, as the reveal does.
    const std::string plain = RichText::stripTags(mText);
    mPieceFirstLetter.clear();
    size_t at = 0;
    int letter = 0;
    for (const TextPiece& p : mLayout.pieces) {
        const size_t pos = p.text.empty() ? std::string::npos : plain.find(p.text, at);
        if (pos != std::string::npos) {
            letter += codePoints(std::string_view(plain).substr(at, pos - at));
            at = pos + p.text.size();
        }
        mPieceFirstLetter.push_back(letter);
        letter += codePoints(p.text);
    }
}

const TextLayout& Label::visibleLayout() {
    if (mMaxVisible < 0) return mLayout;
    if (mVisibleBuiltFor == mMaxVisible) return mVisibleLayout;
    if (mPieceFirstLetter.size() != mLayout.pieces.size()) pieceLetters_Build();
    mVisibleLayout.pieces.clear();
    mVisibleLayout.lineWidths = mLayout.lineWidths;
    mVisibleLayout.bounds = mLayout.bounds;
    mVisibleLayout.drawable = mLayout.drawable;
    for (size_t i = 0; i < mLayout.pieces.size(); ++i) {
        const TextPiece& p = mLayout.pieces[i];
        const int first = mPieceFirstLetter[i];
        if (first >= mMaxVisible) break;
        mVisibleLayout.pieces.push_back(p);
        const int letters = codePoints(p.text);
        if (first + letters > mMaxVisible) {
            TextPiece& cut = mVisibleLayout.pieces.back();
            cut.text = firstLetters(p.text, mMaxVisible - first);
            cut.drawnTexture = nullptr;
            break;
        }
    }
    mVisibleBuiltFor = mMaxVisible;
    return mVisibleLayout;
}

void Label::setText(std::string_view text) {
    if (text == mText) return;
    mText.assign(text);
    ++mTextVersion;
    mLayoutValid = false;
    mPieceFirstLetter.clear();
    mVisibleBuiltFor = -2;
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

uint64_t Label::drawState() const {
    uint64_t h = mixState(0xCBF29CE484222325ull, mColor);
    h = mixState(h, mTextVersion);
    h = mixState(h, mFontSize);
    h = mixState(h, mMarkupSizeUnit);
    h = mixState(h, mMaxVisible);
    h = mixState(h, align);
    h = mixState(h, verticalAlign);
    h = mixState(h, wrap);
    return mixState(h, lineSpacing);
}

bool Label::drawBounds(const UiDrawContext& ctx, Rectf& out) const {
    if (mText.empty()) {
        out = {ctx.screenRect.x, ctx.screenRect.y, 0, 0};
        return true;
    }
    // Before drawUi lays a new text out, its measure (cached) gives the same block.
    const float ww = wrapWidth();
    const bool laidOut = mLayoutValid && ww == mLayoutWrap;
    const TextBounds tb = laidOut ? mLayout.bounds : RichText::measure(mText, style(ww));
    // Where drawUi puts the block's top-left corner; the lines are aligned inside the box.
    RectTransform* rt = rectTransform();
    Vec2 size = rt ? rt->size() : Vec2{tb.width, tb.height};
    float box = ww > 0 ? ww : tb.width;
    float kx = align == TextAlign::Center ? 0.5f : align == TextAlign::Right ? 1.f : 0.f;
    float ky = verticalAlign == TextVAlign::Middle ? 0.5f : verticalAlign == TextVAlign::Bottom ? 1.f : 0.f;
    float left = ctx.screenRect.x + (size.x - box) * kx * ctx.scale.x;
    float top = ctx.screenRect.y + (size.y - tb.height) * ky * ctx.scale.y;
    const float s = ctx.scale.y;
    // A line longer than its box, centred or right-aligned in it, starts left of the box.
    float x0 = std::min(0.f, box - tb.width), y0 = 0, x1 = std::max(box, tb.width), y1 = tb.height;
    // The glyphs' own pictures may stand out of their pieces (overhangs, the underline, rounding): a margin of
    // the largest piece's size. A laid-out text also counts where its pieces are.
    float biggest = mFontSize;
    if (laidOut)
        for (const TextPiece& p : mLayout.pieces) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x + p.width);
            y1 = std::max(y1, p.y + p.height);
            biggest = std::max(biggest, p.size);
        }
    out = widened({left + x0 * s, top + y0 * s, (x1 - x0) * s, (y1 - y0) * s}, biggest * s + 2);
    return true;
}

void Label::drawUi(const UiDrawContext& ctx) {
    if (mText.empty()) return;
    float ww = wrapWidth();
    // Untagged text takes the label's colour; tagged colours stay as written. The label's alpha is applied to
    // the whole text as it is drawn, so a fading label fades its coloured words with the rest.
    // A fading label changes only its colour: the pieces stay where they are.
    const Color32 opaque{mColor.r, mColor.g, mColor.b, 255};
    if (mLayoutValid && ww == mLayoutWrap && !(mLayoutColor == opaque)) {
        RichText::recolor(mLayout, opaque);
        mLayoutColor = opaque;
        mVisibleBuiltFor = -2;
    }
    if (!mLayoutValid || ww != mLayoutWrap) {
        TextStyle s = style(ww);
        s.color = opaque;
        mLayout = RichText::layout(mText, s);
        mLayoutValid = true;
        mLayoutWrap = ww;
        mLayoutColor = opaque;
        mPieceFirstLetter.clear();
        mVisibleBuiltFor = -2;
    }
    RectTransform* rt = rectTransform();
    Vec2 size = rt ? rt->size() : Vec2{mLayout.bounds.width, mLayout.bounds.height};
    float box = ww > 0 ? ww : mLayout.bounds.width;
    float kx = align == TextAlign::Center ? 0.5f : align == TextAlign::Right ? 1.f : 0.f;
    float ky = verticalAlign == TextVAlign::Middle ? 0.5f : verticalAlign == TextVAlign::Bottom ? 1.f : 0.f;
    float left = ctx.screenRect.x + (size.x - box) * kx * ctx.scale.x;
    float top = ctx.screenRect.y + (size.y - mLayout.bounds.height) * ky * ctx.scale.y;
    RichText::draw(ctx.sdl, visibleLayout(), left, top, ctx.scale.y, ctx.alpha * float(mColor.a) / 255.f);
}

} // namespace pf
