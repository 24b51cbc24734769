/*
 * Packs pictures drawn in code into one image and writes the JSON index that names their places.
 * add collects the pictures; build sorts them by height, picks a width, lays them out in rows,
 * copies the pixels and encodes both outputs; write puts those on disk. build changes nothing in
 * the writer, so it can be called again after more additions.
 */
#include "platform/AtlasWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>

#include <nlohmann/json.hpp>

#include "platform/Texture32.h"

namespace pf {

// Width and height are raised to at least 1, and the pixel list is cut or padded with transparent
// pixels to exactly w*h, which the row copies in build rely on. A repeated name takes over the old
// picture's place in the order.
void AtlasWriter::add(const std::string& name, int w, int h, const std::vector<Color32>& pixels, Vec2 pivot) {
    Picture p{name, std::max(1, w), std::max(1, h), pixels, pivot};
    p.pixels.resize(size_t(p.w) * size_t(p.h), Color32{0, 0, 0, 0});
    for (auto& q : mPictures)
        if (q.name == name) {
            q = std::move(p);
            return;
        }
    mPictures.push_back(std::move(p));
}

void AtlasWriter::addSolid(const std::string& name, int w, int h, Color32 color, Vec2 pivot) {
    add(name, w, h, std::vector<Color32>(size_t(std::max(1, w)) * size_t(std::max(1, h)), color), pivot);
}

AtlasWriter::Output AtlasWriter::build(const std::string& imageFile, int maxWidth) const {
    Output out;
    // Tallest first packs rows tightly; the stable sort keeps insertion order among equals, so output is fixed.
    std::vector<size_t> order(mPictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return mPictures[a].h > mPictures[b].h; });
    int widest = 1;
    for (auto& p : mPictures)
        widest = std::max(widest, p.w + 2 * mPadding);
    int width = std::max(widest, maxWidth > 0 ? maxWidth : 1024);
    // Narrow the image when everything fits in fewer columns, but keep it a power of two.
    long area = 0;
    for (auto& p : mPictures)
        area += long(p.w + 2 * mPadding) * long(p.h + 2 * mPadding);
    // Four 16x16 pictures with padding 1 make cells of 18x18 and an area of 1296: 16 is narrower
    // than a cell and 32*32 = 1024 is too small, so 64 is chosen. Three cells fill 54 columns, the
    // fourth starts a row at y 18, and the image is 64x36.
    int pow2 = 16;
    while (pow2 < widest || long(pow2) * long(pow2) < area)
        pow2 *= 2;
    width = std::min(width, std::max(pow2, widest));

    std::vector<AtlasRegion> regions(mPictures.size());
    int x = 0, y = 0, rowH = 0;
    for (size_t i : order) {
        const Picture& p = mPictures[i];
        int cw = p.w + 2 * mPadding, ch = p.h + 2 * mPadding;
        if (x + cw > width && x > 0) {
            y += rowH;
            x = 0;
            rowH = 0;
        }
        // Stored by the picture's own index, not in packing order, so the copy loop can pair
        // regions[i] with mPictures[i].
        regions[i] = AtlasRegion{p.name, x + mPadding, y + mPadding, p.w, p.h, p.pivot.x, p.pivot.y};
        x += cw;
        rowH = std::max(rowH, ch);
    }
    int height = std::max(1, y + rowH);
    out.width = width;
    out.height = height;
    out.pixels.assign(size_t(width) * size_t(height), Color32{0, 0, 0, 0});
    for (size_t i = 0; i < mPictures.size(); ++i) {
        const Picture& p = mPictures[i];
        const AtlasRegion& r = regions[i];
        for (int row = 0; row < p.h; ++row)
            std::copy_n(&p.pixels[size_t(row) * size_t(p.w)], p.w,
                        &out.pixels[size_t(r.y + row) * size_t(width) + size_t(r.x)]);
    }
    out.regions = regions;
    out.png = encodePng(width, height, out.pixels.data());
    out.json = indexJson(imageFile, mPixelsPerUnit, regions);
    return out;
}

bool AtlasWriter::write(const std::string& folder, const std::string& baseName, int maxWidth) const {
    Output out = build(baseName + ".png", maxWidth);
    if (out.png.empty()) return false;
    // ec keeps a failure here from throwing; if the folder is still missing, the files fail to
    // open and write returns false.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path dir(folder);
    std::ofstream png(dir / (baseName + ".png"), std::ios::binary | std::ios::trunc);
    png.write(reinterpret_cast<const char*>(out.png.data()), std::streamsize(out.png.size()));
    std::ofstream json(dir / (baseName + ".json"), std::ios::binary | std::ios::trunc);
    json << out.json;
    return bool(png) && bool(json);
}

std::string AtlasWriter::indexJson(const std::string& imageFile, float pixelsPerUnit,
                                   const std::vector<AtlasRegion>& regions) {
    nlohmann::ordered_json index;
    index["version"] = 1;
    index["image"] = imageFile;
    index["pixelsPerUnit"] = pixelsPerUnit;
    nlohmann::json byName = nlohmann::json::object(); // sorted by name: stable output
    for (const AtlasRegion& r : regions)
        byName[r.name] = {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}, {"px", r.px}, {"py", r.py}};
    index["regions"] = byName;
    return index.dump(1) + "\n";
}

} // namespace pf
