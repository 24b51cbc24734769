/*
 * Lays out and draws text with inline tags for colour, bold, italic, underline, size and line
 * breaks. parse turns the markup into styled runs, breakIntoLines cuts them into words and lines,
 * placeLines measures and positions the pieces, and layout aligns them; draw then puts the
 * finished pieces on the screen. One FontState, reached through state(), holds the font and the
 * caches of widths, bounds and glyph textures. ensureFont loads the font on first use, so setFont
 * only marks it for loading. Positions are in layout units and draw applies the scale, so one
 * layout can be drawn at several scales.
 */
#include "platform/RichText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/Atlas.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"

namespace pf {

namespace {

// Widths are measured once at this pixel size and scaled linearly, so a measure never depends on the screen.
constexpr int REFERENCE_PX = 48;
// Once the width cache holds more than this, it is emptied whole and fills again from what is
// still measured.
constexpr size_t WIDTH_CACHE_LIMIT = 20000;
// Slots of the measure cache. A panel re-measures the same few dozen labels whenever what it shows changes
// back and forth (a drag across inventory slots, a hover moving between offers); a small direct-mapped table
// answers those without laying the text out again.
constexpr size_t MEASURE_CACHE_SLOTS = 256;
// Past this many textures draw looks for stale ones. It triggers a sweep and is no hard cap, since
// textures used lately stay.
constexpr size_t TEXTURE_CACHE_LIMIT = 768;

// One piece of text rendered in white at one pixel size and style. There is no destructor, so code
// that erases an entry has to deal with its texture first.
struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    // The drawCounter value at the last draw, by which the sweep tells stale entries.
    uint64_t lastUse = 0;
    // The texture's own pixels (ARGB8888, w x h): drawn at their size they are blended straight into the software
    // output, several times faster than SDL's blit of a modulated texture. Empty where the glyphs came in
    // another format; those draw through SDL.
    std::vector<uint32_t> pixels;
};

// Everything that depends on the current font. Open fonts read their glyphs from bytes, so they
// must be closed before the mapping is.
struct FontState {
    std::string path = RichText::DEFAULT_FONT;
    // Set on the first attempt whatever its result, so a font that fails is logged once and not
    // tried again until setFont names another or reset runs.
    bool tried = false;
    bool ok = false;
    // Mapped, not read: of a font with every script's glyphs a game's texts touch a small part.
    MappedFile bytes;
    std::map<std::pair<int, int>, TTF_Font*> fonts; // by pixel size and style bits
    // Width at REFERENCE_PX, keyed by style letter and text: "bHP" for a bold "HP".
    std::unordered_map<std::string, int> widths;
    // Keyed by pixel size, style letter and text, as in "24bHP"; the letter ends the number, so
    // size and text cannot run together. Pieces keep pointers to the values, which an
    // unordered_map leaves in place when it grows.
    std::unordered_map<std::string, CachedTexture> textures;
    SDL_Renderer* textureOwner = nullptr;
    // Counts calls of draw, not frames.
    uint64_t drawCounter = 0;
    // Moves on whenever a cached texture goes, so pieces holding one look it up again.
    uint64_t textureGeneration = 1;
    // Ratios, replaced by the font's own once it loads: a lineSkip of 1.2 puts lines of size 20 at
    // 24 apart.
    float ascent = 0.8f, height = 1.0f, lineSkip = 1.2f; // per unit of size
    // What measure() found for a text in one style; only the style's fields that move glyphs are kept.
    struct Measured {
        bool used = false;
        std::string text;
        float fontSize = 0, wrapWidth = 0, lineSpacing = 0, markupSizeUnit = 0;
        TextBounds bounds;
    };
    std::array<Measured, MEASURE_CACHE_SLOTS> measured;
};

// Clearing the flags is enough, as measure reads nothing else from an unused slot.
void forgetMeasured(FontState& s) {
    for (auto& m : s.measured)
        m.used = false;
}

FontState& state() {
    static FontState s;
    return s;
}

// ASCII only and byte for byte: UTF-8 sequences pass unchanged and the length stays the same,
// which applyTag relies on to cut the name off a tag.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Strips one pair of matching quotes; a quote without its partner stays part of the value.
std::string_view unquote(std::string_view s) {
    s = trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

// The whole text must be a finite number: "12px" fails because p stops early, and "inf" fails
// isfinite. from_chars does not accept a leading plus, so that is removed by hand.
bool parseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    if (s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Decodes one UTF-8 code point at i; malformed bytes count as one code point each so nothing loops forever.
uint32_t decodeUtf8(std::string_view s, size_t i, size_t& len) {
    auto c = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the length. For C3 A9, C3 >> 5 is 6, so n is 2, cp starts
    // as 3, and (3 << 6) | 0x29 gives E9.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the text counts as a single byte, so s[i + k] stays in
    // range.
    if (i + n > s.size()) n = 1;
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            len = 1;
            return c;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    len = size_t(n);
    return cp;
}

// Characters that take a full square, such as Hangul, kana and Han. breakIntoLines may break on
// either side of them, and measureRun gives them double width when no font is loaded.
bool isWide(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

void closeFonts(FontState& s) {
    for (auto& [key, font] : s.fonts)
        TTF_CloseFont(font);
    s.fonts.clear();
}

// The cache keys' style letter: regular, bold, italic, both.
char styleLetter(bool bold, bool italic) {
    return italic ? (bold ? 'j' : 'i') : (bold ? 'b' : 'r');
}

// Returns the font for one pixel size and style, opening it on first request. The map owns it, so
// callers must not close it. The bytes must be mapped already, which is why ensureFont comes
// first. A failure gives nullptr and is not remembered.
TTF_Font* openFont(int px, bool bold, bool italic = false) {
    FontState& s = state();
    px = std::clamp(px, 1, 512);
    auto key = std::make_pair(px, (bold ? 1 : 0) | (italic ? 2 : 0));
    if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(s.bytes.data(), int(s.bytes.size()));
    // The 1 hands the stream to SDL_ttf to free; the last 0 picks the first face when the file is
    // a collection.
    TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, px, 0) : nullptr;
    if (font && (bold || italic)) TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    if (font) s.fonts[key] = font;
    return font;
}

// Loads the font on the first call and repeats the stored result after that. A regular file at the
// path wins; otherwise the resource pack is asked.
bool ensureFont() {
    FontState& s = state();
    if (s.tried) return s.ok;
    s.tried = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logWarning(std::string("rich text: SDL_ttf init failed: ") + TTF_GetError());
        return false;
    }
    // setFont closes the old fonts but leaves their mapping, which goes here.
    s.bytes.close();
    bool loaded = false;
    std::error_code ec;
    if (std::filesystem::is_regular_file(s.path, ec)) loaded = s.bytes.open(s.path);
    // A file path that is not there is not a resource either (and the resource service refuses absolute paths).
    if (!loaded && !s.path.empty() && s.path.front() != '/') {
        const std::string file = Resources::resolve(s.path);
        loaded = !file.empty() && s.bytes.open(file);
    }
    TTF_Font* ref = loaded ? openFont(REFERENCE_PX, false) : nullptr;
    if (!ref) {
        logWarning("rich text: font \"" + s.path +
                   "\" could not be loaded; text is measured with a fixed-width "
                   "fallback and not drawn");
        s.bytes.close();
        return false;
    }
    // Metrics become fractions of the size: an ascent of 36 at 48 pixels is 0.75, so text of size
    // 20 has its baseline 15 below its top.
    s.ascent = float(TTF_FontAscent(ref)) / REFERENCE_PX;
    s.height = float(TTF_FontHeight(ref)) / REFERENCE_PX;
    s.lineSkip = float(TTF_FontLineSkip(ref)) / REFERENCE_PX;
    s.ok = true;
    return true;
}

float ascentOf(float size) {
    return (ensureFont() ? state().ascent : 0.8f) * size;
}
float heightOf(float size) {
    return (ensureFont() ? state().height : 1.0f) * size;
}

// destroy = false when the owning renderer may already be gone (it freed its textures itself).
void releaseTexturesOf(FontState& s, bool destroy = true) {
    for (auto& [key, t] : s.textures)
        if (t.texture && destroy) SDL_DestroyTexture(t.texture);
    s.textures.clear();
    // Pieces hold raw pointers into the map, so the generation has to move whenever entries go.
    ++s.textureGeneration;
    s.textureOwner = nullptr;
}

// Parser state: every tag pushes, its closing tag pops, so nesting works and a stray closing tag is harmless.
struct ParseState {
    // The innermost colour is last; an empty stack leaves the colour to the TextStyle.
    std::vector<Color32> colors;
    // nullopt stands for an underline without a colour of its own, which follows the text's
    // colour.
    std::vector<std::optional<Color32>> underlines;
    // A count and not a flag, so in "<b>a<b>b</b>c</b>" the c is still bold.
    int bold = 0;
    int italic = 0;
    // size is the absolute size in force, 0 when none was given; scale is the product of the
    // percentages applied since.
    struct Size {
        float size, scale;
    };
    std::vector<Size> sizes;

    RichTextRun style() const {
        RichTextRun r;
        if (!colors.empty()) {
            r.hasColor = true;
            r.color = colors.back();
        }
        r.bold = bold > 0;
        r.italic = italic > 0;
        if (!underlines.empty()) {
            r.underline = true;
            if (underlines.back()) {
                r.hasUnderlineColor = true;
                r.underlineColor = *underlines.back();
            }
        }
        if (!sizes.empty()) {
            r.size = sizes.back().size;
            r.sizeScale = sizes.back().scale;
        }
        return r;
    }
};

// Applies one tag; false when the tag is not ours (it is then kept as literal text).
bool applyTag(std::string_view body, ParseState& st, bool& lineBreak) {
    std::string_view t = trim(body);
    // The name ends at '=' or a blank, so "color=red" gives "color" and leaves "=red" in rest.
    std::string name = lower(t.substr(0, std::min(t.find_first_of("= \t"), t.size())));
    std::string_view rest = t.substr(name.size());
    rest = trim(rest);
    if (name == "br" || name == "br/") {
        // "<br />" arrives as "br" with "/" left over, "<br/>" as the name "br/".
        if (!rest.empty() && rest != "/") return false;
        lineBreak = true;
        return true;
    }
    if (name == "b" || name == "i") {
        if (!rest.empty()) return false;
        ++(name == "b" ? st.bold : st.italic);
        return true;
    }
    // A closing tag undoes the latest opening of its own kind whatever else is open, so in
    // "<b><i>x</b>y</i>" the y is italic only.
    if (name == "/b" || name == "/i" || name == "/color" || name == "/u" || name == "/size") {
        if (!rest.empty()) return false;
        if (name == "/b" && st.bold > 0) --st.bold;
        if (name == "/i" && st.italic > 0) --st.italic;
        if (name == "/color" && !st.colors.empty()) st.colors.pop_back();
        if (name == "/u" && !st.underlines.empty()) st.underlines.pop_back();
        if (name == "/size" && !st.sizes.empty()) st.sizes.pop_back();
        return true;
    }
    if (name == "color") {
        if (rest.empty() || rest.front() != '=') return false;
        Color32 c;
        if (!parseHtmlColor(unquote(rest.substr(1)), c)) return false;
        st.colors.push_back(c);
        return true;
    }
    if (name == "u") {
        if (rest.empty()) {
            st.underlines.push_back(std::nullopt);
            return true;
        }
        // For "u color=#f00" attr is the part before '='; it is trimmed, so blanks around the '='
        // are accepted.
        std::string attr = lower(rest.substr(0, std::min(rest.find('='), rest.size())));
        if (std::string(trim(attr)) != "color" || rest.find('=') == std::string_view::npos) return false;
        Color32 c;
        if (!parseHtmlColor(unquote(rest.substr(rest.find('=') + 1)), c)) return false;
        st.underlines.push_back(c);
        return true;
    }
    if (name == "size") {
        if (rest.empty() || rest.front() != '=') return false;
        std::string_view v = unquote(rest.substr(1));
        // Starts from the enclosing size, so percentages multiply: 50% inside 50% gives scale
        // 0.25, and 50% inside size 30 keeps 30 with scale 0.5.
        ParseState::Size sz{st.sizes.empty() ? 0.f : st.sizes.back().size,
                            st.sizes.empty() ? 1.f : st.sizes.back().scale};
        float f = 0;
        if (!v.empty() && v.back() == '%') {
            if (!parseFloat(v.substr(0, v.size() - 1), f) || f < 0) return false;
            sz.scale *= f / 100.f;
        } else {
            // An absolute size replaces the enclosing one along with its scale. Zero is refused
            // here although 0% is taken above.
            if (!parseFloat(v, f) || f <= 0) return false;
            sz.size = f;
            sz.scale = 1;
        }
        st.sizes.push_back(sz);
        return true;
    }
    return false;
}

// The smallest stretch that breakIntoLines places as a whole. run is an index into the parsed
// runs, by which placeLines finds the style and joins neighbours.
struct Unit {
    std::string text;
    size_t run = 0;
    float width = 0;
    bool space = false;
};

} // namespace

// Takes a colour name in any case, or # with 3, 4, 6 or 8 hex digits; without alpha digits the
// colour is opaque. out is written only on success.
bool parseHtmlColor(std::string_view text, Color32& out) {
    text = trim(text);
    static const std::pair<const char*, Color32> names[] = {
        {"black", {0, 0, 0, 255}},      {"white", {255, 255, 255, 255}}, {"red", {255, 0, 0, 255}},
        {"green", {0, 255, 0, 255}},    {"blue", {0, 0, 255, 255}},      {"yellow", {255, 255, 0, 255}},
        {"orange", {255, 128, 0, 255}}, {"purple", {160, 32, 240, 255}}, {"grey", {128, 128, 128, 255}},
        {"gray", {128, 128, 128, 255}}, {"cyan", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}},
    };
    if (text.empty()) return false;
    if (text.front() != '#') {
        std::string n = lower(text);
        for (auto& [name, c] : names)
            if (n == name) {
                out = c;
                return true;
            }
        return false;
    }
    std::string_view hex = text.substr(1);
    auto nib = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Checked before digits are combined, as nib's -1 would otherwise enter the arithmetic.
    for (char c : hex)
        if (nib(c) < 0) return false;
    auto byte = [&](size_t i) { return uint8_t(nib(hex[i]) * 16 + nib(hex[i + 1])); };
    if (hex.size() == 6 || hex.size() == 8) {
        out = Color32{byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : uint8_t(255)};
        return true;
    }
    if (hex.size() == 3 || hex.size() == 4) {
        // Times 17 repeats the digit: in "#f80" the 8 becomes 136, or 0x88, so the colour is (255,
        // 136, 0).
        auto one = [&](size_t i) { return uint8_t(nib(hex[i]) * 17); };
        out = Color32{one(0), one(1), one(2), hex.size() == 4 ? one(3) : uint8_t(255)};
        return true;
    }
    return false;
}

// Scans once, gathering plain bytes in current and closing a run at each applied tag or line
// break. "a<b>b</b>\nc" gives "a", a bold "b", a break and "c". A tag left open lasts to the end
// of the text.
std::vector<RichTextRun> RichText::parse(std::string_view text) {
    std::vector<RichTextRun> runs;
    ParseState st;
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        RichTextRun r = st.style();
        r.text = std::move(current);
        current.clear();
        runs.push_back(std::move(r));
    };
    auto lineBreak = [&] {
        flush();
        // The break carries the current style because its size sets the height of the next line if
        // that line stays empty.
        RichTextRun r = st.style();
        r.lineBreak = true;
        runs.push_back(std::move(r));
    };
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            lineBreak();
            ++i;
            continue;
        }
        // Dropped, so "\r\n" gives one break.
        if (c == '\r') {
            ++i;
            continue;
        }
        if (c == '<') {
            size_t close = text.find('>', i + 1);
            size_t nextOpen = text.find('<', i + 1);
            // Another '<' before the '>' means this one opens no tag: in "a < b <b>c" the first
            // stays text and the second is applied.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                // The tag is applied to a copy, since flush still needs the old style for the text
                // gathered before it.
                ParseState trial = st;
                bool br = false;
                if (applyTag(text.substr(i + 1, close - i - 1), trial, br)) {
                    if (br) {
                        lineBreak();
                    } else {
                        flush();
                        st = std::move(trial);
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        current.push_back(c);
        ++i;
    }
    flush();
    return runs;
}

namespace {
// Length of the tag at i when it is one the parser applies, else 0.
size_t tagLengthAt(std::string_view text, size_t i, const ParseState& st) {
    if (text[i] != '<') return 0;
    // The same test as in parse. The two must agree, or letter counts would drift from what is
    // laid out.
    size_t close = text.find('>', i + 1);
    size_t nextOpen = text.find('<', i + 1);
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) return 0;
    ParseState trial = st;
    bool br = false;
    return applyTag(text.substr(i + 1, close - i - 1), trial, br) ? close - i + 1 : 0;
}

size_t utf8Length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

// Walks the text letter by letter; stops before the letter numbered limitIn. Returns the byte position.
size_t walkVisible(std::string_view text, size_t limitIn, size_t& countOut) {
    ParseState st;
    size_t i = 0;
    countOut = 0;
    while (i < text.size()) {
        // Tags are stepped over even once the limit is reached, so a closing tag right after the
        // last letter is included: "<b>ab</b>c" with limit 2 returns 9, just before the c.
        if (size_t n = tagLengthAt(text, i, st)) {
            bool br = false;
            // n includes both angle brackets, so the body is n - 2 long.
            applyTag(text.substr(i + 1, n - 2), st, br);
            // A <br> counts as one letter, as a newline character does further down.
            if (br) {
                if (countOut >= limitIn) return i;
                countOut++;
            }
            i += n;
            continue;
        }
        if (text[i] == '\r') {
            ++i;
            continue;
        }
        if (countOut >= limitIn) return i;
        // The min stops a sequence cut off at the end from stepping past the text.
        i += std::min(utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        countOut++;
    }
    return i;
}
} // namespace

size_t RichText::visibleCharacterCount(std::string_view text) {
    size_t n = 0;
    walkVisible(text, static_cast<size_t>(-1), n);
    return n;
}

// Cuts the markup without closing open tags, which parse accepts, so the prefix keeps its styles:
// "<b>ab</b>" with 1 gives "<b>a".
std::string RichText::visiblePrefix(std::string_view text, size_t visibleCharsIn) {
    size_t n = 0;
    return std::string(text.substr(0, walkVisible(text, visibleCharsIn, n)));
}

// Built on parse, so tags it does not apply stay in the result as text and carriage returns
// vanish.
std::string RichText::stripTags(std::string_view text) {
    std::string out;
    for (const RichTextRun& r : parse(text))
        out += r.lineBreak ? std::string("\n") : r.text;
    return out;
}

// Drops everything tied to the old font and leaves loading to the next ensureFont. Cached textures
// are destroyed here, so the renderer that made them must still exist.
void RichText::setFont(const std::string& pathOrResource) {
    FontState& s = state();
    // Naming the current font again keeps the caches, and does not retry one that failed to load.
    if (s.path == pathOrResource && s.tried) return;
    releaseTexturesOf(s);
    closeFonts(s);
    s.widths.clear();
    forgetMeasured(s);
    s.path = pathOrResource;
    s.tried = false;
    s.ok = false;
}

bool RichText::fontAvailable() {
    return ensureFont();
}

bool RichText::fontHasGlyph(char32_t codePoint) {
    if (!ensureFont()) return false;
    TTF_Font* font = openFont(REFERENCE_PX, false);
    return font && TTF_GlyphIsProvided32(font, Uint32(codePoint)) != 0;
}

// Width of plain text, tags not interpreted, scaled from one cached measure at the reference size:
// 96 at 48 pixels is 48 at size 24.
float RichText::measureRun(std::string_view plain, float size, bool bold, bool italic) {
    if (plain.empty() || size <= 0) return 0;
    FontState& s = state();
    // Without a font a narrow character takes half the size and a wide one all of it, so "ab" at
    // size 20 is 20 wide.
    if (!ensureFont()) {
        float w = 0;
        for (size_t i = 0, len = 0; i < plain.size(); i += len)
            w += isWide(decodeUtf8(plain, i, len)) ? 1.f : 0.5f;
        return w * size;
    }
    std::string key;
    key.reserve(plain.size() + 1);
    key.push_back(styleLetter(bold, italic));
    key.append(plain);
    auto it = s.widths.find(key);
    if (it == s.widths.end()) {
        if (s.widths.size() > WIDTH_CACHE_LIMIT) s.widths.clear();
        int w = 0, h = 0;
        TTF_Font* font = openFont(REFERENCE_PX, bold, italic);
        // The text starts one byte in, behind the style letter. A failed measure is cached as
        // width 0.
        if (!font || TTF_SizeUTF8(font, key.c_str() + 1, &w, &h) != 0) w = 0;
        it = s.widths.emplace(std::move(key), w).first;
    }
    return float(it->second) * size / REFERENCE_PX;
}

float RichText::lineHeight(float size) {
    return (ensureFont() ? state().lineSkip : 1.2f) * size;
}

TextBounds RichText::measure(std::string_view text, float fontSize, float wrapWidth) {
    TextStyle st;
    st.fontSize = fontSize;
    st.wrapWidth = wrapWidth;
    return measure(text, st);
}

// Gives the bounds layout would, from the table when text and style match. Alignment and colour
// are left out of the comparison because they do not change the bounds.
TextBounds RichText::measure(std::string_view text, const TextStyle& style) {
    // The font is settled first, so a cached answer always belongs to the font that is loaded now.
    ensureFont();
    FontState& s = state();
    size_t h = std::hash<std::string_view>{}(text);
    for (float f : {style.fontSize, style.wrapWidth, style.lineSpacing, style.markupSizeUnit})
        h = h * 1099511628211ull ^ std::hash<float>{}(f);
    // Each text and style has a single slot, and a newcomer takes it over. Different texts can
    // land on the same slot, so the fields themselves are compared before the stored answer is
    // used.
    FontState::Measured& m = s.measured[h % MEASURE_CACHE_SLOTS];
    if (m.used && m.fontSize == style.fontSize && m.wrapWidth == style.wrapWidth &&
        m.lineSpacing == style.lineSpacing && m.markupSizeUnit == style.markupSizeUnit && m.text == text)
        return m.bounds;
    const TextBounds bounds = layout(text, style).bounds;
    m.used = true;
    m.text.assign(text);
    m.fontSize = style.fontSize;
    m.wrapWidth = style.wrapWidth;
    m.lineSpacing = style.lineSpacing;
    m.markupSizeUnit = style.markupSizeUnit;
    m.bounds = bounds;
    return bounds;
}

namespace {

// Break the runs into lines of units. Without wrapping a unit is a whole run; with wrapping a unit is a word,
// a stretch of spaces or a single wide (CJK) character, since CJK text breaks between any two characters.
struct Line {
    std::vector<Unit> units;
    float emptySize = 0; // size of an empty line's height
    bool soft = false;   // began at a wrap, so leading spaces are dropped
};

// Fills lines greedily and returns at least one. lineW is the width used so far on the last line,
// reset whenever newLine starts another.
std::vector<Line> breakIntoLines(const std::vector<RichTextRun>& runs, const TextStyle& style) {
    std::vector<Line> lines(1);
    lines[0].emptySize = style.fontSize;
    float lineW = 0;
    const float wrap = style.wrapWidth;
    auto newLine = [&](float size, bool soft) {
        // Spaces before a wrap are removed so that they do not widen the line and shift centred or
        // right-aligned text.
        if (soft) {
            auto& u = lines.back().units;
            while (!u.empty() && u.back().space)
                u.pop_back();
        }
        lines.emplace_back();
        lines.back().emptySize = size;
        lines.back().soft = soft;
        lineW = 0;
    };
    for (size_t ri = 0; ri < runs.size(); ++ri) {
        const RichTextRun& run = runs[ri];
        float size = run.effectiveSize(style.fontSize, style.markupSizeUnit);
        if (run.lineBreak) {
            newLine(size, false);
            continue;
        }
        if (wrap <= 0) {
            lines.back().units.push_back(
                Unit{run.text, ri, RichText::measureRun(run.text, size, run.bold, run.italic), false});
            continue;
        }
        const std::string& s = run.text;
        size_t i = 0;
        while (i < s.size()) {
            size_t len = 0;
            uint32_t cp = decodeUtf8(s, i, len);
            Unit u;
            u.run = ri;
            if (cp == ' ') {
                size_t j = i;
                while (j < s.size() && s[j] == ' ')
                    ++j;
                u.text = s.substr(i, j - i);
                u.space = true;
                i = j;
            } else if (isWide(cp)) {
                u.text = s.substr(i, len);
                i += len;
            } else {
                size_t j = i;
                while (j < s.size()) {
                    size_t l2 = 0;
                    uint32_t c2 = decodeUtf8(s, j, l2);
                    if (c2 == ' ' || isWide(c2)) break;
                    j += l2;
                }
                u.text = s.substr(i, j - i);
                i = j;
            }
            u.width = RichText::measureRun(u.text, size, run.bold, run.italic);
            Line& line = lines.back();
            if (u.space) {
                // i has already moved past these spaces, so skipping them cannot stall the loop.
                if (line.soft && line.units.empty()) continue;
                line.units.push_back(u);
                lineW += u.width;
                continue;
            }
            // Leading spaces alone are no reason to wrap. With wrap 100, a line at 70 and a word
            // of 40, the sum of 110 is too wide and the word starts a new line.
            bool hasContent = std::any_of(line.units.begin(), line.units.end(), [](auto& x) { return !x.space; });
            if (lineW + u.width > wrap && hasContent) newLine(size, true);
            if (u.width > wrap && lines.back().units.empty()) {
                // A word longer than the whole width is cut between characters.
                std::string part;
                float partW = 0;
                for (size_t k = 0, l = 0; k < u.text.size(); k += l) {
                    decodeUtf8(u.text, k, l);
                    std::string ch = u.text.substr(k, l);
                    // The part is measured as a whole and not summed by character, so kerning
                    // counts.
                    float w = RichText::measureRun(part + ch, size, run.bold, run.italic);
                    // A single character wider than the wrap still gets placed; without the empty
                    // check an empty unit and an extra line would come before it.
                    if (w > wrap && !part.empty()) {
                        lines.back().units.push_back(Unit{part, ri, partW, false});
                        newLine(size, true);
                        part.clear();
                        w = RichText::measureRun(ch, size, run.bold, run.italic);
                    }
                    part += ch;
                    partW = w;
                }
                // The tail becomes the current unit, so the words after it can join its line.
                u.text = part;
                u.width = partW;
            }
            lines.back().units.push_back(u);
            lineW += u.width;
        }
    }
    return lines;
}

// Merge the units of one run on a line into pieces, then place the lines top to bottom.
std::vector<std::vector<TextPiece>> placeLines(const std::vector<Line>& lines, const std::vector<RichTextRun>& runs,
                                               const TextStyle& style, TextLayout& out) {
    std::vector<std::vector<TextPiece>> placed;
    float top = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        std::vector<TextPiece> pieces;
        size_t lastRun = SIZE_MAX;
        for (const Unit& u : lines[li].units) {
            // Units of one run are neighbours on a line, so comparing with the last one is enough.
            // Joined, they are drawn from one texture.
            if (u.run == lastRun) {
                pieces.back().text += u.text;
                continue;
            }
            lastRun = u.run;
            const RichTextRun& run = runs[u.run];
            TextPiece p;
            p.text = u.text;
            p.size = run.effectiveSize(style.fontSize, style.markupSizeUnit);
            p.color = run.hasColor ? run.color : style.color;
            // Kept for recolor, which must leave colours set by a tag alone.
            p.colorFromStyle = !run.hasColor;
            p.bold = run.bold;
            p.italic = run.italic;
            p.underline = run.underline;
            p.underlineColor = run.hasUnderlineColor ? run.underlineColor : p.color;
            p.underlineFollowsColor = !run.hasUnderlineColor;
            pieces.push_back(std::move(p));
        }
        float x = 0, maxAscent = 0, maxSkip = 0;
        for (TextPiece& p : pieces) {
            // Measured again after joining, as the whole can differ in width from the sum of its
            // words.
            p.width = RichText::measureRun(p.text, p.size, p.bold, p.italic);
            p.height = heightOf(p.size);
            p.baseline = ascentOf(p.size);
            p.x = x;
            x += p.width;
            maxAscent = std::max(maxAscent, p.baseline);
            maxSkip = std::max(maxSkip, RichText::lineHeight(p.size));
        }
        if (pieces.empty()) maxSkip = RichText::lineHeight(lines[li].emptySize);
        // Pieces of a line share one baseline: with ascents of 16 and 8 the smaller piece starts 8
        // further down.
        for (TextPiece& p : pieces)
            p.y = top + (maxAscent - p.baseline);
        out.lineWidths.push_back(x);
        out.bounds.width = std::max(out.bounds.width, x);
        // Spacing stretches the step to the next line but not the last line: two lines of 20 with
        // spacing 1.5 make 30 + 20 = 50.
        top += maxSkip * (li + 1 < lines.size() ? style.lineSpacing : 1.f);
        placed.push_back(std::move(pieces));
    }
    out.bounds.height = top;
    out.bounds.lineCount = int(lines.size());
    return placed;
}

} // namespace

// Runs the whole path from markup to placed pieces. Text without runs returns early with no
// pieces. When drawable is false the positions come from the fallback widths and draw does
// nothing.
TextLayout RichText::layout(std::string_view text, const TextStyle& style) {
    TextLayout out;
    out.drawable = ensureFont();
    std::vector<RichTextRun> runs = parse(text);
    if (runs.empty()) return out;
    const std::vector<Line> lines = breakIntoLines(runs, style);
    std::vector<std::vector<TextPiece>> placed = placeLines(lines, runs, style, out);
    const float box = style.wrapWidth > 0 ? style.wrapWidth : 0;
    const float k = style.align == TextAlign::Center ? 0.5f : style.align == TextAlign::Right ? 1.f : 0.f;
    // Lines align within the wrap width if there is one, else within the widest line. Centred in
    // 200, a line of 120 moves right by 40.
    const float alignWidth = box > 0 ? box : out.bounds.width;
    for (size_t li = 0; li < placed.size(); ++li) {
        float shift = (alignWidth - out.lineWidths[li]) * k;
        for (TextPiece& p : placed[li]) {
            p.x += shift;
            out.pieces.push_back(std::move(p));
        }
    }
    return out;
}

// Changes colours without a new layout. Cached textures still fit, as glyphs are rendered white
// and tinted when drawn. The text colour is set first because a following underline copies it.
void RichText::recolor(TextLayout& layout, Color32 c) {
    for (TextPiece& p : layout.pieces) {
        if (p.colorFromStyle) p.color = c;
        if (p.underlineFollowsColor) p.underlineColor = p.color;
    }
}

// Draws each piece at its position times scale from (left, top), making glyph textures on demand
// and keeping them for later calls. touched, when given, collects the areas drawn over.
void RichText::draw(SDL_Renderer* renderer, const TextLayout& layout, float left, float top, float scale, float alpha,
                    const ColorOverlay& overlay, std::vector<Rectf>* touched) {
    if (!renderer || !layout.drawable || scale <= 0 || !ensureFont()) return;
    FontState& s = state();
    // Textures belong to the renderer that made them, so for another renderer the cache starts
    // afresh.
    if (s.textureOwner != renderer) {
        releaseTexturesOf(s, false);
        s.textureOwner = renderer;
    }
    ++s.drawCounter;
    if (s.textures.size() > TEXTURE_CACHE_LIMIT) {
        // Drop whatever was not drawn lately; live labels redraw within a frame or two.
        for (auto it = s.textures.begin(); it != s.textures.end();) {
            if (s.drawCounter - it->second.lastUse > 256) {
                SDL_DestroyTexture(it->second.texture);
                it = s.textures.erase(it);
                // Without this a piece could follow its pointer to the erased entry.
                ++s.textureGeneration;
            } else {
                ++it;
            }
        }
    }
    for (const TextPiece& p : layout.pieces) {
        float a = float(p.color.a) / 255.f * std::clamp(alpha, 0.f, 1.f);
        if (p.text.empty() || a <= 0) continue;
        const int wantPx = int(std::lround(p.size * scale));
        // Sizes above 512 pixels are rendered at 512 and stretched by the scaled copy below.
        int px = std::clamp(wantPx, 1, 512);
        CachedTexture* found = nullptr;
        // The pointer is used only while nothing has been erased since and the scale gives the
        // same pixel size; a hit saves building the key.
        if (p.drawnTexture && p.drawnGeneration == s.textureGeneration && p.drawnPx == px)
            found = static_cast<CachedTexture*>(const_cast<void*>(p.drawnTexture));
        if (!found) {
            std::string key = std::to_string(px) + styleLetter(p.bold, p.italic) + p.text;
            CachedTexture& made = s.textures[key];
            if (!made.texture) {
                TTF_Font* font = openFont(px, p.bold, p.italic);
                SDL_Surface* surf =
                    font ? TTF_RenderUTF8_Blended(font, p.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
                if (surf) {
                    made.texture = SDL_CreateTextureFromSurface(renderer, surf);
                    made.w = surf->w;
                    made.h = surf->h;
                    // The pixels are kept only when they can be read without locking and are in
                    // the format blendIntoOutput takes.
                    if (made.texture && surf->format->format == SDL_PIXELFORMAT_ARGB8888 && surf->w > 0 &&
                        surf->h > 0 && !SDL_MUSTLOCK(surf)) {
                        made.pixels.resize(size_t(surf->w) * size_t(surf->h));
                        // Copied by rows, as the surface's pitch may exceed w * 4 while pixels is
                        // packed tight.
                        for (int y = 0; y < surf->h; ++y)
                            std::memcpy(made.pixels.data() + size_t(y) * size_t(surf->w),
                                        static_cast<const uint8_t*>(surf->pixels) + size_t(y) * size_t(surf->pitch),
                                        size_t(surf->w) * 4);
                    }
                    SDL_FreeSurface(surf);
                }
                if (!made.texture) {
                    // No empty entry is left behind, so the next draw tries again.
                    s.textures.erase(key);
                    ++s.textureGeneration;
                    continue;
                }
                SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            }
            found = &made;
            p.drawnTexture = found;
            p.drawnGeneration = s.textureGeneration;
            p.drawnPx = px;
        }
        CachedTexture& ct = *found;
        ct.lastUse = s.drawCounter;
        const Color32 col = overlay.apply(p.color);
        // The piece's alpha times the call's: 128 with alpha 0.5 gives 64.
        const uint8_t alphaMod = uint8_t(std::lround(a * 255.f));
        SDL_FRect dst{left + p.x * scale, top + p.y * scale, p.width * scale, p.height * scale};
        bool drawn = false;
        // The glyphs were rendered at the drawn size: copied at their own size they take the
        // software renderer's straight blit, not a scaled one, and stay as crisp as rendered.
        if (px == wantPx) {
            // Whole positions and the texture's own size avoid resampling; the width scaled from
            // the reference measure can be slightly off.
            dst.x = std::round(dst.x);
            dst.y = std::round(dst.y);
            dst.w = float(ct.w);
            dst.h = float(ct.h);
            // blendIntoOutput draws nothing when it returns false, so the SDL copy below can take
            // over without blending twice.
            drawn = sDirectBlend && !ct.pixels.empty() &&
                    Renderer::blendIntoOutput(renderer, ct.pixels.data(), ct.w, ct.h, ct.w, int(dst.x), int(dst.y),
                                              Color32{col.r, col.g, col.b, alphaMod});
            sDirectBlends += drawn;
        }
        if (!drawn) {
            // Pieces of several colours can share a texture, so the modulation is set again before
            // each copy.
            SDL_SetTextureColorMod(ct.texture, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(ct.texture, alphaMod);
            SDL_RenderCopyF(renderer, ct.texture, nullptr, &dst);
        }
        // Whole pixels round the piece: a scaled copy reaches into the ones it partly covers.
        const auto addTouched = [touched](const SDL_FRect& r) {
            if (!touched) return;
            const float x0 = std::floor(r.x), y0 = std::floor(r.y);
            touched->push_back({x0, y0, std::ceil(r.x + r.w) - x0, std::ceil(r.y + r.h) - y0});
        };
        addTouched(dst);
        if (p.underline) {
            // Seven percent of the drawn size, at least one pixel: size 20 at scale 2 gives 2.8.
            // The line starts one thickness below the baseline.
            float thick = std::max(1.f, p.size * scale * 0.07f);
            SDL_FRect line{dst.x, top + (p.y + p.baseline) * scale + thick, dst.w, thick};
            addTouched(line);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            const Color32 ul = overlay.apply(p.underlineColor);
            SDL_SetRenderDrawColor(renderer, ul.r, ul.g, ul.b,
                                   uint8_t(std::lround(float(p.underlineColor.a) * std::clamp(alpha, 0.f, 1.f))));
            SDL_RenderFillRectF(renderer, &line);
        }
    }
}

// Returns to the default font, not yet loaded. Fonts are closed before their bytes are unmapped,
// and the renderer must still exist for its textures to be destroyed.
void RichText::reset() {
    FontState& s = state();
    releaseTexturesOf(s);
    closeFonts(s);
    s.widths.clear();
    forgetMeasured(s);
    s.bytes.close();
    s.path = DEFAULT_FONT;
    s.tried = false;
    s.ok = false;
}

// Must run while the renderer is alive. Fonts and measures stay, and the next draw renders its
// glyphs again.
void RichText::releaseTextures() {
    releaseTexturesOf(state());
}

size_t RichText::cachedTextureCount() {
    return state().textures.size();
}

} // namespace pf
