/*
 * Paints the map object catalogue as a colour-coded test sheet with one cell per row, and writes
 * it beside a one-line key image. Pixel c of the key holds the colour of row c's cell, so the two
 * images are read together. Both take their colours from tilesetColor and are saved through
 * writePng.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "content/DBMapObjectBH.h"
#include "core/cUtil.h"
#include "platform/Files.h"
#include "platform/Sprite.h"
#include "platform/Texture32.h"

namespace {
// The grid fills the sheet exactly: 20 columns of 62 make 1240 and 30 rows of 29 make 870. Change
// these numbers together.
constexpr int SHEET_W = 1240, SHEET_H = 870;
constexpr int COLUMNS = 20, ROWS = 30;
constexpr int CELL_W = 62, CELL_H = 29;
constexpr int BLOCK_MAX_H = 24;
// Must stay at least COLUMNS * ROWS, here 600, because the row number indexes the key directly.
constexpr int KEY_W = 1000;

bool writePng(const std::string& path, const pf::Texture32& image) {
    const std::vector<uint8_t> png = image.encodePng();
    if (png.empty() || !pf::Files::writeAllBytesAtomic(path, png)) {
        cUtil::log("DBMapObjectBH.makeTilesets - could not write " + path);
        return false;
    }
    return true;
}
} // namespace

// Red steps by 5 and wraps every 31 rows, when green rises by one: row 40 gives red 145, green
// 101, blue 100. The 600 rows of the sheet thus all differ.
cEngineColor DBMapObjectBH::tilesetColor(int typeIn) {
    const int c = typeIn;
    return {static_cast<float>(100 + (5 * c) % 155) / 255.0f, static_cast<float>(100 + (5 * c) / 155) / 255.0f,
            static_cast<float>(100 + (5 * c) / 24025) / 255.0f, 1.0f};
}

void DBMapObjectBH::makeTilesets() {
    const std::string& folder = mMakeTilesets_Folder;
    if (!pf::Files::isFolder(folder) && !pf::Files::createFolder(folder)) {
        cUtil::log("DBMapObjectBH.makeTilesets - no folder " + folder);
        return;
    }
    auto sheet = pf::Texture32::create(SHEET_W, SHEET_H, {0, 0, 0, 0});
    auto key = pf::Texture32::create(KEY_W, 1, {0, 0, 0, 0});
    // Storage runs top row first, the sheet's own orientation.
    std::vector<pf::Color32>& out = sheet->storage();
    std::vector<pf::Color32>& keyOut = key->storage();
    for (int a = 0; a < COLUMNS; ++a)
        for (int i = 0; i < ROWS; ++i) {
            const int c = ROWS * a + i;
            const cMapObjectData* d = c < mTotal ? get(c) : nullptr;
            const pf::Sprite* s = d ? d->getSpriteFirst() : nullptr;
            if (!s || !s->texture) {
                // Opaque black marks a row without a picture; real colours have no channel below
                // 100.
                keyOut[static_cast<size_t>(c)] = {0, 0, 0, 255};
                continue;
            }
            const pf::Color32 colour = tilesetColor(c).toColor32();
            const int x0 = CELL_W * a, y0 = CELL_H * i;
            for (int y = 0; y < CELL_H - 1; ++y)
                for (int x = 0; x < CELL_W - 1; ++x)
                    out[static_cast<size_t>((y0 + y) * SHEET_W + x0 + x)] = colour;
            // The lowest rows of the sprite, its feet, with the block's top-left on the cell's top-left.
            const int w = s->w, h = std::min(s->h, BLOCK_MAX_H);
            const std::vector<pf::Color32>& src = std::as_const(*s->texture).storage();
            const int texW = s->texture->width();
            for (int y = 0; y < h; ++y) {
                // Skips the top of a tall sprite: with y 10 and height 40, copying starts at 26.
                const int sy = s->y + s->h - h + y;
                if (sy < 0 || sy >= s->texture->height()) continue;
                for (int x = 0; x < w; ++x) {
                    const int sx = s->x + x, dx = x0 + x;
                    // A sprite wider than its cell runs into the next column; past the sheet's edge it is cut.
                    if (sx < 0 || sx >= texW || dx >= SHEET_W) continue;
                    out[static_cast<size_t>((y0 + y) * SHEET_W + dx)] = src[static_cast<size_t>(sy * texW + sx)];
                }
            }
            keyOut[static_cast<size_t>(c)] = colour;
        }
    writePng(folder + "/mapObjectTest.png", *sheet);
    writePng(folder + "/mapObjectTest_Key.png", *key);
}
