#pragma once

#include <array>
#include <deque>
#include <string>

#include "platform/GameServices.h"

namespace pf {

// GameServices kept on this machine, so the phone code paths run and are tested on the PC.
// Saved games live in "CloudSaves/" of the folder (the data folder by default): <file>.bytes with the data,
// <file>.json with name, description and played time, <file>.png with the cover. Achievements are one file each in
// "Achievements/". Names become file names by keeping letters, digits, '-' and '_' and replacing the rest; a name
// that had to change gets a hash of the original appended, so two names never share a file. All writes are
// atomic. Signing in succeeds unless a failure is scripted.
//
// Answers come a number of frames after the call (setDelayFrames; pump counts the frames), and their work is
// done when they are delivered, as a real service's would be. Tests script failures of the next calls of a kind
// and the chooser's answer; in the running game the chooser and the achievement list are shown by the game's
// own windows, set as presenters.
class LocalGameServices : public GameServices {
public:
    enum class Op { SignIn, Report, Chooser, Open, Commit, Read, Count };
    struct ChooserRequest {
        std::string title;
        int maxShown = 0;
        bool allowCreate = false;
        bool allowDelete = false;
        // The saved games to show: the longest played first, at most maxShown.
        std::vector<SavedGameInfo> games;
    };
    // Shows the chooser and answers through done once the player chose, deleted or closed.
    using ChooserPresenter = std::function<void(const ChooserRequest&, ChooserCallback done)>;
    using AchievementsPresenter = std::function<void(const std::vector<std::string>& reportedIds)>;

    // An empty folder means the data folder at the time of each call.
    explicit LocalGameServices(std::string folder = {}, bool signedIn = false)
        : mFolder(std::move(folder)), mSignedIn(signedIn) {}

    // ---- GameServices ----
    bool isSignedIn() const override { return mSignedIn; }
    void signIn(bool mayPromptAlways, std::function<void(bool success)> done) override;
    void signOut() override { mSignedIn = false; }
    void reportAchievement(const std::string& id, double percent, std::function<void(bool success)> done) override;
    void showAchievements() override;
    void showSavedGameChooser(const std::string& title, int maxShown, bool allowCreate, bool allowDelete,
                              ChooserCallback done) override;
    void openSavedGame(const ServiceRequestTag& tag, const std::string& name, OpenCallback done) override;
    void commitSavedGame(const ServiceRequestTag& tag, const SavedGameInfo& opened, SavedGameUpdate update,
                         const std::vector<uint8_t>& data, ResultCallback done) override;
    void readSavedGame(const ServiceRequestTag& tag, const SavedGameInfo& opened, ReadCallback done) override;
    void deleteSavedGame(const SavedGameInfo& opened) override;
    void pump() override;

    // ---- Scripting (tests) and presenters (the game) ----
    // Frames between a call and its answer; 1 answers in the next pump. A commit's answer also waits for its
    // files to land (they are written off the frame), so it may come a few pumps later.
    void setDelayFrames(int frames) { mDelayFrames = frames < 0 ? 0 : frames; }
    // The next `times` calls of that kind fail.
    void failNext(Op op, int times = 1) { mFailures[size_t(op)] += times; }
    // The next chooser answers this at once instead of showing anything.
    void scriptChooser(ChooserStatus status, const std::string& name = {});
    void setChooserPresenter(ChooserPresenter p) { mChooserPresenter = std::move(p); }
    void setAchievementsPresenter(AchievementsPresenter p) { mAchievementsPresenter = std::move(p); }
    // Answers not yet delivered.
    size_t pendingAnswers() const { return mPending.size(); }

    // ---- The local store, answered at once ----
    // Replaces any saved game of that name. coverPng may be empty.
    bool writeSavedGame(const std::string& name, const std::vector<uint8_t>& data, const std::string& description,
                        double playedSeconds, const std::vector<uint8_t>& coverPng);
    bool readSavedGame(const std::string& name, std::vector<uint8_t>& out);
    // The saved game's record; false when there is none.
    bool savedGameInfo(const std::string& name, SavedGameInfo& out);
    // The cover's PNG bytes; false when the saved game has none.
    bool readCover(const std::string& name, std::vector<uint8_t>& out);
    // Sorted by name.
    std::vector<SavedGameInfo> listSavedGames();
    bool deleteSavedGame(const std::string& name);
    // A second version of a saved game, as another device would leave it; the next open keeps the one with the
    // longest played time.
    bool writeConflictingVersion(const std::string& name, const std::vector<uint8_t>& data,
                                 const std::string& description, double playedSeconds);
    // Reporting an achievement twice is harmless.
    bool reportAchievement(const std::string& id);
    // Sorted.
    std::vector<std::string> reportedAchievements();

    // Removes the temporary files an interrupted write left in the saved-game and achievement folders; the count.
    int removeLeftoverTemporaryFiles();

    // The file name (without extension) a saved-game name or achievement id is stored under.
    static std::string safeFileName(const std::string& name);

private:
    std::string folder() const;
    bool requireSignIn(const char* operation) const;
    bool takeFailure(Op op);
    void later(std::function<void()> answer);
    bool readRecord(const std::string& jsonPath, SavedGameInfo& out);
    void resolveConflict(const std::string& name);

    std::string mFolder;
    bool mSignedIn = false;
    int mDelayFrames = 1;
    std::array<int, size_t(Op::Count)> mFailures{};
    struct Pending {
        int framesLeft;
        std::function<void()> answer;
        // When set, the answer also waits until this says its work has landed.
        std::function<bool()> ready = nullptr;
    };
    // A commit's files handed to the background writer, data and cover first and the record once they landed,
    // so the frame never waits for the disk and a listed saved game always has its data; done answers whether
    // all of them were written.
    void writeSavedGameLater(const std::string& name, const std::vector<uint8_t>& data, const std::string& description,
                             double playedSeconds, const std::vector<uint8_t>& coverPng,
                             std::function<void(bool)> done);
    std::string recordText(const std::string& name, size_t size, const std::string& description, double playedSeconds,
                           bool hasCover) const;
    std::deque<Pending> mPending;
    bool mHaveScriptedChooser = false;
    ChooserStatus mScriptedChooserStatus = ChooserStatus::Cancelled;
    std::string mScriptedChooserName;
    ChooserPresenter mChooserPresenter;
    AchievementsPresenter mAchievementsPresenter;
};

} // namespace pf
