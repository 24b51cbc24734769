// save_reader_corpus DIR: writes the save reader's seed corpus, one file of every version 7 to 18 from a
// new game and a late one, the two early ends and a roguelike run.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "platform/Log.h"
#include "tools/respack/cSaveFileWriter.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string dir = std::filesystem::absolute(argv[1]).string();
    pf::setLogToStderr(false);
    const auto data = std::filesystem::temp_directory_path() / ("lorwyck_save_corpus_" + std::to_string(::getpid()));
    using W = respack::cSaveFileWriter;
    W::loadGameForTools(LORWYCK_RESOURCES_DIR, data.string());
    pf::Files::createFolder(dir);
    bool ok = true;
    auto put = [&](const std::string& name, const std::vector<uint8_t>& b) {
        ok = pf::Files::writeAllBytesAtomic(dir + "/" + name, b) && ok;
    };
    for (int v = 7; v <= 18; v++)
        put("new_v" + std::to_string(v), W::write(v));
    put("new_end_rogue", W::write(18, W::End::AfterRogue));
    put("new_end_recipes", W::write(18, W::End::AfterRecipes));
    W::makeLateGame(0);
    for (int v : {9, 13, 16, 18})
        put("late_v" + std::to_string(v), W::write(v));
    W::makeLateGame(3);
    put("rogue_v18", W::write(18));
    std::filesystem::remove_all(data);
    return ok ? 0 : 1;
}
