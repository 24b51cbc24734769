/*
 * Tests rich text from markup to pixels: parsing tags into runs, measuring and laying them out,
 * and drawing the pieces. RichText keeps its font, caches and blend setting in static state, so
 * the fixture resets it around each test and skips where the font is absent. Parser and fallback
 * tests need no installed font and run without that fixture. Drawing tests render into a memory
 * surface and read its pixels, the last one comparing two drawing routes over the same background.
 */
#include "platform/RichText.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/TempFolder.h"
#include "support/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace pf;

namespace {

const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Tests on this fixture compare real glyph widths, so they are skipped rather than failed on a
// machine without the font.
class RichTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears whatever font and cached results an earlier test left, since that state belongs
        // to the process and not to the fixture.
        RichText::reset();
        if (!std::filesystem::exists(kFont)) GTEST_SKIP() << "font package missing";
        RichText::setFont(kFont);
        ASSERT_TRUE(RichText::fontAvailable());
    }
    void TearDown() override { RichText::reset(); }
};

// A run in a form that is easy to write in a table and to print. The cases fill it by position, so
// a new member must go at the end or the existing rows change meaning. Size 0 stands for no
// absolute size tag and scale 1 for no percentage.
struct RunWant {
    std::string text;
    bool lineBreak = false;
    std::string color{}; // "" = none, else RRGGBBAA
    bool bold = false;
    bool underline = false;
    std::string underlineColor{};
    float size = 0;
    float scale = 1;
    bool italic = false;
};

// Writes two digits per channel with alpha last, so {255, 128, 0, 255} gives FF8000FF. The eight
// digits and the closing zero take 9 of the 16 bytes.
std::string hex(Color32 c) {
    char b[16];
    std::snprintf(b, sizeof b, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return b;
}

// An unset colour becomes an empty string whatever the colour field holds, so the flag and the
// value are checked as one.
RunWant describe(const RichTextRun& r) {
    return RunWant{r.text, r.lineBreak, r.hasColor ? hex(r.color) : "",
                   r.bold, r.underline, r.hasUnderlineColor ? hex(r.underlineColor) : "",
                   r.size, r.sizeScale, r.italic};
}

// Turns runs into one line of text, so a mismatch prints both sides whole. A red run "red" gives
// ['red' c=FF0000FF s=0.000000 k=1.000000]. A break prints as BR without its text, an underline
// colour appears only on an underlined run, and sizes are compared to six decimals.
std::string show(const std::vector<RunWant>& runs) {
    std::string s;
    for (auto& r : runs)
        s += "[" + (r.lineBreak ? std::string("BR") : "'" + r.text + "'") + " c=" + r.color + (r.bold ? " b" : "") +
             (r.italic ? " i" : "") + (r.underline ? " u=" + r.underlineColor : "") + " s=" + std::to_string(r.size) +
             " k=" + std::to_string(r.scale) + "]";
    return s;
}

} // namespace

TEST(RichTextParse, TagsBecomeRuns) {
    using V = std::vector<RunWant>;
    struct Case {
        std::string in;
        V want;
    };
    const RunWant br{"", true};
    // The table fixes several rules: tag names ignore case, values may be quoted, and "\r\n" is a
    // single break. An unknown or malformed tag stays as plain text, while a stray closing tag
    // vanishes. Closing an inner colour brings back the outer one, and a tag left open lasts to
    // the end of the input.
    std::vector<Case> cases = {
        {"plain text", V{{"plain text"}}},
        {"<color=#FF0000>red</color> after", V{{"red", false, "FF0000FF"}, {" after"}}},
        {"<color=#11223344>a</color>", V{{"a", false, "11223344"}}},
        {"<COLOR=#ff8000>o</COLOR>", V{{"o", false, "FF8000FF"}}},
        {"<color=\"#00FF00\">q</color>", V{{"q", false, "00FF00FF"}}},
        {"<u color=#00FF00>link</u>", V{{"link", false, "", false, true, "00FF00FF"}}},
        {"<u>under</u>", V{{"under", false, "", false, true, ""}}},
        {"<b>bold</b> no", V{{"bold", false, "", true}, {" no"}}},
        {"<i>said</i> so", V{{"said", false, "", false, false, "", 0, 1, true}, {" so"}}},
        {"<b><i>x</i>y</b>", V{{"x", false, "", true, false, "", 0, 1, true}, {"y", false, "", true}}},
        {"<i x>y", V{{"<i x>y"}}},
        {"<size=\"4.5\">big</size>n", V{{"big", false, "", false, false, "", 4.5f}, {"n"}}},
        {"<size=2.8>(x)", V{{"(x)", false, "", false, false, "", 2.8f}}},
        {"<size=50%>half", V{{"half", false, "", false, false, "", 0, 0.5f}}},
        {"a\nb", V{{"a"}, br, {"b"}}},
        {"a<br>b", V{{"a"}, br, {"b"}}},
        {"a\r\nb", V{{"a"}, br, {"b"}}},
        {"<foo>x</foo>", V{{"<foo>x</foo>"}}},
        {"<color=#ZZZZZZ>x", V{{"<color=#ZZZZZZ>x"}}},
        {"<size=abc>x", V{{"<size=abc>x"}}},
        {"1 < 2 > 0", V{{"1 < 2 > 0"}}},
        {"a <b", V{{"a <b"}}},
        {"</color>stray", V{{"stray"}}},
        {"<color=#FF0000>r<color=#0000FF>b</color>r</color>",
         V{{"r", false, "FF0000FF"}, {"b", false, "0000FFFF"}, {"r", false, "FF0000FF"}}},
        {"<b><color=#FF0000>x</color></b>", V{{"x", false, "FF0000FF", true}}},
        {"<size=\"4.5\"><color=#FFFFFF>Title</color></size>\nbody",
         V{{"Title", false, "FFFFFFFF", false, false, "", 4.5f}, br, {"body"}}},
        {"中文<color=#FF0000>红</color>", V{{"中文"}, {"红", false, "FF0000FF"}}},
        {"", V{}},
    };
    for (const Case& c : cases) {
        std::vector<RunWant> got;
        for (const auto& r : RichText::parse(c.in))
            got.push_back(describe(r));
        // Comparing the printed forms also catches a wrong number of runs, as each run adds its
        // own bracket.
        EXPECT_EQ(show(got), show(c.want)) << "input: " << c.in;
    }
}

TEST(RichTextParse, StripTagsKeepsTextAndBreaks) {
    // The unknown tag <x> survives because it counts as text, and <br> turns into a newline.
    EXPECT_EQ(RichText::stripTags("<b>Hi</b><br><color=#FF0000>there</color> <x>"), "Hi\nthere <x>");
}

TEST(RichTextParse, HtmlColours) {
    Color32 c;
    EXPECT_TRUE(parseHtmlColor("#102030", c));
    // Six digits leave alpha at 255; with eight, the last pair sets it, as 0x40 does below.
    EXPECT_EQ(c, (Color32{0x10, 0x20, 0x30, 255}));
    EXPECT_TRUE(parseHtmlColor("#10203040", c));
    EXPECT_EQ(c.a, 0x40);
    EXPECT_TRUE(parseHtmlColor("red", c));
    EXPECT_EQ(c, (Color32{255, 0, 0, 255}));
    // Covers the wrong number of digits (0, 5 and 7), a digit outside hex, a missing # and an
    // unknown name.
    for (const char* bad : {"", "#", "#12345", "#1234567", "#GG0000", "102030", "notacolour"})
        EXPECT_FALSE(parseHtmlColor(bad, c)) << bad;
}

TEST_F(RichTextTest, LongerMeasuresWider) {
    TextBounds a = RichText::measure("Hello", 16), b = RichText::measure("Hello, world", 16);
    EXPECT_GT(a.width, 0);
    EXPECT_GT(b.width, a.width);
    EXPECT_EQ(a.lineCount, 1);
    EXPECT_GT(a.height, 10);
    // Tags take no room.
    EXPECT_NEAR(RichText::measure("<color=#FF0000>Hello</color>", 16).width, a.width, 0.01f);
}

// measure() keeps its answers; every answer must still be the layout's own, whatever was measured before it
// (the same text in another style, a crowd of other texts pushing it out, another font).
TEST_F(RichTextTest, KeptMeasuresAreTheLayoutsOwn) {
    const auto style = [](float size, float wrap, float spacing, float unit) {
        TextStyle s;
        s.fontSize = size;
        s.wrapWidth = wrap;
        s.lineSpacing = spacing;
        s.markupSizeUnit = unit;
        return s;
    };
    // Neighbouring entries share a text and differ in one style value, so an answer kept under the
    // text alone would be given to the wrong style. With unit 1 the <size=4> run is 4 high, with
    // unit 4 it is 16.
    const std::vector<std::pair<std::string, TextStyle>> cases = {
        {"Hello, world", style(16, 0, 1, 1)},
        {"Hello, world", style(16, 40, 1, 1)},
        {"Hello, world", style(20, 0, 1, 1)},
        {"Hello, world", style(16, 40, 2, 1)},
        {"<size=4>Hi</size> there", style(16, 0, 1, 1)},
        {"<size=4>Hi</size> there", style(16, 0, 1, 4)},
        {"移动速度: 10.00%", style(16, 30, 1, 1)},
        {"移动速度: 10.00%<br>", style(16, 30, 1, 1)},
    };
    // The layout is computed for each comparison and serves as the reference, so the check holds
    // for whichever font is set at the time.
    const auto check = [&](const char* when) {
        for (const auto& [text, st] : cases) {
            const TextBounds want = RichText::layout(text, st).bounds;
            const TextBounds got = RichText::measure(text, st);
            EXPECT_FLOAT_EQ(got.width, want.width) << when << ": " << text;
            EXPECT_FLOAT_EQ(got.height, want.height) << when << ": " << text;
            EXPECT_EQ(got.lineCount, want.lineCount) << when << ": " << text;
        }
    };
    check("first");
    // The second pass asks for the same texts and styles, so kept answers are tested as well as
    // fresh ones.
    check("again");
    // Two thousand different texts crowd the store, so the cases are measured again after entries
    // may have been dropped.
    for (int i = 0; i < 2000; ++i)
        RichText::measure("line " + std::to_string(i), 16);
    check("after a crowd");
    // Another font measures with its own widths: the fallback counts half an em a Latin letter.
    RichText::setFont("/no/such/font.ttf");
    testsupport::LogCapture log;
    // Twelve characters at half of 16 each give 96, which shows that the width kept for the
    // earlier font is no longer used.
    EXPECT_FLOAT_EQ(RichText::measure("Hello, world", 16).width, 12 * 8.0f);
    check("another font");
}

TEST_F(RichTextTest, ChineseMeasuresNonZeroAndWide) {
    TextBounds zh = RichText::measure("你好世界", 16);
    // Four characters of 16 would be 64 wide; the factor 0.8 lowers the bound to 51.2 to leave
    // room for narrower advances.
    EXPECT_GT(zh.width, 16 * 4 * 0.8f); // CJK glyphs are about one em each
    EXPECT_GT(zh.height, 0);
}

TEST_F(RichTextTest, SizeTagScales) {
    float base = RichText::measure("abc", 16).width;
    float big = RichText::measure("<size=32>abc</size>", 16).width;
    float half = RichText::measure("<size=50%>abc</size>", 16).width;
    // Size 32 is twice the base of 16 and 50% is half of it. The 5% tolerance allows for glyph
    // widths that do not scale exactly.
    EXPECT_NEAR(big, base * 2, base * 0.05f);
    EXPECT_NEAR(half, base * 0.5f, base * 0.05f);
    // A size tag on one line makes that line taller.
    float plainH = RichText::measure("x\ny", 16).height;
    float tallH = RichText::measure("<size=32>x</size>\ny", 16).height;
    EXPECT_GT(tallH, plainH);
    // Measuring scales linearly with the base size: the same text in world units or canvas pixels.
    EXPECT_NEAR(RichText::measure("abc", 4.5f).width, base * 4.5f / 16, base * 0.01f);
}

// Text written for a smaller text scale keeps its proportions on a larger base: the markup unit scales
// absolute size tags only, never the base size or a percentage.
TEST_F(RichTextTest, TheMarkupUnitScalesAbsoluteSizeTagsOnly) {
    TextStyle st;
    st.fontSize = 20;
    const float base = RichText::measure("abc", st).width;
    st.markupSizeUnit = 5;
    // Text without a size tag must keep its width when the unit goes from its default to 5.
    EXPECT_NEAR(RichText::measure("abc", st).width, base, base * 0.01f);
    EXPECT_NEAR(RichText::measure("<size=50%>abc</size>", st).width, base * 0.5f, base * 0.05f);
    // The tag asks for 4.5 units of 5, which is 22.5, so the text is 22.5 / 20 = 1.125 times as
    // wide as the base.
    EXPECT_NEAR(RichText::measure("<size=\"4.5\">abc</size>", st).width, base * 4.5f * 5 / 20, base * 0.05f);
    const TextLayout lay = RichText::layout("<size=3>a</size>b", st);
    ASSERT_EQ(lay.pieces.size(), 2u);
    // 3 units of 5 make 15; after the closing tag the second piece is back at the base size of 20,
    // untouched by the unit.
    EXPECT_FLOAT_EQ(lay.pieces[0].size, 15.0f);
    EXPECT_FLOAT_EQ(lay.pieces[1].size, 20.0f);
}

TEST_F(RichTextTest, BoldIsWider) {
    // The same words at the same size, so only the bold style can account for the difference in
    // width.
    EXPECT_GT(RichText::measure("<b>Wide words</b>", 20).width, RichText::measure("Wide words", 20).width);
}

TEST_F(RichTextTest, LineBreaksAndWrapping) {
    TextBounds one = RichText::measure("alpha beta", 16);
    TextBounds two = RichText::measure("alpha\nbeta", 16);
    TextBounds br = RichText::measure("alpha<br>beta", 16);
    EXPECT_EQ(two.lineCount, 2);
    EXPECT_EQ(br.lineCount, 2);
    // Two lines must take twice the height of one, so a break adds a full line and no extra gap at
    // the default spacing.
    EXPECT_NEAR(two.height, one.height * 2, 0.5f);
    EXPECT_LT(two.width, one.width);

    std::string sentence = "the quick brown fox jumps over the lazy dog";
    TextBounds unwrapped = RichText::measure(sentence, 16);
    // A box a third as wide as the unbroken sentence calls for at least three lines, and none may
    // stick out beyond it. The 0.01 covers float rounding.
    TextBounds wrapped = RichText::measure(sentence, 16, unwrapped.width / 3);
    EXPECT_GE(wrapped.lineCount, 3);
    EXPECT_LE(wrapped.width, unwrapped.width / 3 + 0.01f);

    // Chinese wraps between characters.
    TextBounds zh = RichText::measure("一二三四五六七八九十", 16, 16 * 3.5f);
    EXPECT_GE(zh.lineCount, 3);
    EXPECT_LE(zh.width, 16 * 3.5f);

    // A word wider than the box is cut rather than overflowing.
    TextBounds cut = RichText::measure("abcdefghijklmnopqrstuvwxyz", 16, 40);
    EXPECT_GT(cut.lineCount, 1);
    EXPECT_LE(cut.width, 40.01f);
    // Empty text has no lines at all, not one empty line.
    EXPECT_EQ(RichText::measure("", 16).lineCount, 0);
}

// Checks that a piece carries its resolved style: the text colour comes from the style unless a
// tag overrides it, and the underline keeps a colour separate from the text inside it.
TEST_F(RichTextTest, LayoutCarriesStylesAndAlignment) {
    TextStyle st;
    st.fontSize = 20;
    st.color = Color32{1, 2, 3, 255};
    st.align = TextAlign::Right;
    st.wrapWidth = 300;
    TextLayout l = RichText::layout("plain <u color=#00FF00><color=#FF0000>red</color></u>", st);
    // One piece for "plain " and one for "red"; the asserted count guards the indexing below.
    ASSERT_EQ(l.pieces.size(), 2u);
    EXPECT_EQ(l.pieces[0].color, (Color32{1, 2, 3, 255}));
    EXPECT_EQ(l.pieces[1].color, (Color32{255, 0, 0, 255}));
    EXPECT_TRUE(l.pieces[1].underline);
    EXPECT_EQ(l.pieces[1].underlineColor, (Color32{0, 255, 0, 255}));
    // Right aligned in a 300 wide box: the last piece ends at the box edge.
    EXPECT_NEAR(l.pieces[1].x + l.pieces[1].width, 300, 0.5f);
}

TEST_F(RichTextTest, DrawsColouredGlyphs) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 200, 80, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    ASSERT_NE(r, nullptr);
    // The surface is not passed on here, unlike in the blend test further down, so the renderer is
    // not told that it owns the output.
    Renderer::init(r, 200, 80);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    TextStyle st;
    st.fontSize = 40;
    // Solid squares give large areas of full colour, so counting pixels does not depend on thin,
    // smoothed strokes.
    TextLayout l = RichText::layout("<color=#FF0000>■■■</color>", st);
    RichText::draw(r, l, 0, 0, 1);
    int red = 0, other = 0;
    auto* px = static_cast<uint8_t*>(surf->pixels);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x) {
            // RGBA32 stores red, green, blue and alpha in that byte order on every platform, so
            // p[0] is red. Rows are stepped by pitch, which may exceed the width times four.
            uint8_t* p = px + y * surf->pitch + x * 4;
            // A smoothed edge over black gives a darker red such as (120, 0, 0), which counts as
            // neither red nor other. Only green above 40 shows that a wrong colour was drawn.
            if (p[0] > 200 && p[1] < 40 && p[2] < 40)
                ++red;
            else if (p[1] > 40)
                ++other;
        }
    EXPECT_GT(red, 300);
    EXPECT_EQ(other, 0);
    EXPECT_GT(RichText::cachedTextureCount(), 0u);
    // Torn down in reverse order of creation: the software renderer draws into the surface, so the
    // surface must outlive it.
    Renderer::shutdown();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surf);
}

// Every unusable font must lead to the same estimate of widths, so text still takes up room, with
// one warning and no drawing. It runs without the fixture because it needs no installed font.
TEST(RichTextFallback, MissingOrCorruptFontWarnsOnceMeasuresAndDrawsNothing) {
    // A folder of its own: test runs of other checkouts on the machine share the temp folder.
    TempFolder tmp;
    const std::filesystem::path dir = tmp.path;
    std::filesystem::create_directories(dir);
    // Three kinds of bad file: content that is no font, no content at all, and a header cut short.
    // The path that does not exist is added in the loop.
    std::ofstream(dir / "garbage.ttf", std::ios::binary) << std::string(4096, '\x5a');
    std::ofstream(dir / "empty.ttf", std::ios::binary);
    // The first bytes of a TrueType file and nothing after them.
    std::ofstream(dir / "truncated.ttf", std::ios::binary) << std::string("\x00\x01\x00\x00\x00\x0c", 6);
    for (std::string font : {std::string("/no/such/font.ttf"), (dir / "garbage.ttf").string(),
                             (dir / "empty.ttf").string(), (dir / "truncated.ttf").string()}) {
        // Each font starts from a clean state, so the warning counted below belongs to this font
        // and not to the one before.
        RichText::reset();
        testsupport::LogCapture log;
        RichText::setFont(font);
        TextBounds b = RichText::measure("abcd", 10);
        TextBounds zh = RichText::measure("中文", 10);
        TextLayout l = RichText::layout("<b>abcd</b>", TextStyle{});
        EXPECT_FLOAT_EQ(b.width, 20) << font;  // half an em per Latin character
        EXPECT_FLOAT_EQ(zh.width, 20) << font; // a whole em per CJK character
        EXPECT_GT(b.height, 0) << font;
        EXPECT_FALSE(l.drawable) << font;
        // The layout is marked as not drawable, so drawing must return without touching the
        // renderer, which is null here.
        RichText::draw(nullptr, l, 0, 0, 1); // harmless
        // Two measures, a layout and a draw all meet the same bad font, yet the log must hold a
        // single warning.
        EXPECT_EQ(log.count(LogLevel::Warning), 1u) << font;
    }
    RichText::reset();
    std::filesystem::remove_all(dir);
}

// One text to draw by both routes: where its corner goes, how far it is faded, and whether the
// clip rectangle is set while drawing.
struct BlendCase {
    const char* name;
    const char* text;
    float left, top, alpha;
    bool clipped;
};

// Text blended straight into the output we own must be the picture SDL's copy of its texture draws, to the bit:
// untinted (SDL weighs that one differently), coloured, faded, cut by the clip rectangle and by the edges; and
// the pieces must really have gone the direct way.
TEST_F(RichTextTest, TextBlendedIntoTheOutputIsSdlsCopyExactly) {
    // The last case starts 30 pixels left of the surface and 18 above its bottom edge, so both the
    // source and the target area have to be cut.
    const BlendCase cases[] = {
        {"white", "Ashwick 阿什", 6, 8, 1, false},
        {"white, cut by the clip", "Ashwick 阿什", 3, 4, 1, true},
        {"coloured", "<color=#3FA0E8C0>Guard</color> <b>Bren</b>", 4, 10, 1, false},
        {"faded", "<color=#F0C040>Merchant</color>", 10, 4, 0.45f, false},
        {"clipped", "<color=#80FF80>Clipped name</color>", 2, 4, 1, true},
        {"past the edges", "<color=#FF6060>Far left and down</color>", -30, 52, 0.8f, false},
    };
    constexpr int W = 220, H = 70;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    ASSERT_NE(r, nullptr);
    // Passing the surface and its format tells the renderer that it owns the output, which the
    // direct route writes to.
    Renderer::init(r, W, H, SDL_PIXELFORMAT_ARGB8888, surf);
    auto* px = static_cast<uint32_t*>(surf->pixels);
    // A background of every colour and alpha, so a wrong weight or channel shows.
    auto paint = [&] {
        // The factors 7, 13 and 3 are odd, so alpha, red and blue each run through all 256 values;
        // green runs from 0 to 250. Pixels are indexed as one block, which works because a row of
        // 220 four-byte pixels has no padding.
        for (int i = 0; i < W * H; ++i)
            px[i] = (uint32_t(i * 7 % 256) << 24) | (uint32_t(i * 13 % 256) << 16) | (uint32_t(i % 251) << 8) |
                    uint32_t(i * 3 % 256);
        return std::vector<uint32_t>(px, px + W * H);
    };
    TextStyle st;
    st.fontSize = 18;
    // Draws one case by the chosen route and returns a copy of the pixels. The background is
    // painted again first, because blending depends on what lies below and both routes must start
    // from the same picture.
    auto drawn = [&](const BlendCase& c, bool direct) {
        RichText::setDirectBlend(direct);
        paint();
        // Covers x from 40 to 129 and y from 12 to 25, so it cuts into the clipped texts on more
        // than one side.
        const SDL_Rect clip{40, 12, 90, 14};
        SDL_RenderSetClipRect(r, c.clipped ? &clip : nullptr);
        RichText::draw(r, RichText::layout(c.text, st), c.left, c.top, 1, c.alpha);
        // The clip stays set on the renderer until changed, so it is lifted before the next case.
        SDL_RenderSetClipRect(r, nullptr);
        // SDL may queue draw commands, so they are carried out before the pixels are copied.
        SDL_RenderFlush(r);
        return std::vector<uint32_t>(px, px + W * H);
    };
    const std::vector<uint32_t> background = paint();
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint32_t> sdl = drawn(c, false);
        // Read between the two draws, so the count can rise only through the direct one.
        const uint64_t before = RichText::directBlendCount();
        const std::vector<uint32_t> direct = drawn(c, true);
        EXPECT_GT(RichText::directBlendCount(), before) << "no piece went the direct way";
        size_t differ = 0, changed = 0;
        for (size_t i = 0; i < sdl.size(); ++i) {
            differ += sdl[i] != direct[i];
            changed += sdl[i] != background[i];
        }
        // Two pictures without text would also match, so the reference must differ from the
        // background in more than 40 pixels.
        EXPECT_GT(changed, 40u) << "the text drew nothing";
        EXPECT_EQ(differ, 0u);
    }
    // The setting is static and would outlast this test, so it is left switched on.
    RichText::setDirectBlend(true);
    Renderer::shutdown();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surf);
}
