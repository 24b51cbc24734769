#pragma once

#include <string>

#include "platform/GameServices.h"

namespace pf {

// GameServices kept on this machine, so the phone code paths run and are tested on the PC.
// Saved games live in "CloudSaves/" of the folder (the data folder by default): <file>.bytes with the data,
// <file>.json with name, description and played time, <file>.png with the cover. Achievements are one file each in
// "Achievements/". Names become file names by keeping letters, digits, '-' and '_' and replacing the rest; a name
// that had to change gets a hash of the original appended, so two names never share a file. All writes are
// atomic. Signing in always succeeds.
class LocalGameServices : public GameServices {
public:
    // An empty folder means the data folder at the time of each call.
    explicit LocalGameServices(std::string folder = {}, bool signedIn = false)
        : mFolder(std::move(folder)), mSignedIn(signedIn) {}

    bool isSignedIn() const override { return mSignedIn; }
    bool signIn() override;
    void signOut() override { mSignedIn = false; }

    bool writeSavedGame(const std::string& name, const std::vector<uint8_t>& data, const std::string& description,
                        double playedSeconds, const std::vector<uint8_t>& coverPng) override;
    bool readSavedGame(const std::string& name, std::vector<uint8_t>& out) override;
    std::vector<SavedGameInfo> listSavedGames() override;
    bool deleteSavedGame(const std::string& name) override;
    bool reportAchievement(const std::string& id) override;
    std::vector<std::string> reportedAchievements() override;

    // The file name (without extension) a saved-game name or achievement id is stored under.
    static std::string safeFileName(const std::string& name);

private:
    std::string folder() const;
    bool requireSignIn(const char* operation) const;

    std::string mFolder;
    bool mSignedIn = false;
};

} // namespace pf
