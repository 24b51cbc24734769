/*
 * Turns names inside the resource pack into files on disk. Both loaders and exists go through
 * resolve, which vets the name before touching the disk, then joins it to the root and probes the
 * candidates. Nothing found is remembered, so each call looks at the disk again.
 */
#include "platform/Resources.h"

#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace pf {

void Resources::setRoot(const std::string& dir) {
    // Absolute, so the working directory changing later (or Files' data-folder rule) never moves the pack.
    std::error_code ec;
    sRoot = dir.empty() ? std::string() : fs::absolute(fs::path(dir), ec).lexically_normal().string();
    // A folder given as "packs/" keeps its slash through normalising; dropping it leaves resolve
    // to add its own. A lone "/" stays.
    while (sRoot.size() > 1 && sRoot.back() == '/')
        sRoot.pop_back();
}

const std::string& Resources::root() {
    if (!sRoot.empty()) return sRoot;
    static const std::string besideTheExecutable = executableDir() + "/resources";
    return besideTheExecutable;
}

bool Resources::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // The last component ends at size(), which puts start one past it and ends the loop.
    while (start <= path.size()) {
        // A backslash separates too, so "a\..\b" is refused, while "a..b" passes because only a
        // whole component equal to ".." counts.
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string Resources::resolve(std::string_view path) {
    if (!isSafePath(path)) {
        logWarning(fmt::format("Resources: refused the path \"{}\" (must be relative, without \"..\")",
                               std::string(path.substr(0, path.find('\0')))));
        return {};
    }
    std::string base = root() + "/" + std::string(path);
    std::error_code ec;
    if (fs::is_regular_file(fs::path(base), ec)) return base;
    for (const char* ext : Extensions) {
        std::string candidate = base + ext;
        if (fs::is_regular_file(fs::path(candidate), ec)) return candidate;
    }
    return {};
}

bool Resources::exists(std::string_view path) {
    return !resolve(path).empty();
}

bool Resources::loadBytes(std::string_view path, std::vector<uint8_t>& out) {
    std::string file = resolve(path);
    return !file.empty() && Files::readAllBytes(file, out);
}

bool Resources::loadText(std::string_view path, std::string& out) {
    std::string file = resolve(path);
    return !file.empty() && Files::readText(file, out);
}

} // namespace pf
