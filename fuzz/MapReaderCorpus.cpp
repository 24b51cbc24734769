// map_reader_corpus DIR: writes the map reader's seed corpus.
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "content/DBEntityBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "platform/Files.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/cMapFileWriter.h"

namespace {

// Pieces small enough that the fuzzer mutates them thousands of times a second, yet large enough to hold a
// room with its furniture, creatures and rails.
constexpr int PIECE_SIDE = 48;

bool inPiece(float x, float y, int x0, int y0) {
    return x >= static_cast<float>(x0) && y >= static_cast<float>(y0) && x < static_cast<float>(x0 + PIECE_SIDE) &&
           y < static_cast<float>(y0 + PIECE_SIDE);
}

// The square of the map at (x0, y0) as a map of its own: its terrain and the records standing on it, moved so
// the square's corner is the new map's origin.
cMapFileWriter cutPiece(const cMapFileWriter& map, int x0, int y0) {
    cMapFileWriter piece(PIECE_SIDE);
    for (int y = 0; y < PIECE_SIDE; ++y)
        for (int x = 0; x < PIECE_SIDE; ++x)
            piece.setTerrain(x, y, map.terrain(x0 + x, y0 + y));
    const auto dx = static_cast<float>(x0), dy = static_cast<float>(y0);
    for (cMapFileWriter::Object o : map.mObjects)
        if (inPiece(o.x, o.y, x0, y0)) {
            o.x -= dx;
            o.y -= dy;
            piece.mObjects.push_back(o);
        }
    for (cMapFileWriter::Entity e : map.mEntities)
        if (inPiece(e.x, e.y, x0, y0)) piece.addEntity(e.body, e.x - dx, e.y - dy);
    for (const auto& [x, y] : map.mMinecartCells)
        if (inPiece(static_cast<float>(x), static_cast<float>(y), x0, y0)) piece.addMinecartCell(x - x0, y - y0);
    for (const cMapFileWriter::PlainObject& o : map.mObjectsSecondList)
        if (inPiece(o.x, o.y, x0, y0)) piece.addObjectSecondList(o.type, o.x - dx, o.y - dy);
    return piece;
}

// A big map cut into the few pieces that hold the most of each kind of record, so small inputs start from what
// the real maps hold rather than from their empty corners.
std::vector<cMapFileWriter> splitIntoSeedPieces(const cMapFileWriter& map) {
    std::vector<cMapFileWriter> pieces;
    if (map.mSide <= PIECE_SIDE) return pieces;
    std::array<size_t, 4> best{};
    std::array<std::pair<int, int>, 4> at{};
    for (int y0 = 0; y0 < map.mSide; y0 += PIECE_SIDE)
        for (int x0 = 0; x0 < map.mSide; x0 += PIECE_SIDE) {
            const cMapFileWriter p = cutPiece(map, x0, y0);
            const std::array<size_t, 4> counts{p.mObjects.size(), p.mEntities.size(), p.mMinecartCells.size(),
                                               p.mObjectsSecondList.size()};
            for (size_t k = 0; k < counts.size(); ++k)
                if (counts[k] > best[k]) {
                    best[k] = counts[k];
                    at[k] = {x0, y0};
                }
        }
    std::vector<std::pair<int, int>> taken;
    for (size_t k = 0; k < best.size(); ++k) {
        if (best[k] == 0 || std::find(taken.begin(), taken.end(), at[k]) != taken.end()) continue;
        taken.push_back(at[k]);
        pieces.push_back(cutPiece(map, at[k].first, at[k].second));
    }
    return pieces;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string dir = argv[1];
    pf::Files::createFolder(std::filesystem::absolute(dir).string());
    respack::loadWorldTablesForTools();
    bool ok = true;
    for (int i = 1; i <= 12; ++i) {
        const cMapFileWriter map = respack::makeStandInMap(i, respack::STANDIN_MAP_SEED);
        const std::string name = dir + "/standin_bc" + std::to_string(i);
        ok = map.writeFile(name) && ok;
        int n = 0;
        for (const cMapFileWriter& piece : splitIntoSeedPieces(map))
            ok = piece.writeFile(name + "_piece" + std::to_string(n++)) && ok;
    }
    // Small maps with every kind of record, so short inputs reach every branch quickly.
    cMapFileWriter small(8, static_cast<uint8_t>(DBTerrainBH::rDirt->mIndexInContainer));
    small.setTerrain(1, 1, static_cast<uint8_t>(DBTerrainBH::rWater->mIndexInContainer));
    small.addObject(DBMapObjectBH::rBed_1->mIndexInContainer, 2.5f, 2.5f, true, 0, 3);
    small.addObject(DBMapObjectBH::rTable_L_1->mIndexInContainer, 5.7f, 4.5f);
    small.addObject(DBMapObjectBH::rLadder_Wood_D->mIndexInContainer, 6.5f, 6.5f, false, -1, 2);
    small.addEntity(DBEntityBH::de_Rat_S->mIndexInContainer, 3, 3);
    small.addMinecartCell(4, 4);
    small.addObjectSecondList(DBMapObjectBH::rCrate_L->mIndexInContainer, 1.5f, 6.5f);
    ok = small.writeFile(dir + "/small_all_records") && ok;
    cMapFileWriter tiny(1, 0);
    ok = tiny.writeFile(dir + "/tiny") && ok;
    return ok ? 0 : 1;
}
