#pragma once

#include <string>

#include "platform/RichText.h"
#include "platform/SortedRenderer.h"

namespace pf {

// Rich text in the world, sorted among the sprites. fontSize and wrapWidth are in world units; the pivot is a
// fraction of the text block from its bottom-left corner, placed at the object's position.
class TextRenderer : public SortedRenderer {
public:
    TextRenderer() = default;
    explicit TextRenderer(std::string text) : mText(std::move(text)) {}

    const std::string& text() const { return mText; }
    void setText(std::string text);
    float fontSize() const { return mFontSize; }
    void setFontSize(float size);
    Color32 color() const { return mColor; }
    void setColor(Color32 c);
    float wrapWidth() const { return mWrapWidth; }
    void setWrapWidth(float w);
    TextAlign align() const { return mAlign; }
    void setAlign(TextAlign a);
    Vec2 pivot{0.5f, 0.5f};

    TextBounds bounds();

    bool screenBounds(const RenderContext& ctx, Rectf& out) const override;
    void draw(const RenderContext& ctx) override;
    // Text stays legible over a world drawn at art resolution.
    DrawKind drawKind() const override { return DrawKind::WindowResolution; }

private:
    const TextLayout& layout();

    std::string mText;
    float mFontSize = 0.5f;
    Color32 mColor{255, 255, 255, 255};
    float mWrapWidth = 0;
    TextAlign mAlign = TextAlign::Center;
    TextLayout mLayout;
    bool mValid = false;
};

} // namespace pf
