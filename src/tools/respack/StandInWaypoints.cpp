#include "tools/respack/StandInWaypoints.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

#include "ambience/cSchedule.h"
#include "content/DBCharacterBH.h"
#include "content/DBWaypointBH.h"
#include "entities/DBWaypoint.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "tools/respack/StandInMaps.h"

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
    loadCharacterTablesForTools();
    std::vector<std::pair<int, int>> homes;
    for (auto& c : DBCharacter::mData)
        if (c && c->mEntityData && c->mMapPosition_NewGameDefault.mMapIndex == 0)
            homes.emplace_back(static_cast<int>(c->mMapPosition_NewGameDefault.mX),
                               static_cast<int>(c->mMapPosition_NewGameDefault.mY));
    return homes;
}

namespace {

// Where each scheduled route ends in the walled town: most of them in sight of the north gate street, where a new
// game starts.
const std::map<cWaypointData**, std::pair<int, int>>& townCells() {
    using W = DBWaypointBH;
    static const std::map<cWaypointData**, std::pair<int, int>> cells = {
        {&W::rAshwick_Jospeth, {199, 171}},         {&W::rAshwick_Jospeth_DayOffLeisure, {203, 203}},
        {&W::rAshwick_Foddy, {202, 171}},           {&W::rAshwick_Foddy_DayOffLeisure, {194, 205}},
        {&W::rAshwick_Henroth, {201, 179}},         {&W::rAshwick_Henroth_DayOffLeisure, {206, 205}},
        {&W::rAshwick_AMourey, {206, 177}},         {&W::rAshwick_AMourey_DayOffLeisure, {192, 212}},
        {&W::rAshwick_WizardessJimeah, {207, 178}}, {&W::rAshwick_WizardessJimeah_DayOffLeisure, {204, 212}},
        {&W::rAshwick_Flien, {203, 178}},           {&W::rAshwick_Charloenne, {202, 176}},
        {&W::rAshwick_Kathein, {203, 173}},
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

std::vector<cWaypointFileWriter::Node> homeToTown(std::pair<int, int> home, std::pair<int, int> cell) {
    // Home, the Ashwick gate, down the pass, in at the town's south gate and up its west avenue.
    const std::pair<int, int> points[] = {
        {ASHWICK_GATE_X, home.second < ASHWICK_GATE_Y + 4 ? home.second : ASHWICK_GATE_Y + 3},
        {ASHWICK_GATE_X, ASHWICK_GATE_Y - 1},
        {200, 340},
        {200, 296},
        {199, 233},
        {198, 229},
        {198, cell.second},
        cell};
    std::vector<cWaypointFileWriter::Node> nodes{{home.first, home.second, true, false, 0}};
    std::pair<int, int> at = home;
    for (const auto& p : points) {
        if (p == at) continue;
        line(nodes, at, p, true);
        at = p;
    }
    return nodes;
}

} // namespace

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
        if (who != walker.end() && cell != cellOf.end()) {
            const cMapPosition& home = who->second->mMapPosition_NewGameDefault;
            nodes = homeToTown({static_cast<int>(home.mX), static_cast<int>(home.mY)}, cell->second);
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
