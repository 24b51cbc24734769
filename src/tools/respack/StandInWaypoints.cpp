#include "tools/respack/StandInWaypoints.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <tuple>

#include "ambience/cSchedule.h"
#include "content/DBCharacterBH.h"
#include "content/DBTerrainBH.h"
#include "content/DBWaypointBH.h"
#include "entities/DBWaypoint.h"
#include "entities/cCharacterData.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "tools/respack/MapRows.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "tools/respack/StandInMap0_Places.h"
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

// A route through the given cells in order, starting on the first.
std::vector<cWaypointFileWriter::Node> through(std::initializer_list<AshwickCell> cellsIn) {
    std::vector<cWaypointFileWriter::Node> nodes;
    std::pair<int, int> at{};
    for (const AshwickCell& c : cellsIn) {
        const std::pair<int, int> p{c.x, c.y};
        if (nodes.empty())
            nodes.push_back({c.x, c.y, true, false, 0});
        else
            line(nodes, at, p, true);
        at = p;
    }
    return nodes;
}

// The opening's walks to the elder, which no schedule walks.
const std::map<cWaypointData**, std::vector<cWaypointFileWriter::Node>>& introRoutes() {
    using W = DBWaypointBH;
    // Flein sets off from where the character table stands him (he keeps there until the opening).
    const cCharacterData* flein = DBCharacterBH::rAshwick_Flein;
    const AshwickCell home = flein ? AshwickCell{static_cast<int>(flein->mMapPosition_NewGameDefault.mX),
                                                 static_cast<int>(flein->mMapPosition_NewGameDefault.mY)}
                                   : ASHWICK_INTRO_FLEIN_TURN;
    static const std::map<cWaypointData**, std::vector<cWaypointFileWriter::Node>> routes = {
        {&W::rAshwick_Flien_Intro, through({home, ASHWICK_INTRO_FLEIN_TURN, ASHWICK_INTRO_FLEIN_END})},
        {&W::rAshwick_Flien_Intro_PlayerRoute,
         through({ASHWICK_INTRO_PLAYER_START, ASHWICK_INTRO_PLAYER_TURN, ASHWICK_INTRO_PLAYER_END})},
    };
    return routes;
}

std::pair<int, int> routeEnd(std::pair<int, int> home) {
    return {home.first + ROUTE_END_DX, home.second};
}

bool inAshwick(int x, int y) {
    return x >= ASHWICK_X0 && x <= ASHWICK_X1 && y >= ASHWICK_Y0 && y <= ASHWICK_Y1;
}

// The cells a route from home to its end walks over: up or down the home's column, then along the end's row.
std::vector<std::pair<int, int>> routeCells(std::pair<int, int> home, std::pair<int, int> end) {
    std::vector<std::pair<int, int>> cells;
    for (int y = std::min(home.second, end.second); y <= std::max(home.second, end.second); ++y)
        cells.emplace_back(home.first, y);
    for (int x = std::min(home.first, end.first); x <= std::max(home.first, end.first); ++x)
        cells.emplace_back(x, end.second);
    return cells;
}

int tilesApart(std::pair<int, int> a, std::pair<int, int> b) {
    return std::max(std::abs(a.first - b.first), std::abs(a.second - b.second));
}

// Residents who share a home would end their routes on one cell and stand in one another at work, where the
// interact key reaches whichever the player met last. The first of them in the table works ROUTE_END_DX east of
// home as everyone else does, so the cells the others work on stay where they were; each later one takes the first
// other way out of home whose end keeps SHARED_HOME_APART tiles from every other home and route end on its map, off
// the others' routes and inside its town's walls.
constexpr int SHARED_HOME_APART = 4;
constexpr int SHARED_HOME_DIAGONAL = ROUTE_END_DX * 5 / 8;
constexpr std::pair<int, int> SHARED_HOME_WAYS[] = {
    {0, -ROUTE_END_DX},
    {0, ROUTE_END_DX},
    {-ROUTE_END_DX, 0},
    {SHARED_HOME_DIAGONAL, -SHARED_HOME_DIAGONAL},
    {SHARED_HOME_DIAGONAL, SHARED_HOME_DIAGONAL},
    {-SHARED_HOME_DIAGONAL, -SHARED_HOME_DIAGONAL},
    {-SHARED_HOME_DIAGONAL, SHARED_HOME_DIAGONAL},
};

std::map<const cCharacterData*, std::pair<int, int>> routeEnds() {
    struct Walker {
        const cCharacterData* c;
        int map;
        std::pair<int, int> home;
        bool sharer;
    };
    std::vector<Walker> walkers;
    std::map<std::tuple<int, int, int>, int> residents;
    for (auto& c : DBCharacter::mData) {
        if (!c || !c->mSchedule) continue;
        const cMapPosition& home = c->mMapPosition_NewGameDefault;
        const int x = static_cast<int>(home.mX), y = static_cast<int>(home.mY);
        if (home.mMapIndex == 0 && inAshwick(x, y)) continue;
        const bool sharer = residents[{home.mMapIndex, x, y}]++ > 0;
        walkers.push_back({c.get(), home.mMapIndex, {x, y}, sharer});
    }
    // What a later sharer's end keeps clear of, by map: homes and ends, and the cells the routes walk over.
    std::map<int, std::vector<std::pair<int, int>>> places, walked;
    std::map<const cCharacterData*, std::pair<int, int>> ends;
    for (const Walker& w : walkers)
        if (!w.sharer) {
            const std::pair<int, int> end = routeEnd(w.home);
            ends[w.c] = end;
            places[w.map].push_back(end);
            for (const auto& cell : routeCells(w.home, end))
                walked[w.map].push_back(cell);
        }
    for (const CharacterHome& h : characterHomes())
        places[h.map].emplace_back(h.x, h.y);
    auto clearOfOthers = [&](int map, std::pair<int, int> cell, std::pair<int, int> ownHome) {
        for (const auto& p : places[map])
            if (p != ownHome && tilesApart(p, cell) < SHARED_HOME_APART) return false;
        for (const auto& p : walked[map])
            if (tilesApart(p, cell) < 2 && tilesApart(p, ownHome) > 1) return false;
        // The ground under a route is made floor a tile either side: a route out of a home inside a town keeps a
        // tile off the town's walls, or it would open a hole in them.
        if (map == 0)
            for (const SettlementRect& town : standInSettlements())
                if (town.holds(ownHome.first, ownHome.second, 0))
                    for (const auto& c : routeCells(ownHome, cell))
                        if (c != ownHome && !town.holds(c.first, c.second, 1)) return false;
        return true;
    };
    for (const Walker& w : walkers) {
        if (!w.sharer) continue;
        std::pair<int, int> end{w.home.first + SHARED_HOME_WAYS[0].first, w.home.second + SHARED_HOME_WAYS[0].second};
        bool found = false;
        for (const auto& [dx, dy] : SHARED_HOME_WAYS) {
            const std::pair<int, int> cell{w.home.first + dx, w.home.second + dy};
            if (cell.first < 0 || cell.second < 0 || !clearOfOthers(w.map, cell, w.home)) continue;
            end = cell;
            found = true;
            break;
        }
        if (!found)
            pf::logWarning("respack: {} shares a home and finds no work cell apart from the others; it works at {},{}",
                           w.c->mName, end.first, end.second);
        ends[w.c] = end;
        places[w.map].push_back(end);
        for (const auto& cell : routeCells(w.home, end))
            walked[w.map].push_back(cell);
    }
    return ends;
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
    // The routes outside Ashwick walk from home to their own end.
    for (const auto& [c, end] : routeEnds()) {
        if (c->mMapPosition_NewGameDefault.mMapIndex != 0) continue;
        const int x = static_cast<int>(c->mMapPosition_NewGameDefault.mX);
        const int y = static_cast<int>(c->mMapPosition_NewGameDefault.mY);
        for (const auto& [cx, cy] : routeCells({x, y}, end))
            clear(cx - 1, cy - 1, cx + 1, cy + 1);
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

    const auto ends = routeEnds();
    cWaypointFileWriter w;
    for (int id = 0; id < DBWaypoint::mTotal; ++id) {
        const cWaypointData* route = DBWaypoint::getSafe(id);
        auto& nodes = w.route(id);
        const auto who = walker.find(route);
        const auto cell = cellOf.find(route);
        bool intro = false;
        for (const auto& [ref, introNodes] : introRoutes())
            if (*ref == route) {
                nodes = introNodes;
                intro = true;
            }
        if (intro) continue;
        if (who != walker.end()) {
            const cMapPosition& home = who->second->mMapPosition_NewGameDefault;
            const std::pair<int, int> from{static_cast<int>(home.mX), static_cast<int>(home.mY)};
            const auto end = ends.find(who->second);
            nodes = homeToWork(from, cell != cellOf.end() ? cell->second
                                     : end != ends.end()  ? end->second
                                                          : routeEnd(from));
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
