#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

struct SDL_Renderer;

namespace pf {

// One stretch of text with a single style, as the rich-text parser found it. A line break is a run of its own.
struct RichTextRun {
    std::string text; // UTF-8, tags removed
    bool hasColor = false;
    Color32 color{255, 255, 255, 255};
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hasUnderlineColor = false;
    Color32 underlineColor{255, 255, 255, 255};
    float size = 0;      // absolute size from <size=…>, 0 = the text's base size
    float sizeScale = 1; // from <size=NN%>, multiplies the size
    bool lineBreak = false;

    // markupUnit: how many of the caller's units one unit of an absolute <size=…> stands for.
    float effectiveSize(float baseSize, float markupUnit = 1) const {
        return (size > 0 ? size * markupUnit : baseSize) * sizeScale;
    }
};

enum class TextAlign { Left, Center, Right };

// Settings of one block of text: sizes and widths are in the caller's units (canvas pixels for labels,
// world units for text in the world); the layout comes back in the same units.
struct TextStyle {
    float fontSize = 16;
    Color32 color{255, 255, 255, 255};
    float wrapWidth = 0; // 0 = no wrapping
    float lineSpacing = 1;
    TextAlign align = TextAlign::Left;
    // The caller's units per unit of an absolute <size=…>: texts written for a smaller text scale than the
    // caller's (the game's markup on canvas labels) keep their proportions to the base size.
    float markupSizeUnit = 1;
};

// A laid-out piece: one style on one line. x/y is the top-left of the piece's glyph box, y grows downwards.
struct TextPiece {
    std::string text;
    float x = 0, y = 0, width = 0, height = 0, baseline = 0; // baseline: from the piece's top
    float size = 0;
    Color32 color{255, 255, 255, 255};
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color32 underlineColor{255, 255, 255, 255};
    // The piece took the style's colour (no colour tag), and its underline follows the piece's colour, so a
    // layout can take a new style colour without being laid out again (see RichText::recolor).
    bool colorFromStyle = false;
    bool underlineFollowsColor =
        false; // The rendered texture this piece found last time and the cache generation it found it in, so a label
    // drawn frame after frame looks its texture up once instead of building a key each frame.
    mutable const void* drawnTexture = nullptr;
    mutable uint64_t drawnGeneration = 0;
    mutable int drawnPx = 0;
};

struct TextBounds {
    float width = 0;
    float height = 0;
    int lineCount = 0;
};

struct TextLayout {
    std::vector<TextPiece> pieces;
    std::vector<float> lineWidths;
    TextBounds bounds;
    bool drawable = false; // false while no font could be loaded: measured with the fixed-width fallback
};

// Our rich text: the parser for the tags the game writes, layout and measuring over SDL_ttf, and drawing with a
// cache of rendered pieces. Tags: <color=#RRGGBB>, <color=#RRGGBBAA>, </color>, <u>, <u color=#…>, </u>, <b>, </b>,
// <size=4.5>, <size="4.5">, <size=150%>, </size>, <br>; anything else in angle brackets stays literal text.
class RichText {
public:
    RichText() = delete;

    inline static const std::string DEFAULT_FONT = "Fonts/wqy-microhei.ttc";

    static std::vector<RichTextRun> parse(std::string_view text);
    static std::string stripTags(std::string_view text);
    // Letters a reader sees (code points outside tags; a line break counts as one).
    static size_t visibleCharacterCount(std::string_view text);
    // The text up to its first visibleCharsIn letters, with every tag before the cut kept whole: a letter
    // reveal never cuts inside a tag.
    static std::string visiblePrefix(std::string_view text, size_t visibleCharsIn);

    // Font by resource path (through pf::Resources) or by file path. Loaded lazily; a font that cannot be loaded
    // logs one warning and text is measured with a fixed-width fallback and not drawn.
    static void setFont(const std::string& pathOrResource);
    static bool fontAvailable();
    // Whether the loaded font draws this code point itself; false without a font. Lets a test prove that no text
    // of the game falls back to the missing-glyph box.
    static bool fontHasGlyph(char32_t codePoint);

    static TextBounds measure(std::string_view text, float fontSize, float wrapWidth = 0);
    static TextBounds measure(std::string_view text, const TextStyle& style);
    static TextLayout layout(std::string_view text, const TextStyle& style);
    static float measureRun(std::string_view plain, float size, bool bold, bool italic = false);
    static float lineHeight(float size);

    // Draws a layout with its top-left at (left, top) in render pixels; scale = render pixels per text unit. The
    // overlay stands for tints that cover the text but were drawn before it. With touched, the render pixels
    // each drawn piece may cover are added to it.
    static void draw(SDL_Renderer* renderer, const TextLayout& layout, float left, float top, float scale,
                     float alpha = 1, const ColorOverlay& overlay = {}, std::vector<Rectf>* touched = nullptr);

    // The layout as layout() would make it with style colour c: only the colours of the untagged pieces change.
    static void recolor(TextLayout& layout, Color32 c);
    // Frees fonts and cached textures (before the renderer goes away) and forgets the font choice.
    static void reset();
    static void releaseTextures();
    static size_t cachedTextureCount();
    // Off: every piece is copied through SDL, never blended straight into the output (tests and benchmarks
    // compare the two pictures and times in one run).
    static void setDirectBlend(bool on) { sDirectBlend = on; }
    // Pieces blended straight into the output since the start (tests and benchmarks).
    static uint64_t directBlendCount() { return sDirectBlends; }

private:
    inline static bool sDirectBlend = true;
    inline static uint64_t sDirectBlends = 0;
};

// Parses "#RRGGBB", "#RRGGBBAA", "#RGB" or a few colour names; false for anything else.
bool parseHtmlColor(std::string_view text, Color32& out);

} // namespace pf
