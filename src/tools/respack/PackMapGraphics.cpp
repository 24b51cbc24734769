#include "tools/respack/PackMapGraphics.h"

#include <filesystem>

#include "content/DBMapBH.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Texture32.h"
#include "tools/respack/AtlasTable.h"
#include "tools/respack/StandInMaps.h"
#include "ui/hud/cWindow_Minimap.h"
#include "world/DBTerrain.h"
#include "world/cTerrainData.h"

namespace respack {

bool writeMapGraphics(const std::string& outDir) {
    loadWorldTablesForTools();
    pf::Files::createFolder(std::filesystem::absolute(outDir + "/Map_Graphics").string());
    // One colour per terrain row, looked up once.
    std::vector<pf::Color32> colours(256, pf::Color32{0, 0, 0, 255});
    for (int i = 0; i < 256; i++)
        if (const cTerrainData* t = DBTerrain::getSafe(i))
            colours[size_t(i)] = terrainColourOfSpriteName(t->mSpriteName);
    // Every picture has the overworld's size, so the minimap's section means the same at every map.
    const int side = makeStandInMap(0, STANDIN_MAP_SEED).mSide;
    bool ok = true;
    for (int i = 0; i < DBMapBH::MAPPING_MAXMAPS; ++i) {
        const cMapFileWriter m = makeStandInMap(i, STANDIN_MAP_SEED);
        auto tex = pf::Texture32::create(side, side, {0, 0, 0, 255});
        // Storage runs top row first, as tile row 0 is the map's north edge.
        std::vector<pf::Color32>& px = tex->storage();
        for (int y = 0; y < m.mSide && y < side; ++y)
            for (int x = 0; x < m.mSide && x < side; ++x)
                px[size_t(y) * side + size_t(x)] = colours[m.terrain(x, y)];
        const std::string path = outDir + "/" + cWindow_Minimap::mapGraphicPath(i) + ".png";
        if (!pf::Files::writeAllBytesAtomic(path, tex->encodePng())) {
            pf::logError("respack: could not write map picture {}", path);
            ok = false;
        }
    }
    return ok;
}

} // namespace respack
