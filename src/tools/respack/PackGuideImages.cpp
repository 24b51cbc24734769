/*
 * Renders the guide's pictures as separate PNG files by running atlas regions' draw callbacks on
 * fresh canvases, then adds a logo, a one-pixel image and a layout per settlement. A failed write
 * is logged and turns the result false, but the pictures after it are still tried. The settlement
 * layouts need the place and terrain tables, which are loaded here before they are read.
 */
#include "tools/respack/PackGuideImages.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "content/DBPOIBH.h"
#include "content/DBTerrainBH.h"
#include "core/cSpawnManager.h"
#include "items/DBItem.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Texture32.h"
#include "tools/respack/AtlasTable.h"
#include "tools/respack/PixelCanvas.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/cMapFileWriter.h"
#include "world/DBTerrain.h"

namespace respack {

namespace {
bool writePicture(const std::string& path, const PixelCanvas& p) {
    if (pf::Files::writeAllBytesAtomic(path, pf::encodePng(p.width(), p.height(), p.pixels().data()))) return true;
    pf::logError(fmt::format("respack: could not write the guide picture {}", path));
    return false;
}

// A region without a callback yields the canvas as it was constructed.
PixelCanvas draw(const RegionSpec& r) {
    PixelCanvas canvas(r.w, r.h);
    if (r.draw) r.draw(canvas);
    return canvas;
}

// Null when no atlas has this path; writeGuideImages counts that as a failure but goes on with the
// other pictures.
const AtlasSpec* atlasAt(std::string_view path) {
    for (const AtlasSpec& a : atlasTable())
        if (a.path == path) return &a;
    return nullptr;
}

// Every region of an atlas but its magenta stand-in, under its own name.
bool writeRegions(const AtlasSpec* a, const std::string& folder) {
    if (!a) return false;
    bool ok = true;
    // The write stands left of && so that it still runs after an earlier failure.
    for (const RegionSpec& r : a->regions)
        if (r.name != "placeholder") ok = writePicture(folder + r.name + ".png", draw(r)) && ok;
    return ok;
}
// A settlement's layout from the stand-in map: its area of the map (or the whole map it claims), one pixel per
// tile in the terrain's colour, enlarged to about 180 pixels.
bool writeTownLayouts(const std::string& folder) {
    // Made only when no instance exists yet, and static so that it stays alive after this call.
    // The next line relies on mInstance being set.
    static std::unique_ptr<DBPOIBH> places;
    if (!DBPOI::mInstance) places = std::make_unique<DBPOIBH>();
    if (DBPOI::mTotal == 0) DBPOI::mInstance->loadDatabase();
    loadWorldTablesForTools();
    // Indices without a terrain row stay opaque black.
    std::vector<pf::Color32> colours(256, pf::Color32{0, 0, 0, 255});
    for (int i = 0; i < 256; i++)
        if (const cTerrainData* t = DBTerrain::getSafe(i))
            colours[size_t(i)] = terrainColourOfSpriteName(t->mSpriteName);
    // Keeps each generated map by its index, so settlements on the same map build it once.
    std::map<int, cMapFileWriter> maps;
    bool ok = true;
    std::set<std::string> done;
    for (int i = 0; i < DBPOI::mTotal; i++) {
        cPOIData* p = DBPOI::getSafe(i);
        if (!p || p->mType != DBPOI::BASETYPE_SETTLEMENT || p->mDiscovery_ItemArray.empty()) continue;
        const std::string name = p->getFileName_ForGuideMaker();
        // Places that share a file name share the first one's picture.
        if (!done.insert(name).second) continue;
        const cPOIData_DiscoveryItem& d = p->mDiscovery_ItemArray.front();
        auto at = maps.find(d.mMapIndex);
        if (at == maps.end()) at = maps.emplace(d.mMapIndex, makeStandInMap(d.mMapIndex, STANDIN_MAP_SEED)).first;
        const cMapFileWriter& m = at->second;
        // The bounds are inclusive and start as the whole map; only a boundary discovery narrows
        // them, clipped to the map's edges.
        int x0 = 0, y0 = 0, x1 = m.mSide - 1, y1 = m.mSide - 1;
        if (d.mType == cPOIData_DiscoveryItem::TYPE_BOUNDARY) {
            x0 = std::max(0, d.mBoundary_LeftX), y0 = std::max(0, d.mBoundary_TopY);
            x1 = std::min(m.mSide - 1, d.mBoundary_RightX), y1 = std::min(m.mSide - 1, d.mBoundary_BottomY);
        }
        // A boundary wholly off the map is empty after clipping and is skipped without counting as
        // a failure.
        if (x1 < x0 || y1 < y0) continue;
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        // A whole factor keeps the tiles square: a 50 x 40 area gets 180 / 50 = 3 and becomes 150
        // x 120. Areas longer than 180 tiles would get 0, hence the minimum of 1.
        const int scale = std::max(1, 180 / std::max(w, h));
        PixelCanvas canvas(w * scale, h * scale);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                canvas.fill(x * scale, y * scale, scale, scale, colours[m.terrain(x0 + x, y0 + y)]);
        ok = writePicture(folder + name + ".png", canvas) && ok;
    }
    return ok;
}
} // namespace

bool writeGuideImages(const std::string& outDir) {
    const std::string root = outDir + "/Guide/images/";
    bool ok = writeRegions(atlasAt("SpriteAtlas/entityGUISprite"), root + "entity/");
    std::string cardFolder(cSpawnManager::RESOURCEPATH_CARDARTWORK);
    // The atlas path is the constant without its last character, so the constant must not be
    // empty.
    cardFolder.pop_back();
    ok = writeRegions(atlasAt(cardFolder), root + "card/") && ok;

    // Item pictures are drawn per row ("item_<id>") but named on the pages by the row's picture name; rows that
    // share a name share the first row's picture.
    if (const AtlasSpec* items = atlasAt(ITEM_ATLAS_PATH)) {
        std::set<std::string> done;
        // The item id is also the index into the atlas's regions, so that atlas must keep one
        // region per id, in id order.
        for (int id = 0; id < DBItem::mTotal && static_cast<size_t>(id) < items->regions.size(); ++id) {
            const cItemData* row = DBItem::getSafe(id);
            if (!row || row->mSpriteName.empty() || !done.insert(row->mSpriteName).second) continue;
            ok = writePicture(root + "item/" + row->mSpriteName + ".png", draw(items->regions[size_t(id)])) && ok;
        }
    } else {
        ok = false;
    }

    PixelCanvas logo(64, 24, {40, 44, 60, 255});
    logo.border(0, 0, 64, 24, {247, 222, 60, 255});
    logo.textCentered("VM3", {247, 222, 60, 255});
    ok = writePicture(root + "logos/vm3_small.png", logo) && ok;
    ok = writePicture(root + "transparent.png", PixelCanvas(1, 1)) && ok;
    ok = writeTownLayouts(root + "townLayouts/") && ok;
    return ok;
}

} // namespace respack
