#include "tools/respack/PackAbilityArt.h"
#include "tools/respack/PackAtlases.h"
#include "tools/respack/PackBackgrounds.h"
#include "tools/respack/PackFont.h"
#include "tools/respack/PackGuideImages.h"
#include "tools/respack/PackIndex.h"
#include "tools/respack/PackMapGraphics.h"
#include "tools/respack/PackSkeletons.h"
#include "tools/respack/PackSounds.h"
#include "tools/respack/PackStatusArt.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/StandInWaypoints.h"

#include "platform/Log.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// lorwyck-respack --out DIR --font FILE: writes the resource pack. Each writer adds its part of the pack; the
// index comes last so it lists everything.
int main(int argc, char** argv) {
    CLI::App cli{"Writes the Lorwyck resource pack"};
    std::string outDir;
    std::string font;
    cli.add_option("--out", outDir, "The pack folder")->required();
    cli.add_option("--font", font, "The font file to copy into the pack");
    std::string logPath;
    cli.add_option("--log", logPath, "Keeps the tables' load lines in this file; the output has only the writer's own");
    CLI11_PARSE(cli, argc, argv);
    // Absolute: the file layer reads relative paths as inside the data folder.
    outDir = std::filesystem::absolute(outDir).lexically_normal().string();
    if (!font.empty()) font = std::filesystem::absolute(font).lexically_normal().string();
    if (!logPath.empty()) logPath = std::filesystem::absolute(logPath).lexically_normal().string();
    if (!logPath.empty() && !pf::setLogFile(logPath)) {
        std::fprintf(stderr, "resource pack: cannot write the log file %s; every line comes here\n", logPath.c_str());
        logPath.clear();
    }

    // The tables name templates that only the running game registers (entity bodies); the pack has no use for
    // them, so their absence is one summary line at the end rather than a warning each. The tables also log what
    // they miss (prefabs, atlases, sounds, the waypoints file), because they load before the pack exists; the game,
    // run on the finished pack, logs none of it. With --log those lines stay in the file; the output keeps the
    // writer's own ("respack: ...") and every error, such as the file layer's reason a write failed.
    std::vector<std::string> notMade;
    const std::string templatePrefix = "Template not found: ";
    const std::string_view ownPrefix = "respack: ";
    int tableLines = 0;
    pf::setLogToStderr(false);
    pf::setLogSink([&](pf::LogLevel level, std::string_view line) {
        if (level == pf::LogLevel::Warning && line.substr(0, templatePrefix.size()) == templatePrefix) {
            notMade.emplace_back(line.substr(templatePrefix.size()));
            return;
        }
        if (!logPath.empty() && level != pf::LogLevel::Error && line.substr(0, ownPrefix.size()) != ownPrefix) {
            ++tableLines;
            return;
        }
        const char* prefix = level == pf::LogLevel::Error     ? "error: "
                             : level == pf::LogLevel::Warning ? "warning: "
                                                              : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
    });

    bool ok = true;
    ok = respack::writeAtlases(outDir) && ok;
    ok = respack::writeFont(outDir, font) && ok;
    ok = respack::writeSounds(outDir) && ok;
    ok = respack::writeSkeletons(outDir) && ok;
    ok = respack::writeMaps(outDir) && ok;
    ok = respack::writeMapGraphics(outDir) && ok;
    ok = respack::writeWaypoints(outDir) && ok;
    ok = respack::writeGuideImages(outDir) && ok;
    ok = respack::writeBackgrounds(outDir) && ok;
    ok = respack::writeIndex(outDir) && ok;
    pf::setLogSink({});
    pf::setLogToStderr(true);
    if (!logPath.empty()) {
        pf::setLogFile("");
        std::error_code ec;
        size_t files = 0;
        for (auto it = std::filesystem::recursive_directory_iterator(outDir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec)) ++files;
        if (ok)
            std::fprintf(stderr, "resource pack: %zu files in %s; the tables' %d load lines are in %s\n", files,
                         outDir.c_str(), tableLines, logPath.c_str());
        else
            std::fprintf(stderr,
                         "resource pack: not complete (the lines above say what failed); the tables' %d load "
                         "lines are in %s\n",
                         tableLines, logPath.c_str());
    }
    if (!notMade.empty()) {
        std::string names;
        for (const std::string& n : notMade)
            names += (names.empty() ? "" : ", ") + n.substr(n.rfind('/') + 1);
        std::fprintf(stderr, "resource pack: %zu templates the tables name are the game's own, not made here (%s)\n",
                     notMade.size(), names.c_str());
    }
    return ok ? 0 : 1;
}
