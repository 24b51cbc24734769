// waypoints_reader_corpus DIR: writes the waypoints reader's seed corpus.
#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "tools/respack/StandInWaypoints.h"
#include "tools/respack/cWaypointFileWriter.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string dir = argv[1];
    pf::Files::createFolder(std::filesystem::absolute(dir).string());
    bool ok = respack::makeStandInWaypoints().writeFile(dir + "/standin_waypoints");
    // A short file with every kind of node: shortcuts, actions, an action index past the list, a route past the table.
    cWaypointFileWriter small;
    small.addNode(0, 1, 2, true);
    small.addNodeWithAction(0, 3, 4, 0);
    small.addNodeWithAction(1, 5, 6, 9, true);
    small.addNode(200, 7, 8);
    ok = small.writeFile(dir + "/small_all_records") && ok;
    cWaypointFileWriter empty;
    ok = empty.writeFile(dir + "/empty") && ok;
    return ok ? 0 : 1;
}
