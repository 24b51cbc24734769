/*
 * Walks the pack folder with its subfolders and writes a JSON list of the files' paths and sizes.
 * An error during the walk makes it return false before an index is written.
 */
#include "tools/respack/PackIndex.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

namespace fs = std::filesystem;

namespace respack {

bool writeIndex(const std::string& outDir) {
    std::vector<std::pair<std::string, uintmax_t>> files;
    std::error_code ec;
    fs::path root = fs::absolute(fs::path(outDir), ec);
    // With the error code passed in, a failed step ends the loop instead of throwing; ec is
    // checked after it.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        // The generic form uses forward slashes on every platform.
        std::string rel = fs::relative(it->path(), root).generic_string();
        // Hidden files are temporaries of an interrupted write, not pack content.
        if (rel == "index.json" || it->path().filename().string().starts_with(".")) continue;
        files.emplace_back(rel, it->file_size());
    }
    if (ec) {
        pf::logError(fmt::format("respack: cannot list \"{}\": {}", outDir, ec.message()));
        return false;
    }
    // Directory order is unspecified; sorting gives equal packs equal indexes.
    std::sort(files.begin(), files.end());
    nlohmann::ordered_json index;
    index["version"] = 1;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (auto& [path, size] : files)
        list.push_back({{"path", path}, {"size", size}});
    index["files"] = list;
    return pf::Files::writeTextAtomic((root / "index.json").string(), index.dump(1) + "\n");
}

} // namespace respack
