// map_reader_corpus DIR: writes the map reader's seed corpus.
#include <filesystem>
#include <string>

#include "content/DBEntityBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "platform/Files.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/cMapFileWriter.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string dir = argv[1];
    pf::Files::createFolder(std::filesystem::absolute(dir).string());
    respack::loadWorldTablesForTools();
    bool ok = true;
    for (int i = 1; i <= 12; ++i)
        ok = respack::makeStandInMap(i, respack::STANDIN_MAP_SEED).writeFile(dir + "/standin_bc" + std::to_string(i)) &&
             ok;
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
