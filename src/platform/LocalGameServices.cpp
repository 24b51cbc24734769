/*
 * Plays the part of an online game service with files on disk: requests are queued as closures,
 * and pump() runs the ones whose frame count has run out. The asynchronous methods settle a
 * scripted failure when they are called, but do their disk work and check the sign-in state when
 * the answer is delivered, mostly through the direct store methods further down. A saved game is
 * found through its json record, so writers put the record last and the delete takes it first. A
 * commit passes through the queue more than once, because its files are written in the background
 * and polled from pump(). Without regular calls to pump() no queued answer arrives.
 */
#include "platform/LocalGameServices.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

namespace pf {

namespace {

// Readers and writers both build their paths from these two names, so changing one leaves files
// already stored under the old name unseen.
constexpr const char* SavesFolder = "CloudSaves";
constexpr const char* AchievementsFolder = "Achievements";

// The size test comes first because the subtraction would wrap around for a text shorter than the
// suffix.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A record is written by us but lives in a folder anyone can edit: every field is checked for its type, and a
// record with one wrong field is refused whole rather than half read.
bool parseRecord(const std::string& text, SavedGameInfo& out) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the next test.
    nlohmann::json meta = nlohmann::json::parse(text, nullptr, false);
    if (!meta.is_object() || !meta.contains("name") || !meta["name"].is_string()) return false;
    // A missing key passes and gets its default below. A present key must have the right type,
    // since value() can throw on a mismatch; a size of -5 or 3.0 is refused because neither is an
    // unsigned integer.
    auto typed = [&](const char* key, auto isType) { return !meta.contains(key) || (meta[key].*isType)(); };
    if (!typed("description", &nlohmann::json::is_string) || !typed("playedSeconds", &nlohmann::json::is_number) ||
        !typed("size", &nlohmann::json::is_number_unsigned) || !typed("hasCover", &nlohmann::json::is_boolean))
        return false;
    SavedGameInfo info;
    info.name = meta["name"].get<std::string>();
    info.description = meta.value("description", std::string());
    info.playedSeconds = meta.value("playedSeconds", 0.0);
    info.size = meta.value("size", size_t(0));
    info.hasCover = meta.value("hasCover", false);
    // Played times are compared when sorting the chooser's list and when settling a conflict, and
    // a NaN would break the ordering a sort relies on.
    if (!std::isfinite(info.playedSeconds) || info.playedSeconds < 0) return false;
    // out is assigned only here, so a refused record leaves the caller's value as it was.
    out = std::move(info);
    return true;
}

} // namespace

// Works on bytes, not characters: a two-byte UTF-8 letter becomes two underscores. "slot_1" stays
// as it is, while "slot 1" becomes "slot_1" followed by an underscore and 16 hex digits, which
// keeps the two apart.
std::string LocalGameServices::safeFileName(const std::string& name) {
    std::string safe;
    // The cut at 80 bytes bounds the file name. The unsigned char keeps isalnum within its valid
    // range, and the 0x80 test rejects high bytes that a locale might count as letters.
    for (unsigned char c : name.substr(0, 80))
        safe += (std::isalnum(c) && c < 0x80) || c == '-' || c == '_' ? char(c) : '_';
    // A name cut at 80 bytes also differs from the original here, so long names get a hash too.
    if (safe != name || safe.empty()) {
        // FNV-1a: stable across runs and builds, which a file name must be.
        uint64_t h = 1469598103934665603ull;
        // The hash runs over the whole name, not the cut one, so long names that share their first
        // 80 bytes still differ.
        for (unsigned char c : name)
            h = (h ^ c) * 1099511628211ull;
        safe += fmt::format("_{:016x}", h);
    }
    return safe;
}

std::string LocalGameServices::folder() const {
    return mFolder.empty() ? Files::dataDir() : mFolder;
}

// Uses up one scripted failure. Callers take it when the request is made, so failures go to
// requests in call order, whatever the delay.
bool LocalGameServices::takeFailure(Op op) {
    int& left = mFailures[size_t(op)];
    if (left <= 0) return false;
    --left;
    return true;
}

// The delay is fixed when the answer is queued; a later setDelayFrames does not move it. A delay
// of 3 answers in the third pump, and 0 behaves like 1 because the count is lowered before it is
// tested.
void LocalGameServices::later(std::function<void()> answer) {
    mPending.push_back({mDelayFrames, std::move(answer)});
}

// Sorts the queue into due and waiting entries first and runs the due ones afterwards, so an
// answer may add to mPending without disturbing the loop. Entries keep their order in both groups.
void LocalGameServices::pump() {
    // Answers issued by an answer wait for a later pump, as they would on a real service.
    const size_t count = mPending.size();
    std::vector<std::function<void()>> due;
    std::deque<Pending> waiting;
    for (size_t i = 0; i < count; ++i) {
        Pending p = std::move(mPending.front());
        mPending.pop_front();
        // The count goes on falling below zero while ready() still says no, so such an entry is
        // simply asked again in each pump.
        if (--p.framesLeft <= 0 && (!p.ready || p.ready()))
            due.push_back(std::move(p.answer));
        else
            waiting.push_back(std::move(p));
    }
    // Anything added to the queue during the loop goes behind the older entries still waiting.
    for (auto& p : mPending)
        waiting.push_back(std::move(p));
    mPending = std::move(waiting);
    for (auto& answer : due)
        answer();
}

// The outcome is settled now, but mSignedIn changes only on delivery. A failed sign-in also ends a
// session that was signed in.
void LocalGameServices::signIn(bool, std::function<void(bool)> done) {
    const bool ok = !takeFailure(Op::SignIn);
    later([this, ok, done = std::move(done)] {
        mSignedIn = ok;
        if (done) done(ok);
    });
}

void LocalGameServices::reportAchievement(const std::string& id, double percent, std::function<void(bool)> done) {
    const bool fail = takeFailure(Op::Report);
    later([this, id, percent, fail, done = std::move(done)] {
        // Only a complete achievement is kept; the game reports nothing else.
        const bool ok = !fail && percent >= 100.0 && reportAchievement(id);
        if (done) done(ok);
    });
}

// The presenter is looked up on delivery, so one set after the call is still used; with none set
// the request does nothing.
void LocalGameServices::showAchievements() {
    later([this] {
        if (mAchievementsPresenter) mAchievementsPresenter(reportedAchievements());
    });
}

// Holds a single answer: scripting again before a chooser is shown replaces the earlier one.
void LocalGameServices::scriptChooser(ChooserStatus status, const std::string& name) {
    mHaveScriptedChooser = true;
    mScriptedChooserStatus = status;
    mScriptedChooserName = name;
}

// done is called without a test for an empty function, so the caller must supply one.
void LocalGameServices::showSavedGameChooser(const std::string& title, int maxShown, bool allowCreate, bool allowDelete,
                                             ChooserCallback done) {
    const bool fail = takeFailure(Op::Chooser);
    // The script is copied and cleared at the call, so it belongs to this request even if another
    // chooser is requested before delivery. It is used up even when this request fails.
    const bool scripted = mHaveScriptedChooser;
    const ChooserStatus status = mScriptedChooserStatus;
    const std::string name = mScriptedChooserName;
    mHaveScriptedChooser = false;
    later([=, this, done = std::move(done)] {
        if (fail || !isSignedIn()) {
            // Called for its log line; a scripted failure stays silent.
            if (!fail) requireSignIn("saved game chooser");
            done(ChooserStatus::Failed, {});
            return;
        }
        if (scripted) {
            SavedGameInfo info;
            // A selected name without a readable record comes back with just its name filled in.
            // For other statuses the info stays at its defaults.
            if (status == ChooserStatus::Selected && !savedGameInfo(name, info)) info.name = name;
            done(status, info);
            return;
        }
        if (!mChooserPresenter) {
            done(ChooserStatus::Cancelled, {});
            return;
        }
        ChooserRequest req{title, maxShown, allowCreate, allowDelete, listSavedGames()};
        // The list arrives sorted by name and the sort is stable, so equal times stay in name
        // order: A 10, B 50, C 10 becomes B, A, C, and a maxShown of 2 then leaves B, A.
        std::stable_sort(req.games.begin(), req.games.end(), [](const SavedGameInfo& a, const SavedGameInfo& b) {
            return a.playedSeconds > b.playedSeconds;
        });
        // A negative maxShown means no limit, and 0 leaves an empty list. Cutting after the sort
        // keeps the longest played.
        if (maxShown >= 0 && req.games.size() > size_t(maxShown)) req.games.resize(size_t(maxShown));
        mChooserPresenter(req, done);
    });
}

// Opening a name that has no record still succeeds, with an info holding just the name; nothing is
// created until a commit.
void LocalGameServices::openSavedGame(const ServiceRequestTag& tag, const std::string& name, OpenCallback done) {
    const bool fail = takeFailure(Op::Open);
    later([this, tag, name, fail, done = std::move(done)] {
        SavedGameInfo info;
        info.name = name;
        bool ok = !fail && requireSignIn("saved game open");
        if (ok) {
            // Must come before the record is read, so that the info describes the version that was
            // kept.
            resolveConflict(name);
            if (!savedGameInfo(name, info)) info.name = name;
        }
        done(tag, ok, info);
    });
}

void LocalGameServices::commitSavedGame(const ServiceRequestTag& tag, const SavedGameInfo& opened,
                                        SavedGameUpdate update, const std::vector<uint8_t>& data, ResultCallback done) {
    const bool fail = takeFailure(Op::Commit);
    // The data is copied into the closure because the caller's reference may be gone by delivery.
    // Of the opened game only the name is needed.
    later([this, tag, name = opened.name, update = std::move(update), data, fail, done = std::move(done)] {
        if (fail) {
            if (done) done(tag, false);
            return;
        }
        // The wrapper gives writeSavedGameLater a function it can call without a test, while the
        // caller's own done may be empty.
        writeSavedGameLater(name, data, update.description, update.playedSeconds, update.coverPng,
                            [tag, done](bool ok) {
                                if (done) done(tag, ok);
                            });
    });
}

void LocalGameServices::readSavedGame(const ServiceRequestTag& tag, const SavedGameInfo& opened, ReadCallback done) {
    const bool fail = takeFailure(Op::Read);
    later([this, tag, name = opened.name, fail, done = std::move(done)] {
        std::vector<uint8_t> bytes;
        const bool ok = !fail && readSavedGame(name, bytes);
        done(tag, ok, bytes);
    });
}

// There is no callback, so the result of the delete is dropped.
void LocalGameServices::deleteSavedGame(const SavedGameInfo& opened) {
    later([this, name = opened.name] { deleteSavedGame(name); });
}

bool LocalGameServices::requireSignIn(const char* operation) const {
    if (mSignedIn) return true;
    logWarning(fmt::format("GameServices: {} while signed out", operation));
    return false;
}

// The blocking counterpart of writeSavedGameLater, with the same files in the same order.
bool LocalGameServices::writeSavedGame(const std::string& name, const std::vector<uint8_t>& data,
                                       const std::string& description, double playedSeconds,
                                       const std::vector<uint8_t>& coverPng) {
    if (!requireSignIn("saved game write")) return false;
    std::string base = folder() + "/" + SavesFolder + "/" + safeFileName(name);
    // Data first, the record last: a listed saved game always has its data.
    if (!Files::writeAllBytesAtomic(base + ".bytes", data)) return false;
    // Without a new cover, one left by an earlier save under this name has to go, or readCover
    // would still find it.
    if (coverPng.empty())
        Files::remove(base + ".png");
    else if (!Files::writeAllBytesAtomic(base + ".png", coverPng))
        return false;
    return Files::writeTextAtomic(base + ".json",
                                  recordText(name, data.size(), description, playedSeconds, !coverPng.empty()));
}

std::string LocalGameServices::recordText(const std::string& name, size_t size, const std::string& description,
                                          double playedSeconds, bool hasCover) const {
    nlohmann::ordered_json meta;
    meta["name"] = name;
    meta["description"] = description;
    meta["playedSeconds"] = playedSeconds;
    meta["size"] = size;
    meta["hasCover"] = hasCover;
    // By default dump throws on text that is not valid UTF-8; the replace handler writes a
    // substitute character instead.
    return meta.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Starts the data and cover writes now and leaves the rest to two queue entries: the first waits
// for those files and starts the record, the second waits for the record and answers. With a delay
// of 1, a commit starts its writes in the first pump, can start the record in the second and can
// answer in the third at the earliest.
void LocalGameServices::writeSavedGameLater(const std::string& name, const std::vector<uint8_t>& data,
                                            const std::string& description, double playedSeconds,
                                            const std::vector<uint8_t>& coverPng, std::function<void(bool)> done) {
    // Here done runs at once, inside the call, rather than through the queue.
    if (!requireSignIn("saved game write")) {
        done(false);
        return;
    }
    using WS = Files::WriteState;
    const std::string base = folder() + "/" + SavesFolder + "/" + safeFileName(name);
    const Files::WriteTicket bytes = Files::writeAllBytesAtomicLater(base + ".bytes", data);
    // Ticket 0 stands for no cover to write; both lambdas below count it as finished.
    Files::WriteTicket cover = 0;
    bool coverOk = true;
    if (coverPng.empty())
        coverOk = Files::remove(base + ".png");
    else
        cover = Files::writeAllBytesAtomicLater(base + ".png", coverPng);
    const std::string record = recordText(name, data.size(), description, playedSeconds, !coverPng.empty());
    // landed means finished, whether well or badly, and decides when to go on; written means
    // finished well and decides the result. Waiting on written alone would leave a failed write in
    // the queue forever.
    auto landed = [](Files::WriteTicket t) { return t == 0 || Files::writeState(t) != WS::Pending; };
    auto written = [](Files::WriteTicket t) { return t == 0 || Files::writeState(t) == WS::Written; };
    // A frame count of 0 leaves the timing to ready(), which is asked from the next pump on.
    mPending.push_back(Pending{
        0,
        [this, bytes, cover, coverOk, base, record, landed, written, done = std::move(done)]() mutable {
            // Data first, the record last: a listed saved game always has its data.
            if (!coverOk || !written(bytes) || !written(cover)) {
                // The record is not started when the data or cover failed.
                done(false);
                return;
            }
            const Files::WriteTicket json =
                Files::writeAllBytesAtomicLater(base + ".json", std::vector<uint8_t>(record.begin(), record.end()));
            mPending.push_back(
                Pending{0, [json, written, done] { done(written(json)); }, [json, landed] { return landed(json); }});
        },
        [bytes, cover, landed] { return landed(bytes) && landed(cover); }});
}

bool LocalGameServices::readSavedGame(const std::string& name, std::vector<uint8_t>& out) {
    if (!requireSignIn("saved game read")) return false;
    std::string base = folder() + "/" + SavesFolder + "/" + safeFileName(name);
    // The record decides whether a saved game exists; data without one is reported as missing.
    if (!Files::exists(base + ".json") || !Files::readAllBytes(base + ".bytes", out)) {
        logWarning(fmt::format("GameServices: no saved game \"{}\"", name));
        return false;
    }
    return true;
}

// A file that cannot be read is passed over silently, since a missing record is an ordinary case;
// one that reads but does not parse is logged.
bool LocalGameServices::readRecord(const std::string& jsonPath, SavedGameInfo& out) {
    std::string text;
    if (!Files::readText(jsonPath, text)) return false;
    if (parseRecord(text, out)) return true;
    logWarning(fmt::format("GameServices: the saved-game record \"{}\" is corrupt; skipped", jsonPath));
    return false;
}

bool LocalGameServices::savedGameInfo(const std::string& name, SavedGameInfo& out) {
    return readRecord(folder() + "/" + SavesFolder + "/" + safeFileName(name) + ".json", out);
}

bool LocalGameServices::readCover(const std::string& name, std::vector<uint8_t>& out) {
    return Files::readAllBytes(folder() + "/" + SavesFolder + "/" + safeFileName(name) + ".png", out);
}

// The ".conflict" part cannot clash with another saved game, because safeFileName never leaves a
// dot in a name. The record is again written last, and resolveConflict looks for it first.
bool LocalGameServices::writeConflictingVersion(const std::string& name, const std::vector<uint8_t>& data,
                                                const std::string& description, double playedSeconds) {
    std::string base = folder() + "/" + SavesFolder + "/" + safeFileName(name) + ".conflict";
    nlohmann::ordered_json meta;
    meta["name"] = name;
    meta["description"] = description;
    meta["playedSeconds"] = playedSeconds;
    meta["size"] = data.size();
    meta["hasCover"] = false;
    return Files::writeAllBytesAtomic(base + ".bytes", data) &&
           Files::writeTextAtomic(base + ".json",
                                  meta.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

// Other wins only with a strictly longer time: 120 against 120 keeps the present version, 121
// against 120 replaces it. It also wins when the present version has no readable record. The
// winner is written without a cover, which removes the old one.
void LocalGameServices::resolveConflict(const std::string& name) {
    std::string base = folder() + "/" + SavesFolder + "/" + safeFileName(name);
    SavedGameInfo other;
    if (!readRecord(base + ".conflict.json", other)) return;
    SavedGameInfo mine;
    std::vector<uint8_t> otherBytes;
    // The version played longest wins; the other is dropped.
    if ((!savedGameInfo(name, mine) || other.playedSeconds > mine.playedSeconds) &&
        Files::readAllBytes(base + ".conflict.bytes", otherBytes))
        writeSavedGame(name, otherBytes, other.description, other.playedSeconds, {});
    Files::remove(base + ".conflict.json");
    Files::remove(base + ".conflict.bytes");
}

// An empty list can also mean signed out, which is logged.
std::vector<SavedGameInfo> LocalGameServices::listSavedGames() {
    std::vector<SavedGameInfo> games;
    if (!requireSignIn("saved game list")) return games;
    std::string dir = folder() + "/" + SavesFolder;
    for (const std::string& file : Files::list(dir)) {
        // Conflict records end in ".json" as well and need their own test: "slot.json" is listed,
        // "slot.conflict.json" is not.
        if (!endsWith(file, ".json") || file.starts_with(".") || endsWith(file, ".conflict.json")) continue;
        std::string text;
        if (!Files::readText(dir + "/" + file, text)) continue;
        SavedGameInfo info;
        if (!parseRecord(text, info)) {
            logWarning(fmt::format("GameServices: the saved-game record \"{}\" is corrupt; skipped", file));
            // One corrupt record does not hide the others.
            continue;
        }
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

int LocalGameServices::removeLeftoverTemporaryFiles() {
    // Every file here is written atomically, so any temporary name left over is an unfinished write.
    return Files::removeAtomicWriteLeftovers(folder() + "/" + SavesFolder, "") +
           Files::removeAtomicWriteLeftovers(folder() + "/" + AchievementsFolder, "");
}

// The id is stored as the file's content because the file name may be altered and hashed.
// Reporting it again rewrites the same file.
bool LocalGameServices::reportAchievement(const std::string& id) {
    if (!requireSignIn("achievement report")) return false;
    return Files::writeTextAtomic(folder() + "/" + AchievementsFolder + "/" + safeFileName(id) + ".txt", id);
}

// Reads the ids from the files' contents, since the original id cannot be recovered from a changed
// file name.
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
