#include "tools/respack/StandInWaypoints.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

#include "ambience/cSchedule.h"
#include "content/DBCharacterBH.h"
#include "content/DBTerrainBH.h"
#include "content/DBWaypointBH.h"
#include "entities/DBWaypoint.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "tools/respack/StandInMaps.h"
#include "world/DBTerrain.h"
#include "world/cTerrainData.h"

namespace respack {

void loadCharacterTablesForTools() {
    loadWorldTablesForTools();
    static std::unique_ptr<DBWaypointBH> routes;
    static std::unique_ptr<DBCharacterBH> characters;
    if (!DBCharacter::mInstance) characters = std::make_unique<DBCharacterBH>();
    if (DBWaypoint::mTotal == 0) {
        if (!DBWaypoint::mInstance) routes = std::make_unique<DBWaypointBH>();
        // The tool has no resource pack to read nodes from (it logs so): the table's rows are all it needs.
        DBWaypoint::mInstance->loadDatabase();
    }
    if (!DBCharacterBH::rAshwick_Jospeth || !DBCharacterBH::rAshwick_Jospeth->mEntityData)
        DBCharacter::mInstance->loadDatabase();
}

std::vector<std::pair<int, int>> ashwickHomes() {
    std::vector<std::pair<int, int>> homes;
    for (const CharacterHome& h : characterHomes())
        if (h.map == 0) homes.emplace_back(h.x, h.y);
    return homes;
}

std::vector<CharacterHome> characterHomes() {
    loadCharacterTablesForTools();
    std::vector<CharacterHome> homes;
    for (auto& c : DBCharacter::mData)
        if (c && !c->mName.empty())
            homes.push_back({c->mMapPosition_NewGameDefault.mMapIndex,
                             static_cast<int>(c->mMapPosition_NewGameDefault.mX),
                             static_cast<int>(c->mMapPosition_NewGameDefault.mY)});
    return homes;
}

namespace {

// Where each scheduled route ends: at the resident's workplace or leisure cell in Ashwick, a short walk from home.
const std::map<cWaypointData**, std::pair<int, int>>& townCells() {
    using W = DBWaypointBH;
    auto at = [](AshwickCell c) { return std::pair<int, int>{c.x, c.y}; };
    static const std::map<cWaypointData**, std::pair<int, int>> cells = {
        {&W::rAshwick_Jospeth, at(ASHWICK_WORK_JOSPETH)},
        {&W::rAshwick_Jospeth_DayOffLeisure, at(ASHWICK_LEISURE_JOSPETH)},
        {&W::rAshwick_Foddy, at(ASHWICK_WORK_FODDY)},
        {&W::rAshwick_Foddy_DayOffLeisure, at(ASHWICK_LEISURE_FODDY)},
        {&W::rAshwick_Henroth, at(ASHWICK_WORK_HENROTH)},
        {&W::rAshwick_Henroth_DayOffLeisure, at(ASHWICK_LEISURE_HENROTH)},
        {&W::rAshwick_AMourey, at(ASHWICK_WORK_AMOUREY)},
        {&W::rAshwick_AMourey_DayOffLeisure, at(ASHWICK_LEISURE_AMOUREY)},
        {&W::rAshwick_WizardessJimeah, at(ASHWICK_WORK_JIMEAH)},
        {&W::rAshwick_WizardessJimeah_DayOffLeisure, at(ASHWICK_LEISURE_JIMEAH)},
        {&W::rAshwick_Flien, at(ASHWICK_WORK_FLEIN)},
        {&W::rAshwick_Charloenne, at(ASHWICK_WORK_CHARLOENNE)},
        {&W::rAshwick_Kathein, at(ASHWICK_WORK_KATHEIN)},
    };
    return cells;
}

// Appends the cells from a to b, about every three tiles, without repeating a.
void line(std::vector<cWaypointFileWriter::Node>& out, std::pair<int, int> a, std::pair<int, int> b, bool corner) {
    const int steps = std::max(1, std::max(std::abs(b.first - a.first), std::abs(b.second - a.second)) / 3);
    for (int i = 1; i <= steps; ++i) {
        const int x = a.first + (b.first - a.first) * i / steps;
        const int y = a.second + (b.second - a.second) * i / steps;
        out.push_back({x, y, corner && i == steps, false, 0});
    }
}

std::vector<cWaypointFileWriter::Node> homeToWork(std::pair<int, int> home, std::pair<int, int> cell) {
    // Up or down the home's column first, then along the cell's row: the rows the routes end on are kept clear.
    const std::pair<int, int> points[] = {{home.first, cell.second}, cell};
    std::vector<cWaypointFileWriter::Node> nodes{{home.first, home.second, true, false, 0}};
    std::pair<int, int> at = home;
    for (const auto& p : points) {
        if (p == at) continue;
        line(nodes, at, p, true);
        at = p;
    }
    return nodes;
}

std::pair<int, int> routeEnd(std::pair<int, int> home) {
    return {home.first + ROUTE_END_DX, home.second};
}

bool inAshwick(int x, int y) {
    return x >= ASHWICK_X0 && x <= ASHWICK_X1 && y >= ASHWICK_Y0 && y <= ASHWICK_Y1;
}

} // namespace

void standInCharacterGround(cMapFileWriter& m, int mapIndexIn) {
    using T = DBTerrainBH;
    const uint8_t floor = t(mapIndexIn == 0 ? T::rFloorWood1 : T::rFloorStone1);
    // Only what a character could not stand on becomes floor: the ground the other stand-ins laid stays theirs.
    auto clear = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                if (x < 0 || y < 0 || x >= m.mSide || y >= m.mSide) continue;
                const cTerrainData* under = DBTerrain::getSafe(m.terrain(x, y));
                if (!under || under->mCollisionTypeBYTE != DBTerrain::COLLISION_NORMAL_GROUND)
                    m.setTerrain(x, y, floor);
            }
    };
    for (const CharacterHome& h : characterHomes())
        if (h.map == mapIndexIn && !(h.map == 0 && inAshwick(h.x, h.y))) clear(h.x - 1, h.y - 1, h.x + 1, h.y + 1);
    if (mapIndexIn != 0) return;
    // The routes outside Ashwick walk east from home along their row.
    for (auto& c : DBCharacter::mData) {
        if (!c || !c->mSchedule || c->mMapPosition_NewGameDefault.mMapIndex != 0) continue;
        const int x = static_cast<int>(c->mMapPosition_NewGameDefault.mX);
        const int y = static_cast<int>(c->mMapPosition_NewGameDefault.mY);
        if (!inAshwick(x, y)) clear(x - 1, y - 1, x + ROUTE_END_DX + 1, y + 1);
    }
}

int standInSideForHomes(int mapIndexIn) {
    int side = 0;
    // Wall beyond the farthest home, past the edge of what the camera shows around it.
    for (const CharacterHome& h : characterHomes())
        if (h.map == mapIndexIn) side = std::max({side, h.x + 16, h.y + 16});
    return side;
}

cWaypointFileWriter makeStandInWaypoints() {
    loadCharacterTablesForTools();
    // The character whose schedule walks each route.
    std::map<const cWaypointData*, const cCharacterData*> walker;
    for (auto& c : DBCharacter::mData) {
        if (!c || !c->mSchedule) continue;
        for (const auto& day : c->mSchedule->mScheduleDay)
            if (day)
                for (const auto& h : day->mScheduleHour)
                    if (h && h->mWaypointData && !walker.count(h->mWaypointData)) walker[h->mWaypointData] = c.get();
    }
    std::map<const cWaypointData*, std::pair<int, int>> cellOf;
    for (const auto& [ref, cell] : townCells())
        if (*ref) cellOf[*ref] = cell;

    cWaypointFileWriter w;
    for (int id = 0; id < DBWaypoint::mTotal; ++id) {
        const cWaypointData* route = DBWaypoint::getSafe(id);
        auto& nodes = w.route(id);
        const auto who = walker.find(route);
        const auto cell = cellOf.find(route);
        if (who != walker.end()) {
            const cMapPosition& home = who->second->mMapPosition_NewGameDefault;
            const std::pair<int, int> from{static_cast<int>(home.mX), static_cast<int>(home.mY)};
            nodes = homeToWork(from, cell != cellOf.end() ? cell->second : routeEnd(from));
            continue;
        }
        const int x = 172 + (id % 28) * 2;
        for (int y = 221; y <= 227; y += 3)
            nodes.push_back({x, y, y != 224, false, 0});
    }
    return w;
}

bool writeWaypoints(const std::string& outDir) {
    const std::string folder = outDir + "/Map_Files";
    pf::Files::createFolder(std::filesystem::absolute(folder).string());
    if (makeStandInWaypoints().writeFile(folder + "/" + DBWaypoint::FILE_NAME)) return true;
    pf::logError("respack: could not write the waypoints file");
    return false;
}

} // namespace respack
