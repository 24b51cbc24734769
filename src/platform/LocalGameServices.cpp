#include "platform/LocalGameServices.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace pf {

namespace {

constexpr const char* SavesFolder = "CloudSaves";
constexpr const char* AchievementsFolder = "Achievements";

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

std::string LocalGameServices::safeFileName(const std::string& name) {
    std::string safe;
    for (unsigned char c : name.substr(0, 80))
        safe += (std::isalnum(c) && c < 0x80) || c == '-' || c == '_' ? char(c) : '_';
    if (safe != name || safe.empty()) {
        // FNV-1a: stable across runs and builds, which a file name must be.
        uint64_t h = 1469598103934665603ull;
        for (unsigned char c : name)
            h = (h ^ c) * 1099511628211ull;
        safe += fmt::format("_{:016x}", h);
    }
    return safe;
}

std::string LocalGameServices::folder() const {
    return mFolder.empty() ? Files::dataDir() : mFolder;
}

bool LocalGameServices::signIn() {
    mSignedIn = true;
    return true;
}

bool LocalGameServices::requireSignIn(const char* operation) const {
    if (mSignedIn) return true;
    logWarning(fmt::format("GameServices: {} while signed out", operation));
    return false;
}

bool LocalGameServices::writeSavedGame(const std::string& name, const std::vector<uint8_t>& data,
                                       const std::string& description, double playedSeconds,
                                       const std::vector<uint8_t>& coverPng) {
    if (!requireSignIn("saved game write")) return false;
    std::string base = folder() + "/" + SavesFolder + "/" + safeFileName(name);
    // Data first, the record last: a listed saved game always has its data.
    if (!Files::writeAllBytesAtomic(base + ".bytes", data)) return false;
    if (coverPng.empty())
        Files::remove(base + ".png");
    else if (!Files::writeAllBytesAtomic(base + ".png", coverPng))
        return false;
    nlohmann::ordered_json meta;
    meta["name"] = name;
    meta["description"] = description;
    meta["playedSeconds"] = playedSeconds;
    meta["size"] = data.size();
    meta["hasCover"] = !coverPng.empty();
    return Files::writeTextAtomic(base + ".json",
                                  meta.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

bool LocalGameServices::readSavedGame(const std::string& name, std::vector<uint8_t>& out) {
    if (!requireSignIn("saved game read")) return false;
    std::string base = folder() + "/" + SavesFolder + "/" + safeFileName(name);
    if (!Files::exists(base + ".json") || !Files::readAllBytes(base + ".bytes", out)) {
        logWarning(fmt::format("GameServices: no saved game \"{}\"", name));
        return false;
    }
    return true;
}

std::vector<SavedGameInfo> LocalGameServices::listSavedGames() {
    std::vector<SavedGameInfo> games;
    if (!requireSignIn("saved game list")) return games;
    std::string dir = folder() + "/" + SavesFolder;
    for (const std::string& file : Files::list(dir)) {
        if (!endsWith(file, ".json") || file.starts_with(".")) continue;
        std::string text;
        if (!Files::readText(dir + "/" + file, text)) continue;
        nlohmann::json meta = nlohmann::json::parse(text, nullptr, false);
        if (!meta.is_object() || !meta.contains("name") || !meta["name"].is_string()) {
            logWarning(fmt::format("GameServices: the saved-game record \"{}\" is corrupt; skipped", file));
            continue;
        }
        SavedGameInfo info;
        info.name = meta["name"].get<std::string>();
        info.description = meta.value("description", std::string());
        info.playedSeconds = meta.value("playedSeconds", 0.0);
        info.size = meta.value("size", size_t(0));
        info.hasCover = meta.value("hasCover", false);
        games.push_back(std::move(info));
    }
    std::sort(games.begin(), games.end(), [](auto& a, auto& b) { return a.name < b.name; });
    return games;
}

bool LocalGameServices::deleteSavedGame(const std::string& name) {
    if (!requireSignIn("saved game delete")) return false;
    std::string base = folder() + "/" + SavesFolder + "/" + safeFileName(name);
    // The record first: a half-deleted saved game is simply not listed.
    return Files::remove(base + ".json") && Files::remove(base + ".bytes") && Files::remove(base + ".png");
}

bool LocalGameServices::reportAchievement(const std::string& id) {
    if (!requireSignIn("achievement report")) return false;
    return Files::writeTextAtomic(folder() + "/" + AchievementsFolder + "/" + safeFileName(id) + ".txt", id);
}

std::vector<std::string> LocalGameServices::reportedAchievements() {
    std::vector<std::string> ids;
    if (!requireSignIn("achievement list")) return ids;
    std::string dir = folder() + "/" + AchievementsFolder;
    for (const std::string& file : Files::list(dir)) {
        std::string id;
        if (endsWith(file, ".txt") && !file.starts_with(".") && Files::readText(dir + "/" + file, id))
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace pf
