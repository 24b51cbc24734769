#pragma once

#include <string>
#include <string_view>

#include "platform/Graphic.h"
#include "platform/RichText.h"

namespace pf {

enum class TextVAlign { Top, Middle, Bottom };

// Rich text on a canvas, laid out inside its rectangle. fontSize is in canvas units; with wrap on, lines break at
// the rectangle's width. The layout is cached until the text or a setting changes.
class Label : public Graphic {
public:
    Label() = default;
    explicit Label(std::string text) : mText(std::move(text)) {}

    const std::string& text() const { return mText; }
    // Copies into the label's own text: a label shown again and again keeps its buffer.
    void setText(std::string_view text);
    float fontSize() const { return mFontSize; }
    void setFontSize(float size);
    // Canvas units per unit of an absolute <size=…> in the text; 1 reads such sizes as canvas units.
    float markupSizeUnit() const { return mMarkupSizeUnit; }
    void setMarkupSizeUnit(float unit);
    // How many letters are drawn from the start (tags are no letters); -1 draws them all. A letter-by-letter
    // reveal changes only this number: the text stays laid out whole, so each word keeps the line it will end on
    // and a new letter builds no new string.
    int maxVisibleCharacters() const { return mMaxVisible; }
    void setMaxVisibleCharacters(int count) { mMaxVisible = count < 0 ? -1 : count; }
    TextAlign align = TextAlign::Left;
    TextVAlign verticalAlign = TextVAlign::Top;
    bool wrap = false;
    float lineSpacing = 1;

    // Measured before layout: the bounds the text takes at the current settings (width limited when wrapping).
    TextBounds bounds() const;
    float preferredWidth() const { return bounds().width; }
    float preferredHeight() const { return bounds().height; }

    void drawUi(const UiDrawContext& ctx) override;
    uint64_t drawState() const override;
    bool drawBounds(const UiDrawContext& ctx, Rectf& out) const override;

private:
    TextStyle style(float wrapWidth) const;
    float wrapWidth() const;
    // The first letter's index of every laid-out piece, counted in the text without its tags.
    void pieceLetters_Build();
    const TextLayout& visibleLayout();

    std::string mText;
    // Counts the text's changes, so a draw state need not read the text.
    uint64_t mTextVersion = 0;
    float mFontSize = 16;
    float mMarkupSizeUnit = 1;
    TextLayout mLayout;
    bool mLayoutValid = false;
    float mLayoutWrap = -1;
    Color32 mLayoutColor;
    int mMaxVisible = -1;
    std::vector<int> mPieceFirstLetter;
    TextLayout mVisibleLayout;
    // The letter count mVisibleLayout was cut for; -2 when it must be cut again.
    int mVisibleBuiltFor = -2;
};

} // namespace pf
