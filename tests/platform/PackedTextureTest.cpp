#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderTestUtil.h"
#include "platform/Atlas.h"
#include "platform/RawImage.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture32.h"

using namespace pf;

namespace {

// Rows of every kind the packing meets, each kind twice in a row (a row like the one above is shared): long runs,
// short repeats inside literals, runs at both edges, single pixels, noise, translucent and clear pixels.
std::vector<Color32> picture(int w, int h) {
    std::vector<Color32> px(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color32 c{0, 0, 0, 0};
            const int kind = y / 2 % 5, band = y / 10;
            switch (kind) {
            case 0:
                c = x < w / 2 ? Color32{10, 20, 30, 255} : Color32{200, 0, 0, 128};
                break;
            case 1:
                c = {uint8_t(x / 2), uint8_t(band), 7, 255};
                break; // pairs: too short to pack as runs
            case 2:
                c = {uint8_t(x * 37 + band), uint8_t(x * 11), uint8_t(x ^ band), uint8_t(x * 3)};
                break;
            case 3:
                c = x % 9 < 3 ? Color32{1, 2, 3, 4} : Color32{uint8_t(x), 9, 9, 255};
                break;
            default:
                break; // clear
            }
            px[size_t(y) * size_t(w) + size_t(x)] = c;
        }
    return px;
}

std::shared_ptr<Texture32> plainCopy(const std::vector<Color32>& px, int w, int h) {
    auto t = Texture32::create(w, h);
    t->storage() = px;
    t->apply();
    return t;
}

// What a software target shows after a striped background and one draw.
std::vector<Color32> drawn(SoftwareTarget& t, const Sprite* s, Rectf dst, bool flipX, float angle) {
    SDL_SetRenderDrawColor(t.sdl, 40, 90, 160, 255);
    SDL_RenderClear(t.sdl);
    drawSpriteRect(t.sdl, s, dst, {255, 255, 255, 255}, BlendMode::Normal, flipX, false, angle, {dst.w / 2, dst.h / 2});
    std::vector<Color32> out;
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x)
            out.push_back(t.at(x, y));
    return out;
}

// One picture twice, plain and packed, and a software target to draw both on.
struct PlainAndPacked {
    SoftwareTarget target{96, 72};
    static constexpr int w = 64, h = 40;
    std::vector<Color32> px = picture(w, h);
    std::shared_ptr<Texture32> plain = plainCopy(px, w, h);
    std::shared_ptr<Texture32> packed = Texture32::fromDecoded(w, h, std::vector<Color32>(px));
};

} // namespace

// A packed texture answers every reader with the pixels it was made from, and stays packed for all but storage
// and the writes.
TEST(PackedTexture, ReadersSeeThePixelsItWasMadeFrom) {
    for (auto [w, h] : {std::pair{61, 23}, std::pair{1, 7}, std::pair{3, 1}, std::pair{200, 10}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const std::vector<Color32> px = picture(w, h);
        auto plain = plainCopy(px, w, h);
        auto packed = Texture32::fromDecoded(w, h, std::vector<Color32>(px));
        ASSERT_TRUE(packed->packed() || w * h < 8); // a tiny picture may not pay for packing
        EXPECT_EQ(packed->getPixels32(), plain->getPixels32());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(packed->getPixel(x, y), plain->getPixel(x, y)) << x << "," << y;
        // A region over the edges: the parts outside come out clear.
        std::vector<Color32> a(size_t(w + 4) * 3), b(a.size());
        packed->readRegion(-2, h / 2 - 1, w + 4, 3, a.data());
        plain->readRegion(-2, h / 2 - 1, w + 4, 3, b.data());
        EXPECT_EQ(a, b);
        EXPECT_EQ(packed->regionIsOpaque(0, 1, w, 1), plain->regionIsOpaque(0, 1, w, 1));
        EXPECT_EQ(packed->encodePng(), plain->encodePng());
        const uint64_t version = packed->version();
        EXPECT_EQ(packed->storage(), px);
        EXPECT_FALSE(packed->packed());
        EXPECT_EQ(packed->version(), version + 1) << "a writable view counts as a write";
    }
}

// Packing keeps a noise picture plain (nothing to gain), and a picture of runs takes a fraction of its plain size.
TEST(PackedTexture, PacksOnlyWhereItPays) {
    std::vector<Color32> noise(64 * 64);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = {uint8_t(i * 7), uint8_t(i * 13), uint8_t(i * 29), uint8_t(i)};
    EXPECT_FALSE(Texture32::fromDecoded(64, 64, std::move(noise))->packed());
    auto flat = Texture32::fromDecoded(256, 256, std::vector<Color32>(256 * 256, Color32{5, 6, 7, 255}));
    EXPECT_TRUE(flat->packed());
    EXPECT_LT(flat->pixelBytes(), size_t(256 * 256 * 4) / 20);
}

// A write to a packed texture lands (it unpacks first) and later reads and draws show it.
TEST(PackedTexture, WritesUnpackAndStay) {
    const std::vector<Color32> px = picture(40, 10);
    auto t = Texture32::fromDecoded(40, 10, std::vector<Color32>(px));
    ASSERT_TRUE(t->packed());
    t->setPixel(3, 4, {9, 8, 7, 255});
    EXPECT_FALSE(t->packed());
    EXPECT_EQ(t->getPixel(3, 4), (Color32{9, 8, 7, 255}));
    EXPECT_EQ(t->getPixel(5, 4), plainCopy(px, 40, 10)->getPixel(5, 4));
}

// Sprites of a packed atlas draw exactly as from the plain atlas, plain, scaled, flipped and turned, on the
// software renderer (where each sprite gets its own copy), and again after every copy on the renderer went.
TEST(PackedTexture, SpritesDrawAsFromThePlainAtlas) {
    PlainAndPacked p;
    ASSERT_TRUE(p.packed->packed());
    const Rectf rect{5, 3, 27, 19}; // rows from the bottom, across several kinds of row
    Sprite* a = p.plain->createSprite(rect, {0.5f, 0.5f}, 16);
    Sprite* b = p.packed->createSprite(rect, {0.5f, 0.5f}, 16);
    struct Case {
        const char* name;
        Rectf dst;
        bool flipX;
        float angle;
    };
    const Case cases[] = {
        {"as it is", {10, 12, 27, 19}, false, 0}, {"enlarged", {2.5f, 1.25f, 81, 57}, false, 0},
        {"shrunk", {30, 30, 13, 9}, false, 0},    {"flipped", {10, 12, 54, 38}, true, 0},
        {"turned", {20, 15, 27, 19}, false, 30},  {"turned and flipped", {20, 15, 40, 30}, true, -75},
    };
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (round ? ", after the copies went" : ""));
            EXPECT_EQ(drawn(p.target, b, c.dst, c.flipX, c.angle), drawn(p.target, a, c.dst, c.flipX, c.angle));
            Texture32::releaseAllGpu();
        }
    EXPECT_TRUE(p.packed->packed()) << "drawing never unpacks";
    EXPECT_TRUE(b->isOpaque() == a->isOpaque());
}

// A part of a sprite (a bar's fill) is drawn through a sprite made on the stack for that draw: each part, and then
// another sprite through the very same stack place, shows its own pixels.
TEST(PackedTexture, PartsDrawnThroughPassingSpritesShowTheirOwnPixels) {
    PlainAndPacked p;
    ASSERT_TRUE(p.packed->packed());
    const Rectf whole{5, 3, 27, 19}, other{36, 20, 20, 14};
    const Sprite* ownPlain = p.plain->createSprite(whole, {0.5f, 0.5f}, 16);
    const Sprite* ownPacked = p.packed->createSprite(whole, {0.5f, 0.5f}, 16);
    const Sprite* otherPlain = p.plain->createSprite(other, {0.5f, 0.5f}, 16);
    const Sprite* otherPacked = p.packed->createSprite(other, {0.5f, 0.5f}, 16);
    struct Part {
        const Sprite* plainOne;
        const Sprite* packedOne;
        int cutW, cutH;
    };
    const Part parts[] = {{ownPlain, ownPacked, 27, 19}, {ownPlain, ownPacked, 9, 19}, {ownPlain, ownPacked, 20, 7},
                          {otherPlain, otherPacked, 20, 14}, {otherPlain, otherPacked, 5, 14}};
    for (const Part& part : parts) {
        SCOPED_TRACE(std::to_string(part.cutW) + "x" + std::to_string(part.cutH));
        Sprite cut = *part.packedOne, cutPlain = *part.plainOne;
        cut.w = cutPlain.w = part.cutW;
        cut.h = cutPlain.h = part.cutH;
        const Rectf dst{10, 12, float(part.cutW) * 2, float(part.cutH) * 2};
        EXPECT_EQ(drawn(p.target, &cut, dst, false, 0), drawn(p.target, &cutPlain, dst, false, 0));
    }
    EXPECT_TRUE(p.packed->packed());
}

// A raw image (the minimap's window onto a map picture) of a packed picture draws as from the plain picture, for
// windows inside, over the edges, scaled and turned. It draws from the copy the picture's whole sprite has when
// there is one (the full map's), and without one from a copy of little more than the window, never the whole.
TEST(PackedTexture, RawImagesDrawAsFromThePlainPictureWithoutCopyingItWhole) {
    PlainAndPacked p;
    ASSERT_TRUE(p.packed->packed());
    const Sprite* whole = p.packed->createSprite({0.5f, 0.5f}, 1);
    struct Case {
        const char* name;
        Rectf uv;
        Rectf screen;
        float angle;
    };
    const Case cases[] = {
        {"inside", {0.2f, 0.3f, 0.25f, 0.25f}, {10, 8, 32, 32}, 0},
        {"moved a little", {0.22f, 0.32f, 0.25f, 0.25f}, {10, 8, 32, 32}, 0},
        {"over the bottom-left edge", {-0.1f, -0.2f, 0.3f, 0.5f}, {5, 5, 60, 40}, 0},
        {"over the top-right edge", {0.85f, 0.9f, 0.3f, 0.3f}, {20, 10, 48, 48}, 0},
        {"turned", {0.1f, 0.1f, 0.3f, 0.3f}, {20, 12, 40, 40}, 20},
        {"whole, shrunk", {0, 0, 1, 1}, {4, 4, 40, 25}, 0},
    };
    auto drawRaw = [&](Texture32* t, const Case& c) {
        SDL_SetRenderDrawColor(p.target.sdl, 40, 90, 160, 255);
        SDL_RenderClear(p.target.sdl);
        RawImage raw;
        raw.texture = t;
        raw.uvRect = c.uv;
        raw.setColor({255, 255, 255, 200});
        UiDrawContext ctx;
        ctx.sdl = p.target.sdl;
        ctx.screenRect = c.screen;
        ctx.angle = c.angle;
        raw.drawUi(ctx);
        std::vector<Color32> out;
        for (int y = 0; y < p.target.h; ++y)
            for (int x = 0; x < p.target.w; ++x)
                out.push_back(p.target.at(x, y));
        return out;
    };
    const size_t wholeBytes = size_t(p.w) * size_t(p.h) * 4;
    for (bool wholeCopy : {true, false}) {
        Texture32::releaseAllGpu();
        if (wholeCopy) {
            ASSERT_TRUE(p.packed->prepareForDrawing(whole));
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (wholeCopy ? ", beside the whole sprite's copy" : ""));
            EXPECT_EQ(drawRaw(p.packed.get(), c), drawRaw(p.plain.get(), c));
            if (wholeCopy) {
                EXPECT_EQ(p.packed->rendererCopyBytes(), wholeBytes) << "one copy of the picture, not two";
            } else if (c.uv.w < 1) {
                EXPECT_LT(p.packed->rendererCopyBytes(), wholeBytes / 2);
            }
        }
    }
    EXPECT_TRUE(p.packed->packed());
}

// An atlas loaded from its files is packed and its sprites read back their own pixels.
TEST(PackedTexture, AtlasesLoadPacked) {
    const int w = 32, h = 16;
    std::vector<Color32> px = picture(w, h);
    const std::vector<uint8_t> png = encodePng(w, h, px.data());
    auto atlas =
        Atlas::fromMemory("SpriteAtlas/packedTest", R"({"regions": {"a": {"x": 2, "y": 1, "w": 20, "h": 9}}})", png);
    ASSERT_TRUE(atlas->valid());
    EXPECT_TRUE(atlas->texture()->packed());
    const Sprite* s = atlas->get("a");
    std::vector<Color32> region(20 * 9);
    atlas->texture()->readRegion(s->x, s->y, s->w, s->h, region.data());
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(region[size_t(y) * 20 + size_t(x)], px[size_t(y + 1) * size_t(w) + size_t(x + 2)]);
}
