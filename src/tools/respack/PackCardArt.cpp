/*
 * Builds the region lists for the card pictures, the card faces and the card selection panels, all
 * painted from rectangles, discs and single pixels. The public functions only collect names, sizes
 * and draw functions; painting happens later, when a draw function is called with a canvas, so the
 * lambdas capture what they need by value. Names come from the card family list and the card
 * windows' constants, so a rename there carries over here. The helpers paint back to front, and
 * the order of their calls decides what stays visible.
 */
#include "tools/respack/PackCardArt.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>

#include "content/DBCardBH.h"
#include "core/cSpawnManager.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "minigames/cards/cWindow_CardSelection.h"

namespace respack {
namespace {

enum class Element { None, Fire, Ice, Earth, Dark, Light };

// One row of the card family list, cut down to what the picture needs. The field pointer refers to
// a string literal, so it stays valid for the whole run.
struct Family {
    const char* field;
    Element element;
    int level;
    int tier;
};

// The macro below pastes the element argument unqualified, so these bare names must be in scope
// where the list expands.
constexpr Element None = Element::None, Fire = Element::Fire, Ice = Element::Ice, Earth = Element::Earth,
                  Dark = Element::Dark, Light = Element::Light;

// #field turns the field's identifier into the region name, mult is accepted but dropped, and the
// trailing comma separates the array entries.
#define LORWYCK_CARD_ART_FAMILY(field, element, level, mult, tier) Family{#field, element, level, tier},
const Family FAMILIES[] = {LORWYCK_CARD_FAMILIES(LORWYCK_CARD_ART_FAMILY)};
#undef LORWYCK_CARD_ART_FAMILY

// Bronze at the bottom of the ladder to violet at its top.
pf::Color32 tierColour(int tierIn) {
    static const pf::Color32 tiers[] = {{150, 100, 60, 255}, {170, 170, 170, 255}, {90, 160, 90, 255},
                                        {70, 130, 200, 255}, {150, 90, 200, 255},  {220, 180, 60, 255},
                                        {220, 110, 40, 255}, {200, 50, 60, 255},   {240, 240, 250, 255}};
    // A tier outside 0 to 8 takes the nearest end colour instead of reading past the array.
    return tiers[std::clamp(tierIn, 0, 8)];
}

pf::Color32 elementTint(Element e) {
    switch (e) {
    case Element::Fire:
        return {200, 70, 40, 255};
    case Element::Ice:
        return {120, 190, 235, 255};
    case Element::Earth:
        return {110, 150, 70, 255};
    case Element::Dark:
        return {70, 50, 90, 255};
    case Element::Light:
        return {235, 225, 150, 255};
    case Element::None:
        break;
    }
    return {140, 130, 120, 255};
}

// "de_Spider_Dark" shows as "SPIDER": the canvas letters are capitals, and the first word fits the card.
std::string label(const char* fieldIn) {
    std::string s(fieldIn);
    if (s.rfind("de_", 0) == 0) s = s.substr(3);
    // When no underscore is left, find returns npos and substr keeps the whole rest.
    s = s.substr(0, s.find('_'));
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A limit of 30 pixels leaves at least one pixel on both sides of the 32-pixel card once the
    // text is centred.
    while (!s.empty() && PixelCanvas::textWidth(s) > 30)
        s.pop_back();
    return s;
}

} // namespace

AtlasSpec cardArtAtlas(std::string_view leaveOutIn) {
    std::string path(cSpawnManager::RESOURCEPATH_CARDARTWORK);
    // Exactly one character goes, so the constant must not be empty and must end in a single
    // separator.
    path.pop_back(); // the atlas is the folder the pictures are named under
    AtlasSpec a{path, 16, {}};
    for (const Family& f : FAMILIES) {
        if (f.field == leaveOutIn) continue;
        const pf::Color32 frame = tierColour(f.tier), body = elementTint(f.element);
        const std::string text = label(f.field);
        const int level = f.level;
        a.regions.push_back({f.field, 32, 40, {0.5f, 0.5f}, [frame, body, text, level](PixelCanvas& p) {
                                 // The dark fill covers the card first and the body square then
                                 // takes rows 2 to 29, which leaves a dark strip below it for the
                                 // name at row 32. The disc's radius is 4 plus level / 14, so
                                 // level 28 gives 6 and level 70 gives 9.
                                 p.fill(0, 0, 32, 40, shade(frame, 0.45f));
                                 p.fill(2, 2, 28, 28, body);
                                 // A creature silhouette: bigger for higher levels.
                                 p.disc(16, 17, 4.0f + static_cast<float>(level) / 14.0f, shade(body, 0.55f));
                                 p.border(0, 0, 32, 40, frame, 2);
                                 p.text((32 - PixelCanvas::textWidth(text)) / 2, 32, text, {250, 250, 250, 255});
                             }});
    }
    return a;
}

namespace {

using C32 = pf::Color32;
constexpr int FACE_W = 24, FACE_H = 32;

// One ring of a frame, k pixels in from the edge; a colour function lets a ring shimmer along its length.
template <typename F> void ring(PixelCanvas& p, int k, F colourAt) {
    // On a 24 x 32 canvas, k = 3 covers columns 3 to 20 and rows 3 to 28. Corner pixels are set
    // twice, so colourAt should depend on its coordinates alone. Pixels inside the ring are left
    // as they were.
    for (int x = k; x < p.width() - k; x++) {
        p.set(x, k, colourAt(x, k));
        p.set(x, p.height() - 1 - k, colourAt(x, p.height() - 1 - k));
    }
    for (int y = k; y < p.height() - k; y++) {
        p.set(k, y, colourAt(k, y));
        p.set(p.width() - 1 - k, y, colourAt(p.width() - 1 - k, y));
    }
}
void ring(PixelCanvas& p, int k, C32 c) {
    // The lambda is not a C32, so this call picks the template above and does not recurse.
    ring(p, k, [c](int, int) { return c; });
}

// A four-pointed sparkle.
void sparkle(PixelCanvas& p, int x, int y, C32 c) {
    p.set(x, y, c);
    p.set(x - 1, y, c);
    p.set(x + 1, y, c);
    p.set(x, y - 1, c);
    p.set(x, y + 1, c);
}

// Puts a filled square in all four corners. With inset 1 and size 3 on a 24-pixel width, the
// squares cover columns 1 to 3 and 20 to 22.
void corners(PixelCanvas& p, int inset, int size, C32 c) {
    for (int cx : {inset, p.width() - inset - size})
        for (int cy : {inset, p.height() - inset - size})
            p.fill(cx, cy, size, size, c);
}

// Normal: a plain silver rim. Framed: a wider gold rim with studded corners and a crest on top. Shiny: a pale rim
// that shimmers from cyan through white to violet, with sparkles in the corners.
void drawFrame(PixelCanvas& p, int rarityIn) {
    // Rarity 0 uses rings 0 to 3 and leaves a 16 x 24 middle untouched; the other two use rings 0
    // to 4 and leave 14 x 22.
    switch (rarityIn) {
    case 0:
        ring(p, 0, C32{50, 50, 58, 255});
        ring(p, 1, C32{176, 176, 186, 255});
        ring(p, 2, C32{214, 214, 222, 255});
        ring(p, 3, C32{70, 70, 80, 255});
        break;
    case 1:
        ring(p, 0, C32{80, 52, 16, 255});
        ring(p, 1, C32{206, 158, 48, 255});
        ring(p, 2, C32{246, 214, 112, 255});
        ring(p, 3, C32{206, 158, 48, 255});
        ring(p, 4, C32{80, 52, 16, 255});
        // The dark 5-pixel squares must come first: the 3-pixel gold ones, one pixel further in,
        // then keep a dark outline all round.
        corners(p, 0, 5, C32{80, 52, 16, 255});
        corners(p, 1, 3, C32{255, 238, 160, 255});
        p.fill(10, 0, 4, 3, C32{80, 52, 16, 255});
        p.fill(11, 0, 2, 2, C32{255, 238, 160, 255});
        break;
    default: {
        const C32 shimmer[3] = {{120, 222, 244, 255}, {244, 250, 255, 255}, {192, 150, 244, 255}};
        ring(p, 0, C32{22, 64, 92, 255});
        // The colour changes every three steps of x + y: 0 to 2 is cyan, 3 to 5 white, 6 to 8
        // violet, then cyan again. All three rings use the same coordinates, so the bands run
        // diagonally across the rim.
        for (int k = 1; k <= 3; k++)
            ring(p, k, [&](int x, int y) { return shimmer[((x + y) / 3) % 3]; });
        ring(p, 4, C32{22, 64, 92, 255});
        // Centred two pixels in, a sparkle's arms reach from ring 1 to ring 3 and stay inside the
        // dark outlines.
        for (int cx : {2, FACE_W - 3})
            for (int cy : {2, FACE_H - 3})
                sparkle(p, cx, cy, C32{255, 255, 255, 255});
        break;
    }
    }
}

// The simplified forms for small cards: flat, bold and told apart by colour and width alone.
void drawFrameSimple(PixelCanvas& p, int rarityIn) {
    const C32 ink{0, 0, 0, 255};
    ring(p, 0, ink);
    // With the ink rings on both sides, these widths leave the same open middle as the detailed
    // frame of that rarity: 16 x 24 for 0, otherwise 14 x 22.
    const int width = rarityIn == 0 ? 2 : 3;
    const C32 body = rarityIn == 0   ? C32{255, 255, 255, 255}
                     : rarityIn == 1 ? C32{255, 208, 40, 255}
                                     : C32{80, 240, 255, 255};
    for (int k = 1; k <= width; k++)
        ring(p, k, body);
    ring(p, width + 1, ink);
    if (rarityIn == 2)
        for (int cx : {2, FACE_W - 3})
            for (int cy : {2, FACE_H - 3})
                sparkle(p, cx, cy, C32{255, 255, 255, 255});
}

// Light, so the owner's tint carries the colour: a soft fall of light, stripes, dots, a lattice.
C32 grey(int v) {
    const auto g = static_cast<uint8_t>(std::clamp(v, 0, 255));
    return {g, g, g, 255};
}
void drawBackground(PixelCanvas& p, int kindIn) {
    for (int y = 0; y < p.height(); y++)
        for (int x = 0; x < p.width(); x++) {
            int v = 246;
            switch (kindIn) {
            case 0:
                // Falls from 255 in the top row to 217 in the last row of a 32-pixel face.
                v = 255 - y * 40 / p.height();
                break;
            case 1:
                v = (x + y) % 6 < 3 ? 250 : 224;
                break;
            case 2:
                v = (x % 6 == 2 && y % 6 == 2) || (x % 6 == 5 && y % 6 == 5) ? 200 : 244;
                break;
            default:
                // 64 is a multiple of 8 and larger than any y on a face, so it keeps the left side
                // positive without shifting the lattice.
                v = (x + y) % 8 == 0 || (x - y + 64) % 8 == 0 ? 208 : 246;
                break;
            }
            p.set(x, y, grey(v));
        }
}

// The back: deep violet under a lattice, a gold rim and a gold diamond in the middle.
void drawBack(PixelCanvas& p) {
    p.fill(0, 0, FACE_W, FACE_H, C32{58, 40, 88, 255});
    for (int y = 0; y < FACE_H; y++)
        for (int x = 0; x < FACE_W; x++)
            if ((x + y) % 4 == 0 || (x - y + 64) % 4 == 0) p.set(x, y, C32{86, 64, 128, 255});
    // The rings go over the lattice, which still shows between them in ring 1 and inside ring 2.
    ring(p, 0, C32{20, 12, 30, 255});
    ring(p, 2, C32{214, 172, 70, 255});
    const int cx = FACE_W / 2, cy = FACE_H / 2;
    for (int dy = -6; dy <= 6; dy++)
        for (int dx = -6; dx <= 6; dx++) {
            // The sum of both distances makes the shape a diamond: 5 and 6 form the gold rim, 3
            // and 4 the brown band, 0 to 2 the bright core. An even width has no middle column, so
            // the right half moves one pixel left and the diamond spans columns 6 to 17, with six
            // free on either side.
            const int d = std::abs(dx) + std::abs(dy);
            if (d <= 6)
                p.set(cx + dx - (dx > 0 ? 1 : 0), cy + dy,
                      d >= 5   ? C32{240, 204, 96, 255}
                      : d >= 3 ? C32{120, 80, 40, 255}
                               : C32{250, 228, 140, 255});
        }
}

// A glyph is eight rows of eight characters. An X is inked and any other character lets the disc
// show through; a shorter row would be read past its end.
struct ElementIcon {
    C32 colour;
    const char* glyph[8];
};
// In element row order: Physical, Magical, Fire, Ice, Earth, Dark, Light.
const ElementIcon ELEMENT_ICONS[7] = {
    {{160, 150, 140, 255},
     {"......XX", ".....XX.", "....XX..", "X..XX...", ".XXX....", "..X.....", ".X.X....", "X......."}},
    {{150, 90, 220, 255},
     {"...XX...", "...XX...", "XXXXXXXX", ".XXXXXX.", "..XXXX..", ".XXXXXX.", ".XX..XX.", "X......X"}},
    {{225, 80, 40, 255},
     {"...X....", "...XX...", "..XXX.X.", "..XXXXX.", ".XXX.XXX", ".XX...XX", ".XX...XX", "..XXXXX."}},
    {{110, 190, 240, 255},
     {"...XX...", "X..XX..X", ".X.XX.X.", "XXXXXXXX", "XXXXXXXX", ".X.XX.X.", "X..XX..X", "...XX..."}},
    {{110, 150, 56, 255},
     {"........", "...X....", "..XXX...", "..XXX.X.", ".XXXXXXX", ".XXXXXXX", "XXXXXXXX", "XXXXXXXX"}},
    {{70, 40, 100, 255},
     {"..XXXX..", ".XXX....", "XXX.....", "XX......", "XX......", "XXX.....", ".XXX....", "..XXXX.."}},
    {{245, 210, 70, 255},
     {"X..XX..X", ".X....X.", "..XXXX..", "X.XXXX.X", "X.XXXX.X", "..XXXX..", ".X....X.", "X..XX..X"}},
};

// Icons and names are paired by index. This checks only that the counts agree, so a reordering
// must be made in both lists.
static_assert(std::size(ELEMENT_ICONS) == std::size(cWindow_CardGame::FACE_ELEMENTS));

void drawElement(PixelCanvas& p, const ElementIcon& e) {
    p.disc(6, 6, 6.0f, shade(e.colour, 0.45f));
    p.disc(6, 6, 5.0f, e.colour);
    // The weights add up to 1000, so the result stays within 0 to 255. The last icon's yellow
    // gives 204 and takes dark ink, while the orange-red one gives 118 and takes white.
    const bool light = (e.colour.r * 299 + e.colour.g * 587 + e.colour.b * 114) / 1000 > 150;
    const C32 ink = light ? C32{40, 30, 20, 255} : C32{255, 255, 255, 255};
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++)
            if (e.glyph[y][x] == 'X') p.set(2 + x, 2 + y, ink);
}

} // namespace

AtlasSpec cardFaceAtlas(std::string_view leaveOutIn) {
    using W = cWindow_CardGame;
    AtlasSpec a{W::FACE_ATLAS, 16, {}};
    // The names are compared by content, since leaveOutIn is a string_view. The lambda's reference
    // captures are fine because it is used only within this function.
    auto add = [&](const char* nameIn, int wIn, int hIn, std::function<void(PixelCanvas&)> drawIn) {
        if (nameIn != leaveOutIn) a.regions.push_back({nameIn, wIn, hIn, {0.5f, 0.5f}, std::move(drawIn)});
    };
    // r is both the index into the name arrays and the rarity the frame is drawn for, so those
    // arrays must stay in rarity order.
    for (int r = 0; r < 3; r++) {
        add(W::FACE_FRAMES[r], FACE_W, FACE_H, [r](PixelCanvas& p) { drawFrame(p, r); });
        add(W::FACE_FRAMES_HIGHCONTRAST[r], FACE_W, FACE_H, [r](PixelCanvas& p) { drawFrameSimple(p, r); });
    }
    for (int k = 0; k < static_cast<int>(std::size(W::FACE_BACKGROUNDS)); k++)
        add(W::FACE_BACKGROUNDS[k], FACE_W, FACE_H, [k](PixelCanvas& p) { drawBackground(p, k); });
    for (size_t e = 0; e < std::size(W::FACE_ELEMENTS); e++)
        add(W::FACE_ELEMENTS[e], 12, 12, [e](PixelCanvas& p) { drawElement(p, ELEMENT_ICONS[e]); });
    add(W::FACE_BACKOFCARD, FACE_W, FACE_H, drawBack);
    // A thick red cross with a dark edge, readable over any card.
    add(W::FACE_CROSS, 16, 16, [](PixelCanvas& p) {
        // The first pass lays both arms five pixels wide in dark red, the second three pixels wide
        // in bright red. Finishing the dark pass first keeps one arm's edge from cutting through
        // the other where they cross.
        for (int pass = 0; pass < 2; pass++)
            for (int k = 1; k < 15; k++)
                for (int t = -2 + pass; t <= 2 - pass; t++) {
                    const C32 c = pass == 0 ? C32{60, 8, 8, 255} : C32{230, 44, 44, 255};
                    p.set(k + t, k, c);
                    p.set(15 - k + t, k, c);
                }
    });
    return a;
}

void addCardPanelRegions(AtlasSpec& guiAtlasIn) {
    // Dark wood inside a thin brass rim, opaque: the software renderer draws unblended pictures fastest.
    const struct {
        const char* name;
        int w, h;
        C32 wood;
    } panels[] = {{cWindow_CardSelection::PANEL_MENU, 22, 64, {52, 42, 34, 255}},
                  {cWindow_CardSelection::PANEL_GRID, 54, 58, {44, 38, 48, 255}},
                  {cWindow_CardSelection::PANEL_INFO, 32, 60, {52, 42, 34, 255}},
                  {cWindow_CardSelection::PANEL_PRESET, 72, 19, {96, 84, 120, 255}}};
    for (const auto& panel : panels) {
        const C32 wood = panel.wood;
        guiAtlasIn.regions.push_back({panel.name, panel.w, panel.h, {0.5f, 0.5f}, [wood](PixelCanvas& p) {
                                          // The wood runs from 1.08 times its colour at the top to
                                          // about 0.92 at the bottom; on a 64-pixel panel, row 32
                                          // is exactly the base colour. The rims and corner studs
                                          // are painted over it afterwards.
                                          for (int y = 0; y < p.height(); y++)
                                              p.fill(0, y, p.width(), 1, shade(wood, 1.08f - 0.16f * y / p.height()));
                                          ring(p, 0, C32{24, 18, 14, 255});
                                          ring(p, 1, C32{176, 150, 100, 255});
                                          corners(p, 1, 2, C32{236, 210, 140, 255});
                                      }});
    }
}

} // namespace respack
